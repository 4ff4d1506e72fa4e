#!/usr/bin/env bash
# Takes the README's screenshots from the real game under Xvfb:
# docs/menu.png (the main menu) and docs/play.png (a level in play).
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/packages.sh
source tools/build.sh
ensure_packages "${GAME_PACKAGES[@]}" xvfb xdotool imagemagick

configure_game build
build_game build

exec 3< <(Xvfb -displayfd 1 -screen 0 800x700x24 -nolisten tcp 2>/dev/null)
server=$!
read -r number <&3
export DISPLAY=":$number"
trap 'kill "$game" "$server" 2>/dev/null || true' EXIT

SDL_VIDEODRIVER=x11 ./build/korvn >/dev/null &
game=$!
window=""
for _ in $(seq 100); do
    window=$(xdotool search --name "^k o r v ' n$" 2>/dev/null | head -n 1) && [ -n "$window" ] && break
    sleep 0.1
done
[ -n "$window" ] || { echo "screenshots: the game's window did not appear" >&2; exit 1; }
xdotool mousemove --window "$window" 300 300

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
echo "Wrote docs/menu.png and docs/play.png"
