#!/usr/bin/env python3
"""Instructions per frame at rest, counted by callgrind: machine load does not change them.

Each scene runs headless (--headless --seed S, a fixed clock and fixed random
choices) under `valgrind --tool=callgrind` twice, to a settle frame and to the
settle frame plus --frames; the difference of the two totals over --frames is
the cost of one frame at rest, start-up and exit cancelled out. Scenes:
- home: the home screen with its bubbles;
- crossword: a returning child's crossword at rest (level 1 tapped, then the
  first help, which every launch shows, closed with its button);
- crossword-help: the same crossword while the first help shows.
Counts repeat to within the audio thread's share (about 0.1 %). Standard
library only; --top N also prints the N functions that gained most.
"""
import argparse
import concurrent.futures
import os
import re
import shutil
import subprocess
import sys
import tempfile

# Design units, y up, of the 1024 x 768 area: level 1 on the home screen, then the help button.
LEVEL1 = "500 down 174 468\n502 up 174 468\n"
CLOSE_HELP = "1000 down 329 705\n1002 up 329 705\n"
SCENES = {  # name: (input script, settle frame)
    "home": ("", 900),
    "crossword": (LEVEL1 + CLOSE_HELP, 1300),
    "crossword-help": (LEVEL1, 1300),
}
TOTAL = re.compile(r"^(?:summary|totals):\s*(\d+)", re.M)
FUNCTION = re.compile(r"^\s*([\d,]+)\s+\([^)]*\)\s+[^:\s]*:(.+?)(?:\s+\[[^\]]*\])?$")  # cost (share) file:name [object]


def run(program, scene, frames, seed, work):
    """Callgrind's output file of one run of `scene` that stops after `frames` frames."""
    script, _ = SCENES[scene]
    folder = tempfile.mkdtemp(prefix=f"{scene}-{frames}-", dir=work)
    user = os.path.join(folder, "user")
    out = os.path.join(folder, "callgrind.out")
    command = ["valgrind", "--tool=callgrind", f"--callgrind-out-file={out}", program, "--headless",
               "--window", "1024x768", "--seed", str(seed), "--frames", str(frames), "--user-dir", user]
    if script:
        with open(os.path.join(folder, "input.txt"), "w") as f:
            f.write(script)
        command += ["--input", os.path.join(folder, "input.txt")]
    done = subprocess.run(command, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    if done.returncode != 0:
        sys.exit(f"{scene}: the run to frame {frames} failed ({done.returncode}):\n{done.stderr[-2000:]}")
    return out


def total(out):
    with open(out) as f:
        match = TOTAL.search(f.read())
    if not match:
        sys.exit(f"no total in {out}")
    return int(match.group(1))


def functions(out):
    """Instructions by function (self cost), from callgrind_annotate."""
    text = subprocess.run(["callgrind_annotate", "--inclusive=no", "--threshold=100", out],
                          capture_output=True, text=True, check=True).stdout
    costs = {}
    for line in text.splitlines():
        match = FUNCTION.match(line)
        if match:
            name = match.group(2)
            costs[name] = costs.get(name, 0) + int(match.group(1).replace(",", ""))
    return costs


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", required=True, help="a Release build of tamsel-crosswords")
    parser.add_argument("--scenes", default=",".join(SCENES), help="comma-separated, of: " + ", ".join(SCENES))
    parser.add_argument("--frames", type=int, default=600, help="frames counted after each settle frame")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--jobs", type=int, default=4, help="callgrind runs at once")
    parser.add_argument("--top", type=int, default=0, help="also the N functions that cost most a frame")
    args = parser.parse_args()
    scenes = args.scenes.split(",")
    for scene in scenes:
        if scene not in SCENES:
            parser.error(f"unknown scene {scene}")
    work = tempfile.mkdtemp(prefix="tamsel-instructions-")
    try:
        with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
            runs = {(scene, end): pool.submit(run, args.program, scene, SCENES[scene][1] + end, args.seed, work)
                    for scene in scenes for end in (0, args.frames)}
            outs = {key: future.result() for key, future in runs.items()}
        print(f"instructions per frame at rest ({args.frames} frames after each settle frame, seed {args.seed})")
        for scene in scenes:
            before, after = outs[(scene, 0)], outs[(scene, args.frames)]
            per_frame = (total(after) - total(before)) / args.frames
            print(f"  {scene:16s} {per_frame / 1e6:8.3f} million")
            if args.top:
                start, end = functions(before), functions(after)
                gains = sorted(((end[n] - start.get(n, 0), n) for n in end), reverse=True)[: args.top]
                for gain, name in gains:
                    print(f"      {gain / args.frames / 1e6:8.3f}  {name[:100]}")
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
