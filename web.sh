#!/usr/bin/env bash
# Builds k o r v ' n as a web page into build-web/ (or the folder that
# KORVN_WEB_BUILD_DIR names): index.html and what it loads, nothing fetched
# from elsewhere.
#
#   ./web.sh             builds the page
#   ./web.sh --serve     builds it, then serves it on 127.0.0.1 (port 8000, or
#                        KORVN_WEB_PORT) until interrupted
set -euo pipefail
cd "$(dirname "$0")"
source tools/packages.sh
source tools/build.sh

dir="${KORVN_WEB_BUILD_DIR:-build-web}"
check_build_folder "$dir"
port="${KORVN_WEB_PORT:-8000}"
serve=false
for argument in "$@"; do
    case $argument in
        --serve) serve=true ;;
        *) echo "web.sh: unknown argument '$argument' (see the top of web.sh)" >&2; exit 2 ;;
    esac
done

ensure_packages "${WEB_PACKAGES[@]}"
# Debian's Emscripten finds its JavaScript helpers (acorn) there.
export NODE_PATH=/usr/share/nodejs
configure_page "$dir"
build_game "$dir" korvn
echo "The page: $dir/index.html, with korvn.js, korvn.wasm, pictures.data, icon.png, and" \
    "sounds.data after its menu" \
    "($(du -cb "$dir/index.html" "$dir/korvn.js" "$dir/korvn.wasm" "$dir/pictures.data" \
        "$dir/icon.png" "$dir/sounds.data" |
        tail -n 1 | cut -f 1) bytes in all)"
if $serve; then
    echo "Serving it at http://127.0.0.1:$port/ (Ctrl-C ends)"
    exec python3 -m http.server "$port" --bind 127.0.0.1 --directory "$dir"
fi
echo "./web.sh --serve serves it at http://127.0.0.1:$port/"
