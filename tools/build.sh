# Sourced by play.sh, package.sh, bench.sh and the tests: configures and
# builds the game the way a player's machine does.
#
#   configure_game DIR [CMAKE_ARGUMENT...]   a release build in DIR, once
#   build_game DIR [TARGET...]               the game and what installing it
#                                            needs (or the TARGETs)

configure_game() {
    local dir=$1
    shift
    if [ -f "$dir/CMakeCache.txt" ] && [ $# -eq 0 ]; then
        return 0
    fi
    echo "Configuring the build in $dir/"
    mkdir -p "$dir"
    if ! cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=Release "$@" >"$dir/configure.log" 2>&1; then
        cat "$dir/configure.log" >&2
        exit 1
    fi
}

# The compiler's own progress lines are shown; make's bookkeeping is not.
build_game() {
    local dir=$1
    shift
    local targets=("$@")
    [ ${#targets[@]} -gt 0 ] || targets=(korvn korvn-documents)
    echo "Building in $dir/ (under a minute the first time, on two cores)"
    cmake --build "$dir" --target "${targets[@]}" -j "$(nproc)" |
        { grep --line-buffered -v -e 'Built target' -e 'Consolidate compiler generated' || true; }
}
