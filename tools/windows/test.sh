#!/usr/bin/env bash
# The Windows deliverable's tests: builds it (tools/windows/build.sh), then
# runs the scenarios in the Windows stand-in host under Wine, on a private
# Xvfb display: every panel scenario of tests/scenarios/ (those that load the
# Glyphary module alone; a scenario with a "// not on windows: REASON" line
# is left out and named with its reason) and every tests/windows/*.js.
#
# The scenarios' headers mean what they mean to tests/scenarios/run-scenario.sh
# ("args", "then", "preferences", "fonts", "time limit"); a line
# "// windows fonts: FILE..." replaces the "fonts" line here. Wine sees no font
# of this machine (an empty fontconfig configuration): the fixture families
# of tests/fixtures/fonts are installed into the prefix's Windows fonts
# folder and registered, as a font installer does, before the scenarios and
# taken out after them, so the panel lists what it lists on Linux. A
# scenario's "fonts" files are installed the same way for its runs only.
# Each scenario starts with an empty home (Wine's documents folder), like
# run-scenario.sh's; its follow-up and its preference runs share it.
#
# Ends with the line "N passed, N failed" (tests of all scenarios); exits
# non-zero when a test failed or a run crashed or hung. With scenario files
# as arguments, runs only those; with --killed-writes, only the killed-writes
# run.
set -uo pipefail
cd "$(dirname "$0")/../.."
root=$PWD

# The whole run goes under a private Xvfb, which Wine's windows never share
# with another test.
if [ -z "${GLYPHARY_WINDOWS_DISPLAY:-}" ]; then
  GLYPHARY_WINDOWS_DISPLAY=1 exec bash tools/with-display.sh --private bash tools/windows/test.sh "$@"
fi
started=$SECONDS

out=$root/build-win
mkdir -p "$out"
echo "windows: building (log: build-win/build.log)"
if ! bash tools/windows/build.sh >"$out/build.log" 2>&1; then
  tail -n 40 "$out/build.log"
  echo "windows: the build failed"
  echo "0 passed, 1 failed"
  exit 1
fi

hostsim=$out/out/hostsim/hostsim.exe
module=$out/out/Glyphary.aex
work=$out/wine
logs=$work/logs
rm -rf "$logs"
mkdir -p "$work/home" "$logs"

header() {   # header FILE NAME
  grep -m1 "^// $2:" "$1" | sed "s|^// $2:||"
}

