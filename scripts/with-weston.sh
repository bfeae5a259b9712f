#!/usr/bin/env bash
# Runs a command as a client of a headless weston compositor of its own, with
# its own runtime folder and socket, and stops weston afterwards whatever
# happens. Qt is pointed at it through WAYLAND_DISPLAY and QT_QPA_PLATFORM.
set -uo pipefail

runtime=$(mktemp -d)
chmod 700 "$runtime"
socket=quorvel-$$
XDG_RUNTIME_DIR=$runtime weston --backend=headless-backend.so --socket="$socket" \
    --width=1280 --height=1024 --idle-time=0 >"$runtime/weston.log" 2>&1 &
compositor=$!
trap 'kill $compositor 2>/dev/null; wait $compositor 2>/dev/null; rm -rf "$runtime"' EXIT
for _ in $(seq 100); do
    [ -S "$runtime/$socket" ] && break
    sleep 0.1
done
if [ ! -S "$runtime/$socket" ]; then
    echo "weston did not start:" >&2
    cat "$runtime/weston.log" >&2
    exit 1
fi
XDG_RUNTIME_DIR=$runtime WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland "$@"
