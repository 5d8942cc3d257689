#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the stand-in host need.
# Runs apt-get update once, then installs only what is missing.
set -euo pipefail

packages=(
  build-essential cmake pkg-config git
  juce-modules-source
  libfreetype-dev libfontconfig1-dev libpng-dev libjpeg-dev zlib1g-dev
  libx11-dev libxext-dev libxinerama-dev libxrandr-dev libxcursor-dev libxtst-dev libxcomposite-dev
  libcurl4-gnutls-dev
  duktape-dev
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xdotool x11-utils xauth
  valgrind
  python3 python3-fonttools python3-pil
  fonts-dejavu-core
  clang libclang-rt-14-dev llvm libgnustep-gui-dev
)
if [ "${GLYPHARY_WINDOWS:-0}" = 1 ]; then
  packages+=(g++-mingw-w64-x86-64-posix libz-mingw-w64-dev wine wine64 dpkg-dev)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" = 0 ] || sudo="sudo"
  echo "setup: installing ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
