#!/usr/bin/env bash
# The Windows deliverable's tests: builds it (tools/windows/build.sh), then
# runs the Windows scenarios in the Windows stand-in host under Wine, on a
# private Xvfb display: the shared scenarios listed below and every
# tests/windows/*.js. Wine gets a prefix and a home of its own under
# build-win/wine; each scenario starts without preferences. Ends with the
# line "N passed, N failed" (tests of all scenarios); exits non-zero when a
# test failed or a run crashed or hung. With scenario files as arguments, runs
# only those.
set -uo pipefail
cd "$(dirname "$0")/../.."
root=$PWD

# The whole run goes under a private Xvfb, which Wine's windows never share
# with another test.
if [ -z "${GLYPHARY_WINDOWS_DISPLAY:-}" ]; then
  GLYPHARY_WINDOWS_DISPLAY=1 exec bash tools/with-display.sh --private bash tools/windows/test.sh "$@"
fi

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
mkdir -p "$work/home" "$logs"

shared_scenarios=(tests/scenarios/glyphary_panel.js)
scenarios=("${shared_scenarios[@]}" tests/windows/*.js)
# Scenario files given as arguments run instead of the whole list.
[ $# -gt 0 ] && scenarios=("$@")

export WINEPREFIX=$work/prefix WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" HOME=$work/home
unset WINELOADERNOEXEC

# A Unix path as Wine's Z: drive sees it.
winpath() { printf 'Z:%s' "$(realpath "$1" | tr / '\\')"; }

cleanup() {
  timeout 20 wineserver -k >/dev/null 2>&1
  wait 2>/dev/null
}
trap cleanup EXIT

timeout 20 wineserver -k >/dev/null 2>&1
if [ ! -f "$WINEPREFIX/.glyphary-ready" ]; then
  rm -rf "$WINEPREFIX"
  # Without a window manager, managed windows take seconds to go away.
  if ! timeout 300 wineboot -i >"$logs/wineboot.log" 2>&1 \
     || ! timeout 60 wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >"$logs/reg.log" 2>&1 \
     || ! timeout 60 wineserver -w; then
    echo "windows: could not set up the Wine prefix (see $logs)"
    echo "0 passed, 1 failed"
    exit 1
  fi
  touch "$WINEPREFIX/.glyphary-ready"
fi

passed=0
failed=0
for js in "${scenarios[@]}"; do
  name=$(basename "$js" .js)
  log=$logs/$name.log
  # Wine's documents folder is the home itself when it has no Documents folder.
  rm -rf "$HOME/Documents/Glyphary" "$HOME/Glyphary"
  echo "windows: hostsim.exe --scenario $js"
  timeout -k 5 120 wine "$hostsim" --prelude "$(winpath tests/scenarios/prelude.js)" --scenario "$(winpath "$js")" "$(winpath "$module")" >"$log" 2>&1
  status=$?
  sed -i 's/\r$//' "$log"   # Windows line ends
  grep -E '^(ok|FAIL) - ' "$log" | sed 's/^/  /'
  summary=$(grep -E '^[0-9]+ passed, [0-9]+ failed$' "$log" | tail -n1)
  if [ -n "$summary" ]; then
    passed=$((passed + ${summary%% passed*}))
    n=${summary#*, }
    failed=$((failed + ${n%% failed*}))
  fi
  if [ $status -ne 0 ] && { [ -z "$summary" ] || [ "${summary#*, }" = "0 failed" ]; }; then
    # A crash, a hang or an exception outside the tests: one more failure.
    echo "  FAIL - $name: hostsim exited with $status without a failed test (see $log)"
    tail -n 20 "$log" | sed 's/^/    /'
    failed=$((failed + 1))
  fi
done

echo "$passed passed, $failed failed"
[ $failed -eq 0 ] && [ $passed -gt 0 ]
