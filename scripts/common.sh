# Shared by ./play and ./test: install missing Debian packages, configure, build.
# Sourced, not run. Uses ROOT set by the caller.

log() { printf '%s\n' "$*" >&2; }

install_missing_packages() {
    local list="$ROOT/debian-packages.txt" wanted=() missing=()
    local pkg cond
    while read -r pkg cond; do
        pkg="${pkg%%#*}"
        [ -z "$pkg" ] && continue
        case "$cond" in
            unless-command:*) command -v "${cond#unless-command:}" >/dev/null 2>&1 && continue ;;
        esac
        wanted+=("$pkg")
    done < "$list"
    # One dpkg-query for the whole list: a start with nothing to install stays quick.
    local installed
    installed=" $(dpkg-query -W -f='${Package}:${Status}\n' "${wanted[@]}" 2>/dev/null |
        sed -n 's/^\([^:]*\):install ok installed$/\1/p' | tr '\n' ' ') "
    for pkg in "${wanted[@]}"; do
        case "$installed" in *" $pkg "*) ;; *) missing+=("$pkg") ;; esac
    done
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

# One line a step; the full output goes to <build-dir>/build.log, whose end is
# shown when a step fails. Configures only a new build folder (CMake re-runs
# itself when a CMakeLists.txt changes) and builds only the targets named.
build_quietly() {  # build-dir, configure arguments..., --, targets...
    local dir="$ROOT/$1"; shift
    local args=() targets
    while [ $# -gt 0 ] && [ "$1" != "--" ]; do args+=("$1"); shift; done
    shift
    targets=("$@")
    mkdir -p "$dir" || exit 1
    local logfile="$dir/build.log"
    : > "$logfile"
    if [ ! -f "$dir/CMakeCache.txt" ]; then
        log "Configuring ${dir#"$ROOT"/}/ (first run only)"
        # Ninja's check of an unchanged tree takes a fraction of make's.
        command -v ninja >/dev/null 2>&1 && args=(-G Ninja "${args[@]}")
        quiet_step "$logfile" cmake -S "$ROOT" -B "$dir" "${args[@]}"
    fi
    log "Building ${targets[*]}"
    quiet_step "$logfile" cmake --build "$dir" -j"$(nproc)" --target "${targets[@]}"
}

quiet_step() {  # log file, command...
    local logfile="$1"; shift
    "$@" >> "$logfile" 2>&1 && return 0
    log "error: \"$*\" failed; the end of $logfile:"
    tail -n 40 "$logfile" >&2
    exit 1
}
