#!/usr/bin/env bash
# Every test: unit and component tests, then the stand-in host scenarios,
# all under one X display (Xvfb when there is none).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/build.sh
cd build
bash ../tools/with-display.sh ctest --output-on-failure "$@"
