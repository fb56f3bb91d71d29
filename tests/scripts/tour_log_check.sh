#!/usr/bin/env bash
# Replays a tour (any of the checked tours in CMakeLists.txt) from launch and
# checks that the event log shows the key steps of TOUR.expected in order
# (other lines may come in between). A line starting with "!" names a text
# that no log line may contain between the step before it and the step after
# it (to the end of the log when no step follows).
# Usage: tour_log_check.sh GAME_HEADLESS SCRIPT EXPECTED_LINES
set -euo pipefail
host=$1 script=$2 expected=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(cd "$work" && "$host" --data "$work" --log "$work/tour.log" "$script")
cut -d' ' -f2- "$work/tour.log" >"$work/lines.txt"

line_no=0
forbidden=()
# Fails when a forbidden text shows in the log lines after line $line_no and
# before line $1.
check_forbidden() {
    local until=$1 text
    for text in "${forbidden[@]}"; do
        if sed -n "$((line_no + 1)),$((until - 1))p" "$work/lines.txt" | grep -q -F -- "$text"; then
            echo "after line $line_no of the log and before line $until: unwanted $text"
            exit 1
        fi
    done
    forbidden=()
}
while IFS= read -r want; do
    [ -z "$want" ] && continue
    case "$want" in
    \#*) continue ;;
    !*)
        forbidden+=("${want#!}")
        continue
        ;;
    esac
    found=$(tail -n +"$((line_no + 1))" "$work/lines.txt" | grep -n -F -x -m1 -- "$want" | cut -d: -f1 || true)
    if [ -z "$found" ]; then
        echo "missing, after line $line_no of the log: $want"
        exit 1
    fi
    check_forbidden $((line_no + found))
    line_no=$((line_no + found))
done <"$expected"
check_forbidden $(($(wc -l <"$work/lines.txt") + 1))
echo "tour log shows every expected step in order"
