#!/usr/bin/env bash
# The web page's weight and its time to the main menu, cold and warm, next
# to a floor page that compiles a wasm of the same size and shows the menu's
# picture (bench/webStart.py). Builds the page as ./web.sh does, in
# build-bench-web/.
#
#   bench/webStart.sh [ROUNDS]
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/packages.sh
ensure_packages "${WEB_PACKAGES[@]}" chromium chromium-driver python3-selenium
KORVN_WEB_BUILD_DIR=build-bench-web ./web.sh
exec /usr/bin/python3 bench/webStart.py build-bench-web "$@"
