#!/usr/bin/env bash
# The stand-in host's command line as the README's main command runs it:
#   main_command.sh HOSTSIM MODULE
# "hostsim --screenshot FILE" writes a picture of the window with the demo
# composition in the band and the Glyphary panel below it, and --project
# refuses a missing or broken project file with a reason. Uses $DISPLAY, or
# starts its own Xvfb without one; needs python3-pil to read the picture.
set -u

if [ $# -ne 2 ]; then
    echo "usage: $0 HOSTSIM MODULE" >&2
    exit 2
fi
hostsim=$1
module=$2

# Without a display, the whole run goes under an Xvfb of its own.
if [ -z "${DISPLAY:-}" ]; then
    exec bash "$(dirname "$0")/../../tools/with-display.sh" --private bash "$0" "$@"
fi

workdir=$(mktemp -d)
trap 'rm -rf "$workdir"' EXIT
export HOME="$workdir/home"
mkdir -p "$HOME"

failed=0
fail() { echo "FAIL - $*"; failed=1; }

if timeout -k 5 60 "$hostsim" --screenshot "$workdir/window.png" "$module" >"$workdir/output" 2>&1; then
    echo "ok - hostsim --screenshot exits 0"
else
    cat "$workdir/output"
    fail "hostsim --screenshot exited with $?"
fi

# The band (the top of the window under the menu bar) shows the demo
# composition's background and its white title; below it the panel covers
# its container (no magenta) and draws its detail preview on the right,
# where the host's own panels draw nothing.
if /usr/bin/python3 - "$workdir/window.png" <<'PYTHON'
import sys
from PIL import Image

image = Image.open(sys.argv[1]).convert("RGB")
width, height = image.size
pixels = image.load()
band = [pixels[x, y] for y in range(48, 210) for x in range(0, min(width, 320))]
below = [pixels[x, y] for y in range(240, height) for x in range(0, width, 3)]
right = [pixels[x, y] for y in range(260, height - 60) for x in range(width // 2, width - 20, 2)]
checks = [
    ("the window is at least 1000 x 860: %dx%d" % (width, height), width >= 1000 and height >= 860),
    ("the band shows the composition's background", band.count((0x14, 0x20, 0x2e)) > 2000),
    ("the band shows the white title", sum(1 for p in band if min(p) > 230) > 50),
    ("the panel covers its container", (200, 0, 200) not in below),
    ("the panel draws its detail preview", len(set(right)) > 20),
]
for what, ok in checks:
    print(("ok - " if ok else "FAIL - ") + what)
sys.exit(0 if all(ok for _, ok in checks) else 1)
PYTHON
then :; else failed=1; fi

# A project that cannot be opened stops the host with the reason.
echo '{"items": [{"type": "folder"}]}' >"$workdir/broken.json"
for project in "$workdir/missing.json" "$workdir/broken.json"; do
    if timeout -k 5 60 "$hostsim" --project "$project" --screenshot "$workdir/never.png" "$module" >"$workdir/output" 2>&1; then
        fail "hostsim --project $(basename "$project") should fail"
    elif ! grep -q "cannot open the project" "$workdir/output"; then
        cat "$workdir/output"
        fail "no reason given for $(basename "$project")"
    else
        echo "ok - --project $(basename "$project") is refused: $(grep "cannot open the project" "$workdir/output")"
    fi
done
[ ! -e "$workdir/never.png" ] || fail "a refused project still took a screenshot"

exit $failed
