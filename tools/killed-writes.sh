#!/usr/bin/env bash
# Kills the stand-in host with SIGKILL while the panel writes its preferences,
# again and again in one documents folder; after every kill the file must be
# the complete document from before that run or a complete one the run wrote,
# and every few kills a new host must open the panel with it.
#
#   killed-writes.sh HOSTSIM MODULE KILLPOINT_SO [KILLS=200] [CHECK_EVERY=10] [LANES=4]
#
# Half the kills come after a random delay; the other half at an exact step
# of a write (KILLPOINT_SO, preloaded: after the temporary file's write or
# fsync, before a removal or the rename), so the moments a random delay would
# rarely meet are met every time. The kills run in LANES lanes side by side,
# each with a private Xvfb and documents folder of its own.
set -u
if [ $# -lt 3 ]; then
    echo "usage: $0 HOSTSIM MODULE KILLPOINT_SO [KILLS] [CHECK_EVERY] [LANES]" >&2
    exit 2
fi
hostsim=$1 module=$2 killpoint=$3 kills=${4:-200} check_every=${5:-10} lanes=${6:-4}
here=$(cd "$(dirname "$0")/.." && pwd)
writer=$here/tests/scenarios/killed_writes/writer.js
prelude=$here/tests/scenarios/prelude.js
checker=$here/tests/scenarios/killed_writes/check.js
export JUCE_FONT_PATH=${JUCE_FONT_PATH:-$here/tests/fixtures/fonts}
calls=(write fsync remove unlink rename)
# A host built with the shared AddressSanitizer runtime needs it preloaded first.
preload=$(ldd "$hostsim" 2>/dev/null | awk '/libasan|libclang_rt.asan/ { print $3 }' | head -n1)
preload="${preload:+$preload }$killpoint"

# valid FILE OLD MARKER: see tools/killed_write_valid.py.
valid() {
    python3 "$here/tools/killed_write_valid.py" "$@"
}

# forget_shared_memory PID: removes the shared-memory segments the killed host
# PID made. JUCE draws windows through MIT-SHM images and marks a segment for
# removal only when the image goes, so every kill leaves its segments behind;
# a few thousand of them use up the system's segments, after which JUCE's
# shared-memory probe fails (and leaks its probe image in every later program).
forget_shared_memory() {
    local id
    for id in $(ipcs -m -p 2>/dev/null | awk -v pid="$1" '$3 == pid { print $1 }'); do
        ipcrm -m "$id" 2>/dev/null || true
    done
}

# lane L: kills number L, L + LANES, ... with a home of its own, on the
# display it was started with.
lane() {
    local l=$1 dir=$workdir/lane$1
    mkdir -p "$dir"
    export HOME=$dir/home
    local folder=$HOME/Documents/Glyphary
    local prefs=$folder/glyphary.dat
    mkdir -p "$folder"

    local failures=0 checks=0 at_step=0 new_docs=0 done_kills=0 temps=0 i
    for ((i = l; i <= kills; i += lanes)); do
        done_kills=$((done_kills + 1))
        cp -p "$prefs" "$dir/old" 2>/dev/null || rm -f "$dir/old"
        local marker="k${i}x" kill_at="" delay
        delay=$(awk -v r=$RANDOM 'BEGIN { printf "%.2f", 0.6 + 1.8 * r / 32767 }')
        if [ $((i % 2)) -eq 1 ]; then
            # A step the write never makes ends in a kill at 2 s instead.
            kill_at="${calls[$(( (i / 2) % ${#calls[@]} ))]}:1"
            delay=2.0
        fi
        local old_text
        old_text=$(python3 "$here/tools/prefs_sample_text.py" "$dir/old")
        KILL_MARKER=$marker KILL_OLD_TEXT=$old_text GLYPHARY_KILL_AT=$kill_at GLYPHARY_KILL_DIR=$folder/ LD_PRELOAD=$preload \
            "$hostsim" --prelude "$prelude" --scenario "$writer" "$module" >"$dir/log" 2>&1 &
        local pid=$! how status
        for _ in $(seq 1 "$(awk -v d="$delay" 'BEGIN { print int(d * 20) }')"); do
            kill -0 "$pid" 2>/dev/null || break
            sleep 0.05
        done
        if kill -KILL "$pid" 2>/dev/null; then how="after $delay s"; else how="at $kill_at"; at_step=$((at_step + 1)); fi
        wait "$pid"
        status=$?
        forget_shared_memory "$pid"
        if [ $status -ne 137 ]; then
            echo "kill $i: the host ended with $status before the kill"; cat "$dir/log"
            failures=$((failures + 1)); continue
        fi
        local why
        if ! why=$(valid "$prefs" "$dir/old" "$marker" 2>&1); then
            echo "kill $i ($how): $why"; failures=$((failures + 1))
        fi
        [ -f "$prefs" ] && ! cmp -s "$prefs" "$dir/old" && new_docs=$((new_docs + 1))
        [ -f "$prefs.tmp" ] && temps=$((temps + 1))
        # The temporary files have fixed names: a kill leaves at most those.
        # The face cache (Linux) is written the same way beside the
        # preferences, at the first start of a lane; a kill may catch it too.
        local stray
        stray=$(ls -A "$folder" | grep -vx -e glyphary.dat -e glyphary.dat.tmp -e facecache.bin -e facecache.bin.tmp)
        if [ -n "$stray" ]; then
            echo "kill $i ($how): stray files: $stray"; failures=$((failures + 1))
        fi
        if [ $((done_kills % check_every)) -eq 0 ]; then
            checks=$((checks + 1))
            if [ ! -f "$prefs" ]; then
                echo "kill $i ($how): no preferences file for the next host"; failures=$((failures + 1))
            elif ! timeout -k 5 60 "$hostsim" --scenario "$checker" "$module" >"$dir/log" 2>&1 \
                || grep -q "Leaked objects detected" "$dir/log"; then
                echo "kill $i ($how): the next host start failed:"; cat "$dir/log"
                failures=$((failures + 1))
            fi
        fi
    done
    echo "$done_kills $at_step $new_docs $checks $failures $temps" >"$dir/result"
}

# A lane is this script again, on a private display, told its lane and folder.
if [ -n "${KILLED_WRITES_LANE:-}" ]; then
    workdir=$KILLED_WRITES_DIR
    lane "$KILLED_WRITES_LANE"
    exit 0
fi

workdir=$(mktemp -d)
trap 'rm -rf "$workdir"' EXIT
start=$(date +%s)
for l in $(seq 1 "$lanes"); do
    # bash's own "Killed" notices go nowhere
    KILLED_WRITES_LANE=$l KILLED_WRITES_DIR=$workdir \
        bash "$here/tools/with-display.sh" --private bash "$0" "$@" 2>/dev/null &
done
wait
read -r total at_step new_docs checks failures temps < <(cat "$workdir"/lane*/result 2>/dev/null |
    awk '{ for (i = 1; i <= 6; i++) s[i] += $i } END { print s[1] + 0, s[2] + 0, s[3] + 0, s[4] + 0, s[5] + 0, s[6] + 0 }')
echo "killed-writes: $total kills ($at_step at a write step), $new_docs new documents, a temporary file after $temps," \
     "$checks host starts checked, $failures failures, $(( $(date +%s) - start )) s in $lanes lanes"
[ "$total" -eq "$kills" ] && [ "$failures" -eq 0 ]
