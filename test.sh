#!/usr/bin/env bash
# Builds everything and runs the whole test suite twice: once as released,
# with the web page, and once under AddressSanitizer and
# UndefinedBehaviorSanitizer. Arguments go to ctest (./test.sh -L unit);
# without any, all but the bare-machine tests run.
set -euo pipefail
cd "$(dirname "$0")"
source tools/packages.sh
source tools/build.sh

ensure_packages "${GAME_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
jobs="$(nproc)"
started=$SECONDS

# How long the run has taken, as m:ss.
elapsed() {
    local seconds=$((SECONDS - started))
    printf '%d:%02d' $((seconds / 60)) $((seconds % 60))
}

build_suite() {
    local name=$1
    local dir=$2
    shift 2
    echo "== $name (at $(elapsed))"
    configure_game "$dir" -DKORVN_TESTS=ON "$@"
    build_game "$dir" all
}

run_tests() {
    local name=$1
    local dir=$2
    echo "== $name: running the tests (at $(elapsed))"
    local status=0
    # Most whole-program tests wait on the game, so twice as many run as
    # there are cores.
    ctest --test-dir "$dir" --output-on-failure -j "$((2 * jobs))" "${ctest_arguments[@]}" ||
        status=$?
    awk -f tools/skipped.awk "$dir/Testing/Temporary/LastTest.log"
    return $status
}

# The bare-machine tests download hundreds of megabytes; they run only
# when asked for (./test.sh -L bare).
ctest_arguments=("$@")
[ $# -gt 0 ] || ctest_arguments=(-LE bare)

build_suite "release build" build -DCMAKE_BUILD_TYPE=Release
# The web test builds the page itself; built here, beside nothing else,
# that takes half the time it takes among the running tests.
echo "== release build: the web page (at $(elapsed))"
KORVN_WEB_BUILD_DIR=build/web ./web.sh
run_tests "release build" build

# Line tables are all the sanitizers' reports need, and build faster.
build_suite "sanitizer build" build-sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORVN_SANITIZE=ON \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1" -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O1 -g1"
run_tests "sanitizer build" build-sanitize
echo "All tests passed, in $(elapsed)."
