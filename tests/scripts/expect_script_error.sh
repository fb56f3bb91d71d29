#!/usr/bin/env bash
# Feeds a broken script to the headless host and checks that it fails with
# exit code 1 and names the broken line; a bad option exits 2 naming itself
# and pointing to --help, which lists the options and exit codes and exits 0.
# Usage: expect_script_error.sh GAME_HEADLESS
set -uo pipefail
host=$1
check() {  # script-text expected-line
    local err status
    err=$(printf '%b' "$1" | "$host" - 2>&1 >/dev/null)
    status=$?
    if [ "$status" -ne 1 ]; then echo "exit $status for: $1"; exit 1; fi
    if ! grep -q "^-:$2: " <<<"$err"; then echo "no line $2 in: $err"; exit 1; fi
}
check 'wait 1\njump 3 4\n' 2
check '# c\n\ntap 10\n' 3
check 'drag 1 2 3 4 -1\n' 1
check 'wait x\n' 1
check 'native Unknown\n' 1
check 'key 1.5\n' 1
check 'wait 0.1\nkey 1e20\n' 2
check 'tap 1e300 5\n' 1
check 'wait 0.1\ntap 1 2 3\n' 2
# Durations beyond a simulated day: none would run no frame, the other for ever.
check 'wait 1\nwait 1e30\n' 2
check 'wait 86401\n' 1
check 'wait 0.1\ndrag 1 2 3 4 1e12\n' 2
err=$("$host" --no-such-option - </dev/null 2>&1 >/dev/null)
[ $? -eq 2 ] || { echo "bad option must exit 2"; exit 1; }
grep -q -- '"--no-such-option".*--help' <<<"$err" || { echo "the bad option's message: $err"; exit 1; }
help=$("$host" --help 2>/dev/null)
grep -q -- "--missing" <<<"$help" || { echo "--help must list the options"; exit 1; }
grep -q "4 the event log could not be written" <<<"$help" || { echo "--help must list the exit codes"; exit 1; }
"$host" --help >/dev/null 2>&1 || { echo "--help must exit 0"; exit 1; }
printf 'wait 0.1\nquit\njump\n' | "$host" - >/dev/null 2>&1 && { echo "parse error after quit must still fail"; exit 1; }
printf 'wait 0.1\nquit\nwait 1\n' | "$host" - >/dev/null || { echo "quit must end with 0"; exit 1; }
exit 0
