#!/usr/bin/env bash
# Runs the headless host twice on one script with the same options and checks
# that the two event logs are identical byte for byte.
# Usage: replay_twice.sh GAME_HEADLESS SCRIPT [options...]
set -euo pipefail
host=$1 script=$2
shift 2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$host" --log "$work/first.log" "$@" "$script"
"$host" --log "$work/second.log" "$@" "$script"
[ -s "$work/first.log" ] || { echo "empty event log"; exit 1; }
cmp "$work/first.log" "$work/second.log"
