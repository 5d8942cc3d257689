#!/usr/bin/env bash
# Builds the fuzz targets (in the sanitizer build, build-san/) and runs each
# for the given seconds (default 60) over a scratch copy of its seeds:
#   bash tools/fuzz.sh [SECONDS-PER-TARGET] [NAME...]
#   bash tools/fuzz.sh --build-only
# Stops at the first target that crashes, hangs (-timeout), leaks or makes a
# sanitizer report; the failing input is in build-san/fuzz-runs/NAME/artifacts/.
# Each target's corpus grown in the run stays in build-san/fuzz-runs/NAME/corpus/.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
jobs=${GLYPHARY_JOBS:-2}
# The panel lists the fixture fonts, as in the tests.
export JUCE_FONT_PATH=${JUCE_FONT_PATH:-$root/tests/fixtures/fonts}

GLYPHARY_JOBS=$jobs bash tools/sanitize.sh --build-only
[ "${1:-}" = --build-only ] && exit 0

seconds=${1:-60}
shift || true
names=("$@")
if [ ${#names[@]} -eq 0 ]; then
  for dir in fuzz/*/; do
    [ -f "$dir/fuzzer.cpp" ] && names+=("$(basename "$dir")")
  done
fi
mkdir -p build-san/fuzz-runs
for name in "${names[@]}"; do
  echo "fuzz: $name for $seconds s"
  log=build-san/fuzz-runs/$name.log
  status=0
  bash fuzz/smoke.sh "build-san/fuzz/fuzz_$name" "fuzz/$name/seeds" "$root/build-san/fuzz-runs/$name" "$seconds" \
    >"$log.tmp" 2>&1 || status=$?
  mv "$log.tmp" "$log"
  grep -E "^#[0-9]+ *(INITED|DONE)|stat::number_of_executed_units|ERROR|SUMMARY|Test unit written" "$log" || true
  [ $status = 0 ] || { echo "fuzz: $name FAILED (see $log)"; exit 1; }
done
