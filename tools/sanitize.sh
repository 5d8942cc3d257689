#!/usr/bin/env bash
# The sanitizer build: the plug-in module, the stand-in host, the tests and
# the fuzz targets built with clang, AddressSanitizer, LeakSanitizer and
# UndefinedBehaviorSanitizer into build-san/, then every test of that build:
# unit and component tests, the Linux scenarios and a short run of each fuzz
# target. Any sanitizer report fails its test.
#   bash tools/sanitize.sh [--build-only] [ctest arguments...]
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
CC=clang CXX=clang++ cmake -S . -B build-san -DCMAKE_BUILD_TYPE=Debug \
  -DGLYPHARY_SANITIZE=ON -DGLYPHARY_BUILD_FUZZ=ON >/dev/null
cmake --build build-san -j"${GLYPHARY_JOBS:-$(nproc)}"
[ "${1:-}" = --build-only ] && exit 0
cd build-san
exec bash ../tools/with-display.sh ctest --output-on-failure "$@"
