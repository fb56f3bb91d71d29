#!/usr/bin/env bash
# Checks the hosts' exit codes for input they must refuse or cannot serve:
# each case gives the arguments, the script text on stdin, the exit code and
# a text the message on stderr must contain. The desktop host's cases are
# those it refuses before it looks for a display.
# Usage: host_refusals.sh GAME_HEADLESS [GAME_DESKTOP]
set -uo pipefail
host=$1
desktop=${2:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
expect() {  # expected-status expected-stderr status stderr what
    if [ "$3" -ne "$1" ]; then
        echo "exit $3 (want $1) for: $5"; echo "$4"; failed=1
    elif ! grep -qF -- "$2" <<<"$4"; then
        echo "no \"$2\" on stderr for: $5"; echo "$4"; failed=1
    fi
}
check() {  # expected-status expected-stderr script-text args...
    local want=$1 text=$2 script=$3 err status
    shift 3
    err=$(printf '%b' "$script" | "$host" "$@" 2>&1 >/dev/null)
    status=$?
    expect "$want" "$text" "$status" "$err" "$* <<< $script"
}
# A folder is not a readable script.
check 2 "cannot read $work" '' "$work"
# A seed beyond 64 bits is not the largest seed; the message gives the range.
check 2 'a seed is a whole number from 0 to 18446744073709551615' 'wait 0.1\n' \
    --seed 99999999999999999999999 -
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
# A closed pipe is a failed write like any other: the log was cut short.
# (The reader, `true`, is gone well before the host starts.)
{ sleep 1; printf 'wait 1\n' | "$host" - 2>"$work/stderr.txt"; echo $? >"$work/status.txt"; } | true
expect 4 'cannot write to stdout' "$(cat "$work/status.txt")" "$(cat "$work/stderr.txt")" \
    "stdout into a closed pipe"
# An asset folder that is not there, or holds none of the game's pictures,
# is a usage error named on one line.
mkdir "$work/empty"
check 2 "no asset folder $work/none" 'wait 0.1\n' --assets "$work/none" -
check 2 "$work/empty holds none of the game's pictures" 'wait 0.1\n' --assets "$work/empty" -
# A data folder that cannot be made (a file stands in its way) is a usage error.
touch "$work/file"
check 2 "cannot create $work/file/data" 'wait 0.1\n' --data "$work/file/data" -
# The desktop host refuses the same before it opens a window.
if [ -n "$desktop" ]; then
    desktop_check() {  # expected-status expected-stderr args...
        local want=$1 text=$2 err status
        shift 2
        err=$(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$desktop" --data "$work/data" "$@" 2>&1 >/dev/null)
        status=$?
        expect "$want" "$text" "$status" "$err" "game-desktop $*"
    }
    desktop_check 2 'a seed is a whole number from 0 to 18446744073709551615' \
        --seed 99999999999999999999999
    desktop_check 2 'a seed is a whole number from 0 to 18446744073709551615' --seed -1
    desktop_check 2 "no asset folder $work/none" --assets "$work/none"
    desktop_check 2 "$work/empty holds none of the game's pictures" --assets "$work/empty"
    desktop_check 2 'the scale is a number from 0.1 to 4' --scale 0
    desktop_check 2 'the scale is a number from 0.1 to 4' --scale 5
    desktop_check 2 'option --lang needs a value' --lang
    desktop_check 2 "cannot create $work/file/data" --data "$work/file/data"
    # Past the options, no display is exit 5 (tools/play.sh then plays the
    # headless demo); SDL's invisible fallback drivers do not count.
    desktop_check 5 'no display' --seed 3
    help=$(env -u DISPLAY "$desktop" --help) && grep -qF '5 no window could be opened' <<<"$help" ||
        { echo "game-desktop --help must list the exit codes and exit 0"; failed=1; }
fi
# A leading byte-order mark is not part of the first command.
check 0 '' '\xEF\xBB\xBFwait 0.1\ntap 10 10\n' -
exit $failed
