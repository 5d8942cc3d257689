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

# Single features, through a picture script in the stand-in host, in a
# scratch home (no preferences of the user's).
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
HOME=$scratch PICTURES=$PWD/docs bash tools/with-display.sh build/hostsim/hostsim \
  --prelude tests/scenarios/prelude.js --project tests/scenarios/projects/quarterly_report.json \
  --scenario tools/pictures/features.js
