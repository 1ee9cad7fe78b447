#!/usr/bin/env python3
"""Start-up benchmark: both programs launched the same way in one X window.

Run it under an X server whose root window is black (run.sh uses xvfb-run -br).
For each program, in turn and interleaved over the runs:
- first frame: from just before the launch to the first grab of the screen
  (xwd) that is not all black;
- settled: the first half second after the first frame in which the process
  used less than 0.15 of a core (its start-up work is done); for Tamsel
  Crosswords also its "first home frame" log line (the splash stays 3 s);
- memory at 5 s and 60 s: RSS and PSS from /proc/PID/smaps_rollup, and the
  program's own share, RSS minus the mappings of the GL driver (libLLVM, the
  Mesa drivers, libGL/EGL/gbm), which a program needs only to draw with GL;
- idle CPU: cores used from 30 s to 60 s after the launch, at its home screen.
The peer starts as a returning family's second launch does: with the settings
file its own first launch wrote (which version ran last), the first-run welcome
closed. With an empty home it would open that welcome, whose spinner keeps
several cores busy, and measure the dialog instead of its rest.
Medians over --runs. Standard library only.
"""
import argparse
import math
import os
import re
import shutil
import signal
import statistics
import struct
import subprocess
import sys
import tempfile
import time

HOME_LINE = "first home frame"
PEER_PATH = os.environ.get("PATH", "") + ":/usr/games"  # Debian puts games there, often off PATH
GL_DRIVER = re.compile(r"libLLVM|/dri/|libgallium|swrast|libGLX?_mesa|libEGL|libGL\.so|libgbm|libglapi|libvulkan")
TICK = os.sysconf("SC_CLK_TCK")
SETTLED_CORES = 0.15


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / TICK


def memory_mib(pid):
    """RSS, PSS and the RSS of the GL driver's mappings, in MiB."""
    rollup = {}
    with open(f"/proc/{pid}/smaps_rollup") as f:
        for line in f:
            key, _, rest = line.partition(":")
            if key in ("Rss", "Pss"):
                rollup[key] = int(rest.split()[0]) / 1024
    gl, mapping = 0, ""
    with open(f"/proc/{pid}/smaps") as f:
        for line in f:
            if re.match(r"^[0-9a-f]+-[0-9a-f]+ ", line):
                mapping = line
            elif line.startswith("Rss:") and GL_DRIVER.search(mapping):
                gl += int(line.split()[1]) / 1024
    return {"rss": rollup["Rss"], "pss": rollup["Pss"], "own": rollup["Rss"] - gl, "gl": gl}


def screen_is_black():
    """Grabs the X root window; True while every pixel is zero."""
    data = subprocess.run(["xwd", "-root", "-silent"], check=True, capture_output=True).stdout
    header = struct.unpack(">25I", data[:100])
    offset = header[0] + header[19] * 12  # header size, then ncolors colour entries of 12 bytes
    return data.count(0, offset) == len(data) - offset


def wait_until(start, moment, process):
    while time.perf_counter() - start < moment:
        if process.poll() is not None:
            raise RuntimeError(f"{process.args[0]} ended early (status {process.returncode})")
        time.sleep(0.02)


def measure(command, env, timeout, home_line=False):
    start = time.perf_counter()
    log = tempfile.TemporaryFile(mode="w+")
    process = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL, stderr=log)
    result = {}
    try:
        while screen_is_black():
            if time.perf_counter() - start > timeout or process.poll() is not None:
                raise RuntimeError(f"{command[0]} showed nothing (status {process.poll()})")
            time.sleep(0.005)
        result["first_ms"] = (time.perf_counter() - start) * 1000
        # Half-second steps to the end: the first quiet one is "settled"; memory at 5 s
        # and 60 s; the CPU between 30 s and 60 s is the idle figure.
        result["settled_ms"] = float("nan")
        idle_from = None
        while True:
            before, at = cpu_seconds(process.pid), time.perf_counter()
            wait_until(start, at - start + 0.5, process)
            now = time.perf_counter() - start
            quiet = (cpu_seconds(process.pid) - before) / (now - (at - start)) < SETTLED_CORES
            if quiet and math.isnan(result["settled_ms"]):
                result["settled_ms"] = (at - start) * 1000
            if now >= 5 and "rss_5s" not in result:
                result.update({f"{k}_5s": v for k, v in memory_mib(process.pid).items()})
            if now >= 30 and idle_from is None:
                idle_from = (cpu_seconds(process.pid), now)
            if now >= 60:
                result["idle_cores"] = (cpu_seconds(process.pid) - idle_from[0]) / (now - idle_from[1])
                result.update({f"{k}_60s": v for k, v in memory_mib(process.pid).items()})
                break
        if home_line:
            log.seek(0)
            match = re.search(HOME_LINE + r".*?([\d.]+) ms after start", log.read())
            result["home_ms"] = float(match.group(1)) if match else float("nan")
        return result
    finally:
        if process.poll() is None:
            process.send_signal(signal.SIGTERM)
            try:
                process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()
        log.close()


def tamsel_once(program, timeout):
    with tempfile.TemporaryDirectory() as folder:
        command = [program, "--user-dir", os.path.join(folder, "user"), "--share-dir", os.path.join(folder, "share")]
        return measure(command, dict(os.environ, SDL_AUDIODRIVER="dummy"), timeout, home_line=True)


PEER_SETTINGS = os.path.join(".config", "gcompris", "gcompris-qt.conf")


