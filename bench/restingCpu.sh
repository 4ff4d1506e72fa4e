#!/usr/bin/env bash
# The real game's CPU time at rest, next to presentOnly (only what a frame
# must do: copy a 600 x 600 view and the panel to the window and present it,
# every 16 ms) under the same Xvfb, alternated in rounds so that both meet
# the same machine. The CPU time is that of all of a program's threads
# (from /proc/PID/task/*/schedstat). Prints each round, then the medians as
# a share of one core and the ratios.
#
#   bench/restingCpu.sh [SECONDS [ROUNDS]]
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/packages.sh
source tools/build.sh
source tools/xvfb.sh
source bench/cpuShare.sh
seconds="${1:-10}"
rounds="${2:-3}"

ensure_packages "${GAME_PACKAGES[@]}" "${BENCH_PACKAGES[@]}" xvfb xdotool
configure_game build-bench -DKORVN_BENCH=ON
build_game build-bench korvn
build_game build-bench presentOnly

# Full screen at scale 2 needs 1240 x 1240 or more; the window at scale 2
# is 1200 x 1200.
start_xvfb 2560x1440x24
program=""
trap 'kill $program $xvfb_server 2>/dev/null || true' EXIT

window_of() {
    local window=""
    for _ in $(seq 100); do
        window=$(xdotool search --name "$1" 2>/dev/null | head -n 1) && [ -n "$window" ] && break
        sleep 0.1
    done
    echo "$window"
}

stop() {
    kill "$program"
    wait "$program" 2>/dev/null || true
    program=""
}

# measure NAME KEYS COMMAND...: starts the program, sends the keys with the
# pointer over the middle of the screen's picture, and prints its share.
measure() {
    local name=$1 keys=$2
    shift 2
    "$@" >/dev/null 2>&1 &
    program=$!
    window_of "$name" >/dev/null
    sleep 0.5
    [ -z "$keys" ] || xdotool mousemove 300 300 key $keys
    share
    stop
}

present_only() { measure "^present only$" "" build-bench/bench/presentOnly; }
game() { measure "^k o r v ' n$" "$@"; }

declare -A results
names=(present play menu scale2 fullscreen)
for round in $(seq "$rounds"); do
    results[present]+="$(present_only) "
    results[play]+="$(game space build-bench/korvn --mute) "
    results[present]+="$(present_only) "
    results[menu]+="$(game "" build-bench/korvn --mute) "
    results[scale2]+="$(game space build-bench/korvn --mute --scale 2) "
    results[fullscreen]+="$(game space build-bench/korvn --mute --fullscreen) "
    echo "round $round of $rounds:"
    for name in "${names[@]}"; do
        echo "  $name: ${results[$name]}"
    done
done

median() {
    tr ' ' '\n' <<<"$1" | grep . | sort -g | awk '{ v[NR] = $1 } END {
        print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) }'
}
for name in "${names[@]}"; do
    declare "m_$name=$(median "${results[$name]}")"
done
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", (b > 0 ? a / b : 0) }'; }

echo "Medians, % of one core, over $seconds s each, $rounds rounds:"
echo "  presentOnly (a 600 x 600 window):        $m_present"
echo "  the game resting in the first level:     $m_play  ($(ratio "$m_play" "$m_present") x presentOnly)"
echo "  the game in the main menu:               $m_menu  ($(ratio "$m_menu" "$m_present") x presentOnly)"
echo "  the game's --scale 2 window, in play:    $m_scale2"
echo "  full screen at scale 2 (2560 x 1440):    $m_fullscreen  ($(ratio "$m_fullscreen" "$m_scale2") x the --scale 2 window)"
