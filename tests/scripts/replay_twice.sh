#!/usr/bin/env bash
# Runs the headless host twice on one script with the same options and checks
# that the two event logs, and any pictures the script saves, are identical
# byte for byte. Each run works in its own folder and saves its pictures there.
# Usage: replay_twice.sh GAME_HEADLESS SCRIPT [options...]
set -euo pipefail
host=$(realpath "$1") script=$(realpath "$2")
shift 2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for run in first second; do
    mkdir "$work/$run"
    (cd "$work/$run" && "$host" --log event.log --shots . "$@" "$script")
done
[ -s "$work/first/event.log" ] || { echo "empty event log"; exit 1; }
cmp "$work/first/event.log" "$work/second/event.log" || { echo "event logs differ"; exit 1; }
diff -r "$work/first" "$work/second" || { echo "saved pictures differ"; exit 1; }
