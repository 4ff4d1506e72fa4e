#!/usr/bin/env bash
# How the scripts install their packages, with dpkg-query, apt-cache,
# apt-get and id played by stand-ins on PATH: a bare machine (no package
# lists), lists that are old, a plain user, and nothing to do.
set -uo pipefail
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
failures=0

# The stand-ins read and write a small machine in $machine:
#   installed  the packages dpkg knows as installed, a line each
#   lists      what apt's lists know (absent: the lists are empty)
#   archive    what the archive holds, which apt-get update puts in lists
#   fetchable  what the mirror still serves (absent: all of the lists)
#   uid        what id -u says
#   interrupted  present while an earlier install waits to be finished
#   apt.log    every apt-get call (and dpkg's), a line each
make_machine() {
    machine=$(mktemp -d)
    mkdir "$machine/bin"
    touch "$machine/installed"
    printf '%s\n' alpha beta gamma >"$machine/archive"
    echo 0 >"$machine/uid"
    cat >"$machine/bin/dpkg-query" <<'STAND_IN'
#!/usr/bin/env bash
name=${!#}
grep -qx "$name" "$MACHINE/installed" && printf 'install ok installed'
exit 0
STAND_IN
    cat >"$machine/bin/apt-cache" <<'STAND_IN'
#!/usr/bin/env bash
[ -f "$MACHINE/lists" ] && grep -qx "${!#}" "$MACHINE/lists" && exit 0
echo "E: No packages found" >&2
exit 100
STAND_IN
    cat >"$machine/bin/apt-get" <<'STAND_IN'
#!/usr/bin/env bash
echo "$*" >>"$MACHINE/apt.log"
if [ "$1" = update ]; then
    cp "$MACHINE/archive" "$MACHINE/lists"
    rm -f "$MACHINE/fetchable"
    exit 0
fi
served="$MACHINE/fetchable"
[ -f "$served" ] || served="$MACHINE/lists"
if [ -f "$MACHINE/interrupted" ]; then
    echo "E: dpkg was interrupted, you must manually run 'dpkg --configure -a' to correct the problem." >&2
    exit 100
fi
for name in "$@"; do
    case $name in -*|install) continue ;; esac
    if ! [ -f "$served" ] || ! grep -qx "$name" "$served"; then
        echo "E: Unable to locate package $name" >&2
        exit 100
    fi
done
for name in "$@"; do
    case $name in -*|install) continue ;; esac
    echo "$name" >>"$MACHINE/installed"
done
STAND_IN
    cat >"$machine/bin/dpkg" <<'STAND_IN'
#!/usr/bin/env bash
echo "dpkg $*" >>"$MACHINE/apt.log"
[ "$*" = "--configure -a" ] && rm -f "$MACHINE/interrupted"
exit 0
STAND_IN
    cat >"$machine/bin/id" <<'STAND_IN'
#!/usr/bin/env bash
cat "$MACHINE/uid"
STAND_IN
    chmod +x "$machine/bin/"*
}

# Runs ensure_packages as the scripts do; sets out, err and status.
ensure() {
    out=$(MACHINE=$machine PATH="$machine/bin:$PATH" bash -c \
        'source "$0/tools/packages.sh" && ensure_packages "${@}"' "$source_dir" "$@" \
        2>"$machine/err")
    status=$?
    err=$(cat "$machine/err")
}

apt_calls() {
    cat "$machine/apt.log" 2>/dev/null | tr '\n' ';'
}

check() {
    local what=$1
    shift
    if ! "$@"; then
        echo "FAILED: $case_name: $what" >&2
        echo "  status $status; stdout:" >&2
        printf '%s\n' "$out" | sed 's/^/    /' >&2
        echo "  stderr:" >&2
        printf '%s\n' "$err" | sed 's/^/    /' >&2
        echo "  apt-get calls: $(apt_calls)" >&2
        failures=$((failures + 1))
    fi
}

no_apt_error() { ! grep -q '^E:' <<<"$out$err"; }
says() { grep -qF -- "$1" <<<"$2"; }

# case name | uid | lists | fetchable | apt-get calls expected
while IFS='|' read -r case_name uid lists fetchable calls; do
    [ -n "$case_name" ] || continue
    make_machine
    echo "$uid" >"$machine/uid"
    [ "$lists" = none ] || printf '%s\n' $lists >"$machine/lists"
    [ "$fetchable" = all ] || printf '%s\n' $fetchable >"$machine/fetchable"
    ensure alpha beta
    check "exit status 0" test "$status" -eq 0
    check "no apt error line" no_apt_error
    check "says what it installs" says "Installing 2 Debian packages: alpha beta" "$out"
    check "warns it may take minutes" says "may take some minutes" "$out"
    check "apt-get calls '$calls'" test "$(apt_calls)" = "$calls"
    check "both installed" test "$(sort "$machine/installed" | tr '\n' ' ')" = "alpha beta "
    rm -rf "$machine"
done <<'CASES'
bare machine: no lists|0|none|all|update -q;install -y -q alpha beta;
lists that know every package|0|alpha beta gamma|all|install -y -q alpha beta;
lists that do not know one|0|alpha|all|update -q;install -y -q alpha beta;
lists too old to fetch from|0|alpha beta|gamma|install -y -q alpha beta;update -q;install -y -q alpha beta;
CASES

case_name="nothing missing"
make_machine
printf '%s\n' alpha beta >"$machine/installed"
ensure alpha beta
check "exit status 0" test "$status" -eq 0
check "says nothing" test -z "$out$err"
check "no apt-get call" test -z "$(apt_calls)"
rm -rf "$machine"

case_name="an install interrupted earlier"
make_machine
printf '%s\n' alpha beta gamma >"$machine/lists"
touch "$machine/interrupted"
ensure alpha beta
check "exit status 0" test "$status" -eq 0
check "says it finishes the earlier install" says "dpkg --configure -a" "$out"
check "finishes it, then installs" test "$(apt_calls)" = "install -y -q alpha beta;dpkg --configure -a;install -y -q alpha beta;"
check "both installed" test "$(sort "$machine/installed" | tr '\n' ' ')" = "alpha beta "
rm -rf "$machine"

case_name="a plain user on a bare machine"
make_machine
echo 1000 >"$machine/uid"
ensure alpha beta
check "exit status 1" test "$status" -eq 1
check "no apt-get call" test -z "$(apt_calls)"
check "names the packages" says "alpha beta" "$err"
check "names sudo as the other way" says "sudo sh -c 'apt-get update && apt-get install -y alpha beta'" "$err"
command=$(sed -n "s/^  su -c '\(.*\)'\$/\1/p" <<<"$err")
check "prints a su command with the update" test "$command" = "apt-get update && apt-get install -y alpha beta"
# The printed command, pasted as root on the same bare machine.
echo 0 >"$machine/uid"
MACHINE=$machine PATH="$machine/bin:$PATH" bash -c "$command" >/dev/null 2>"$machine/err"
status=$?
err=$(cat "$machine/err")
check "the command works as root" test "$status" -eq 0
check "the command installs both" test "$(sort "$machine/installed" | tr '\n' ' ')" = "alpha beta "
rm -rf "$machine"

if [ "$failures" -gt 0 ]; then
    echo "$failures checks failed" >&2
    exit 1
fi
echo "All package checks passed."
