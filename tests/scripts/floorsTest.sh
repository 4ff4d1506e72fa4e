#!/usr/bin/env bash
# The folders of src/ are floors: each includes only folders below it, so
# that none two ways. Lists every include that goes up or sideways.
set -uo pipefail
src=$(cd "$(dirname "$0")/../../src" && pwd)

# From the bottom up; folders on one floor would include neither each other.
floors=(platform shared display level character input sound game)

declare -A floorOf
for i in "${!floors[@]}"; do
    for folder in ${floors[$i]}; do
        floorOf[$folder]=$i
    done
done

failures=0
for dir in "$src"/*/; do
    folder=$(basename "$dir")
    if [ -z "${floorOf[$folder]:-}" ]; then
        echo "src/$folder is on no floor" >&2
        failures=$((failures + 1))
        continue
    fi
    while IFS=: read -r file line include; do
        target=${include%%/*}
        [ "$target" = "$folder" ] && continue
        if [ -z "${floorOf[$target]:-}" ] || [ "${floorOf[$target]}" -ge "${floorOf[$folder]}" ]; then
            echo "${file#"$src"/}:$line includes $include, not below src/$folder" >&2
            failures=$((failures + 1))
        fi
    done < <(grep -n -o -E '^#include "[a-z]+/[^"]+"' "$dir"* | sed -E 's/#include "([^"]+)"/\1/')
done

if [ "$failures" -gt 0 ]; then
    echo "$failures includes break the floors" >&2
    exit 1
fi
echo "Every folder includes only folders below it."
