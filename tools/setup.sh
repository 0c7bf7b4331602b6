# What ./play and ./check share. Source it; it defines $root and the functions below.
# shellcheck shell=bash

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

say() { echo "==> $*" >&2; }

fail() {
    echo "error: $*" >&2
    exit 1
}

# Installs whatever packages.txt lists and this machine lacks.
install_packages() {
    if ! command -v apt-get >/dev/null; then
        say "This is not Debian: see packages.txt for what the build needs"
        return
    fi

    local package missing=() as_root=()
    while read -r package; do
        dpkg-query --show --showformat='${db:Status-Status}\n' "$package" 2>/dev/null | grep -x installed >/dev/null ||
            missing+=("$package")
    done < <(sed -e 's/#.*//' -e '/^\s*$/d' "$root/packages.txt")
    ((${#missing[@]})) || return 0

    if ((EUID != 0)); then
        command -v sudo >/dev/null || fail "as root, run: apt-get install ${missing[*]}"
        as_root=(sudo)
    fi
    say "Installing ${missing[*]}"
    "${as_root[@]}" apt-get update -qq >&2 || say "Some package lists could not be updated"
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}" >&2
}

# One job for each core, as far as there is a gigabyte of memory for each.
job_count() {
    local cores gigabytes
    cores=$(nproc)
    gigabytes=$(awk '/^MemTotal:/ { print int($2 / 1048576) }' /proc/meminfo)
    echo $((gigabytes < 1 ? 1 : gigabytes < cores ? gigabytes : cores))
}

# Whether a compiler warning stops the build: ./check turns it on, as the project checks itself with the compiler that
# it is written for; for a player, whose newer compiler may warn where ours does not, it stays off. Every build states
# it, so that a folder configured by one of the two does not keep that choice for the other.
warnings_as_errors=OFF

# build PRESET [TARGET...]: brings build/PRESET up to date.
build() {
    local preset=$1
    shift
    say "Building build/$preset"
    cmake -S "$root" --preset "$preset" -D CMAKE_COMPILE_WARNING_AS_ERROR:BOOL="$warnings_as_errors" --log-level=WARNING \
        >/dev/null
    cmake --build "$root/build/$preset" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(job_count)}" --target "${@:-all}" >&2
}
