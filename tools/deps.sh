#!/usr/bin/env bash
# Installs the Debian packages the build needs, when they are missing.
# Usage: tools/deps.sh [extra packages...]
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  libpng-dev libxml2-dev libgtest-dev libgmock-dev libbenchmark-dev
  libsdl2-dev libsdl2-mixer-dev libpixman-1-dev
  espeak-ng sox lame
  # the asset generator's text: Pango over Cairo, and the fonts it draws with
  libpango1.0-dev libcairo2-dev fonts-comfortaa fonts-noto-core fonts-noto-cjk
  openjdk-17-jdk-headless
  # fuzz harnesses (tools/fuzz.sh): clang with libFuzzer and the sanitizer runtimes
  clang-14 libclang-rt-14-dev
  "$@"
)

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