def peer_env(home):
    return dict(os.environ, HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"),
                XDG_DATA_HOME=os.path.join(home, ".local/share"), XDG_CACHE_HOME=os.path.join(home, ".cache"))


def peer_returning_profile(timeout):
    """The peer's settings after a family's first launch: launched once with an
    empty home until it has written which version ran ("lastGCVersionRan"),
    then its first-run welcome marked as closed ("isFirstRun=false")."""
    with tempfile.TemporaryDirectory() as home:
        settings = os.path.join(home, PEER_SETTINGS)
        process = subprocess.Popen([shutil.which("gcompris-qt", path=PEER_PATH)], env=peer_env(home),
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        start, text = time.perf_counter(), ""
        try:
            while "lastGCVersionRan=" not in text:
                if time.perf_counter() - start > timeout or process.poll() is not None:
                    raise RuntimeError("the peer's first launch wrote no settings file")
                time.sleep(0.2)
                text = open(settings).read() if os.path.exists(settings) else ""
        finally:
            process.send_signal(signal.SIGTERM)
            process.wait()
    lines = open(settings).read().splitlines() if os.path.exists(settings) else text.splitlines()
    lines = [line for line in lines if not line.startswith("isFirstRun=")]
    if "[General]" in lines:
        lines.insert(lines.index("[General]") + 1, "isFirstRun=false")
    else:
        lines = ["[General]", "isFirstRun=false", ""] + lines
    return "\n".join(lines) + "\n"


def peer_once(profile, timeout):
    with tempfile.TemporaryDirectory() as home:
        os.makedirs(os.path.dirname(os.path.join(home, PEER_SETTINGS)))
        with open(os.path.join(home, PEER_SETTINGS), "w") as f:
            f.write(profile)
        return measure([shutil.which("gcompris-qt", path=PEER_PATH)], peer_env(home), timeout)


def again(name, run, tries=3):
    """A run, started again when the program fails (the peer aborts now and then on a loaded machine)."""
    for attempt in range(1, tries + 1):
        try:
            return run()
        except RuntimeError as failure:
            if attempt == tries:
                raise
            print(f"{name}: a run failed ({failure}), started again", flush=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("which", choices=["tamsel", "gcompris", "both"])
    parser.add_argument("--program", action="append",
                        help="the tamsel-crosswords executable (given again: builds compared in one run)")
    parser.add_argument("--runs", type=int, default=3)
    parser.add_argument("--timeout", type=float, default=60.0)
    args = parser.parse_args()
    if not os.environ.get("DISPLAY") or not shutil.which("xwd"):
        sys.exit("startup.py: needs an X display with a black root and xwd (run.sh provides both)")
    if args.which != "gcompris" and not args.program:
        parser.error("--program is needed for tamsel")
    if args.which != "tamsel" and not shutil.which("gcompris-qt", path=PEER_PATH):
        sys.exit("startup.py: gcompris-qt is not installed (run.sh installs it)")

    runners = []
    if args.which != "gcompris":
        for program in args.program:
            name = "tamsel" if len(args.program) == 1 else f"tamsel {program}"
            runners.append((name, lambda program=program: tamsel_once(program, args.timeout)))
    if args.which != "tamsel":
        profile = peer_returning_profile(args.timeout)
        version = re.search(r"lastGCVersionRan=(\S+)", profile).group(1)
        print(f"gcompris starts as a returning user: the settings of its own first launch (lastGCVersionRan={version}), "
              "first-run welcome closed (isFirstRun=false)")
        runners.append(("gcompris", lambda: peer_once(profile, args.timeout)))
    runs = {name: [] for name, _ in runners}
    for name, run in runners:
        again(name, run)  # warm the file cache so every measured run starts alike
    for _ in range(args.runs):
        for name, run in runners:
            runs[name].append(again(name, run))
    results = {name: {k: statistics.median(r[k] for r in rs) for k in rs[0]} for name, rs in runs.items()}
    idle_range = {name: (min(r["idle_cores"] for r in rs), max(r["idle_cores"] for r in rs)) for name, rs in runs.items()}

    for name, r in results.items():
        home = f", home line {r['home_ms']:.0f} ms" if "home_ms" in r else ""
        print(f"{name}: first frame {r['first_ms']:.0f} ms, settled {r['settled_ms']:.0f} ms{home}")
        for at in ("5s", "60s"):
            print(f"  at {at:>3}: RSS {r['rss_' + at]:6.1f} MiB  PSS {r['pss_' + at]:6.1f} MiB  "
                  f"own (RSS - GL driver {r['gl_' + at]:.1f}) {r['own_' + at]:6.1f} MiB")
        low, high = idle_range[name]
        print(f"  idle CPU 30-60 s: {r['idle_cores']:.4f} core   (median of {args.runs}; {low:.4f}-{high:.4f})")
    for name, t in results.items():
        if name == "gcompris" or "gcompris" not in results:
            continue
        g = results["gcompris"]
        print(f"ratios {name} / gcompris (returning user): first frame {t['first_ms'] / g['first_ms']:.2f}, "
              f"settled {t['settled_ms'] / g['settled_ms']:.2f}, own memory at 60 s {t['own_60s'] / g['own_60s']:.2f}, "
              f"PSS at 60 s {t['pss_60s'] / g['pss_60s']:.2f}, idle CPU {t['idle_cores'] / max(g['idle_cores'], 1e-6):.2f}")


if __name__ == "__main__":
    main()
