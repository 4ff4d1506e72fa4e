#!/usr/bin/env bash
# The real game's CPU time in motion in full screen on a 1920 x 1080 screen
# (the picture as tall as the screen, 1.8 screen pixels a picture pixel),
# next to its floor: presentOnly --fullscreen, which sends a ready
# 1080 x 1080 picture every 16 ms; and next to the game's --scale 2 window
# in motion (on a 2560 x 1440 screen, where it fits). Alternated in rounds;
# the figure walks to and fro and jumps by keys sent all along. The CPU time
# is that of all of a program's threads (from /proc/PID/task/*/schedstat).
# It gives the best of the rounds, and the median of each round's ratios.
#
#   bench/fullScreenCpu.sh [SECONDS [ROUNDS]]
#
# KORVN_BENCH_GAME names another build of the game to measure in its place
# (an older commit's, to hold a change against).
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/packages.sh
source tools/build.sh
source tools/xvfb.sh
source bench/cpuShare.sh
seconds="${1:-10}"
rounds="${2:-5}"
game="${KORVN_BENCH_GAME:-build-bench/korvn}"

ensure_packages "${GAME_PACKAGES[@]}" "${BENCH_PACKAGES[@]}" xvfb xdotool
configure_game build-bench -DKORVN_BENCH=ON
build_game build-bench korvn
build_game build-bench presentOnly

start_xvfb 1920x1080x24
full_hd=$DISPLAY
full_hd_server=$xvfb_server
start_xvfb 2560x1440x24
large=$DISPLAY
program=""
walker=""
trap 'kill $program $walker $full_hd_server $xvfb_server 2>/dev/null || true' EXIT

window_of() {
    for _ in $(seq 100); do
        xdotool search --name "$1" >/dev/null 2>&1 && return
        sleep 0.1
    done
}

# To and fro and up, for as long as it runs: every frame shows something new.
walk() {
    xdotool mousemove 300 300 key space
    while :; do
        xdotool keydown d keydown w
        sleep 0.6
        xdotool keyup d keyup w keydown a
        sleep 0.6
        xdotool keyup a
    done
}

measure() {
    local screen=$1 name=$2 moving=$3
    shift 3
    DISPLAY=$screen "$@" >/dev/null 2>&1 &
    program=$!
    DISPLAY=$screen window_of "$name"
    sleep 0.5
    if $moving; then
        DISPLAY=$screen walk >/dev/null 2>&1 &
        walker=$!
    fi
    share
    if [ -n "$walker" ]; then
        kill "$walker"
        wait "$walker" 2>/dev/null || true
        DISPLAY=$screen xdotool keyup a keyup d keyup w 2>/dev/null || true
        walker=""
    fi
    kill "$program"
    wait "$program" 2>/dev/null || true
    program=""
}

declare -A results
names=(floor fullscreen scale2)
for round in $(seq "$rounds"); do
    results[floor]+="$(measure "$full_hd" "^present only$" false \
        build-bench/bench/presentOnly --fullscreen 1920 1080) "
    results[fullscreen]+="$(measure "$full_hd" "^k o r v ' n$" true \
        "$game" --mute --fullscreen) "
    results[scale2]+="$(measure "$large" "^k o r v ' n$" true "$game" --mute --scale 2) "
    echo "round $round of $rounds:"
    for name in "${names[@]}"; do
        echo "  $name: ${results[$name]}"
    done
done

best() { tr ' ' '\n' <<<"$1" | grep . | sort -g | head -n 1; }
for name in "${names[@]}"; do
    declare "b_$name=$(best "${results[$name]}")"
done
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", (b > 0 ? a / b : 0) }'; }

echo "Best of $rounds rounds, % of one core, over $seconds s each:"
echo "  floor (a ready 1080 x 1080 picture sent every 16 ms):  $b_floor"
echo "  full screen on 1920 x 1080, in motion:                 $b_fullscreen  ($(ratio "$b_fullscreen" "$b_floor") x the floor)"
echo "  the --scale 2 window, in motion:                       $b_scale2  (full screen: $(ratio "$b_fullscreen" "$b_scale2") x it)"

# A machine whose speed wanders from minute to minute makes the best of
# each alone luck; the ratios within each round hold better.
round_ratios() {
    paste <(tr ' ' '\n' <<<"$1" | grep .) <(tr ' ' '\n' <<<"$2" | grep .) |
        awk '$2 > 0 { print $1 / $2 }' | sort -g
}
median() { awk '{ v[NR] = $1 } END { m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2; printf "%.2f", m }'; }
echo "Median of the rounds' own ratios:"
echo "  full screen: $(round_ratios "${results[fullscreen]}" "${results[floor]}" | median) x the floor," \
    "$(round_ratios "${results[fullscreen]}" "${results[scale2]}" | median) x the scale-2 window"
