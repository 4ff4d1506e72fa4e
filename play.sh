#!/usr/bin/env bash
# Installs what k o r v ' n needs, builds it if anything changed, and starts
# it. The build goes into build/, or into KORVN_BUILD_DIR when that is set.
# Arguments go to the game (./play.sh --scale 2).
set -euo pipefail
cd "$(dirname "$0")"
source tools/packages.sh
source tools/build.sh

# Why the game could not open its window here; nothing when it can. A
# local display is a listening socket (a file, or an abstract one, both in
# /proc/net/unix); one reached through ssh -X is a TCP port.
display_problem() {
    if [ -z "${DISPLAY:-}" ]; then
        echo "there is no display here (DISPLAY is not set)"
        return
    fi
    local host=${DISPLAY%%:*}
    local rest=${DISPLAY#*:}
    local number=${rest%%.*}
    if [ "$rest" = "$DISPLAY" ] || ! [[ $number =~ ^[0-9]+$ ]]; then
        echo "DISPLAY=$DISPLAY does not name a display"
    elif [ -z "$host" ] || [ "$host" = unix ]; then
        local socket="/tmp/.X11-unix/X$number"
        if [ -r /proc/net/unix ]; then
            grep -q -e " $socket\$" -e " @$socket\$" /proc/net/unix ||
                echo "no display server answers at DISPLAY=$DISPLAY"
        elif [ ! -S "$socket" ]; then
            echo "no display server answers at DISPLAY=$DISPLAY"
        fi
    elif ! (exec 3<>"/dev/tcp/$host/$((6000 + number))") 2>/dev/null; then
        echo "no display server answers at DISPLAY=$DISPLAY"
    fi
}

build_dir="${KORVN_BUILD_DIR:-build}"
check_build_folder "$build_dir"
ensure_packages "${GAME_PACKAGES[@]}"
configure_game "$build_dir"
build_game "$build_dir"

# The usage and the version need no window.
answers_without_a_window() {
    local argument
    for argument in "$@"; do
        case $argument in
            --help | -h | --version) return 0 ;;
        esac
    done
    return 1
}

if answers_without_a_window "$@"; then
    exec "$build_dir/korvn" "$@"
fi
problem=$(display_problem)
if [ -n "$problem" ]; then
    echo "The game is built, but it cannot open its window: $problem." >&2
    echo "From a desktop session (or through ssh -X), start it with ./play.sh," >&2
    echo "or with $build_dir/korvn run from this folder." >&2
    exit 1
fi
echo "Starting k o r v ' n"
# The pictures are read from data/ under the working directory.
exec "$build_dir/korvn" "$@"
