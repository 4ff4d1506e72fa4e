#!/usr/bin/env bash
# The real game's CPU time while it rests in the first level, next to
# floorProgram (the floor of a frame that draws the whole world) under the
# same Xvfb. Prints each as a share of one core, over the given seconds.
#
#   bench/restingCpu.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/packages.sh
source tools/build.sh
source tools/xvfb.sh
seconds="${1:-15}"

ensure_packages "${GAME_PACKAGES[@]}" "${BENCH_PACKAGES[@]}" xvfb xdotool
configure_game build-bench -DKORVN_BENCH=ON
build_game build-bench korvn
build_game build-bench floorProgram

start_xvfb 800x700x24
program=""
trap 'kill $program $xvfb_server 2>/dev/null || true' EXIT

# User and system time of a process, in clock ticks.
ticks() {
    awk '{ print $14 + $15 }' "/proc/$1/stat"
}

share() {
    local pid=$1 before after
    sleep 2
    before=$(ticks "$pid")
    sleep "$seconds"
    after=$(ticks "$pid")
    awk -v t=$((after - before)) -v s="$seconds" -v hz="$(getconf CLK_TCK)" \
        'BEGIN { printf "%.1f %% of a core", 100 * t / hz / s }'
}

window_of() {
    local window=""
    for _ in $(seq 100); do
        window=$(xdotool search --name "$1" 2>/dev/null | head -n 1) && [ -n "$window" ] && break
        sleep 0.1
    done
    echo "$window"
}

build-bench/korvn >/dev/null &
program=$!
window=$(window_of "^k o r v ' n$")
xdotool mousemove --window "$window" 300 300 key space
echo "the game, resting in the first level: $(share "$program")"
kill "$program"

build-bench/bench/floorProgram &
program=$!
window_of "^floor$" >/dev/null
echo "floorProgram, the old floor:          $(share "$program")"
kill "$program"
wait "$program" 2>/dev/null || true
