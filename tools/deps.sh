#!/usr/bin/env bash
# Installs the Debian packages the build needs, when they are missing.
# Usage: tools/deps.sh play|test [extra packages...]
#   play  what building and playing the game needs (the two hosts, the
#         asset generator)
#   test  that, plus what the tests and benchmarks add
set -euo pipefail

# Building the game, its hosts and its generated assets.
play_packages=(
  cmake ninja-build g++ pkg-config
  libpng-dev libxml2-dev
  libsdl2-dev libsdl2-mixer-dev
  espeak-ng sox lame
  # the asset generator's text: Pango over Cairo, and the fonts it draws with
  libpango1.0-dev libcairo2-dev fonts-comfortaa fonts-noto-core fonts-noto-cjk
)
# The tests (GoogleTest, the JVM harness, the desktop smoke test in a
# virtual X server with a window manager) and the benchmarks.
test_packages=(
  libgtest-dev libgmock-dev libbenchmark-dev libpixman-1-dev
  openjdk-17-jdk-headless
  xvfb xdotool x11-apps x11-utils imagemagick openbox
  # the fuzz harnesses (tools/fuzz.sh): clang with libFuzzer and the sanitizer runtimes
  clang-14 libclang-rt-14-dev
  # the formatting check of tools/test.sh
  clang-format git
)

case "${1:-}" in
  play) packages=("${play_packages[@]}") ;;
  test) packages=("${play_packages[@]}" "${test_packages[@]}") ;;
  *) echo "usage: tools/deps.sh play|test [extra packages...]" >&2; exit 2 ;;
esac
shift
packages+=("$@")

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
