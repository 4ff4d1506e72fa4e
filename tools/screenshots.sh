#!/usr/bin/env bash
# Takes the README's screenshots from the real game under Xvfb:
# docs/menu.png (the main menu), docs/play.png (a level in play) and
# docs/play-scale2.png (the first level in a window at scale 2), and
# docs/web.png (the web page in play, in headless Chromium).
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/packages.sh
source tools/build.sh
source tools/xvfb.sh
ensure_packages "${GAME_PACKAGES[@]}" "${WEB_PACKAGES[@]}" xvfb xdotool imagemagick chromium \
    chromium-driver python3-selenium

configure_game build
build_game build

start_xvfb 1300x1300x24
game=""
trap 'kill $game $xvfb_server 2>/dev/null || true' EXIT

# Starts the game with the given arguments and sets window to its window.
start_game() {
    ./build/korvn "$@" >/dev/null &
    game=$!
    window=""
    for _ in $(seq 100); do
        window=$(xdotool search --name "^k o r v ' n$" 2>/dev/null | head -n 1) && [ -n "$window" ] && break
        sleep 0.1
    done
    [ -n "$window" ] || { echo "screenshots: the game's window did not appear" >&2; exit 1; }
    xdotool mousemove --window "$window" 300 300
}

start_game

sleep 1
import -window "$window" docs/menu.png

# Play: drag out a ledge and a pillar, then turn the level upside down.
xdotool key space
sleep 2
drag() {
    xdotool mousemove --window "$window" "$1" "$2" mousedown 1
    for step in $(seq 0 10); do
        xdotool mousemove --window "$window" $(($1 + ($3 - $1) * step / 10)) $(($2 + ($4 - $2) * step / 10))
        sleep 0.03
    done
    xdotool mouseup 1
}
drag 255 120 505 120
drag 525 120 525 320
drag 405 20 405 70
xdotool mousemove --window "$window" 300 560
sleep 0.3
xdotool key space
sleep 2
import -window "$window" docs/play.png
kill "$game"
wait "$game" 2>/dev/null || true

start_game --scale 2
sleep 1
xdotool key space
sleep 2
import -window "$window" docs/play-scale2.png
kill "$game"
wait "$game" 2>/dev/null || true

./web.sh >/dev/null
/usr/bin/python3 tools/webScreenshot.py build-web docs/web.png
echo "Wrote docs/menu.png, docs/play.png, docs/play-scale2.png and docs/web.png"
