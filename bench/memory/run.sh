#!/usr/bin/env bash
# Memory benchmark: builds the game (Release, into build/ as ./play does) and
# lets the robot play 100 crosswords in a window under Xvfb, printing resident
# memory after 1, 10 and 100.   bench/memory/run.sh [--count N] [--level L]
set -u
ROOT="$(cd "$(dirname "$0")/../.." && pwd)"
. "$ROOT/scripts/common.sh"
install_missing_packages
build_quietly build -DCMAKE_BUILD_TYPE=Release -- tamsel-crosswords assets
exec xvfb-run -a -s "-screen 0 1280x1024x24" \
    python3 "$ROOT/bench/memory/crosswords.py" --program "$ROOT/build/tamsel-crosswords" "$@"
