#!/usr/bin/env bash
# Where a script's `shot` pictures go: into the --shots folder (created when
# absent), and nowhere without one: a replay run from any folder leaves no
# file behind unless asked to, and stderr says how many pictures were not
# saved. A --shots folder that cannot be made is a usage error, and a shot
# whose path would leave the folder (absolute, or through "..") is a script
# error of its line, refused before anything runs.
# Usage: shot_folder.sh GAME_HEADLESS
set -uo pipefail
host=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
script='wait 0.1\nshot first.png\nwait 0.1\nshot second.png\n'
fail() { echo "FAIL: $*"; exit 1; }

mkdir "$work/plain"
err=$(cd "$work/plain" && printf '%b' "$script" | "$host" --log "$work/plain.log" - 2>&1) ||
    fail "a replay without --shots failed: $err"
[ -z "$(ls -A "$work/plain")" ] || fail "a replay without --shots wrote: $(ls -A "$work/plain")"
grep -qF "2 shots not saved (--shots DIR saves them)" <<<"$err" || fail "no word of the unsaved shots: $err"

mkdir "$work/asked"
(cd "$work/asked" && printf '%b' "$script" | "$host" --log "$work/asked.log" --shots pictures -) ||
    fail "a replay with --shots failed"
[ "$(cd "$work/asked" && find . -type f | sort | tr '\n' ' ')" = "./pictures/first.png ./pictures/second.png " ] ||
    fail "--shots pictures wrote: $(cd "$work/asked" && find . -type f)"
cmp -s "$work/plain.log" "$work/asked.log" || fail "the event log depends on --shots"

touch "$work/file"
err=$(printf '%b' "$script" | "$host" --shots "$work/file/sub" - 2>&1 >/dev/null)
status=$?
[ "$status" -eq 2 ] || fail "an unusable --shots folder exited with $status, not 2"
grep -qF "cannot create $work/file/sub" <<<"$err" || fail "the unusable --shots folder's message: $err"
mkdir "$work/inside"
for path in "$work/outside.png" "../outside.png" "sub/../../outside.png" "../inside/x.png"; do
    err=$(cd "$work/inside" && printf 'wait 0.1\nshot %s\n' "$path" | "$host" --shots . - 2>&1 >/dev/null)
    status=$?
    [ "$status" -eq 1 ] || fail "shot $path exited with $status, not 1"
    grep -qF -- "-:2: shot" <<<"$err" || fail "shot $path: the message names no line: $err"
    [ ! -e "$work/outside.png" ] && [ -z "$(ls -A "$work/inside")" ] ||
        fail "shot $path wrote outside the folder or ran"
done
(cd "$work/inside" && printf 'wait 0.1\nshot b..c.png\n' | "$host" --shots . - >/dev/null 2>&1) ||
    fail "a shot named with dots was refused"
[ -f "$work/inside/b..c.png" ] || fail "shot b..c.png was not saved in the folder"
echo "shots go to the --shots folder only"
