#!/usr/bin/env bash
# Builds the libraries the browser version links (SDL2, SDL2_image, SDL2_ttf,
# freetype, zlib, tinyxml2, utf8proc, rapidjson, libzip, litehtml with gumbo)
# from Debian's own source packages with Debian's emscripten, into
# <build-dir>/deps/prefix. Sources come through a private apt configuration
# inside <build-dir>/deps/apt (its own source list, lists and cache); the
# machine's apt settings are only read. Built prefixes are cached under
# ${XDG_CACHE_HOME:-~/.cache}/tamsel-crosswords/web-deps/<key>, the key made of
# the source versions, the toolchain's version, the variant and this script, so
# a clean clone on the same machine reuses them and any change rebuilds; keys
# left unused are removed (prune_cache).
# --threads builds every library with -pthread (a threaded program links only
# such objects) and SDL with its threads.
# Usage: scripts/web-deps.sh [--threads] <build-dir>   (prints the prefix on success)
set -eu -o pipefail
THREADS=0
if [ "${1:-}" = "--threads" ]; then THREADS=1; shift; fi
BUILD="$(mkdir -p "$1" && cd "$1" && pwd)"
HERE="$(cd "$(dirname "$0")" && pwd)"
DEPS="$BUILD/deps"
APTDIR="$DEPS/apt"
JOBS="${WEB_DEPS_JOBS:-$(nproc)}"
SOURCES=(libsdl2 libsdl2-image libsdl2-ttf freetype zlib tinyxml2 utf8proc rapidjson libzip gumbo-parser litehtml)
log() { printf 'web-deps: %s\n' "$*" >&2; }
FLAGS="-O2 -msimd128"
SDL_THREADS=OFF
VARIANT=plain
if [ $THREADS -eq 1 ]; then FLAGS+=" -pthread"; SDL_THREADS=ON; VARIANT=threads; fi

# The toolchain's node helpers look for Debian's node modules here.
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"

apt_private() {  # tool, arguments...
    local tool="$1"; shift
    "$tool" -q -o Dir::Etc::SourceList=/dev/null -o Dir::Etc::SourceParts="$APTDIR/sources.list.d" \
        -o Dir::State="$APTDIR/state" -o Dir::State::status=/var/lib/dpkg/status \
        -o Dir::Cache="$APTDIR/cache" -o Debug::NoLocking=1 -o APT::Sandbox::User="$(id -un)" "$@"
}

# Source lines: the machine's own Debian archives, as deb-src.
setup_apt() {
    mkdir -p "$APTDIR/sources.list.d" "$APTDIR/state/lists/partial" "$APTDIR/cache/archives/partial"
    local f found=0
    rm -f "$APTDIR/sources.list.d/"*
    for f in /etc/apt/sources.list.d/*.sources; do
        [ -f "$f" ] || continue
        sed 's/^Types:.*/Types: deb-src/' "$f" > "$APTDIR/sources.list.d/$(basename "$f")"; found=1
    done
    for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        [ -f "$f" ] || continue
        grep -E '^deb ' "$f" | sed 's/^deb /deb-src /' > "$APTDIR/sources.list.d/$(basename "$f" .list)-src.list" || true
        [ -s "$APTDIR/sources.list.d/$(basename "$f" .list)-src.list" ] && found=1
    done
    [ $found -eq 1 ] || { log "no Debian source found in /etc/apt"; exit 1; }
    # A day-old list is fresh enough; the archive of a stable release barely moves.
    if [ -z "$(find "$APTDIR/state/lists" -name '*Sources*' -mtime -1 2>/dev/null | head -1)" ]; then
        log "updating the private source lists"
        apt_private apt-get update >"$DEPS/apt-update.log" 2>&1 || { tail "$DEPS/apt-update.log" >&2; exit 1; }
    fi
}

source_version() {  # source package
    apt_private apt-cache showsrc "$1" 2>/dev/null | sed -n 's/^Version: //p' | sort -V | tail -1
}

cache_key() {
    local s key=""
    for s in "${SOURCES[@]}"; do key+="$s=$(source_version "$s");"; done
    key+="emcc=$(emcc --version | head -1);variant=$VARIANT;"
    key+="script=$(sha256sum "$HERE/web-deps.sh" | cut -c1-16)"
    printf '%s' "$key" | sha256sum | cut -c1-20
}

fetch_sources() {
    rm -rf "$DEPS/src" && mkdir -p "$DEPS/src"
    # apt's sandbox user must be able to write the download folder.
    (cd "$DEPS/src" && apt_private apt-get source "${SOURCES[@]}") >"$DEPS/fetch.log" 2>&1 \
        || { tail -20 "$DEPS/fetch.log" >&2; exit 1; }
}

srcdir() { find "$DEPS/src" -maxdepth 1 -mindepth 1 -type d -name "$1-[0-9]*" | head -1; }

