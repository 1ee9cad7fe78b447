#!/usr/bin/env bash
# Start-up benchmark: builds the game (Release, into build/ as ./play does),
# installs GCompris and the X tools for the comparison (only here, never in
# debian-packages.txt), then times both from launch to their first frame.
#   bench/startup/run.sh [--runs N]
set -u
ROOT="$(cd "$(dirname "$0")/../.." && pwd)"
. "$ROOT/scripts/common.sh"
install_missing_packages
missing=()
for pkg in gcompris-qt x11-apps xvfb xauth; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
done
if [ ${#missing[@]} -gt 0 ]; then
    log "Installing for the comparison: ${missing[*]}"
    sudo=(); [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}" || exit 1
fi
build_quietly build -DCMAKE_BUILD_TYPE=Release -- tamsel-crosswords assets
exec python3 "$ROOT/bench/startup/startup.py" both --program "$ROOT/build/tamsel-crosswords" "$@"
