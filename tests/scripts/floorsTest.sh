#!/usr/bin/env bash
# The folders of src/ are floors: each includes only folders below it, so
# that none two ways. Lists every include that goes up or sideways, and
# every question of which system the game is on above the platform floor
# (but on a line that says why it cannot be helped, "// on every system:").
set -uo pipefail
src=$(cd "$(dirname "$0")/../../src" && pwd)

# From the bottom up; folders on one floor would include neither each other.
floors=(platform "presses pixels" shared display level character input sound game)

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
    done < <(grep -rn -o -E '^#include "[a-z]+/[^"]+"' "$dir" | sed -E 's/#include "([^"]+)"/\1/')
done

# The platform's own folders, one for each system, and its interface above.
for dir in "$src"/*/; do
    [ "$(basename "$dir")" = platform ] && continue
    while IFS=: read -r file line text; do
        case $text in
            *"// on every system:"*) continue ;;
        esac
        echo "${file#"$src"/}:$line asks which system it is on, above the platform" >&2
        failures=$((failures + 1))
    done < <(grep -rn -e '__EMSCRIPTEN__' "$dir" || true)
done
for system in desktop web; do
    if [ ! -d "$src/platform/$system" ]; then
        echo "src/platform/$system holds no system's half of the platform" >&2
        failures=$((failures + 1))
    fi
done

if [ "$failures" -gt 0 ]; then
    echo "$failures lines break the floors" >&2
    exit 1
fi
echo "Every folder includes only folders below it, and only the platform knows the system."