cmake_lib() {  # name, source dir, cmake options...
    local name="$1" src="$2"; shift 2
    log "building $name"
    emcmake cmake -S "$src" -B "$DEPS/obj/$name" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$PREFIX" -DCMAKE_PREFIX_PATH="$PREFIX" -DCMAKE_FIND_ROOT_PATH="$PREFIX" \
        -DBUILD_SHARED_LIBS=OFF -DCMAKE_C_FLAGS="$FLAGS" -DCMAKE_CXX_FLAGS="$FLAGS" \
        "$@" >"$DEPS/obj/$name.log" 2>&1 \
        && cmake --build "$DEPS/obj/$name" -j"$JOBS" >>"$DEPS/obj/$name.log" 2>&1 \
        && cmake --install "$DEPS/obj/$name" >>"$DEPS/obj/$name.log" 2>&1 \
        || { log "$name failed; the end of $DEPS/obj/$name.log:"; tail -30 "$DEPS/obj/$name.log" >&2; exit 1; }
}

build_all() {
    mkdir -p "$DEPS/obj" "$PREFIX"
    # zlib's CMake file wants a resource file Debian removed; its configure script works.
    log "building zlib"
    local z; z="$(srcdir zlib)"
    (cd "$z" && CFLAGS="$FLAGS" emconfigure ./configure --static --prefix="$PREFIX" \
        && emmake make -j"$JOBS" libz.a && emmake make install) >"$DEPS/obj/zlib.log" 2>&1 \
        || { tail -30 "$DEPS/obj/zlib.log" >&2; exit 1; }
    local zlib=(-DZLIB_INCLUDE_DIR="$PREFIX/include" -DZLIB_LIBRARY="$PREFIX/lib/libz.a")
    cmake_lib sdl2 "$(srcdir libsdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=$SDL_THREADS
    cmake_lib sdl2_image "$(srcdir libsdl2-image)" -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_DEPS_SHARED=OFF \
        -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_JPG=ON -DSDL2IMAGE_PNG=ON \
        -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_SVG=OFF \
        -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF \
        -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF
    # freetype links the zlib built above, never its own copy.
    cmake_lib freetype "$(srcdir freetype)" -DFT_REQUIRE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
        -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON "${zlib[@]}"
    cmake_lib sdl2_ttf "$(srcdir libsdl2-ttf)" -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF
    cmake_lib tinyxml2 "$(srcdir tinyxml2)" -Dtinyxml2_BUILD_TESTING=OFF
    cmake_lib utf8proc "$(srcdir utf8proc)" -DUTF8PROC_ENABLE_TESTING=OFF
    cmake_lib rapidjson "$(srcdir rapidjson)" -DRAPIDJSON_BUILD_DOC=OFF -DRAPIDJSON_BUILD_EXAMPLES=OFF \
        -DRAPIDJSON_BUILD_TESTS=OFF
    # libzip's size checks misread off_t and size_t under the toolchain: state them.
    cmake_lib libzip "$(srcdir libzip)" -DENABLE_COMMONCRYPTO=OFF -DENABLE_GNUTLS=OFF -DENABLE_MBEDTLS=OFF \
        -DENABLE_OPENSSL=OFF -DENABLE_WINDOWS_CRYPTO=OFF -DENABLE_BZIP2=OFF -DENABLE_LZMA=OFF -DENABLE_ZSTD=OFF \
        -DBUILD_TOOLS=OFF -DBUILD_REGRESS=OFF -DBUILD_EXAMPLES=OFF -DBUILD_DOC=OFF \
        -DHAVE_SIZEOF_OFF_T=TRUE -DSIZEOF_OFF_T=8 -DHAVE_SIZEOF_SIZE_T=TRUE -DSIZEOF_SIZE_T=4 "${zlib[@]}"
    build_gumbo
    build_litehtml
    write_pc SDL2_image sdl2 "$(srcdir libsdl2-image)"
    write_pc SDL2_ttf "sdl2 freetype2" "$(srcdir libsdl2-ttf)"
}

# SDL2_image and SDL2_ttf install a .pc file only when built shared.
write_pc() {  # name, requires, source dir
    local version; version="$(basename "$3" | sed 's/.*-\([0-9][0-9.]*\).*/\1/')"
    cat > "$PREFIX/lib/pkgconfig/$1.pc" <<PC
prefix=$PREFIX
libdir=\${prefix}/lib
includedir=\${prefix}/include
Name: $1
Description: $1 for the browser
Version: $version
Requires: $2
Libs: -L\${libdir} -l$1
Cflags: -I\${includedir}/SDL2
PC
}

