#!/usr/bin/env bash
# One fuzz target for a few seconds over a scratch copy of its seeds:
# smoke.sh FUZZER SEEDS_DIR WORK_DIR SECONDS
# Fails on a crash, a sanitizer report, a leak, a hang (-timeout) or an input
# running out of memory; the input is kept in WORK_DIR/artifacts/.
set -euo pipefail
fuzzer=$1 seeds=$2 work=$3 seconds=$4
rm -rf "$work"
mkdir -p "$work/corpus" "$work/artifacts"
cp -r "$seeds/." "$work/corpus/"
# A private HOME and temporary folder: targets that write the preferences,
# the face cache or font files write them there. On a memory file system
# where there is one: the targets that write a file per input run about ten
# times as fast there as on a disk.
scratch=$work/scratch
if [ -d /dev/shm ] && [ -w /dev/shm ]; then
  scratch=$(mktemp -d /dev/shm/glyphary-fuzz.XXXXXX)
  trap 'rm -rf "$scratch"' EXIT
fi
export HOME="$scratch/home" TMPDIR="$scratch/tmp"
mkdir -p "$HOME" "$TMPDIR"
"$fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -seed=1 -print_final_stats=1 \
  -artifact_prefix="$work/artifacts/" "$work/corpus"
