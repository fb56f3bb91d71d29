#!/usr/bin/env bash
# The play command: installs what is missing, builds, generates the assets and
# plays the game: in a window (game-desktop) when a display is available,
# else it replays the demo script in the headless host, prints the event log
# and writes the script's screenshots to build/play/shots/.
# Usage: tools/play.sh [script] [game-headless options...]
set -euo pipefail
cd "$(dirname "$0")/.."

tools/deps.sh

build=build/play
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGAME_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" -j "$(nproc)" --target game-headless

# A window when there is a display and it opens (game-desktop exits with 3
# when it cannot open one); the headless demo otherwise.
if [ -n "${DISPLAY:-}" ] && cmake --build "$build" -j "$(nproc)" --target game-desktop; then
    status=0
    "$build/hosts/desktop/game-desktop" --data "$build/desktop-data" || status=$?
    [ "$status" -ne 3 ] && exit "$status"
    echo "play: the window did not open on display $DISPLAY; running the headless demo instead"
else
    echo "play: no display (DISPLAY is not set); running the headless demo instead"
fi

script=$(realpath "${1:-tests/scripts/demo.script}")
[ $# -gt 0 ] && shift
mkdir -p "$build/shots"
cd "$build/shots"
echo "play: screenshots go to $(pwd)"
exec ../hosts/game-headless "$@" "$script"
