#!/usr/bin/env bash
# Starts the stand-in host once per host suite withheld and once per host call
# failing, as the host itself lists them (hostsim --list-calls), so that a
# call new to the host is covered at once; each run is the scenario
# tests/scenarios/host_failures/exercise.js, which knows what each failure
# must change; then the second to sixth call of each function fail alone.
#
#   failing-calls.sh HOSTSIM MODULE [LANES=3] [CODE=7]
#
# A run fails when a check fails, the host crashes or hangs, or JUCE reports
# leaks. The runs go in LANES lanes side by side, each with a private Xvfb.
set -u
if [ $# -lt 2 ]; then
    echo "usage: $0 HOSTSIM MODULE [LANES] [CODE]" >&2
    exit 2
fi
hostsim=$1 module=$2 lanes=${3:-3} code=${4:-7}
here=$(cd "$(dirname "$0")/.." && pwd)
scenario=$here/tests/scenarios/host_failures/exercise.js
export JUCE_FONT_PATH=${JUCE_FONT_PATH:-$here/tests/fixtures/fonts}

script_args=("$@")

# run FAILURE DIR: one host run with that failure; 0 when it passed.
run() {
    local failure=$1 dir=$2 args
    case $failure in
        none) args=() ;;
        suite\ *) args=(--withhold "${failure#suite }") ;;
        *@*) args=(--fail-call "$(sed -E 's/^call (.*)@(.*)$/\1/' <<<"$failure")=$code@${failure##*@}") ;;
        *) args=(--fail-call "${failure#call }=$code") ;;
    esac
    export HOME=$dir/home
    rm -rf "$HOME"; mkdir -p "$HOME"
    HOST_FAILURE=$failure HOST_FAILURE_CODE=$code timeout -k 5 90 \
        "$hostsim" --scenario "$scenario" "${args[@]}" "$module" >"$dir/log" 2>&1
    local status=$? why=""
    [ "$failure" = none ] && args=()
    if [ $status -eq 124 ] || [ $status -eq 137 ]; then why="did not finish within 90 s"
    elif [ $status -gt 128 ]; then why="died from signal $((status - 128))"
    elif [ $status -ne 0 ]; then why="exited with $status"
    elif grep -q "Leaked objects detected" "$dir/log"; then why="JUCE reported leaked objects"
    elif ! grep -Eq "^[0-9]+ passed, 0 failed$" "$dir/log"; then why="no summary line"; fi
    if [ -n "$why" ]; then
        echo "FAIL - $failure: hostsim ${args[*]}: $why"; grep -v "^JUCE v" "$dir/log" | grep -v "^hostsim: script" | sed 's/^/    /'
        return 1
    fi
    echo "ok - $failure ($(grep -Ec '^ok - ' "$dir/log") checks)"
}

# lane L: runs L, L + LANES, ... of the failures listed in $workdir/failures,
# on the display it was started with.
lane() {
    local l=$1 dir=$workdir/lane$1 i failed=0
    mkdir -p "$dir"
    mapfile -t failures <"$workdir/failures"
    for ((i = l - 1; i < ${#failures[@]}; i += lanes)); do
        run "${failures[$i]}" "$dir" >"$dir/out$i" || failed=$((failed + 1))
    done
    echo "$failed" >"$dir/result"
}

# The run without failures and each lane are this script again, on a private
# display, told what to do and their folder.
case ${FAILING_CALLS_PART:-} in
    base) run none "$FAILING_CALLS_DIR/base"; exit ;;
    lane*) workdir=$FAILING_CALLS_DIR; lane "${FAILING_CALLS_PART#lane}"; exit 0 ;;
esac
part() {   # part NAME: this script's part NAME on a display of its own
    FAILING_CALLS_PART=$1 FAILING_CALLS_DIR=$workdir bash "$here/tools/with-display.sh" --private bash "$0" "${script_args[@]}"
}

workdir=$(mktemp -d)
trap 'rm -rf "$workdir"' EXIT

mapfile -t failures < <("$hostsim" --list-calls 2>/dev/null | grep -E '^(suite|call) ')
if [ ${#failures[@]} -lt 2 ]; then
    echo "failing-calls: hostsim --list-calls listed nothing" >&2
    exit 1
fi

# A run without failures first: it must pass as well, and it tells how often
# each call is made; the second to the MAX_NTH-th call of each then fail on
# their own too (a suite acquired later, a hook's second call).
start=$(date +%s)
max_nth=${MAX_NTH:-6}
mkdir -p "$workdir/base"
if ! part base; then exit 1; fi
counts=$(grep -m1 '^calls ' "$workdir/base/log" | sed 's/^calls //')
while read -r name count; do
    for ((n = 2; n <= count && n <= max_nth; n++)); do failures+=("call $name@$n"); done
done < <(python3 -c 'import json, sys; [print(k, v) for k, v in json.loads(sys.argv[1]).items()]' "$counts")

printf '%s\n' "${failures[@]}" >"$workdir/failures"
for l in $(seq 1 "$lanes"); do part "lane$l" & done
wait
for i in "${!failures[@]}"; do cat "$workdir"/lane*/out"$i" 2>/dev/null; done
failed=$(cat "$workdir"/lane*/result 2>/dev/null | awk '{ s += $1 } END { print s + 0 }')
done_runs=$(cat "$workdir"/lane*/out* 2>/dev/null | grep -Ec '^(ok|FAIL) - ')
echo "failing-calls: ${#failures[@]} failures tried, $done_runs runs, $failed failed, $(( $(date +%s) - start )) s in $lanes lanes"
[ "$failed" -eq 0 ] && [ "$done_runs" -eq ${#failures[@]} ]
