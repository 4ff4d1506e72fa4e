#!/usr/bin/env bash
# Fuzzes the game's readers with clang's libFuzzer, under AddressSanitizer
# and UndefinedBehaviorSanitizer, in build-fuzz/:
#
#   ./fuzz.sh [SECONDS]     each target for SECONDS (60 unless given)
#
# Each target starts from its corpus in tests/fuzz/corpus/; what it finds
# new goes to build-fuzz/corpus/, a failing input to build-fuzz/findings/.
# Fails when any target finds a crash, a leak, an input slower than a
# second or one that needs more than 256 MB.
set -euo pipefail
cd "$(dirname "$0")"
source tools/packages.sh
source tools/build.sh

seconds="${1:-60}"
if ! [[ $seconds =~ ^[0-9]+$ ]] || [ "$seconds" -eq 0 ]; then
    echo "fuzz.sh: SECONDS is a whole number of seconds, not '$seconds'" >&2
    exit 2
fi
targets=(picture sound recording commandLine controls)

ensure_packages "${GAME_PACKAGES[@]}" "${FUZZ_PACKAGES[@]}"
CC=clang CXX=clang++ configure_game build-fuzz -DKORVN_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo
build_game build-fuzz "${targets[@]/%/Fuzz}"

# The figures libFuzzer prints at the end of a run, on one line.
figures() {
    local log=$1
    local done_line
    done_line=$(grep -E '^#[0-9]+[[:space:]]+DONE' "$log" | tail -n 1 || true)
    awk -v done="$done_line" '
        /^stat::number_of_executed_units:/ { runs = $2 }
        /^stat::average_exec_per_sec:/ { speed = $2 }
        /^stat::new_units_added:/ { added = $2 }
        /^stat::peak_rss_mb:/ { rss = $2 }
        END {
            match(done, /cov: [0-9]+/); cov = substr(done, RSTART + 5, RLENGTH - 5)
            match(done, /corp: [0-9]+/); corp = substr(done, RSTART + 6, RLENGTH - 6)
            printf "%s inputs, %s a second, coverage %s, corpus %s (%s new), peak %s MB\n",
                runs, speed, cov, corp, added, rss
        }' "$log"
}

mkdir -p build-fuzz/findings
export LSAN_OPTIONS="suppressions=$PWD/tests/whole/leak-suppressions.txt"
# The memory limit is the game's, not the sanitizer's: freed memory is
# held back for a few megabytes only.
export ASAN_OPTIONS="quarantine_size_mb=16:malloc_context_size=10"
failed=()
for target in "${targets[@]}"; do
    work="build-fuzz/corpus/$target"
    log="build-fuzz/$target.log"
    mkdir -p "$work"
    echo "== $target: fuzzing for $seconds s"
    status=0
    "build-fuzz/tests/fuzz/${target}Fuzz" "$work" "tests/fuzz/corpus/$target" \
        -max_total_time="$seconds" -timeout=1 -rss_limit_mb=256 -print_final_stats=1 \
        -artifact_prefix="build-fuzz/findings/$target-" >"$log" 2>&1 || status=$?
    echo "   $(figures "$log")"
    if [ $status -ne 0 ]; then
        echo "   FOUND a failing input (status $status); the end of $log:" >&2
        grep -E 'ERROR|SUMMARY|Test unit written|timeout|out-of-memory|leak' "$log" | tail -n 8 >&2
        failed+=("$target")
    fi
done

if [ ${#failed[@]} -gt 0 ]; then
    echo "Fuzzing found failing inputs in: ${failed[*]} (see build-fuzz/findings/)" >&2
    exit 1
fi
echo "No finding in ${#targets[@]} targets, $seconds s each."
