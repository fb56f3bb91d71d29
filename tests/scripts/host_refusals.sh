#!/usr/bin/env bash
# Checks the headless host's exit codes for input it must refuse or cannot
# serve: each case gives the arguments, the script text on stdin, the exit code
# and a text the message on stderr must contain.
# Usage: host_refusals.sh GAME_HEADLESS
set -uo pipefail
host=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
check() {  # expected-status expected-stderr script-text args...
    local want=$1 text=$2 script=$3 err status
    shift 3
    err=$(printf '%b' "$script" | "$host" "$@" 2>&1 >/dev/null)
    status=$?
    if [ "$status" -ne "$want" ]; then
        echo "exit $status (want $want) for: $* <<< $script"; echo "$err"; failed=1
    elif ! grep -qF -- "$text" <<<"$err"; then
        echo "no \"$text\" on stderr for: $*"; echo "$err"; failed=1
    fi
}
# A folder is not a readable script.
check 2 "cannot read $work" '' "$work"
# A seed beyond 64 bits is not the largest seed.
check 2 'bad argument "--seed"' 'wait 0.1\n' --seed 99999999999999999999999 -
check 0 '' 'wait 0.1\n' --seed 18446744073709551615 -
# A log that cannot be written: at open, and when a write fails later.
check 2 "cannot write $work/none/log.txt" 'wait 0.1\n' --log "$work/none/log.txt" -
if [ -w /dev/full ]; then
    check 4 'cannot write /dev/full' 'wait 0.1\n' --log /dev/full -
    err=$(printf 'wait 0.1\n' | "$host" - 2>&1 >/dev/full)
    status=$?
    if [ "$status" -ne 4 ] || ! grep -qF 'cannot write to stdout' <<<"$err"; then
        echo "exit $status (want 4) with stdout on a full disk: $err"; failed=1
    fi
fi
# A leading byte-order mark is not part of the first command.
check 0 '' '\xEF\xBB\xBFwait 0.1\ntap 10 10\n' -
exit $failed
