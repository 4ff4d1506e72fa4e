# Sourced by play.sh, package.sh, bench.sh, test.sh, web.sh and the tests:
# the one way the scripts configure and build the game.
#
#   check_build_folder DIR                   DIR is outside the sources, or
#                                            one of their build* folders,
#                                            which git leaves out; any
#                                            other is refused in one line
#   configure_game DIR [CMAKE_ARGUMENT...]   a release build in DIR, as a
#                                            player's machine makes it; once,
#                                            or again when given arguments
#   configure_page DIR                       the web page's build in DIR,
#                                            with Emscripten, for size; once
#   build_game DIR [TARGET...]               the game and what installing it
#                                            needs (or the TARGETs)

# The scripts run from the sources' root.
check_build_folder() {
    local dir=$1
    local root
    root=$(pwd -P)
    local resolved
    resolved=$(realpath -m "$dir")
    case $resolved/ in
        "$root"/build*/*) return 0 ;;
        "$root"/*) ;;
        *) return 0 ;;
    esac
    echo "$(basename "$0"): $dir lies among the sources; build in a folder whose name starts with build, or outside them" >&2
    exit 2
}

# DIR, then the configuring command, which the source and DIR are given.
configure_in() {
    local dir=$1
    shift
    echo "Configuring the build in $dir/"
    mkdir -p "$dir"
    if ! "$@" -S . -B "$dir" >"$dir/configure.log" 2>&1; then
        cat "$dir/configure.log" >&2
        exit 1
    fi
}

configure_game() {
    local dir=$1
    shift
    if [ -f "$dir/CMakeCache.txt" ] && [ $# -eq 0 ]; then
        return 0
    fi
    configure_in "$dir" cmake -DCMAKE_BUILD_TYPE=Release "$@"
}

# Built for size: the page loads less, and its frames cost what they did.
configure_page() {
    local dir=$1
    if [ -f "$dir/CMakeCache.txt" ]; then
        return 0
    fi
    configure_in "$dir" emcmake cmake -DCMAKE_BUILD_TYPE=MinSizeRel
}

# As many compilers at once as CMAKE_BUILD_PARALLEL_LEVEL says, or as there
# are cores. The compiler's own progress lines are shown; make's bookkeeping
# is not.
build_game() {
    local dir=$1
    shift
    local targets=("$@")
    if [ ${#targets[@]} -eq 0 ]; then
        targets=(korvn korvn-documents)
        echo "Building in $dir/ (under a minute the first time, on two cores)"
    else
        echo "Building in $dir/: ${targets[*]}"
    fi
    cmake --build "$dir" --target "${targets[@]}" -j "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" |
        { grep --line-buffered -v -e 'Built target' -e 'Consolidate compiler generated' || true; }
}
