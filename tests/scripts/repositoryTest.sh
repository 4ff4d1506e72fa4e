#!/usr/bin/env bash
# The repository holds sources only: no tracked file is something a build
# makes (objects, archives, CMake's caches and makefiles, the page's
# generated korvn.js, .wasm and .data), and the scripts refuse to build
# among the sources anywhere but in the build* folders git leaves out.
set -uo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
cd "$root"

if ! git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    echo "not a git checkout: nothing to look at"
    exit 77
fi

failures=0
products=$(git ls-files | grep -E -e '\.(o|obj|a|so|wasm|data)$' -e '(^|/)korvn\.js$' \
    -e '(^|/)(CMakeCache\.txt|cmake_install\.cmake|CTestTestfile\.cmake|Makefile)$' \
    -e '(^|/)CMakeFiles/' || true)
if [ -n "$products" ]; then
    echo "tracked files that a build makes:" >&2
    echo "$products" | sed 's/^/  /' >&2
    failures=$((failures + 1))
fi

# A folder among the sources is refused before anything is installed or
# made; the refusal is one line.
for script in web.sh package.sh play.sh; do
    case $script in
        web.sh) variable=KORVN_WEB_BUILD_DIR ;;
        package.sh) variable=KORVN_PACKAGE_DIR ;;
        play.sh) variable=KORVN_BUILD_DIR ;;
    esac
    for dir in web src/built .; do
        before=$(git status --porcelain --ignored | sort)
        said=$(env "$variable=$dir" "./$script" 2>&1 >/dev/null)
        status=$?
        after=$(git status --porcelain --ignored | sort)
        if [ $status -ne 2 ] || [ "$(printf '%s\n' "$said" | wc -l)" -ne 1 ] ||
            [[ $said != "$script: $dir lies among the sources"* ]] || [ "$before" != "$after" ]; then
            echo "$variable=$dir ./$script: status $status, said: $said" >&2
            failures=$((failures + 1))
        fi
    done
done

[ $failures -eq 0 ] && echo "the repository holds sources only"
exit $((failures > 0))
