#!/usr/bin/env bash
# Fetches the pico voice (libttspico0 and its French language data
# libttspico-data) from Debian's non-free section and unpacks it, without
# installing it, into <build-dir>/pico/root. Packages come through a private
# apt configuration inside <build-dir>/pico/apt (its own source list, lists
# and cache); the machine's apt settings are only read, for the mirror and
# the release. Unpacked trees are cached under
# ${XDG_CACHE_HOME:-~/.cache}/tamsel-crosswords/pico/<key>, the key made of
# the package versions and this script, so a clean clone on the same machine
# reuses them and any change fetches again.
# pico2wave (libttspico-utils) is not used: it has its language folder built
# in, so tools/speech/pico.py drives the library itself with the unpacked data.
# Usage: scripts/pico-voice.sh <build-dir>   (prints the unpacked root on success)
set -eu -o pipefail
BUILD="$(mkdir -p "$1" && cd "$1" && pwd)"
HERE="$(cd "$(dirname "$0")" && pwd)"
WORK="$BUILD/pico"
APTDIR="$WORK/apt"
PACKAGES=(libttspico0 libttspico-data)
CACHE_ROOT="${XDG_CACHE_HOME:-$HOME/.cache}/tamsel-crosswords/pico"
log() { printf 'pico-voice: %s\n' "$*" >&2; }

apt_private() {  # tool, arguments...
    local tool="$1"; shift
    "$tool" -q -o Dir::Etc::SourceList=/dev/null -o Dir::Etc::SourceParts="$APTDIR/sources.list.d" \
        -o Dir::State="$APTDIR/state" -o Dir::State::status=/dev/null \
        -o Dir::Cache="$APTDIR/cache" -o Debug::NoLocking=1 -o APT::Sandbox::User="$(id -un)" "$@"
}

# The machine's Debian archive and release, with the non-free component only.
setup_apt() {
    mkdir -p "$APTDIR/sources.list.d" "$APTDIR/state/lists/partial" "$APTDIR/cache/archives/partial"
    rm -f "$APTDIR/sources.list.d/"*
    local f uri="" suite="" keyring=/usr/share/keyrings/debian-archive-keyring.gpg
    for f in /etc/apt/sources.list.d/*.sources; do
        [ -f "$f" ] || continue
        # the first stanza whose URI is a Debian archive (not its security archive)
        read -r uri suite < <(awk '/^URIs:/{u=$2} /^Suites:/{s=$2}
            /^$/{if (u ~ /debian\/?$/ && s != "") {print u, s; exit} u=""; s=""}
            END{if (u ~ /debian\/?$/ && s != "") print u, s}' "$f") || true
        [ -n "$uri" ] && break
    done
    if [ -z "$uri" ]; then
        for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
            [ -f "$f" ] || continue
            read -r uri suite < <(awk '$1=="deb" && $2 !~ /^\[/ && $2 ~ /debian\/?$/ {print $2, $3; exit}' "$f") || true
            [ -n "$uri" ] && break
        done
    fi
    [ -n "$uri" ] || { log "no Debian archive found in /etc/apt"; return 1; }
    printf 'Types: deb\nURIs: %s\nSuites: %s\nComponents: non-free\nSigned-By: %s\n' \
        "$uri" "$suite" "$keyring" > "$APTDIR/sources.list.d/non-free.sources"
    # A day-old list is fresh enough; the archive of a stable release barely moves.
    if [ -z "$(find "$APTDIR/state/lists" -name '*Packages*' -mtime -1 2>/dev/null | head -1)" ]; then
        log "updating the private package lists ($uri $suite non-free)"
        apt_private apt-get update >"$WORK/apt-update.log" 2>&1 || { tail -5 "$WORK/apt-update.log" >&2; return 1; }
    fi
}

package_version() {  # package
    apt_private apt-cache show "$1" 2>/dev/null | sed -n 's/^Version: //p' | sort -V | tail -1
}

cache_key() {
    local p v key=""
    for p in "${PACKAGES[@]}"; do
        v="$(package_version "$p")"
        [ -n "$v" ] || { log "$p is not in the non-free lists (see $WORK/apt-update.log)"; return 1; }
        key+="$p=$v;"
    done
    key+="arch=$(dpkg --print-architecture);script=$(sha256sum "$HERE/pico-voice.sh" | cut -c1-16)"
    printf '%s' "$key" | sha256sum | cut -c1-20
}

fetch_and_unpack() {  # target root
    local debs="$WORK/debs" d
    rm -rf "$debs" "$1" && mkdir -p "$debs" "$1"
    # apt's sandbox user must be able to write the download folder.
    (cd "$debs" && apt_private apt-get download "${PACKAGES[@]}") >"$WORK/fetch.log" 2>&1 \
        || { tail -10 "$WORK/fetch.log" >&2; return 1; }
    for d in "$debs"/*.deb; do dpkg-deb -x "$d" "$1"; done
    mkdir -p "$1/licence"
    for d in "${PACKAGES[@]}"; do cp "$1/usr/share/doc/$d/copyright" "$1/licence/$d.copyright"; done
}

mkdir -p "$WORK"
ROOT="$WORK/root"
if setup_apt && KEY="$(cache_key)"; then
    CACHE="$CACHE_ROOT/$KEY"
    if [ -f "$ROOT/.key" ] && [ "$(cat "$ROOT/.key")" = "$KEY" ]; then
        :
    elif [ -f "$CACHE/.key" ]; then
        log "reusing the voice cached in $CACHE"
        rm -rf "$ROOT" && cp -a "$CACHE" "$ROOT"
    else
        fetch_and_unpack "$ROOT"
        echo "$KEY" > "$ROOT/.key"
        # The cache is a convenience: failing to fill it fails nothing.
        if mkdir -p "$CACHE_ROOT" && rm -rf "$CACHE.tmp" && cp -a "$ROOT" "$CACHE.tmp"; then
            mv -T "$CACHE.tmp" "$CACHE" || rm -rf "$CACHE.tmp"
        fi
    fi
elif [ ! -f "$ROOT/.key" ]; then
    # Offline: the newest cached voice serves until the archive answers again.
    newest="$(ls -td "$CACHE_ROOT"/*/ 2>/dev/null | head -1)" || true
    [ -n "$newest" ] && [ -f "$newest/.key" ] || { log "cannot fetch pico and none is cached"; exit 1; }
    log "the archive did not answer: using the voice cached in $newest"
    rm -rf "$ROOT" && cp -a "${newest%/}" "$ROOT"
else
    log "the archive did not answer: keeping the voice unpacked in $ROOT"
fi
echo "$ROOT"
