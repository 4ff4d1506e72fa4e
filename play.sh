#!/usr/bin/env bash
# Builds k o r v ' n if anything changed and starts it.
set -euo pipefail
cd "$(dirname "$0")"
source tools/packages.sh

if [ -z "${DISPLAY:-}" ]; then
    echo "k o r v ' n needs a graphical display, and none was found (DISPLAY is not set)." >&2
    echo "Start it from a desktop session, or through ssh -X." >&2
    exit 1
fi

ensure_packages "${GAME_PACKAGES[@]}"
if [ ! -f build/CMakeCache.txt ]; then
    cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
fi
cmake --build build --target korvn -j "$(nproc)" >/dev/null

# SDL would otherwise fall back to drawing in the terminal when the display
# cannot be opened.
export SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-x11}"
# The pictures are read from data/ under the working directory.
exec ./build/korvn
