#!/usr/bin/env bash
# Pictures the installed desktop entry as an application menu shows it, with
# the icon the hicolor theme resolves for it, to prove that the entry and the
# icon installed by the package are found. Fails when either is missing.
# Builds the small Qt program menu-entry.cpp beside this script into a
# temporary folder; needs the package installed (make package-check does it).
#
#   scripts/menu-screenshot.sh [OUTPUT]      default: docs/menu-entry.png
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
out=$(realpath -m "${1:-$root/docs/menu-entry.png}")
entry=/usr/share/applications/io.github.quorvel.Quorvel.desktop

if [ ! -f "$entry" ]; then
    echo "menu-screenshot: $entry not found; install the package first" >&2
    exit 1
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
chmod 700 "$work"

# shellcheck disable=SC2046 # pkg-config prints several words on purpose
g++ -std=c++17 -fPIC -O1 -o "$work/menu-entry" "$root/scripts/menu-entry.cpp" \
    $(pkg-config --cflags --libs Qt6Widgets)
mkdir -p "$(dirname "$out")"
# On X11, as in a desktop session, Qt looks for icon themes in /usr/share/icons;
# its offscreen platform would look in none.
XDG_RUNTIME_DIR=$work QT_QPA_PLATFORM=xcb xvfb-run -a "$work/menu-entry" "$entry" "$out"
echo "wrote $out"
