#!/usr/bin/env bash
# A syntax-only check of the macOS Objective-C++ files (every *_mac.mm of the
# plug-in), which cannot be built here: clang against GNUstep's AppKit and
# Foundation headers and JUCE's headers (in their Linux configuration), with
# calls of unknown methods as errors; tests/macos/include declares the few
# Core Text functions GNUstep lacks. Usage: check-syntax.sh SOURCE_DIR JUCE_MODULES_DIR
set -uo pipefail
src=$1
juce=$2

objc_dir=$(find /usr/lib/gcc -path '*/include/objc/objc.h' -printf '%h\n' 2>/dev/null | sort -V | tail -n1)
if [ ! -d /usr/include/GNUstep/AppKit ] || [ -z "$objc_dir" ] || ! command -v clang++ >/dev/null; then
  echo "check-syntax: clang++, GNUstep's AppKit headers or the Objective-C runtime headers are missing"
  exit 1
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/include"
ln -s "$objc_dir" "$work/include/objc"

flags=(-x objective-c++ -std=gnu++17 -fsyntax-only -fobjc-runtime=gcc -fconstant-string-class=NSConstantString
       -fobjc-exceptions -DGNUSTEP -DGNUSTEP_BASE_LIBRARY=1 -DGNU_GUI_LIBRARY=1 -DGNU_RUNTIME=1
       -I/usr/include/GNUstep -isystem "$work/include" -isystem "$src/tests/macos/include" -isystem /usr/include/freetype2
       -include "$src/tests/macos/AppKitAdditions.h"
       -DJUCE_GLOBAL_MODULE_SETTINGS_INCLUDED=1 -DJUCE_MODAL_LOOPS_PERMITTED=1 -DJUCE_DISPLAY_SPLASH_SCREEN=0
       -DJUCE_REPORT_APP_USAGE=0 -DJUCE_STANDALONE_APPLICATION=0
       -DJUCE_MODULE_AVAILABLE_juce_core=1 -DJUCE_MODULE_AVAILABLE_juce_events=1
       -DJUCE_MODULE_AVAILABLE_juce_data_structures=1 -DJUCE_MODULE_AVAILABLE_juce_graphics=1
       -DJUCE_MODULE_AVAILABLE_juce_gui_basics=1 -DJUCE_MODULE_AVAILABLE_juce_gui_extra=1
       -I"$src" -I"$juce"
       -Wall -Wno-unused-parameter -Werror=objc-method-access
       -Werror=incompatible-pointer-types -Werror=objc-multiple-method-names)

checked=0
failed=0
while IFS= read -r file; do
  if clang++ "${flags[@]}" "$src/$file" >"$work/out" 2>&1; then
    echo "ok - $file"
  else
    echo "FAIL - $file"
    sed 's/^/    /' "$work/out"
    failed=$((failed + 1))
  fi
  checked=$((checked + 1))
done < <(cd "$src" && find host mainform fontlist favourites detail ui -name '*_mac.mm' | sort)

echo "$((checked - failed)) passed, $failed failed"
[ $checked -gt 0 ] && [ $failed -eq 0 ]
