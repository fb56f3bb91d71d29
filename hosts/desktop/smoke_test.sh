#!/usr/bin/env bash
# Smoke test of game-desktop in a virtual X server with a window manager:
# --help and a bad option; the window is titled with the game's name, has an
# icon and fits the screen in the frame's shape; a click on the splash
# screen's play button brings up the title scene ("scene MainScreen" in the
# console log) and the window is not blank; F11 goes to full screen (the
# window takes the screen, the picture stays letterboxed) and back; the back
# key on the title scene closes the window; a --scale larger than the screen
# is reduced, with a console line saying so. Exits 77 (skipped) when the
# tools or the splash scene are missing.
# Usage: smoke_test.sh GAME_DESKTOP ASSET_DIR
set -uo pipefail

game=$1
assets=$2
screen_w=1024
screen_h=900
title="Beauty Salon"
skip() { echo "SKIP: $*"; exit 77; }
fail() { echo "FAIL: $*"; [ -f "${game_log:-}" ] && tail -n 40 "$game_log"; exit 1; }

for tool in Xvfb xdotool xprop convert xwd openbox; do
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

# --help prints the options and exits 0; a bad option names itself, points
# to --help and exits 2 (usage), before any window is opened.
"$game" --help >"$work/help.txt" 2>&1 || fail "--help exited with $?"
grep -q -- "--scale" "$work/help.txt" || fail "--help does not list the options"
"$game" --bogus >"$work/bad.txt" 2>&1
status=$?
[ "$status" -eq 2 ] || fail "a bad option exited with $status, not 2"
grep -q -- '"--bogus".*--help' "$work/bad.txt" || fail "the bad option's message: $(cat "$work/bad.txt")"
echo "--help and a bad option: ok"

# Without a display the host says so and exits 5 (tools/play.sh then plays
# the headless demo) instead of running in a window nobody sees.
env -u DISPLAY -u WAYLAND_DISPLAY SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 \
    timeout 30 "$game" --assets "$assets" --data "$work/data" >"$work/nodisplay.txt" 2>&1
status=$?
[ "$status" -eq 5 ] || fail "without a display game-desktop exited with $status, not 5"
echo "no display: exit 5"

# A free display number.
display=""
for n in $(seq 90 140); do
    if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then display=":$n"; break; fi
done
[ -n "$display" ] || skip "no free X display number"
Xvfb "$display" -screen 0 "${screen_w}x${screen_h}x24" -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
export DISPLAY=$display
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done 2>/dev/null
xwininfo -root >/dev/null 2>&1 || { sleep 1; xwininfo -root >/dev/null 2>&1 || fail "Xvfb did not start"; }
# Full screen is the window manager's to grant.
openbox --sm-disable >"$work/openbox.log" 2>&1 &
pids+=($!)
sleep 1

export SDL_AUDIODRIVER=dummy
# Under the sanitizers, the X and driver libraries that SDL loads and unloads
# at run time leave allocations behind (reported against unloaded modules);
# leaks of our own code are checked by the unit tests.
export ASAN_OPTIONS="${ASAN_OPTIONS:-}${ASAN_OPTIONS:+:}detect_leaks=0"

start_game() {  # LOG [options...]: sets game_log, game_pid and window
    game_log=$1
    shift
    "$game" --assets "$assets" --data "$work/data" "$@" >"$game_log" 2>&1 &
    game_pid=$!
    pids+=($game_pid)
    window=$(timeout 20 xdotool search --sync --name "^$title\$" | head -n 1)
    [ -n "$window" ] || fail "no window titled \"$title\" opened"
}
geometry() {  # sets w and h of the window
    eval "$(xdotool getwindowgeometry --shell "$window")"
    w=$WIDTH h=$HEIGHT
}
settled_geometry() {  # like geometry, once the window manager has applied the host's resize
    local last=""
    for _ in $(seq 30); do
        geometry
        [ "$last" = "${w}x${h}" ] && return
        last="${w}x${h}"
        sleep 0.2
    done
}
capture() {  # FILE.png
    xwd -id "$window" -silent >"$work/window.xwd" || fail "cannot capture the window"
    convert "xwd:$work/window.xwd" "$1" || fail "cannot convert the capture"
}
wait_for_line() {  # PATTERN SECONDS: true once the running game's log has the line
    local log=$game_log
    for _ in $(seq $(( $2 * 10 ))); do
        grep -q "$1" "$log" && return 0
        kill -0 "$game_pid" 2>/dev/null || return 1
        sleep 0.1
    done
    return 1
}
wait_for_size() {  # W H SECONDS: true once the window has that size
    for _ in $(seq $(( $3 * 10 ))); do
        geometry
        [ "$w" -eq "$1" ] && [ "$h" -eq "$2" ] && return 0
        sleep 0.1
    done
    return 1
}

