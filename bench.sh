#!/usr/bin/env bash
# Builds and runs frameBench, what a frame costs on this machine, in
# build-bench/. Arguments go to Google Benchmark (--benchmark_filter=...).
set -euo pipefail
cd "$(dirname "$0")"
source tools/packages.sh
source tools/build.sh

ensure_packages "${GAME_PACKAGES[@]}" "${BENCH_PACKAGES[@]}"
configure_game build-bench -DKORVN_BENCH=ON
build_game build-bench frameBench
exec build-bench/bench/frameBench "$@"
