#!/usr/bin/env bash
# The long soak: the glyphary_soak scenario for 1,000 cycles (or the number
# given) in the sanitizer build (tools/sanitize.sh builds it first):
#   bash tools/soak.sh [CYCLES]
# Prints the resident memory of the host at the tenth of the run and at its
# end; fails on a failed check or any sanitizer report.
set -euo pipefail
cd "$(dirname "$0")/.."
cycles=${1:-1000}
GLYPHARY_JOBS=${GLYPHARY_JOBS:-2} bash tools/sanitize.sh --build-only
export GLYPHARY_SOAK_CYCLES=$cycles
# About 2.5 s per cycle in the sanitizer build.
export SCENARIO_TIME_FACTOR=$(( (cycles * 3 + 599) / 600 * 3 ))
export JUCE_FONT_PATH=$PWD/tests/fixtures/fonts
export HOSTSIM_FIXTURE_MODULES=$PWD/build-san/tests/fixtures/modules
bash tools/with-display.sh tests/scenarios/run-scenario.sh \
  build-san/hostsim/hostsim build-san/Glyphary.so tests/scenarios/glyphary_soak.js
