#!/usr/bin/env bash
# Cross-builds the Windows deliverable with mingw-w64 into build-win/:
# installs what is missing (tools/setup.sh with the Windows packages), builds
# static libpng and libjpeg for mingw from Debian's sources once
# (build-win/deps), then the module build-win/out/Glyphary.aex and the
# Windows stand-in host build-win/out/hostsim/hostsim.exe.
set -euo pipefail
cd "$(dirname "$0")/../.."
root=$PWD
out=$root/build-win
jobs=${GLYPHARY_JOBS:-2}

GLYPHARY_WINDOWS=1 bash tools/setup.sh
mkdir -p "$out"
GLYPHARY_JOBS=$jobs bash tools/windows/deps.sh "$out/deps/prefix" "$out/deps/work" "$root/cmake/mingw-w64.cmake"

export GLYPHARY_WIN_DEPS=$out/deps/prefix
# Optimised lightly: the build is part of every test run.
cmake -S "$root" -B "$out/out" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64.cmake" -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_CXX_FLAGS_RELEASE="-O1 -DNDEBUG" -DCMAKE_C_FLAGS_RELEASE="-O1 -DNDEBUG" \
  -DGLYPHARY_BUILD_TESTS=OFF -DGLYPHARY_BUILD_HOSTSIM=ON >"$out/configure.log" 2>&1 \
  || { cat "$out/configure.log" >&2; exit 1; }
cmake --build "$out/out" -j"$jobs" --target Glyphary hostsim "$@"
