#!/usr/bin/env bash
# Builds the libFuzzer harnesses of fuzz/ with clang (AddressSanitizer and
# UndefinedBehaviorSanitizer, float-cast-overflow included) and runs each for
# SECONDS from its seed corpus fuzz/corpus/NAME. Inputs the fuzzer finds go to
# a scratch folder, not into git; a failing input is left in the working
# folder as crash-* (libFuzzer's name) and the script fails.
# Usage: tools/fuzz.sh [SECONDS]   (default 60)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}

tools/deps.sh test
build=build/fuzz
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DGAME_SANITIZE=ON -DGAME_BUILD_FUZZ=ON -DGAME_BUILD_TESTS=OFF -DGAME_BUILD_BENCH=OFF \
    -DGAME_BUILD_DESKTOP=OFF -DGAME_BUILD_JNI=OFF >/dev/null
cmake --build "$build" --target fuzzers -j "$(nproc)"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# The harnesses' own temporary folders (the stored-defaults file) go there too.
export TMPDIR=$scratch
status=0
for corpus in fuzz/corpus/*/; do
    name=$(basename "$corpus")
    mkdir -p "$scratch/$name"
    log="$scratch/$name.log"
    if "$build/fuzz/fuzz_$name" -max_total_time="$seconds" -print_final_stats=1 \
        "$scratch/$name" "$corpus" >"$log" 2>&1; then
        runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
        echo "fuzz $name: ${runs:-?} executions in ${seconds} s, no fault"
    else
        echo "fuzz $name: FAILED"
        tail -n 40 "$log"
        status=1
    fi
done
exit $status
