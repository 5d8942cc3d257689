#!/usr/bin/env bash
# Killed writes under Wine, run by tools/windows/test.sh in its prefix and
# environment: hostsim.exe runs tests/scenarios/killed_writes/writer.js (the
# panel writing its preferences about once a second) and gets SIGKILL after
# a random delay, again and again in one documents folder; after every kill
# the file must be the document from before that run or a complete one the
# run wrote (tools/killed_write_valid.py), and every few kills a new host must
# open the panel with it (killed_writes/check.js).
#
#   killed-writes.sh HOSTSIM.EXE MODULE.AEX LOGDIR [KILLS=12] [CHECK_EVERY=4]
#
# The Windows process is the Unix process `wine` execs into, so SIGKILL ends
# it at once, as TerminateProcess would, with Wine's file calls being the
# process's own system calls: what the file holds afterwards is what the
# module had written. Only random moments are met: the Linux run's preloaded
# kill points (tools/killed-writes.sh) would stop Wine's own calls too.
# Prints "ok - ..." or "FAIL - ..." lines for test.sh to count.
set -u
hostsim=$1 module=$2 logs=$3 kills=${4:-12} check_every=${5:-4}
root=$(cd "$(dirname "$0")/../.." && pwd)
winpath() { printf 'Z:%s' "$(realpath "$1" | tr / '\\')"; }
writer=$(winpath "$root/tests/scenarios/killed_writes/writer.js")
checker=$(winpath "$root/tests/scenarios/killed_writes/check.js")
prelude=$(winpath "$root/tests/scenarios/prelude.js")

# Wine's documents folder is the home itself.
folder=$HOME/Glyphary
prefs=$folder/glyphary.dat
work=$logs/killed-writes
rm -rf "$work" "$folder"
mkdir -p "$work" "$folder"

failures=0 new_docs=0 checks=0 unselected=0
for ((i = 1; i <= kills; ++i)); do
  cp -p "$prefs" "$work/old" 2>/dev/null || rm -f "$work/old"
  marker="k${i}x"
  # Wine starts the host in about a second; the writer types from then on.
  delay=$(awk -v r=$RANDOM 'BEGIN { printf "%.2f", 1.5 + 3.0 * r / 32767 }')
  old_text=$(python3 "$root/tools/prefs_sample_text.py" "$work/old")
  KILL_MARKER=$marker KILL_OLD_TEXT=$old_text wine "$hostsim" --prelude "$prelude" --scenario "$writer" "$(winpath "$module")" >"$work/log" 2>&1 &
  pid=$!
  sleep "$delay"
  if ! kill -KILL "$pid" 2>/dev/null; then
    wait "$pid"
    echo "FAIL - kill $i: the host ended with $? before the kill"
    failures=$((failures + 1))
    continue
  fi
  wait "$pid" 2>/dev/null
  grep -q "^not selected" "$work/log" && unselected=$((unselected + 1))
  if ! why=$(python3 "$root/tools/killed_write_valid.py" "$prefs" "$work/old" "$marker" 2>&1); then
    echo "FAIL - kill $i (after $delay s): $why"
    failures=$((failures + 1))
  fi
  [ -f "$prefs" ] && ! cmp -s "$prefs" "$work/old" && new_docs=$((new_docs + 1))
  stray=$(ls -A "$folder" | grep -vx -e glyphary.dat -e glyphary.dat.tmp)
  if [ -n "$stray" ]; then
    echo "FAIL - kill $i (after $delay s): stray files: $stray"
    failures=$((failures + 1))
  fi
  if [ $((i % check_every)) -eq 0 ]; then
    checks=$((checks + 1))
    if [ ! -f "$prefs" ]; then
      echo "FAIL - kill $i: no preferences file for the next host"
      failures=$((failures + 1))
    elif ! timeout -k 5 60 wine "$hostsim" --prelude "$prelude" --scenario "$checker" "$(winpath "$module")" >"$work/check.log" 2>&1; then
      echo "FAIL - kill $i: the next host start failed:"
      sed 's/\r$//; s/^/    /' "$work/check.log"
      failures=$((failures + 1))
    fi
  fi
done

summary="$kills kills after random delays, $new_docs new documents, $checks host starts checked, $unselected runs that could not select the old text"
if [ $failures -eq 0 ] && [ $new_docs -gt 0 ]; then
  echo "ok - killed writes: $summary"
else
  [ $new_docs -gt 0 ] || echo "FAIL - killed writes: no kill came after a write: the delays missed the writer"
  echo "FAIL - killed writes: $summary, $failures failures"
fi
