#!/usr/bin/env bash
# The main job: the stand-in host with the Glyphary panel open. With a display
# it opens the host window; without one it runs under Xvfb and writes a
# screenshot to out/glyphary.png.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/build.sh --target hostsim Glyphary

if [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then
  exec build/hostsim/hostsim --open "$@"
fi

mkdir -p out
bash tools/with-display.sh build/hostsim/hostsim --screenshot out/glyphary.png "$@"
echo "screenshot written to out/glyphary.png"
