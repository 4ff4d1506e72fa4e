#!/usr/bin/env bash
# Time from the game's start to its main menu on the screen, with sound as
# it comes (no device on a server), through SDL's disk driver (a device
# that works), and muted, next to menuOnly, a minimal program that opens
# the window and shows the menu's picture through SDL_image. Timed by
# startClock, a small X client that polls the window's middle pixel every
# millisecond; medians of STARTS starts each (15 unless given), by turns,
# under Xvfb.
#
#   bench/startTime.sh [STARTS]
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/packages.sh
source tools/build.sh
source tools/xvfb.sh

ensure_packages "${GAME_PACKAGES[@]}" "${BENCH_PACKAGES[@]}" xvfb libx11-dev
configure_game build-bench -DKORVN_BENCH=ON
build_game build-bench korvn
build_game build-bench startClock
build_game build-bench menuOnly

start_xvfb 800x700x24
trap 'kill $xvfb_server 2>/dev/null || true' EXIT

median() {
    printf '%s\n' "$@" | sort -n | awk '{ v[NR] = $1 } END {
        print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) }'
}

# By turns, so that each start meets the same machine as the next: the
# game muted, the game with SDL's disk driver, the game as it comes, and
# menuOnly, the least a start to the menu can do.
starts="${1:-15}"
muted=() disk=() plain=() floor=()
for _ in $(seq "$starts"); do
    muted+=("$(build-bench/bench/startClock build-bench/korvn --mute)")
    disk+=("$(SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=/dev/null \
        build-bench/bench/startClock build-bench/korvn)")
    plain+=("$(build-bench/bench/startClock build-bench/korvn)")
    floor+=("$(build-bench/bench/startClock build-bench/bench/menuOnly)")
done
m_floor=$(median "${floor[@]}")
ratio() { awk -v a="$1" -v b="$m_floor" 'BEGIN { printf "%.2f", (b > 0 ? a / b : 0) }'; }
echo "Medians of $starts starts, to the main menu:"
echo "  menuOnly (window, menu picture): $m_floor ms"
for kind in muted disk plain; do
    declare -n times=$kind
    m=$(median "${times[@]}")
    case $kind in
        muted) name="the game, --mute:       " ;;
        disk) name="the game, disk driver:  " ;;
        plain) name="the game as it comes:   " ;;
    esac
    echo "  $name $m ms  ($(ratio "$m") x menuOnly)"
done
