#!/usr/bin/env bash
# Builds the browser version into <build-dir>: its libraries (web-deps.sh,
# cached), the program (emscripten, Release), the page, and the packed asset
# tree of a native build (tools/web/package_assets.py), each served file with
# a brotli copy beside it. Prints the page folder.
# --threads: background jobs on threads (every library built with -pthread); such
# a page runs only when served cross-origin isolated (tools/web/serve.py --isolated).
# Usage: scripts/web-build.sh [--threads] <native asset tree> <build-dir>
set -eu -o pipefail
THREADS=()
if [ "${1:-}" = "--threads" ]; then THREADS=(--threads); shift; fi
HERE="$(cd "$(dirname "$0")" && pwd)"
ROOT="$(dirname "$HERE")"
ASSETS="$(cd "$1" && pwd)"
mkdir -p "$2"
BUILD="$(cd "$2" && pwd)"
log() { printf 'web-build: %s\n' "$*" >&2; }
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"
JOBS="${WEB_JOBS:-$(nproc)}"

PREFIX="$(WEB_DEPS_JOBS="$JOBS" "$HERE/web-deps.sh" "${THREADS[@]}" "$BUILD")"
export PKG_CONFIG_LIBDIR="$PREFIX/lib/pkgconfig:$PREFIX/share/pkgconfig"
GAME="$BUILD/game"
if [ ! -f "$GAME/CMakeCache.txt" ]; then
    log "configuring ${GAME#"$ROOT"/}"
    emcmake cmake -S "$ROOT" -B "$GAME" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_PREFIX_PATH="$PREFIX" -DCMAKE_FIND_ROOT_PATH="$PREFIX" \
        -DTAMSEL_THREADS="$([ ${#THREADS[@]} -gt 0 ] && echo ON || echo OFF)" >"$BUILD/configure.log" 2>&1 \
        || { tail -30 "$BUILD/configure.log" >&2; exit 1; }
fi
log "building the program"
cmake --build "$GAME" -j"$JOBS" >"$BUILD/build.log" 2>&1 || { tail -40 "$BUILD/build.log" >&2; exit 1; }
PAGE="$GAME/page"
log "packing the asset tree"
# Debian's python3 carries fontTools, which cuts the fonts.
/usr/bin/python3 "$ROOT/tools/web/package_assets.py" "$ASSETS" "$PAGE" >"$BUILD/package.log" 2>&1 \
    || { tail -20 "$BUILD/package.log" >&2; exit 1; }
find "$PAGE" -name '*.br' -delete
find "$PAGE" -type f \( -name '*.wasm' -o -name '*.js' -o -name '*.html' -o -name '*.json' -o -name '*.data' \) \
    -exec brotli -f -k -q 9 {} +
echo "$PAGE"
