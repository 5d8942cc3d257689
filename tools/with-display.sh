#!/usr/bin/env bash
# Runs a command with an X display:  with-display.sh [--private] COMMAND [ARG...]
# Uses $DISPLAY when that display answers; otherwise, and always with
# --private, starts an Xvfb of its own for the command and stops it after
# it. Xvfb picks a free display number itself (-displayfd), so runs side by
# side never race for one. Exits with the command's status.
set -uo pipefail

private=0
if [ "${1:-}" = --private ]; then
  private=1
  shift
fi
if [ $# -eq 0 ]; then
  echo "usage: $0 [--private] COMMAND [ARG...]" >&2
  exit 2
fi

if [ $private -eq 0 ] && [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then
  exec "$@"
fi

number=$(mktemp)
# Xvfb writes the display's number to fd 5 once it accepts clients.
Xvfb -displayfd 5 -screen 0 1280x1024x24 -nolisten tcp 5>"$number" >/dev/null 2>&1 &
xvfb_pid=$!
trap 'kill $xvfb_pid 2>/dev/null; wait $xvfb_pid 2>/dev/null; rm -f "$number"' EXIT
for _ in $(seq 200); do
  [ -s "$number" ] && break
  kill -0 $xvfb_pid 2>/dev/null || break
  sleep 0.05
done
if [ ! -s "$number" ]; then
  echo "with-display: Xvfb did not start" >&2
  exit 1
fi
export DISPLAY=":$(head -n1 "$number")"
"$@"
exit $?
