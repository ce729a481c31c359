# shellcheck shell=bash
# What ./play and ./check share. Both source it from the root of the repository.

# Prints the packages that the named sections of packages.txt list.
listed_packages() {
    awk -v wanted=" $* " '
        /^\[/ { inside = index(wanted, " " substr($1, 2, length($1) - 2) " "); next }
        inside && $1 !~ /^(#|$)/ { print $1 }' packages.txt
}

# Prints the name of every installed package, and every name that one of them provides.
installed_packages() {
    dpkg-query -W -f='${db:Status-Status} ${Package}, ${Provides}\n' |
        sed -n 's/^installed //p' | tr ',' '\n' | awk 'NF { print $1 }'
}

as_root() {
    if [ "$(id -u)" = 0 ]; then "$@"; else sudo "$@"; fi
}

# Installs what is missing from the named sections of packages.txt.
install_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not a Debian system: see to it that the packages in packages.txt are present." >&2
        return
    fi
    local missing
    mapfile -t missing < <(comm -23 <(listed_packages "$@" | sort -u) <(installed_packages | sort -u))
    [ ${#missing[@]} -gt 0 ] || return 0
    echo "Installing: ${missing[*]}"
    as_root apt-get update -qq
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]: configures the preset the first time, then brings it up to date.
build() {
    local preset=$1
    shift
    [ -f "build/$preset/build.ninja" ] || cmake --preset "$preset"
    cmake --build "build/$preset" ${1:+--target "$@"}
}
