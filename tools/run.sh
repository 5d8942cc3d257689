#!/usr/bin/env bash
# The main job: the stand-in host with the Glyphary panel open. With a display
# it opens the host window; without one it runs under Xvfb and writes a
# screenshot to out/glyphary.png.
#   bash tools/run.sh [--theme dark|default|light|automatic] [--out FILE.png] [hostsim options]
# --theme starts the panel with that colour theme, in a scratch home (the
# user's own preferences stay as they are); --out names the screenshot; any
# other option goes to hostsim (e.g. --grey 200 for a light host).
set -euo pipefail
cd "$(dirname "$0")/.."

out=out/glyphary.png
theme=""
args=()
while [ $# -gt 0 ]; do
  case "$1" in
    --theme) theme=$2; shift 2 ;;
    --out) out=$2; shift 2 ;;
    *) args+=("$1"); shift ;;
  esac
done

bash tools/build.sh --target hostsim Glyphary

if [ -n "$theme" ]; then
  case "$theme" in
    dark) number=0 ;; default) number=1 ;; light) number=2 ;; automatic) number=3 ;;
    *) echo "run.sh: --theme takes dark, default, light or automatic" >&2; exit 2 ;;
  esac
  HOME=$(mktemp -d)
  export HOME
  trap 'rm -rf "$HOME"' EXIT
  mkdir -p "$HOME/Documents/Glyphary"
  printf '<?xml version="1.0" encoding="UTF-8"?>\n<Glyphary colortheme="%s"/>\n' "$number" \
    >"$HOME/Documents/Glyphary/glyphary.dat"
fi

if [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then
  exec build/hostsim/hostsim --open ${args[@]+"${args[@]}"}
fi

mkdir -p "$(dirname "$out")"
bash tools/with-display.sh build/hostsim/hostsim --screenshot "$out" ${args[@]+"${args[@]}"}
echo "screenshot written to $out"
