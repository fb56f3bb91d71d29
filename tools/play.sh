#!/usr/bin/env bash
# The play command: installs what is missing, builds, generates the assets and
# plays the game: in a window (game-desktop) when a display is available,
# else it replays the demo script in the headless host, prints the event log
# and writes the script's screenshots to build/play/shots/.
# Usage: tools/play.sh [script] [game-headless options...]
set -euo pipefail
cd "$(dirname "$0")/.."

tools/deps.sh play

build=build/play
# Only what playing needs: no tests, benchmarks or JVM library.
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGAME_BUILD_TESTS=OFF \
      -DGAME_BUILD_BENCH=OFF -DGAME_BUILD_JNI=OFF >/dev/null
cmake --build "$build" -j "$(nproc)" --target game-headless

# A window when there is a display and it opens (game-desktop exits with 5
# when it cannot open one); the headless demo otherwise.
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] &&
   cmake --build "$build" -j "$(nproc)" --target game-desktop; then
    status=0
    "$build/hosts/desktop/game-desktop" --data "$build/desktop-data" || status=$?
    [ "$status" -ne 5 ] && exit "$status"
    echo "play: the window did not open; running the headless demo instead"
else
    echo "play: no display (DISPLAY is not set); running the headless demo instead"
fi

script=$(realpath "${1:-tests/scripts/demo.script}")
[ $# -gt 0 ] && shift
mkdir -p "$build/shots"
cd "$build/shots"
rm -f ./*.png  # the folder shows this run's pictures only
echo "play: screenshots go to $(pwd)"
status=0
../hosts/game-headless "$@" "$script" || status=$?
echo "play: $(find . -maxdepth 1 -name '*.png' | wc -l) screenshots in $(pwd)"
exit "$status"
