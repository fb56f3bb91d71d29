#!/usr/bin/env bash
# Replays a tour (any of the checked tours in CMakeLists.txt) from launch and
# checks that the event log shows the key steps of TOUR.expected in order
# (other lines may come in between).
# Usage: tour_log_check.sh GAME_HEADLESS SCRIPT EXPECTED_LINES
set -euo pipefail
host=$1 script=$2 expected=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(cd "$work" && "$host" --data "$work" --log "$work/tour.log" "$script")
cut -d' ' -f2- "$work/tour.log" >"$work/lines.txt"

line_no=0
while IFS= read -r want; do
    [ -z "$want" ] && continue
    case "$want" in \#*) continue ;; esac
    found=$(tail -n +"$((line_no + 1))" "$work/lines.txt" | grep -n -F -x -m1 -- "$want" | cut -d: -f1 || true)
    if [ -z "$found" ]; then
        echo "missing, after line $line_no of the log: $want"
        exit 1
    fi
    line_no=$((line_no + found))
done <"$expected"
echo "tour log shows every expected step in order"
