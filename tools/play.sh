#!/usr/bin/env bash
# The play command: installs what is missing, builds both hosts, generates the
# assets and plays the game.
#   tools/play.sh                 the game in a window (game-desktop) when a
#                                 display is available; else the demo script
#                                 replayed in the headless host
#   tools/play.sh SCRIPT [opts]   SCRIPT replayed in the headless host, with a
#                                 display or without; opts are game-headless
#                                 options
# A replay prints the event log and saves the script's screenshots in
# build/play/shots/ (emptied first). SCRIPT and any paths among the options
# are taken from the folder the command is run in.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build/play

# Its own usage, before anything is installed or built (a SCRIPT named
# --help would otherwise show the headless host's usage as if it were this).
if [ "${1:-}" = "--help" ] || [ "${1:-}" = "-h" ]; then
    sed -n '2,/^set -euo/{/^set -euo/d;s/^# \{0,1\}//;p}' "$0"
    echo "game-headless options: $build/hosts/game-headless --help (once built)"
    exit 0
fi

"$root/tools/deps.sh" play

# Only what playing needs: no tests, benchmarks or JVM library.
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGAME_BUILD_TESTS=OFF \
      -DGAME_BUILD_BENCH=OFF -DGAME_BUILD_JNI=OFF >/dev/null
targets=(game-headless)
# game-desktop is a target only when SDL2 and SDL2_mixer were found. (The
# list is read whole: with pipefail a `grep -q` that stops reading early
# would fail the pipe.)
if [[ "$(cmake --build "$build" --target help)" == *$'\n'game-desktop:* ]]; then
    targets+=(game-desktop)
else
    echo "play: game-desktop is not built (SDL2 or SDL2_mixer is missing); the headless host is"
fi
cmake --build "$build" -j "$(nproc)" --target "${targets[@]}"

# SDL's sound library prints a screenful of device errors on a machine
# without a sound device before it goes on silently; its silent driver says
# nothing.
has_sound_device() {
    compgen -G "/dev/snd/pcmC*" >/dev/null || [ -n "${PULSE_SERVER:-}" ] ||
        [ -S "${XDG_RUNTIME_DIR:-/nonexistent}/pulse/native" ] ||
        [ -S "${XDG_RUNTIME_DIR:-/nonexistent}/pipewire-0" ]
}

if [ $# -eq 0 ]; then
    # A window when there is a display and it opens (game-desktop exits with
    # 5 when it cannot open one); the headless demo otherwise.
    if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
        echo "play: no display (DISPLAY is not set); running the headless demo instead"
    elif [ ! -x "$build/hosts/desktop/game-desktop" ]; then
        echo "play: no game-desktop; running the headless demo instead"
    else
        if [ -z "${SDL_AUDIODRIVER:-}" ] && ! has_sound_device; then
            echo "play: no sound device; the game plays silently"
            export SDL_AUDIODRIVER=dummy
        fi
        status=0
        "$build/hosts/desktop/game-desktop" --data "$build/desktop-data" || status=$?
        [ "$status" -ne 5 ] && exit "$status"
        echo "play: the window did not open; running the headless demo instead"
    fi
    script=$root/tests/scripts/demo.script
else
    script=$1
    shift
    echo "play: replaying $script in the headless host"
fi

shots=$build/shots
mkdir -p "$shots"
# The folder shows this run's pictures only.
screenshots() {  # "N screenshot(s)" in the shots folder
    local n
    n=$(find "$shots" -maxdepth 1 -name '*.png' | wc -l)
    [ "$n" -eq 1 ] && echo "1 screenshot" || echo "$n screenshots"
}
if [ -n "$(find "$shots" -maxdepth 1 -name '*.png')" ]; then
    echo "play: removing the previous run's $(screenshots) from $shots"
    find "$shots" -maxdepth 1 -name '*.png' -delete
fi
echo "play: screenshots go to $shots"
status=0
"$build/hosts/game-headless" --shots "$shots" "$@" "$script" || status=$?
echo "play: $(screenshots) in $shots"
exit "$status"
