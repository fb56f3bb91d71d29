#!/usr/bin/env bash
# Smoke test of game-desktop in a virtual X server with a window manager:
# --help and a bad option; the window is titled with the game's name, has an
# icon and fits the screen in the frame's shape, with the window manager's
# frame (its title bar) on the screen too; a click on the splash
# screen's play button brings up the title scene ("scene MainScreen" in the
# console log) and the window is not blank; F11 goes to full screen (the
# window takes the screen, the picture stays letterboxed) and back; the
# button held while the window is minimised is cancelled and the next click
# still counts; the back key on the title scene closes the window; a --scale
# larger than the screen is reduced, with a console line saying so, and its
# frame is on the screen; a console on a closed pipe is reported at exit. Exits 77
# (skipped) when the tools or the splash scene are missing.
# Usage: smoke_test.sh GAME_DESKTOP ASSET_DIR
set -uo pipefail

game=$1
assets=$2
screen_w=1024
screen_h=900
title="Beauty Salon"
skip() { echo "SKIP: $*"; exit 77; }
fail() { echo "FAIL: $*"; [ -f "${game_log:-}" ] && tail -n 40 "$game_log"; exit 1; }

for tool in Xvfb xdotool xprop xwininfo convert xwd openbox; do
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

# A display of our own: each number from 90 on is tried until an Xvfb keeps
# it (one whose number is taken, by another run started at the same moment
# too, exits at once). Numbers from 90 keep clear of a desktop's own :0,
# whose abstract socket a client would reach first. The root window's size
# tells that DISPLAY is this Xvfb and not some other server.
root_is_ours() {
    local info
    info=$(xwininfo -root 2>/dev/null) || return 1
    [[ "$info" == *"Width: $screen_w"* && "$info" == *"Height: $screen_h"* ]]
}
display=""
for n in $(seq 90 140); do
    Xvfb ":$n" -screen 0 "${screen_w}x${screen_h}x24" -nolisten tcp >"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    export DISPLAY=":$n"
    for _ in $(seq 100); do
        kill -0 "$xvfb_pid" 2>/dev/null || break
        root_is_ours && break
        sleep 0.1
    done
    # (A server that lost the number exits within moments of starting.)
    sleep 0.2
    if kill -0 "$xvfb_pid" 2>/dev/null && root_is_ours; then
        pids+=("$xvfb_pid")
        display=":$n"
        break
    fi
    kill "$xvfb_pid" 2>/dev/null
    wait "$xvfb_pid" 2>/dev/null
done
# Neither the X server nor the window manager is the game's: a machine where
# they cannot run skips the test, with their own last words.
[ -n "$display" ] || skip "no Xvfb kept a display from :90 to :140: $(tail -n 5 "$work/xvfb.log")"
echo "display $display"
# Full screen is the window manager's to grant.
openbox --sm-disable >"$work/openbox.log" 2>&1 &
openbox_pid=$!
pids+=("$openbox_pid")
# A property's text is read whole before it is searched: with pipefail, a
# `grep -q` that stops reading early fails the pipe (xprop dies of SIGPIPE).
property_has() {  # TEXT XPROP-ARGUMENTS...
    local text=$1 value
    shift
    value=$(xprop "$@" 2>/dev/null)
    [[ "$value" == *"$text"* ]]
}
wm_running() { property_has "window id" -root _NET_SUPPORTING_WM_CHECK; }
# On a loaded machine the window manager can take some seconds to start.
for _ in $(seq 300); do
    wm_running && break
    kill -0 "$openbox_pid" 2>/dev/null || break
    sleep 0.1
