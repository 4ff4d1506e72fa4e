#!/usr/bin/env bash
# Time from the game's start to its main menu on the screen, with sound as
# it comes (no device on a server), through SDL's disk driver (a device
# that works), and muted. Timed by startClock, a small X client that polls
# the window's middle pixel every millisecond; medians of seven starts
# each, under Xvfb.
#
#   bench/startTime.sh
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/packages.sh
source tools/build.sh
source tools/xvfb.sh

ensure_packages "${GAME_PACKAGES[@]}" "${BENCH_PACKAGES[@]}" xvfb libx11-dev
configure_game build-bench -DKORVN_BENCH=ON
build_game build-bench korvn
build_game build-bench startClock

start_xvfb 800x700x24
trap 'kill $xvfb_server 2>/dev/null || true' EXIT

median_of_seven() {
    local times=()
    for _ in 1 2 3 4 5 6 7; do
        times+=("$(build-bench/bench/startClock "$@")")
    done
    printf '%s\n' "${times[@]}" | sort -n | sed -n 4p
}

echo "sound as it comes:   $(median_of_seven build-bench/korvn) ms"
echo "sound, disk driver:  $(SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=/dev/null median_of_seven build-bench/korvn) ms"
echo "muted:               $(median_of_seven build-bench/korvn --mute) ms"
