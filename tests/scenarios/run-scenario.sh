#!/usr/bin/env bash
# Runs one stand-in host scenario: run-scenario.sh HOSTSIM MODULE FILE.js
#
# Header lines of the scenario file:
#   // modules: glyphary other ...   modules to load, in order ("glyphary" is
#                                    MODULE, any other name the fixture module
#                                    fixture_<name>.so); default: glyphary
#   // args: --withhold "AEGP Command Suite"   extra hostsim arguments;
#                                    $SCENARIO_DIR is the scenario's folder
#   // then: NAME.then.js            a follow-up scenario (same folder), run in
#                                    a second hostsim after this one has ended,
#                                    with the same HOME: what the first run
#                                    left in the user's files is still there
#   // preferences: FILE...          the scenario runs once per file, each in a
#                                    new hostsim with the same HOME, started with
#                                    that file (relative to the scenario's folder)
#                                    as the plug-in's preferences file; the run
#                                    sees it in $SCENARIO_PREFERENCES and its
#                                    number (from 1) in $SCENARIO_RUN
#   // fonts: FILE...                font files (relative to the scenario's
#                                    folder) copied into $HOME/fonts before
#                                    the host starts: installed fonts that the
#                                    plug-in's first font scan meets
#   // time limit: SECONDS           how long one hostsim run may take
#                                    (default 100; 400 under HOSTSIM_WRAPPER)
#
# SCENARIO_TIME_FACTOR (a whole number, default 1) multiplies the limits, for
# slower builds (the sanitizer build sets 3).
# Fails when hostsim exits non-zero (failed checks, crash, hang), when JUCE
# reports leaked objects or when a suite is still acquired at unload, in any
# of the runs. Uses $DISPLAY, or starts its own Xvfb without one.
set -u

if [ $# -ne 3 ]; then
    echo "usage: $0 HOSTSIM MODULE FILE.js" >&2
    exit 2
fi
hostsim=$1
module=$2
scenario=$3
fixtures=${HOSTSIM_FIXTURE_MODULES:-$(dirname "$hostsim")/../tests/fixtures/modules}

# Without a display, the whole run goes under an Xvfb of its own.
if [ -z "${DISPLAY:-}" ]; then
    exec bash "$(dirname "$0")/../../tools/with-display.sh" --private bash "$0" "$@"
fi

workdir=$(mktemp -d)
trap 'rm -rf "$workdir"' EXIT

# The plug-in keeps its preferences under the user's documents folder: each
# scenario gets a home of its own, so none reads or leaves the user's files.
export HOME="$workdir/home"
mkdir -p "$HOME"

# A font folder of the scenario's own, scanned after the fixture fonts, where a
# scenario can install a font while the host runs.
mkdir -p "$HOME/fonts"
export JUCE_FONT_PATH="${JUCE_FONT_PATH:+$JUCE_FONT_PATH;}$HOME/fonts"

header() {   # header FILE NAME
    grep -m1 "^// $2:" "$1" | sed "s|^// $2:||"
}

for font in $(header "$scenario" fonts); do
    cp "$(dirname "$scenario")/$font" "$HOME/fonts/" || { echo "run-scenario: no font file $font" >&2; exit 1; }
done

# Runs one scenario file in its own hostsim; returns 0 when it passed.
run_one() {
    local file=$1
    local scenario_dir
    scenario_dir=$(cd "$(dirname "$file")" && pwd)

    local extra=()
    local args_line
    args_line=$(header "$file" args)
    args_line=${args_line//'$SCENARIO_DIR'/$scenario_dir}
    if [ -n "$args_line" ]; then
        mapfile -t extra < <(xargs -n1 printf '%s\n' <<<"$args_line")
    fi

    local modules=()
    local modules_line name path
    modules_line=$(header "$file" modules)
    [ -n "$modules_line" ] || modules_line=glyphary
    for name in $modules_line; do
        if [ "$name" = glyphary ]; then
            path=$module
        else
            path=$fixtures/fixture_$name.so
        fi
        if [ ! -e "$path" ]; then
            echo "run-scenario: module \"$name\" not found at $path (build it first)" >&2
            return 1
        fi
        modules+=("$path")
    done

    echo "run-scenario: hostsim --scenario $file ${extra[*]} ${modules[*]}"
    # HOSTSIM_WRAPPER runs hostsim under another program, e.g.
    # "valgrind -q --error-exitcode=99 --leak-check=no" (which needs more time).
    local wrapper=()
    local limit
    limit=$(header "$file" "time limit" | tr -dc 0-9)
    [ -n "$limit" ] || limit=100
    if [ -n "${HOSTSIM_WRAPPER:-}" ]; then
        read -r -a wrapper <<<"$HOSTSIM_WRAPPER"
        [ "$limit" -ge 400 ] || limit=400
    fi
    limit=$((limit * ${SCENARIO_TIME_FACTOR:-1}))
    timeout -k 5 "$limit" "${wrapper[@]}" "$hostsim" --scenario "$file" "${extra[@]}" "${modules[@]}" >"$workdir/output" 2>&1
    local status=$?
    cat "$workdir/output"

    local failed=0
    if [ $status -eq 124 ] || [ $status -eq 137 ]; then
        echo "run-scenario: hostsim did not finish within $limit s"
        failed=1
    elif [ $status -gt 128 ]; then
        echo "run-scenario: hostsim died from signal $((status - 128))"
        failed=1
    elif [ $status -ne 0 ]; then
        echo "run-scenario: hostsim exited with $status"
        failed=1
    fi
    if grep -qE "ERROR: (Address|Leak)Sanitizer|runtime error:" "$workdir/output"; then
        echo "run-scenario: a sanitizer reported an error"
        failed=1
    fi
    if grep -q "Leaked objects detected" "$workdir/output"; then
        echo "run-scenario: JUCE reported leaked objects"
        failed=1
    fi
    if grep -q "^hostsim: at unload .* is still acquired" "$workdir/output"; then
        echo "run-scenario: a suite was still acquired when the host unloaded the plug-ins"
        failed=1
    fi
    if [ $failed -eq 0 ] && ! grep -Eq "^[0-9]+ passed, 0 failed$" "$workdir/output"; then
        echo "run-scenario: no summary line from the scenario"
        failed=1
    fi
    return $failed
}

preferences_line=$(header "$scenario" preferences)
if [ -n "$preferences_line" ]; then
    run=0
    for seed in $preferences_line; do
        run=$((run + 1))
        seed_path=$(cd "$(dirname "$scenario")" && pwd)/$seed
        [ -f "$seed_path" ] || { echo "run-scenario: no preferences file $seed_path" >&2; exit 1; }
        mkdir -p "$HOME/Documents/Glyphary"
        cp "$seed_path" "$HOME/Documents/Glyphary/glyphary.dat"
        echo "run-scenario: run $run with the preferences file $seed"
        SCENARIO_PREFERENCES=$seed_path SCENARIO_RUN=$run run_one "$scenario" || exit 1
    done
else
    run_one "$scenario" || exit 1
fi

then_line=$(header "$scenario" then | xargs)
if [ -n "$then_line" ]; then
    follow_up=$(dirname "$scenario")/$then_line
    if [ ! -f "$follow_up" ]; then
        echo "run-scenario: no follow-up scenario $follow_up" >&2
        exit 1
    fi
    run_one "$follow_up" || exit 1
fi
exit 0