done
wm_running || skip "openbox did not start on $display: $(tail -n 10 "$work/openbox.log")"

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
# The window with the window manager's frame (title bar and borders, from
# _NET_FRAME_EXTENTS: left, right, top, bottom) lies on the screen.
frame_on_screen() {
    local extents left right top bottom
    extents=$(xprop -id "$window" _NET_FRAME_EXTENTS 2>/dev/null)
    [[ "$extents" == *" = "* ]] || fail "the window manager gave no frame extents: $extents"
    IFS=', ' read -r left right top bottom <<<"${extents#* = }"
    geometry
    # xwininfo's absolute corner is the client area's (xdotool's adds the
    # frame's offset once more).
    local info x y
    info=$(xwininfo -id "$window")
    x=$(awk '/Absolute upper-left X:/ { print $4 }' <<<"$info")
    y=$(awk '/Absolute upper-left Y:/ { print $4 }' <<<"$info")
    echo "window at ${x},${y} with frame $left $right $top $bottom"
    [ $(( x - left )) -ge 0 ] && [ $(( y - top )) -ge 0 ] &&
        [ $(( x + w + right )) -le "$screen_w" ] && [ $(( y + h + bottom )) -le "$screen_h" ] ||
        fail "the window's frame runs off the screen: frame from $(( x - left )),$(( y - top ))" \
             "to $(( x + w + right )),$(( y + h + bottom ))"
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
has_icon() { property_has "Icon (" -id "$window" _NET_WM_ICON; }
for _ in $(seq 100); do has_icon && break; sleep 0.1; done
has_icon || fail "the window has no icon"
settled_geometry
echo "window size ${w}x${h}"
[ "$w" -le "$screen_w" ] && [ "$h" -le "$screen_h" ] || fail "the window ${w}x${h} exceeds the screen"
[ $(( w * 4 - h * 3 )) -le 4 ] && [ $(( h * 3 - w * 4 )) -le 4 ] || fail "the window ${w}x${h} is not 3:4"
[ "$h" -ge $(( screen_h * 8 / 10 )) ] || fail "the window ${w}x${h} is smaller than it could be"
frame_on_screen
window_w=$w window_h=$h

# The play button, design (399, 409) with origin bottom left; clicked again
# while the title scene does not come (a click before the window is shown is
# lost).
x=$(awk "BEGIN { printf \"%d\", 399 * $w / 768 }")
y=$(awk "BEGIN { printf \"%d\", (1024 - 409) * $h / 1024 }")
for _ in $(seq 5); do
    xdotool mousemove --window "$window" "$x" "$y" click 1
    wait_for_line " scene MainScreen" 3 && break
done
wait_for_line " scene MainScreen" 1 || fail "the click on play did not lead to the title scene"
echo "title scene reached"

for _ in $(seq 25); do
    capture "$work/window.png"
    colours=$(convert "$work/window.png" -format "%k" info:)
    [ "$colours" -gt 16 ] && break
    sleep 0.2
done
echo "window picture has $colours colours"
[ "$colours" -gt 16 ] || fail "the window picture is blank ($colours colours)"

# F11: full screen, the frame letterboxed between black bars; F11: back.
xdotool key --window "$window" F11
wait_for_size "$screen_w" "$screen_h" 5 || fail "F11 did not go full screen (the window is ${w}x${h})"
bar=$(( (screen_w - screen_h * 3 / 4) / 2 - 2 ))
letterboxed() {  # sets left, right (the bars' brightest value) and middle (colours)
    capture "$work/full.png"
    left=$(convert "$work/full.png" -crop "${bar}x${screen_h}+0+0" +repage -format "%[fx:maxima]" info:)
    right=$(convert "$work/full.png" -crop "${bar}x${screen_h}+$(( screen_w - bar ))+0" +repage \
            -format "%[fx:maxima]" info:)
    middle=$(convert "$work/full.png" -crop "$(( screen_w - 2 * bar - 8 ))x${screen_h}+$(( bar + 4 ))+0" \
             +repage -format "%k" info:)
    [ "$left" = "0" ] && [ "$right" = "0" ] && [ "$middle" -gt 16 ]
}
# The frame is drawn at the new size with the next frames.
for _ in $(seq 25); do letterboxed && break; sleep 0.2; done
echo "full screen: bars $left / $right, $middle colours between them"
[ "$left" = "0" ] && [ "$right" = "0" ] || fail "full screen is not letterboxed (bars $left / $right)"
[ "$middle" -gt 16 ] || fail "the full-screen picture is blank"
xdotool key --window "$window" F11
wait_for_size "$window_w" "$window_h" 5 || fail "F11 again did not return to ${window_w}x${window_h} (${w}x${h})"
echo "full screen and back: ok"

# The button held while the window is minimised: the finger is cancelled as
# the game goes to the background, and the release, which the minimised
# window never gets, leaves the window system counting the button as held;
# the next click after the window is back must still reach the title scene
# (its touch end logs "touch X Y").
count_lines() { grep -c "$1" "$game_log"; }
wait_for_count() {  # PATTERN N SECONDS: true once the log has N such lines
    for _ in $(seq $(( $3 * 10 ))); do
        [ "$(count_lines "$1")" -ge "$2" ] && return 0
        kill -0 "$game_pid" 2>/dev/null || return 1
        sleep 0.1
    done
    return 1
}
# The title scene takes touches from 1 s after its start, when it also
# speaks the title.
wait_for_line 'play "VARENTHI.mp3"' 10 || fail "the title scene did not speak its title"
pauses=$(count_lines " effects pause-all")
resumes=$(count_lines " effects resume-all")
touches=$(count_lines " log dev: touch ")
# An empty place of the title scene, design (150, 250) and (620, 250).
y=$(awk "BEGIN { printf \"%d\", (1024 - 250) * $h / 1024 }")
xdotool mousemove --window "$window" "$(awk "BEGIN { printf \"%d\", 150 * $w / 768 }")" "$y" mousedown 1
xdotool windowminimize "$window"
wait_for_count " effects pause-all" $(( pauses + 1 )) 10 ||
    { xdotool mouseup 1; fail "minimised with the button held, the game did not go to the background"; }
# The window manager has done with the minimising once it marks the window
# hidden (it may move the focus on until then).
wm_hidden() { property_has _NET_WM_STATE_HIDDEN -id "$window" _NET_WM_STATE; }
for _ in $(seq 50); do wm_hidden && break; sleep 0.1; done
wm_hidden || fail "the window manager did not minimise the window"
xdotool mousemove 5 5 mouseup 1
# Back: shown, with the focus, and the game in the foreground.
back_in_front() {
    ! wm_hidden && [ "$(xdotool getwindowfocus 2>/dev/null)" = "$window" ] &&
        [ "$(count_lines " effects resume-all")" -gt "$resumes" ] &&
        [ "$(count_lines " effects resume-all")" -eq "$(count_lines " effects pause-all")" ]
}
# Restoring, the window manager may hand the focus on once more; the
# window is asked for again until it has kept the focus for half a second.
steady=0
for _ in $(seq 100); do
    if back_in_front; then
        steady=$(( steady + 1 ))
        [ "$steady" -ge 5 ] && break
    else
        steady=0
        xdotool windowactivate "$window" 2>/dev/null
    fi
    sleep 0.1
done
[ "$steady" -ge 5 ] || fail "the window did not come back with the focus"
[ "$(count_lines " log dev: touch ")" -eq "$touches" ] || fail "the cancelled press ended as a touch"
xdotool mousemove --window "$window" "$(awk "BEGIN { printf \"%d\", 620 * $w / 768 }")" "$y" click 1
wait_for_count " log dev: touch " $(( touches + 1 )) 5 ||
    fail "the first click after the window came back was lost"
echo "minimised with the button held, and back: ok"

# The title scene's back key asks the activity to close: the window goes.
# (The title listens to keys from 1 s after its start; a key before that is
# pressed again.)
for _ in $(seq 5); do
    xdotool key --window "$window" Escape 2>/dev/null
    for _ in $(seq 30); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
    kill -0 "$game_pid" 2>/dev/null || break
done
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
frame_on_screen
kill "$game_pid"
wait "$game_pid" 2>/dev/null

# The console on a closed pipe: the game runs on, and once the window is
# closed (the back key on the splash screen) says that the console log could
# not be written, exit 4, instead of dying at its first line.
{ sleep 1; "$game" --assets "$assets" --data "$work/data" 2>"$work/pipe.log"
  echo $? >"$work/pipe.status"; } | true &
pids+=($!)
window=$(timeout 20 xdotool search --sync --name "^$title\$" | head -n 1)
[ -n "$window" ] || fail "with the console on a closed pipe no window opened"
for _ in $(seq 50); do
    [ -s "$work/pipe.status" ] && break
    xdotool key --window "$window" Escape 2>/dev/null
    sleep 0.3
done
[ "$(cat "$work/pipe.status" 2>/dev/null)" = 4 ] ||
    fail "with the console on a closed pipe game-desktop ended with $(cat "$work/pipe.status" 2>/dev/null)"
grep -q "cannot write to stdout" "$work/pipe.log" || fail "no word of the closed pipe: $(cat "$work/pipe.log")"
echo "console on a closed pipe: exit 4"
echo "PASS"
