#!/usr/bin/env bash
# Every test: unit and component tests, then the stand-in host scenarios,
# all under one X display (Xvfb when there is none); then the same tests and
# a short run of every fuzz target in the sanitizer build (tools/sanitize.sh,
# build-san/; GLYPHARY_SKIP_SANITIZE=1 leaves it out); then the Windows
# deliverable, cross-built and tested under Wine (tools/windows/test.sh;
# GLYPHARY_SKIP_WINDOWS=1 leaves it out). Fails when any part failed.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/build.sh
status=0
(cd build && bash ../tools/with-display.sh ctest --output-on-failure "$@") || status=$?
if [ "${GLYPHARY_SKIP_SANITIZE:-0}" != 1 ]; then
  bash tools/sanitize.sh || status=1
fi
if [ "${GLYPHARY_SKIP_WINDOWS:-0}" != 1 ]; then
  bash tools/windows/test.sh || status=1
fi
exit $status