# gumbo has only autotools; its sources are plain C99, so they are compiled directly.
build_gumbo() {
    log "building gumbo"
    local g o=() f; g="$(srcdir gumbo-parser)"
    mkdir -p "$DEPS/obj/gumbo"
    for f in "$g"/src/*.c; do
        emcc $FLAGS -std=c99 -c "$f" -I"$g/src" -o "$DEPS/obj/gumbo/$(basename "$f" .c).o" \
            >>"$DEPS/obj/gumbo.log" 2>&1 || { tail -20 "$DEPS/obj/gumbo.log" >&2; exit 1; }
        o+=("$DEPS/obj/gumbo/$(basename "$f" .c).o")
    done
    emar rcs "$PREFIX/lib/libgumbo.a" "${o[@]}"
    cp "$g/src/gumbo.h" "$g/src/tag_enum.h" "$PREFIX/include/"
}

# Installed .pc and CMake files name their prefix: a copied prefix is told its new place.
relocate() {  # prefix dir
    local old; old="$(cat "$1/.origin")"
    [ "$old" = "$1" ] && return 0
    grep -rlIF "$old" "$1" | xargs -r sed -i "s#$old#$1#g"
    echo "$1" > "$1/.origin"
}

# Debian's packaging patch adds a shared twin of the library, which the
# toolchain turns into a second static one of the same name: the patch is
# taken back, the static library built, its headers copied and a config file
# written for it.
build_litehtml() {
    log "building litehtml"
    local src obj="$DEPS/obj/litehtml" h; src="$(srcdir litehtml)"
    (cd "$src" && patch -R -p1 -s < debian/patches/CMakeLists.patch) || { log "litehtml: cannot take back CMakeLists.patch"; exit 1; }
    { emcmake cmake -S "$src" -B "$obj" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF \
        -DEXTERNAL_GUMBO=ON -DLITEHTML_UTF8=ON -DBUILD_TESTING=OFF \
        -DCMAKE_C_FLAGS="$FLAGS" -DCMAKE_CXX_FLAGS="$FLAGS -I$PREFIX/include" \
        && cmake --build "$obj" -j"$JOBS" --target litehtml; } >"$DEPS/obj/litehtml.log" 2>&1 \
        || { tail -30 "$DEPS/obj/litehtml.log" >&2; exit 1; }
    mkdir -p "$PREFIX/include/litehtml" "$PREFIX/lib/cmake/litehtml"
    cp "$obj/liblitehtml.a" "$PREFIX/lib/"
    for h in "$src"/include/litehtml.h "$src"/include/litehtml/*.h; do cp "$h" "$PREFIX/include/litehtml/"; done
    cat > "$PREFIX/lib/cmake/litehtml/litehtmlConfig.cmake" <<'CONFIG'
get_filename_component(_litehtml_prefix "${CMAKE_CURRENT_LIST_DIR}/../../.." ABSOLUTE)
if(NOT TARGET litehtml)
    add_library(litehtml STATIC IMPORTED)
    set_target_properties(litehtml PROPERTIES
        IMPORTED_LOCATION "${_litehtml_prefix}/lib/liblitehtml.a"
        INTERFACE_COMPILE_DEFINITIONS LITEHTML_UTF8
        INTERFACE_INCLUDE_DIRECTORIES "${_litehtml_prefix}/include"
        INTERFACE_LINK_LIBRARIES "${_litehtml_prefix}/lib/libgumbo.a")
endif()
CONFIG
}

# Keys of this variant that no build has used for two weeks are removed (a
# prefix without a variant is plain, from before there were two). Worktrees of
# different ages share the cache, so the newest key alone is not enough.
prune_cache() {
    local d
    for d in "$(dirname "$CACHE")"/*/; do
        d="${d%/}"
        [ "$d" = "$CACHE" ] && continue
        [ "$(cat "$d/.variant" 2>/dev/null || echo plain)" = "$VARIANT" ] || continue
        [ -n "$(find "$d" -maxdepth 0 -mtime +14)" ] || continue
        log "removing the cached libraries unused for two weeks: $d"
        rm -rf "$d"
    done
}

command -v emcc >/dev/null || { log "emcc not found (Debian package emscripten)"; exit 1; }
mkdir -p "$DEPS"
setup_apt
KEY="$(cache_key)"
CACHE="${XDG_CACHE_HOME:-$HOME/.cache}/tamsel-crosswords/web-deps/$KEY"
PREFIX="$DEPS/prefix"
# A use marks the cached key as alive (prune_cache).
[ -d "$CACHE" ] && touch "$CACHE"
if [ -f "$PREFIX/.key" ] && [ "$(cat "$PREFIX/.key")" = "$KEY" ]; then
    :
elif [ -f "$CACHE/.key" ]; then
    log "reusing the libraries cached in $CACHE"
    rm -rf "$PREFIX" && cp -a "$CACHE" "$PREFIX" && relocate "$PREFIX"
else
    start=$(date +%s)
    fetch_sources
    rm -rf "$PREFIX" "$DEPS/obj"
    build_all
    echo "$PREFIX" > "$PREFIX/.origin"
    echo "$KEY" > "$PREFIX/.key"
    echo "$VARIANT" > "$PREFIX/.variant"
    log "built in $(( $(date +%s) - start )) s"
    # The cache is a convenience: failing to fill it fails nothing.
    if mkdir -p "$(dirname "$CACHE")" && rm -rf "$CACHE.tmp" && cp -a "$PREFIX" "$CACHE.tmp"; then
        mv -T "$CACHE.tmp" "$CACHE" && prune_cache || rm -rf "$CACHE.tmp"
    fi
fi
echo "$PREFIX"
