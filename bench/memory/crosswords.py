#!/usr/bin/env python3
"""Resident memory while the robot plays crosswords in a window.

    crosswords.py --program build/tamsel-crosswords [--count 100] [--level 1] [--assets DIR]

Starts the game with the robot (a real window: run it under Xvfb or a desktop),
reads VmRSS from /proc when the robot reports crossword 1, 10, 100 (and every
tenth) completed, and prints them with the growth after warm-up (from the
tenth crossword on). Exits 1 when that growth exceeds 2 MiB or the robot fails.
"""
import argparse
import os
import re
import subprocess
import sys
import tempfile

LIMIT_MIB = 2.0
WARM_UP = 10


def rss_mib(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1]) / 1024
    return float("nan")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", required=True)
    parser.add_argument("--count", type=int, default=100)
    parser.add_argument("--level", type=int, default=1)
    parser.add_argument("--assets")
    args = parser.parse_args()
    if not os.environ.get("DISPLAY") and not os.environ.get("WAYLAND_DISPLAY"):
        sys.exit("crosswords.py: no display; run it under xvfb-run (bench/memory/run.sh does)")

    command = [args.program, "--robot", "--level", str(args.level), "--crosswords", str(args.count),
               "--user-dir", tempfile.mkdtemp(prefix="tamsel-memory-")]
    if args.assets:
        command += ["--assets", args.assets]
    env = dict(os.environ, SDL_AUDIODRIVER=os.environ.get("SDL_AUDIODRIVER", "dummy"))
    game = subprocess.Popen(command, stderr=subprocess.PIPE, stdout=subprocess.DEVNULL, text=True, env=env)
    completed = re.compile(r"robot: crossword (\d+) completed")
    samples = {}
    for line in game.stderr:
        match = completed.search(line)
        if not match:
            continue
        n = int(match.group(1))
        if n == 1 or n % 10 == 0 or n == args.count:
            samples[n] = rss_mib(game.pid)
            print(f"after {n:3d} crosswords: RSS {samples[n]:6.1f} MiB", flush=True)
    status = game.wait()
    if status != 0 or args.count not in samples:
        print(f"the robot did not finish (status {status})")
        return 1
    if args.count <= WARM_UP or WARM_UP not in samples:
        return 0
    growth = samples[args.count] - samples[WARM_UP]
    print(f"growth from crossword {WARM_UP} to {args.count}: {growth:+.1f} MiB (limit {LIMIT_MIB} MiB)")
    return 0 if growth <= LIMIT_MIB else 1


if __name__ == "__main__":
    sys.exit(main())
