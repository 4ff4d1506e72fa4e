#!/usr/bin/env bash
# Builds everything and runs the whole test suite twice: once as released,
# once under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")"
source tools/packages.sh

ensure_packages "${GAME_PACKAGES[@]}" "${TEST_PACKAGES[@]}" "${PACKAGE_PACKAGES[@]}"
jobs="$(nproc)"

run_suite() {
    local dir=$1
    shift
    cmake -S . -B "$dir" -DKORVN_TESTS=ON "$@" >/dev/null
    cmake --build "$dir" -j "$jobs"
    ctest --test-dir "$dir" --output-on-failure -j "$jobs" --timeout 600
}

echo "== release build"
run_suite build -DCMAKE_BUILD_TYPE=Release
echo "== sanitizer build"
run_suite build-sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORVN_SANITIZE=ON
echo "All tests passed."
