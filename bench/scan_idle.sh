#!/usr/bin/env bash
# The longest single idle-hook call the plug-in makes in the stand-in host
# while its font scan runs, on a generated corpus (make_corpus.py): a cold
# scan (no face cache), then a warm start in the same home.
#
#   bench/scan_idle.sh BUILD-DIR [FAMILIES]     (default 10000 families)
#
# BUILD-DIR holds hostsim and Glyphary.so (a Release build measures what ships).
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
build=${1:?usage: scan_idle.sh BUILD-DIR [FAMILIES]}
count=${2:-10000}
corpus="$(mktemp -d "${TMPDIR:-/tmp}/glyphary-scan.XXXXXX")"
trap 'rm -rf "$corpus"' EXIT

/usr/bin/python3 "$here/make_corpus.py" "$corpus/fonts" "$count"
echo "$(find "$corpus/fonts" -type f | wc -l) font files, $count families; load $(cut -d' ' -f1-3 /proc/loadavg)"
JUCE_FONT_PATH="$corpus/fonts" HOSTSIM_FIXTURE_MODULES="$build/tests/fixtures/modules" \
  bash "$here/../tests/scenarios/run-scenario.sh" "$build/hostsim/hostsim" "$build/Glyphary.so" "$here/scan_idle.js"
echo "load afterwards $(cut -d' ' -f1-3 /proc/loadavg)"