killed_writes=$(( $# == 0 ))
if [ "${1:-}" = --killed-writes ]; then
  killed_writes=1
  scenarios=()
elif [ $# -gt 0 ]; then
  scenarios=("$@")
else
  scenarios=()
  for js in tests/scenarios/*.js; do
    case $js in *.then.js | */prelude.js) continue ;; esac
    reason=$(header "$js" "not on windows")
    if [ -n "$reason" ]; then
      echo "windows: not run: $(basename "$js") -$reason"
      continue
    fi
    # The host's own scenarios load the fixture modules, Linux shared objects.
    modules=$(header "$js" modules | xargs)
    [ -z "$modules" ] || [ "$modules" = glyphary ] || continue
    scenarios+=("$js")
  done
  scenarios+=(tests/windows/*.js)
fi

export WINEPREFIX=$work/prefix WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" HOME=$work/home
unset WINELOADERNOEXEC
# No font folder of this machine: Wine's GDI lists the installed fixtures only.
mkdir -p "$work/fontconfig"
printf '<?xml version="1.0"?>\n<fontconfig><cachedir>%s</cachedir></fontconfig>\n' "$work/fontconfig" >"$work/fonts.conf"
export FONTCONFIG_FILE=$work/fonts.conf

# A Unix path as Wine's Z: drive sees it.
winpath() { printf 'Z:%s' "$(realpath "$1" | tr / '\\')"; }

# The scenarios find the fixture files where JUCE_FONT_PATH says, as on Linux
# (JUCE on Windows does not read it), with forward slashes as on Linux.
export JUCE_FONT_PATH="Z:$root/tests/fixtures/fonts"

fonts=$WINEPREFIX/drive_c/windows/Fonts
fontkey='HKEY_LOCAL_MACHINE\Software\Microsoft\Windows NT\CurrentVersion\Fonts'
installed=()   # files this run put into the fonts folder

# install_fonts FILE...: copies fonts into the prefix's fonts folder and
# registers them, one registry import for all.
install_fonts() {
  local reg=$work/fonts.reg file name
  printf 'Windows Registry Editor Version 5.00\r\n\r\n[%s]\r\n' "$fontkey" >"$reg"
  for file in "$@"; do
    name=$(basename "$file")
    cp "$file" "$fonts/$name" || return 1
    installed+=("$name")
    printf '"%s (TrueType)"="%s"\r\n' "${name%.*}" "$name" >>"$reg"
  done
  timeout 60 wine regedit /S "$(winpath "$reg")" >>"$logs/reg.log" 2>&1
}

# Takes out every font file the run installed, scenarios' own included.
remove_fonts() {
  local name reg=$work/fonts.reg
  printf 'Windows Registry Editor Version 5.00\r\n\r\n[%s]\r\n' "$fontkey" >"$reg"
  for name in $(ls "$fonts"); do
    printf '"%s (TrueType)"=-\r\n' "${name%.*}" >>"$reg"
    rm -f "$fonts/$name"
  done
  installed=()
  timeout 60 wine regedit /S "$(winpath "$reg")" >>"$logs/reg.log" 2>&1
}

cleanup() {
  [ -d "$fonts" ] && remove_fonts
  timeout 20 wineserver -k >/dev/null 2>&1
  wait 2>/dev/null
}
trap cleanup EXIT

timeout 20 wineserver -k >/dev/null 2>&1
if [ ! -f "$WINEPREFIX/.glyphary-prefix-2" ]; then
  rm -rf "$WINEPREFIX"
  # Without a window manager, managed windows take seconds to go away.
  if ! timeout 300 wineboot -i >"$logs/wineboot.log" 2>&1 \
     || ! timeout 60 wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >"$logs/reg.log" 2>&1 \
     || ! timeout 60 wineserver -w; then
    echo "windows: could not set up the Wine prefix (see $logs)"
    echo "0 passed, 1 failed"
    exit 1
  fi
  touch "$WINEPREFIX/.glyphary-prefix-2"
fi

# The fonts folder holds the fixture families only: whatever an earlier,
# interrupted run left goes first.
remove_fonts
mapfile -t fixture_fonts < <(find tests/fixtures/fonts -name '*.ttf' | sort)
if ! install_fonts "${fixture_fonts[@]}"; then
  echo "windows: could not install the fixture fonts (see $logs/reg.log)"
  echo "0 passed, 1 failed"
  exit 1
fi
fixture_count=$(ls "$fonts" | wc -l)

passed=0
failed=0

# run_one FILE.js LOG: one hostsim.exe run of a scenario; counts its tests.
run_one() {
  local js=$1 log=$2 dir extra=() args_line limit status summary n
  dir=$(cd "$(dirname "$js")" && pwd)
  args_line=$(header "$js" args)
  # Forward slashes: the line is split as shell words, backslashes and all.
  args_line=${args_line//'$SCENARIO_DIR'/Z:$dir}
  [ -n "$args_line" ] && mapfile -t extra < <(xargs -n1 printf '%s\n' <<<"$args_line")
  limit=$(header "$js" "time limit" | tr -dc 0-9)
  [ -n "$limit" ] || limit=120
  echo "windows: hostsim.exe --scenario $js ${extra[*]}"
  # The pointer parked in the screen's corner: a window that opens under it
  # would take it for a hover, and Wine sends no leave when a scenario's
  # input jumps to another window.
  xdotool mousemove 0 0 >/dev/null 2>&1
  timeout -k 5 "$limit" wine "$hostsim" --prelude "$(winpath tests/scenarios/prelude.js)" \
    --scenario "$(winpath "$js")" "${extra[@]}" "$(winpath "$module")" >"$log" 2>&1
  status=$?
  sed -i 's/\r$//' "$log"   # Windows line ends
  grep -E '^(ok|FAIL) - ' "$log" | sed 's/^/  /'
  summary=$(grep -E '^[0-9]+ passed, [0-9]+ failed$' "$log" | tail -n1)
  if [ -n "$summary" ]; then
    passed=$((passed + ${summary%% passed*}))
    n=${summary#*, }
    failed=$((failed + ${n%% failed*}))
  fi
  if grep -q "Leaked objects detected" "$log"; then
    echo "  FAIL - $(basename "$js"): JUCE reported leaked objects (see $log)"
    failed=$((failed + 1))
  elif [ $status -ne 0 ] && { [ -z "$summary" ] || [ "${summary#*, }" = "0 failed" ]; }; then
    # A crash, a hang or an exception outside the tests: one more failure.
    echo "  FAIL - $(basename "$js"): hostsim exited with $status without a failed test (see $log)"
    tail -n 20 "$log" | sed 's/^/    /'
    failed=$((failed + 1))
  fi
}

for js in "${scenarios[@]}"; do
  name=$(basename "$js" .js)
  # Wine's documents folder is the home itself: a clean one per scenario.
  find "$HOME" -mindepth 1 -delete
  own_fonts=()
  # "// windows fonts:" stands for "// fonts:" here when a file cannot be.
  font_line=$(header "$js" "windows fonts")
  [ -n "$font_line" ] || font_line=$(header "$js" fonts)
  for font in $font_line; do own_fonts+=("$(dirname "$js")/$font"); done
  if [ ${#own_fonts[@]} -gt 0 ] && ! install_fonts "${own_fonts[@]}"; then
    echo "  FAIL - $name: could not install its fonts"
    failed=$((failed + 1))
    continue
  fi

  seeds=$(header "$js" preferences)
  if [ -n "$seeds" ]; then
    run=0
    for seed in $seeds; do
      run=$((run + 1))
      mkdir -p "$HOME/Glyphary"
      cp "$(dirname "$js")/$seed" "$HOME/Glyphary/glyphary.dat"
      # With forward slashes, as the scenarios take paths apart on Linux.
      SCENARIO_PREFERENCES="Z:$(realpath "$(dirname "$js")/$seed")" SCENARIO_RUN=$run \
        run_one "$js" "$logs/$name.$run.log"
    done
  else
    run_one "$js" "$logs/$name.log"
  fi

  follow_up=$(header "$js" then | xargs)
  [ -n "$follow_up" ] && run_one "$(dirname "$js")/$follow_up" "$logs/${follow_up%.js}.log"

  # Fonts the scenario installed, by its header or while it ran, go again.
  if [ "$(ls "$fonts" | wc -l)" -ne "$fixture_count" ]; then
    remove_fonts
    install_fonts "${fixture_fonts[@]}"
  fi
done

# The host killed while the panel writes its preferences (whole runs only).
if [ $killed_writes -eq 1 ]; then
  find "$HOME" -mindepth 1 -delete
  echo "windows: killed writes (log: $logs/killed-writes)"
  results=$(bash tools/windows/killed-writes.sh "$hostsim" "$module" "$logs" "${GLYPHARY_WINDOWS_KILLS:-12}" 2>/dev/null)
  grep -E '^(ok|FAIL) - ' <<<"$results" | sed 's/^/  /'
  passed=$((passed + $(grep -c '^ok - ' <<<"$results")))
  failed=$((failed + $(grep -c '^FAIL - ' <<<"$results")))
  grep -q '^ok - ' <<<"$results" || grep -q '^FAIL - ' <<<"$results" || failed=$((failed + 1))
fi

echo "windows: $((SECONDS - started)) s"
echo "$passed passed, $failed failed"
[ $failed -eq 0 ] && [ $passed -gt 0 ]
