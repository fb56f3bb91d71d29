#!/usr/bin/env bash
# The play command: installs what is missing, builds, generates the assets and
# plays the game. Until the desktop window exists it replays the demo script
# in the headless host and prints the event log.
# Usage: tools/play.sh [script] [game-headless options...]
set -euo pipefail
cd "$(dirname "$0")/.."

tools/deps.sh

build=build/play
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGAME_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" -j "$(nproc)" --target game-headless

script=${1:-tests/scripts/demo.script}
[ $# -gt 0 ] && shift
exec "$build/hosts/game-headless" "$@" "$script"
