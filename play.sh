#!/usr/bin/env bash
# Builds k o r v ' n if anything changed and starts it. The build goes into
# build/, or into KORVN_BUILD_DIR when that is set.
set -euo pipefail
cd "$(dirname "$0")"
source tools/packages.sh
source tools/build.sh

if [ -z "${DISPLAY:-}" ]; then
    echo "k o r v ' n needs a graphical display, and none was found (DISPLAY is not set)." >&2
    echo "Start it from a desktop session, or through ssh -X." >&2
    exit 1
fi

build_dir="${KORVN_BUILD_DIR:-build}"
ensure_packages "${GAME_PACKAGES[@]}"
configure_game "$build_dir"
build_game "$build_dir"

# SDL would otherwise fall back to drawing in the terminal when the display
# cannot be opened.
export SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-x11}"
# The pictures are read from data/ under the working directory.
exec "$build_dir/korvn" "$@"
