# Sourced by the scripts at the project's root: installs the Debian
# packages they need.
#
#   ensure_packages NAME...
#
# As root, missing packages are installed with apt-get, the package lists
# updated first when they are empty or do not know a package; apt's own
# chatter goes to a log that is shown only when something fails. Anyone
# else is shown the one command that installs them as root, and the script
# stops.
#
# The queries go through dpkg-query, dpkg, apt-cache, apt-get and id as found on
# PATH, so a test can stand in for them.

missing_packages() {
    local name
    for name in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$name" 2>/dev/null | grep -q 'install ok installed'; then
            echo "$name"
        fi
    done
}

# True when apt's lists know every package named; a bare machine has no
# lists at all, and old lists may not know a package yet.
lists_know() {
    local name
    for name in "$@"; do
        apt-cache show --no-all-versions "$name" >/dev/null 2>&1 || return 1
    done
}

print_root_command() {
    local install="apt-get update && apt-get install -y $*"
    echo "k o r v ' n needs Debian packages that are not installed here:" >&2
    echo "  $*" >&2
    echo "Install them as root (su asks for root's password), then run this again:" >&2
    echo "  su -c '$install'" >&2
    echo "or, where sudo is set up:" >&2
    echo "  sudo sh -c '$install'" >&2
}

# apt-get with its output in the log of ensure_packages.
apt_quietly() {
    DEBIAN_FRONTEND=noninteractive apt-get "$@" >>"$log" 2>&1
}

# An install that was cut short (a power cut, a killed apt) leaves dpkg
# refusing every other until it is finished; apt-get itself names the cure.
install_quietly() {
    apt_quietly install -y -q "$@" && return 0
    grep -q 'dpkg was interrupted' "$log" || return 1
    echo "  finishing an install that was interrupted earlier (dpkg --configure -a)"
    DEBIAN_FRONTEND=noninteractive dpkg --configure -a >>"$log" 2>&1 || return 1
    apt_quietly install -y -q "$@"
}

fail_with_log() {
    echo "Installing the packages failed; the end of apt-get's log ($log):" >&2
    tail -n 20 "$log" >&2
    exit 1
}

ensure_packages() {
    local missing
    mapfile -t missing < <(missing_packages "$@")
    [ ${#missing[@]} -eq 0 ] && return 0

    if [ "$(id -u)" -ne 0 ]; then
        print_root_command "${missing[@]}"
        exit 1
    fi
    local log
    log=$(mktemp "${TMPDIR:-/tmp}/korvn-apt-XXXXXX.log")
    echo "Installing ${#missing[@]} Debian packages: ${missing[*]}"
    echo "  (the first time, this downloads what they need and may take some minutes)"
    if ! lists_know "${missing[@]}"; then
        echo "  updating the package lists first"
        apt_quietly update -q || fail_with_log
    fi
    if ! install_quietly "${missing[@]}"; then
        # Lists that know the packages may still be too old to fetch them.
        echo "  updating the package lists and trying again"
        apt_quietly update -q || fail_with_log
        install_quietly "${missing[@]}" || fail_with_log
    fi
    rm -f "$log"
}

# What building and running the game needs, and nothing more.
GAME_PACKAGES=(cmake make g++ pkg-config libsdl1.2-dev libsdl-image1.2-dev libsdl-mixer1.2-dev
    zlib1g-dev libx11-dev)
# The Debian package: dpkg-buildflags and dpkg-shlibdeps, and file, with
# which cpack finds the binaries to work out their libraries.
PACKAGE_PACKAGES=(dpkg-dev file)
BENCH_PACKAGES=(libbenchmark-dev)
# The fuzzers: clang with its libFuzzer and sanitizer runtimes.
FUZZ_PACKAGES=(clang libclang-rt-14-dev)
# The web page: Emscripten (whose emcc needs acorn), and Python to serve it.
WEB_PACKAGES=(emscripten node-acorn python3)
# The tests, the artwork tool they repaint data/ with, the checkers of the
# desktop entry and the Debian package, a browser for the web page, and the
# next Debian's SDL 1.2 (over SDL 2), which the game is played under too.
TEST_PACKAGES=(libgtest-dev libgmock-dev libpng-dev xvfb xauth libx11-dev libxtst-dev
    desktop-file-utils lintian appstream "${PACKAGE_PACKAGES[@]}"
    "${WEB_PACKAGES[@]}" chromium chromium-driver python3-selenium libsdl1.2-compat)
