#!/usr/bin/env bash
# Start-up benchmark: builds the game (Release, into build/ as ./play does),
# installs GCompris and the X tools for the comparison (only here, never in
# debian-packages.txt), then measures both in windows of one Xvfb server.
#   bench/startup/run.sh [--runs N]     (about 2 minutes a run)
set -u
ROOT="$(cd "$(dirname "$0")/../.." && pwd)"
. "$ROOT/scripts/common.sh"
install_missing_packages
missing=()
for pkg in gcompris-qt libqt5svg5 x11-apps xvfb xauth; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
done
if [ ${#missing[@]} -gt 0 ]; then
    log "Installing for the comparison: ${missing[*]}"
    sudo=(); [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    # With its recommends, as a family's install has them (the SVG image plugin among them).
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q "${missing[@]}" || exit 1
fi
build_quietly build -DCMAKE_BUILD_TYPE=Release -- tamsel-crosswords assets
exec xvfb-run -a -s "-screen 0 1024x768x24 -br" \
    python3 "$ROOT/bench/startup/startup.py" both --program "$ROOT/build/tamsel-crosswords" "$@"
