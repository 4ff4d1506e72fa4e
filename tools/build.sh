# Sourced by play.sh, bench.sh and the tests: configures and builds the
# game the way a player's machine does.
#
#   configure_game DIR [CMAKE_ARGUMENT...]   a release build in DIR, once
#   build_game DIR [TARGET]                  builds the game (or TARGET)

configure_game() {
    local dir=$1
    shift
    if [ ! -f "$dir/CMakeCache.txt" ] || [ $# -gt 0 ]; then
        cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=Release "$@" >/dev/null
    fi
}

build_game() {
    cmake --build "$1" --target "${2:-korvn}" -j "$(nproc)" >/dev/null
}
