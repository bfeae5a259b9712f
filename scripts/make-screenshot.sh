#!/usr/bin/env bash
# Takes a picture of the real window for the documentation: runs the built
# program on a virtual X server, grabs the window's area of the screen and
# writes it as a PNG. Builds nothing.
#
#   scripts/make-screenshot.sh [QUORVEL [GRABSCREEN [OUTPUT]]]
#
# Defaults: build/app/quorvel, the grabscreen beside it in build/tests, and
# docs/window.png.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
quorvel=$(realpath -m "${1:-$root/build/app/quorvel}")
grab=$(realpath -m "${2:-$(dirname "$quorvel")/../tests/grabscreen}")
out=$(realpath -m "${3:-$root/docs/window.png}")

for tool in "$quorvel" "$grab"; do
    if [ ! -x "$tool" ]; then
        echo "make-screenshot: $tool not found; build it first" >&2
        exit 1
    fi
done
mkdir -p "$(dirname "$out")"

runtime=$(mktemp -d)
chmod 700 "$runtime"
trap 'rm -rf "$runtime"' EXIT

# Without a window manager the window has no frame: its client area starts at
# (1, 1) and is 1036 x 766, as designed.
XDG_RUNTIME_DIR=$runtime QT_QPA_PLATFORM=xcb \
    xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
        "$1" &
        program=$!
        status=0
        "$2" "$3" 1 1 1036 766 || status=$?
        kill "$program"
        wait "$program" 2>/dev/null || true
        exit "$status"
    ' make-screenshot "$quorvel" "$grab" "$out"

echo "wrote $out"
