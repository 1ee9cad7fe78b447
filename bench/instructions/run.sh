#!/usr/bin/env bash
# Instruction-count benchmark: builds the game (Release, into build/ as ./play
# does), installs valgrind when missing (only here, never in
# debian-packages.txt), then counts the instructions of a frame at rest on the
# home screen and the crossword, headless under callgrind.
#   bench/instructions/run.sh [--frames N] [--seed S] [--scenes home,...] [--top N]
#   (about a minute; PROGRAM=path counts another build)
set -u
ROOT="$(cd "$(dirname "$0")/../.." && pwd)"
. "$ROOT/scripts/common.sh"
install_missing_packages
if ! command -v valgrind >/dev/null 2>&1; then
    log "Installing for the count: valgrind"
    sudo=(); [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --no-install-recommends valgrind || exit 1
fi
if [ -z "${PROGRAM:-}" ]; then
    build_quietly build -DCMAKE_BUILD_TYPE=Release -- tamsel-crosswords assets
    PROGRAM="$ROOT/build/tamsel-crosswords"
fi
exec python3 "$ROOT/bench/instructions/instructions.py" --program "$PROGRAM" "$@"
