#!/usr/bin/env bash
# Time from the game's start to its main menu on the screen, with sound as
# it comes (no device on a server), through SDL's disk driver (a device
# that works), and muted. Medians of five starts each, under Xvfb.
#
#   bench/startTime.sh
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/packages.sh
source tools/build.sh
source tools/xvfb.sh

ensure_packages "${GAME_PACKAGES[@]}" xvfb xdotool imagemagick
configure_game build
build_game build

start_xvfb 800x700x24
trap 'kill $xvfb_server 2>/dev/null || true' EXIT

now_ms() {
    echo $(($(date +%s%N) / 1000000))
}

# Milliseconds until the window shows something other than black at its
# middle: the first frame, the main menu.
one_start() {
    local start window pixel elapsed
    start=$(now_ms)
    "$@" >/dev/null 2>&1 &
    local game=$!
    while :; do
        window=$(xdotool search --onlyvisible --name "^k o r v ' n$" 2>/dev/null | head -n 1) || true
        if [ -n "$window" ]; then
            pixel=$(import -window "$window" -crop 1x1+300+300 txt:- 2>/dev/null | tail -n 1) || true
            case "$pixel" in
                *"#000000"* | "") ;;
                *) break ;;
            esac
        fi
        sleep 0.005
    done
    elapsed=$(($(now_ms) - start))
    kill "$game"
    wait "$game" 2>/dev/null || true
    echo "$elapsed"
}

median_of_five() {
    local times=()
    for _ in 1 2 3 4 5; do
        times+=("$(one_start "$@")")
    done
    printf '%s\n' "${times[@]}" | sort -n | sed -n 3p
}

echo "sound as it comes:   $(median_of_five ./build/korvn) ms"
echo "sound, disk driver:  $(SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=/dev/null median_of_five ./build/korvn) ms"
echo "muted:               $(median_of_five ./build/korvn --mute) ms"
