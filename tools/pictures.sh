#!/usr/bin/env bash
# The README's pictures, made by the main command: the panel in its themes
# and under a light host. Run it after a change that shows in the panel.
set -euo pipefail
cd "$(dirname "$0")/.."
unset DISPLAY   # always off screen, at the same size
bash tools/run.sh --out docs/glyphary.png
for theme in dark default light; do
  bash tools/run.sh --theme "$theme" --out "docs/glyphary-$theme.png"
done
bash tools/run.sh --theme default --grey 200 --out docs/glyphary-default-grey200.png
bash tools/run.sh --theme automatic --grey 200 --out docs/glyphary-automatic-grey200.png
