# Sourced by the scripts at the project's root: installs the Debian
# packages they need.
#
#   ensure_packages NAME...
#
# As root, missing packages are installed with apt-get; otherwise the exact
# command to run is printed and the script stops.

ensure_packages() {
    local missing=()
    local name
    for name in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$name" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$name")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0

    if [ "$(id -u)" -ne 0 ]; then
        echo "These Debian packages are missing: ${missing[*]}" >&2
        echo "Install them with:" >&2
        echo "  sudo apt-get install -y ${missing[*]}" >&2
        exit 1
    fi
    echo "Installing ${missing[*]} ..."
    export DEBIAN_FRONTEND=noninteractive
    if ! apt-get install -y -q "${missing[@]}" >/dev/null; then
        # A fresh machine may have no package lists yet.
        apt-get update -q >/dev/null
        apt-get install -y -q "${missing[@]}" >/dev/null
    fi
}

# What building and running the game needs, and nothing more.
GAME_PACKAGES=(cmake make g++ pkg-config libsdl1.2-dev libsdl-image1.2-dev libsdl-mixer1.2-dev)
# The tests and the artwork tool they repaint data/ with.
TEST_PACKAGES=(libgtest-dev libgmock-dev libpng-dev xvfb xauth libx11-dev libxtst-dev
    desktop-file-utils)
BENCH_PACKAGES=(libbenchmark-dev)
# The Debian package: dpkg-shlibdeps and dpkg-buildflags, and what checks it.
PACKAGE_PACKAGES=(dpkg-dev lintian appstream desktop-file-utils)
