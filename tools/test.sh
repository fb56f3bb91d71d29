#!/usr/bin/env bash
# The test command: installs what is missing, checks that the tracked C and
# C++ sources are formatted (.clang-format), builds with AddressSanitizer and
# UndefinedBehaviorSanitizer, generates the assets and runs every test; then
# builds the fuzz harnesses with clang and runs each for a few seconds, so
# they cannot rot.
set -euo pipefail
cd "$(dirname "$0")/.."

tools/deps.sh test

# A file that differs from its formatted self fails the run (clang-format
# names the lines); `clang-format -i FILE` fixes it.
git ls-files -z '*.cpp' '*.h' '*.c' | xargs -0 clang-format --dry-run -Werror

build=build/sanitize
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DGAME_SANITIZE=ON -DGAME_BUILD_BENCH=OFF
cmake --build "$build" -j "$(nproc)"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir "$build" --output-on-failure -j "$(nproc)" --timeout 600

tools/fuzz.sh 5
