# Shared by ./play and ./test: install missing Debian packages, configure, build.
# Sourced, not run. Uses ROOT set by the caller.

log() { printf '%s\n' "$*" >&2; }

install_missing_packages() {
    local list="$ROOT/debian-packages.txt" missing=()
    local pkg cond
    while read -r pkg cond; do
        pkg="${pkg%%#*}"
        [ -z "$pkg" ] && continue
        case "$cond" in
            unless-command:*) command -v "${cond#unless-command:}" >/dev/null 2>&1 && continue ;;
        esac
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
    done < "$list"
    [ ${#missing[@]} -eq 0 ] && return 0
    log "Installing missing packages: ${missing[*]}"
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        if command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null || [ -t 0 ]; then
            sudo=(sudo)
        else
            log "error: these Debian packages are missing and I am neither root nor allowed to use sudo:"
            log "  ${missing[*]}"
            log "Install them (apt-get install ${missing[*]}) and run me again."
            exit 1
        fi
    fi
    export DEBIAN_FRONTEND=noninteractive
    "${sudo[@]}" apt-get update -q || { log "error: apt-get update failed"; exit 1; }
    "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}" \
        || { log "error: apt-get install failed for: ${missing[*]}"; exit 1; }
}

configure_and_build() {  # build-dir, then extra cmake arguments
    local dir="$1"; shift
    cmake -S "$ROOT" -B "$ROOT/$dir" "$@" || exit 1
    cmake --build "$ROOT/$dir" -j"$(nproc)" || exit 1
}
