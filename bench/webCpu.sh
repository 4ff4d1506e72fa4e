#!/usr/bin/env bash
# Builds the web page in build-bench-web/ and measures what it costs in
# headless Chromium, next to floor pages (see bench/webCpu.py).
#
#   bench/webCpu.sh [SECONDS [ROUNDS]]
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/packages.sh
ensure_packages "${WEB_PACKAGES[@]}" chromium chromium-driver python3-selenium
KORVN_WEB_BUILD_DIR=build-bench-web ./web.sh
exec /usr/bin/python3 bench/webCpu.py build-bench-web "$@"
