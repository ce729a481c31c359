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

# Prints the services that start at boot, by name, as systemd and the init scripts list them.
boot_services() {
    find /etc/systemd/system -path '*.wants/*.service' -printf '%f\n' 2>/dev/null | sed 's/\.service$//'
    find /etc/rc[2-5].d -name 'S*' -printf '%f\n' 2>/dev/null | sed 's/^S[0-9]*//'
}

# Switches off again the services that an install has just enabled: the tests start the servers they need
# themselves, and nothing of ours should listen on this computer afterwards. BEFORE is boot_services of before.
switch_off_new_services() {
    local name
    for name in $(comm -13 <(sort -u <<<"$1") <(boot_services | sort -u)); do
        echo "Switching off the $name service, which the install enabled; the tests start it themselves when needed"
        if [ -d /run/systemd/system ]; then
            as_root systemctl disable --now --quiet "$name.service" ||
                echo "The $name service could not be switched off: see to it by hand" >&2
        else
            as_root systemctl disable --quiet "$name.service" >/dev/null 2>&1 || true
            as_root update-rc.d "$name" disable >/dev/null 2>&1 || true
            as_root service "$name" stop >/dev/null 2>&1 || true
        fi
    done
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
    if [ "$(id -u)" != 0 ] && ! command -v sudo >/dev/null; then
        echo "These packages are missing: ${missing[*]}" >&2
        echo "Install them as root with: apt-get install --no-install-recommends ${missing[*]}" >&2
        echo "(or install sudo), then run this again." >&2
        exit 1
    fi
    echo "Installing: ${missing[*]}"
    local services
    services=$(boot_services)
    as_root apt-get update -qq
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
    switch_off_new_services "$services"
}

# build PRESET [TARGET...]: configures the preset the first time, then brings it up to date.
build() {
    local preset=$1
    shift
    [ -f "build/$preset/build.ninja" ] || cmake --preset "$preset"
    cmake --build "build/$preset" ${1:+--target "$@"}
}
