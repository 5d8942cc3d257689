#!/usr/bin/env bash
# Generates the benchmark's font corpora (1,000 and 10,000 families) into a
# temporary folder and runs the font list benchmark on each, three times (JUCE
# scans the fonts once per process, so every run is a fresh process).
# GLYPHARY_BENCH_SIZES and GLYPHARY_BENCH_RUNS change the counts (add 100000
# for the largest libraries). Each corpus is also scanned the plug-in's way, in
# the background, cold and then warm (GLYPHARY_BENCH_SCAN=0 leaves it out). Then the
# same on a real library: Debian's font packages, fetched and unpacked by
# fetch_real_fonts.sh (GLYPHARY_BENCH_REAL=0 leaves it out).
#
#   bench/run.sh [build-dir]        (default: build-bench next to this folder)
#
# The build dir must hold a Release build with GLYPHARY_BUILD_BENCH=ON:
#   cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DGLYPHARY_BUILD_BENCH=ON \
#         -DGLYPHARY_BUILD_TESTS=OFF -DGLYPHARY_BUILD_HOSTSIM=OFF
#   cmake --build build-bench -j2 --target glyphary_bench
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
build="${1:-$here/../build-bench}"
bench="$build/bench/glyphary_bench"
[ -x "$bench" ] || { echo "run.sh: no $bench; build the target glyphary_bench first" >&2; exit 1; }

# Debian's python carries fontTools; another python3 on PATH may not.
python=/usr/bin/python3
corpus="$(mktemp -d "${TMPDIR:-/tmp}/glyphary-bench.XXXXXX")"
trap 'rm -rf "$corpus"' EXIT

# The background scan (--scan): an empty library first (the memory baseline),
# then per corpus a cold start and a warm one from the face cache the cold one
# wrote, each in a home of its own.
scan_runs() {   # scan_runs LABEL FOLDER
  local home="$corpus/home-$1"
  mkdir -p "$home"
  for start in cold warm; do
    echo "-- background scan, $start start"
    HOME="$home" JUCE_FONT_PATH="$2" "$bench" --scan
    echo
  done
}

if [ "${GLYPHARY_BENCH_SCAN:-1}" != 0 ]; then
  mkdir -p "$corpus/empty"
  echo "== empty library =="
  scan_runs empty "$corpus/empty"
fi

for count in ${GLYPHARY_BENCH_SIZES:-1000 10000}; do
  echo "== $count families =="
  "$python" "$here/make_corpus.py" "$corpus/$count" "$count"
  for run in $(seq "${GLYPHARY_BENCH_RUNS:-3}"); do
    echo "-- run $run"
    JUCE_FONT_PATH="$corpus/$count" "$bench"
    echo
  done
  [ "${GLYPHARY_BENCH_SCAN:-1}" = 0 ] || scan_runs "$count" "$corpus/$count"
done

if [ "${GLYPHARY_BENCH_REAL:-1}" != 0 ]; then
  echo "== real library (Debian font packages) =="
  fonts=$("$here/fetch_real_fonts.sh" "$corpus/real")
  echo "$(find "$fonts" -type f | wc -l) files"
  for run in $(seq "${GLYPHARY_BENCH_RUNS:-3}"); do
    echo "-- run $run"
    JUCE_FONT_PATH="$fonts" "$bench"
    echo
  done
fi
