#!/usr/bin/env bash
# Smoothness benchmark: builds the game (Release, into build/ as ./play does)
# and lets the robot play a few crosswords in a real window under Xvfb, then
# prints the frames presented, how many came later than 1.5 frame intervals
# after the previous one while something moved, and the worst such gap.
#   bench/smoothness/run.sh [--crosswords N] [--level L]   (default 3 crosswords, level 1)
set -u
ROOT="$(cd "$(dirname "$0")/../.." && pwd)"
. "$ROOT/scripts/common.sh"
install_missing_packages
build_quietly build -DCMAKE_BUILD_TYPE=Release -- tamsel-crosswords assets
PROGRAM="${PROGRAM:-$ROOT/build/tamsel-crosswords}"
[ $# -eq 0 ] && set -- --crosswords 3 --level 1
USER_DIR="$(mktemp -d /tmp/tamsel-smoothness-XXXXXX)"
SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}" xvfb-run -a -s "-screen 0 1280x1024x24" \
    "$PROGRAM" --robot --user-dir "$USER_DIR" "$@" 2>&1 >/dev/null |
    grep -E "robot: (completed|gave up)|frames presented"
status=${PIPESTATUS[0]}
rm -rf "$USER_DIR"
exit "$status"
