#!/usr/bin/env python3
"""Start-up benchmark: launch to first frame, and resident memory.

Tamsel Crosswords runs headless and reports its first home frame on stderr;
the time is taken here, from just before the launch to that line. GCompris
runs under xvfb-run (black root window) and its first frame is the first
grab of the screen that is not all black. Memory is the resident set at the
first frame and its peak, read from /proc. Standard library only.
"""
import argparse
import json
import os
import shutil
import signal
import statistics
import struct
import subprocess
import sys
import tempfile
import time

HOME_LINE = "first home frame"
GCOMPRIS_PATH = os.environ.get("PATH", "") + ":/usr/games"  # Debian puts games there, often off PATH


def memory_kb(pid):
    """(VmRSS, VmHWM) in kB of a live process, (0, 0) when unreadable."""
    values = {}
    try:
        with open(f"/proc/{pid}/status") as status:
            for line in status:
                key, _, rest = line.partition(":")
                if key in ("VmRSS", "VmHWM"):
                    values[key] = int(rest.split()[0])
    except OSError:
        pass
    return values.get("VmRSS", 0), values.get("VmHWM", 0)


def stop(process):
    if process.poll() is None:
        process.send_signal(signal.SIGTERM)
        try:
            process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


def tamsel_once(program):
    with tempfile.TemporaryDirectory() as folder:
        command = [program, "--headless", "--frames", "100000",
                   "--user-dir", os.path.join(folder, "user"), "--share-dir", os.path.join(folder, "share")]
        start = time.perf_counter()
        process = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        try:
            for line in process.stderr:
                if HOME_LINE in line:
                    seconds = time.perf_counter() - start
                    rss, peak = memory_kb(process.pid)
                    return {"seconds": seconds, "rss_kb": rss, "peak_kb": peak}
            raise RuntimeError(f"{program} ended without a first home frame (status {process.wait()})")
        finally:
            stop(process)


def screen_is_black():
    """Grabs the X root window; True while every pixel is zero."""
    data = subprocess.run(["xwd", "-root", "-silent"], check=True, capture_output=True).stdout
    header = struct.unpack(">25I", data[:100])
    offset = header[0] + header[19] * 12  # header size, then ncolors colour entries of 12 bytes
    return data.count(0, offset) == len(data) - offset


def gcompris_once(timeout):
    with tempfile.TemporaryDirectory() as home:
        env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"),
                   XDG_DATA_HOME=os.path.join(home, ".local/share"), XDG_CACHE_HOME=os.path.join(home, ".cache"))
        start = time.perf_counter()
        program = shutil.which("gcompris-qt", path=GCOMPRIS_PATH)
        process = subprocess.Popen([program], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            while time.perf_counter() - start < timeout:
                if process.poll() is not None:
                    raise RuntimeError(f"gcompris-qt ended early (status {process.returncode})")
                if not screen_is_black():
                    seconds = time.perf_counter() - start
                    rss, peak = memory_kb(process.pid)
                    return {"seconds": seconds, "rss_kb": rss, "peak_kb": peak}
                time.sleep(0.005)
            raise RuntimeError("gcompris-qt showed nothing within the timeout")
        finally:
            stop(process)


def summary(runs):
    return {key: statistics.median(run[key] for run in runs) for key in runs[0]} | {"runs": len(runs)}


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("which", choices=["tamsel", "gcompris", "both"])
    parser.add_argument("--program", help="the tamsel-crosswords executable")
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--timeout", type=float, default=60.0)
    parser.add_argument("--out", help="write the medians as JSON here")
    parser.add_argument("--quiet", action="store_true", help="print nothing (the inner run under xvfb-run)")
    args = parser.parse_args()

    results = {}
    if args.which in ("tamsel", "both"):
        if not args.program:
            parser.error("--program is needed for tamsel")
        tamsel_once(args.program)  # warm the file cache so every measured run starts alike
        results["tamsel"] = summary([tamsel_once(args.program) for _ in range(args.runs)])
    if args.which == "gcompris":
        gcompris_once(args.timeout)
        results["gcompris"] = summary([gcompris_once(args.timeout) for _ in range(args.runs)])
    if args.which == "both":
        if not shutil.which("xvfb-run") or not shutil.which("gcompris-qt", path=GCOMPRIS_PATH):
            sys.exit("xvfb-run and gcompris-qt are needed (run.sh installs them)")
        with tempfile.NamedTemporaryFile(suffix=".json") as inner:
            subprocess.run(["xvfb-run", "-a", "-s", "-screen 0 1024x768x24 -br", sys.executable, __file__,
                            "gcompris", "--runs", str(args.runs), "--timeout", str(args.timeout), "--out", inner.name, "--quiet"],
                           check=True)
            results.update(json.load(open(inner.name)))
    if args.out:
        with open(args.out, "w") as out:
            json.dump(results, out)
    if args.quiet:
        return
    for name, r in results.items():
        print(f"{name:9s} first frame {r['seconds'] * 1000:8.1f} ms   resident {r['rss_kb'] / 1024:7.1f} MiB"
              f"   peak {r['peak_kb'] / 1024:7.1f} MiB   (median of {r['runs']})")
    if "tamsel" in results and "gcompris" in results:
        t, g = results["tamsel"], results["gcompris"]
        print(f"ratio     GCompris / Tamsel: time {g['seconds'] / t['seconds']:.1f}x, "
              f"resident {g['rss_kb'] / max(t['rss_kb'], 1):.1f}x")


if __name__ == "__main__":
    main()