# Without --scale: the largest window of the frame's shape that fits.
# xdotool finds the window as soon as it is named, before the host has shown
# it and printed its first lines; the icon and the host's resize to the
# window manager's frame reach the X server once the host's frame loop runs.
start_game "$work/console.log"
echo "window $window opened"
if ! wait_for_line " scene SplashScreen" 15; then
    grep -q " scene " "$work/console.log" || skip "the splash scene is not there yet"
    fail "no splash scene in the console log"
fi
# The icon reaches the X server when the host's requests are next flushed.
has_icon() { xprop -id "$window" _NET_WM_ICON 2>/dev/null | grep -q "Icon ("; }
for _ in $(seq 100); do has_icon && break; sleep 0.1; done
has_icon || fail "the window has no icon"
sleep 1.5  # the splash builds and switches input on
settled_geometry
echo "window size ${w}x${h}"
[ "$w" -le "$screen_w" ] && [ "$h" -le "$screen_h" ] || fail "the window ${w}x${h} exceeds the screen"
[ $(( w * 4 - h * 3 )) -le 4 ] && [ $(( h * 3 - w * 4 )) -le 4 ] || fail "the window ${w}x${h} is not 3:4"
[ "$h" -ge $(( screen_h * 8 / 10 )) ] || fail "the window ${w}x${h} is smaller than it could be"
window_w=$w window_h=$h

# The play button, design (399, 409) with origin bottom left.
x=$(awk "BEGIN { printf \"%d\", 399 * $w / 768 }")
y=$(awk "BEGIN { printf \"%d\", (1024 - 409) * $h / 1024 }")
xdotool mousemove --window "$window" "$x" "$y" click 1
wait_for_line " scene MainScreen" 15 || fail "the click on play did not lead to the title scene"
echo "title scene reached"

sleep 1
capture "$work/window.png"
colours=$(convert "$work/window.png" -format "%k" info:)
echo "window picture has $colours colours"
[ "$colours" -gt 16 ] || fail "the window picture is blank ($colours colours)"

# F11: full screen, the frame letterboxed between black bars; F11: back.
xdotool key --window "$window" F11
wait_for_size "$screen_w" "$screen_h" 5 || fail "F11 did not go full screen (the window is ${w}x${h})"
sleep 0.5
capture "$work/full.png"
bar=$(( (screen_w - screen_h * 3 / 4) / 2 - 2 ))
left=$(convert "$work/full.png" -crop "${bar}x${screen_h}+0+0" +repage -format "%[fx:maxima]" info:)
right=$(convert "$work/full.png" -crop "${bar}x${screen_h}+$(( screen_w - bar ))+0" +repage \
        -format "%[fx:maxima]" info:)
middle=$(convert "$work/full.png" -crop "$(( screen_w - 2 * bar - 8 ))x${screen_h}+$(( bar + 4 ))+0" \
         +repage -format "%k" info:)
echo "full screen: bars $left / $right, $middle colours between them"
[ "$left" = "0" ] && [ "$right" = "0" ] || fail "full screen is not letterboxed (bars $left / $right)"
[ "$middle" -gt 16 ] || fail "the full-screen picture is blank"
xdotool key --window "$window" F11
wait_for_size "$window_w" "$window_h" 5 || fail "F11 again did not return to ${window_w}x${window_h} (${w}x${h})"
echo "full screen and back: ok"

# The title scene's back key asks the activity to close: the window goes.
sleep 1
xdotool key --window "$window" Escape
for _ in $(seq 100); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$game_pid" 2>/dev/null && fail "the back key on the title scene did not close the window"
wait "$game_pid"
status=$?
grep -q "java AppActivity.getInstance" "$work/console.log" || fail "no getInstance call was logged"
[ "$status" -eq 0 ] || fail "game-desktop ended with status $status"

# A --scale larger than the screen is reduced to fit, and says so once.
start_game "$work/scaled.log" --scale 2
wait_for_line " scene SplashScreen" 15 || fail "no splash scene with --scale 2"
settled_geometry
echo "--scale 2: window size ${w}x${h}"
[ "$w" -le "$screen_w" ] && [ "$h" -le "$screen_h" ] || fail "--scale 2 opened ${w}x${h}"
[ "$(grep -c "does not fit" "$work/scaled.log")" -eq 1 ] || fail "no single line about the reduced scale"
kill "$game_pid"
wait "$game_pid" 2>/dev/null
echo "PASS"
