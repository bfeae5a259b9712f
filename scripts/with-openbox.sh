#!/usr/bin/env bash
# Runs a command on the current X display with the openbox window manager in
# charge, and stops openbox afterwards whatever happens.
set -uo pipefail

ready=$(mktemp -u)
openbox --sm-disable --startup "touch $ready" >/dev/null 2>&1 &
wm=$!
trap 'kill $wm 2>/dev/null; wait $wm 2>/dev/null; rm -f "$ready"' EXIT
for _ in $(seq 100); do
    [ -e "$ready" ] && break
    sleep 0.1
done
if [ ! -e "$ready" ]; then
    echo "openbox did not start" >&2
    exit 1
fi
"$@"
