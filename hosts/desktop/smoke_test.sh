#!/usr/bin/env bash
# Smoke test of game-desktop in a virtual X server: the window opens, a click
# on the splash screen's play button brings up the title scene ("scene
# MainScreen" in the console log), and a screenshot of the window is not
# blank, and the back key on the title scene closes the window. Exits 77
# (skipped) when the tools or the splash scene are missing.
# Usage: smoke_test.sh GAME_DESKTOP ASSET_DIR
set -uo pipefail

game=$1
assets=$2
scale=0.75
skip() { echo "SKIP: $*"; exit 77; }
fail() { echo "FAIL: $*"; [ -f "$work/console.log" ] && tail -n 40 "$work/console.log"; exit 1; }

for tool in Xvfb xdotool convert xwd; do
    command -v "$tool" >/dev/null || skip "$tool is not installed (tools/test.sh installs it)"
done
[ -x "$game" ] || fail "no game-desktop at $game"

work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

# A free display number.
display=""
for n in $(seq 90 140); do
    if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then display=":$n"; break; fi
done
[ -n "$display" ] || skip "no free X display number"
Xvfb "$display" -screen 0 1024x900x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
export DISPLAY=$display
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done 2>/dev/null
xwininfo -root >/dev/null 2>&1 || { sleep 1; xwininfo -root >/dev/null 2>&1 || fail "Xvfb did not start"; }

export SDL_AUDIODRIVER=dummy
# Under the sanitizers, the X and driver libraries that SDL loads and unloads
# at run time leave allocations behind (reported against unloaded modules);
# leaks of our own code are checked by the unit tests.
export ASAN_OPTIONS="${ASAN_OPTIONS:-}${ASAN_OPTIONS:+:}detect_leaks=0"
"$game" --assets "$assets" --data "$work/data" --scale "$scale" >"$work/console.log" 2>&1 &
game_pid=$!
pids+=($game_pid)

window=$(timeout 20 xdotool search --sync --name '^game-desktop$' | head -n 1)
[ -n "$window" ] || fail "the window did not open"
echo "window $window opened"

wait_for_line() {  # PATTERN SECONDS
    for _ in $(seq $(( $2 * 10 ))); do
        grep -q "$1" "$work/console.log" && return 0
        kill -0 "$game_pid" 2>/dev/null || return 1
        sleep 0.1
    done
    return 1
}
if ! wait_for_line " scene SplashScreen" 15; then
    grep -q " scene " "$work/console.log" || skip "the splash scene is not there yet"
    fail "no splash scene in the console log"
fi
sleep 1.5  # the splash builds and switches input on

# The play button, design (399, 409) with origin bottom left.
x=$(awk "BEGIN { printf \"%d\", 399 * $scale }")
y=$(awk "BEGIN { printf \"%d\", (1024 - 409) * $scale }")
xdotool mousemove --window "$window" "$x" "$y" click 1
wait_for_line " scene MainScreen" 15 || fail "the click on play did not lead to the title scene"
echo "title scene reached"

sleep 1
xwd -id "$window" -silent >"$work/window.xwd" || fail "cannot capture the window"
convert "xwd:$work/window.xwd" "$work/window.png" || fail "cannot convert the capture"
colours=$(convert "$work/window.png" -format "%k" info:)
echo "window picture has $colours colours"
[ "$colours" -gt 16 ] || fail "the window picture is blank ($colours colours)"

# The title scene's back key asks the activity to close: the window goes.
sleep 1
xdotool key --window "$window" Escape
for _ in $(seq 100); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$game_pid" 2>/dev/null && fail "the back key on the title scene did not close the window"
wait "$game_pid"
status=$?
grep -q "java AppActivity.getInstance" "$work/console.log" || fail "no getInstance call was logged"
[ "$status" -eq 0 ] || fail "game-desktop ended with status $status"
echo "PASS"
