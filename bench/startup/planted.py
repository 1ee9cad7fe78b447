#!/usr/bin/env python3
"""Start-up with planted files: how long the game takes to its first home frame
when someone who can write the user folder left a large file there.

Each case is a fresh user folder holding one planted file:
- clusters: "clusters-user.txt" of 1 MB, 200,000 distinct clusters over the
  three list lines;
- unknown: "clusters-user.txt" of 1 MB in 80,000 lines of no known list key;
- users: "users.xml" with 40,000 names that all read as "Ann" once control
  characters are dropped (each is renamed "Ann 2", "Ann 3", ...).
The program runs headless (its clock is fixed, so the splash costs frames, not
seconds) and the time is its own "first home frame ... ms after start" line;
also the bytes each launch appends to "tamsel.log". Medians over --runs.
  bench/startup/planted.py --program build/tamsel-crosswords [--assets DIR] [--runs 3]
Standard library only.
"""
import argparse
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile

HOME_LINE = re.compile(r"first home frame \(frame \d+, ([0-9.]+) ms after start\)")
KEYS = ("MyListStartingWithKey", "MyListEndingWithkey", "MyListContainingKey")
LETTERS = "abcdefghijklmnopqrstuvwxyz"


def word(n, width):
    """n spelled in letters, width letters long."""
    out = ""
    for _ in range(width):
        n, digit = divmod(n, len(LETTERS))
        out += LETTERS[digit]
    return out


def planted_clusters():
    lines = []
    per_key = 200_000 // len(KEYS)
    for k, key in enumerate(KEYS):
        lines.append(key + "::" + "".join(word(k * per_key + i, 4) + ";" for i in range(per_key)))
    return "clusters-user.txt", "\n".join(lines) + "\n"


def planted_unknown():
    return "clusters-user.txt", "".join(f"Key{word(i, 4)}::ab;\n" for i in range(80_000))


def planted_users():
    # C1 controls (U+0080 to U+009F) spell the index: dropped when a name is read, so every name reads "Ann".
    def hidden(i):
        return "".join(chr(0x80 + (i >> shift & 31)) for shift in (0, 5, 10, 15))
    current = ' currentUser="true"'
    users = "".join(f'\t<User name="Ann{hidden(i)}" id="{i}"{current if i == 0 else ""}/>\n' for i in range(40_000))
    return "users.xml", f'<?xml version="1.0" encoding="UTF-8"?>\n<ProfilesAndReports>\n{users}</ProfilesAndReports>\n'


CASES = {"none": None, "clusters": planted_clusters, "unknown": planted_unknown, "users": planted_users}


def launch(program, assets, planted, timeout):
    folder = tempfile.mkdtemp(prefix="tamsel-planted-")
    try:
        if planted:
            name, text = planted()
            with open(os.path.join(folder, name), "w", encoding="utf-8") as f:
                f.write(text)
        command = [program, "--headless", "--user-dir", folder, "--frames", "400"]
        if assets:
            command += ["--assets", os.path.abspath(assets)]  # a relative tree is not found for the defaults
        run = subprocess.run(command, capture_output=True, text=True, errors="replace", timeout=timeout)
        found = HOME_LINE.search(run.stderr)
        if not found:
            raise RuntimeError(f"no home frame (status {run.returncode}): {run.stderr[-400:]}")
        log = os.path.join(folder, "tamsel.log")
        return float(found.group(1)), os.path.getsize(log) if os.path.exists(log) else 0
    finally:
        shutil.rmtree(folder, ignore_errors=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--program", required=True)
    parser.add_argument("--assets")
    parser.add_argument("--runs", type=int, default=3)
    parser.add_argument("--timeout", type=float, default=600)
    parser.add_argument("cases", nargs="*", default=list(CASES))
    args = parser.parse_args()
    for case in args.cases:
        runs = [launch(args.program, args.assets, CASES[case], args.timeout) for _ in range(args.runs)]
        ms = statistics.median(r[0] for r in runs)
        log = statistics.median(r[1] for r in runs)
        print(f"{case:9} first home frame {ms:9.1f} ms   log {log / 1024:9.1f} KiB", flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
