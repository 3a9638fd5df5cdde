#!/usr/bin/env bash
# Runs a test program on a private X server with Qt's X11 platform, so that what it checks is
# what a screen shows. The server picks a free display itself; it ends with the program.
set -euo pipefail
work=$(mktemp -d -t morvane-onscreen-XXXXXX)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb_pid=$!
trap 'kill "$xvfb_pid" 2>/dev/null || true; wait "$xvfb_pid" 2>/dev/null || true; rm -rf "$work"' EXIT
for _ in $(seq 1 100); do
    [ -s "$work/display" ] && break
    kill -0 "$xvfb_pid" 2>/dev/null || { echo "the X server did not start" >&2; exit 1; }
    sleep 0.1
done
[ -s "$work/display" ] || { echo "the X server gave no display" >&2; exit 1; }
mkdir -m 700 "$work/runtime"
DISPLAY=:$(head -n 1 "$work/display") QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$work/runtime "$@"
