#!/usr/bin/env bash
# A class set of 40 sheets with their keys written to a PDF from the command
# line, at each print size: 80 pages at 標準, 240 at 大, 320 at 特大. Each size
# is run in interleaved rounds so that the machine's load falls on all alike;
# prints each one's median wall time and peak memory (maximum resident set,
# from /usr/bin/time -v) and the pages of the file.
#
#   bench/large-print.sh [QUORVEL]    (default: build/app/quorvel)
#
# ROUNDS=N sets the number of timed rounds (default 5), after one warm-up.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
quorvel=$(realpath "${1:-$(dirname "$here")/build/app/quorvel}")
rounds=${ROUNDS:-5}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
export QT_QPA_PLATFORM=offscreen

sizes=(normal large larger)
declare -A times=() memory=()
for round in $(seq 0 "$rounds"); do
    for size in "${sizes[@]}"; do
        /usr/bin/time -v -o "$out/$size.time" \
            "$quorvel" --pdf "$out/$size.pdf" --sheets 40 --size "$size" >/dev/null
        [ "$round" -eq 0 ] && continue
        times[$size]+="$(awk -F': ' '/Elapsed \(wall clock\)/ {n = split($2, t, ":"); s = 0; for (i = 1; i <= n; i++) s = s * 60 + t[i]; printf "%d", s * 1000}' "$out/$size.time") "
        memory[$size]+="$(awk -F': ' '/Maximum resident set size/ {print $2}' "$out/$size.time") "
    done
done
median() { printf '%s\n' "$@" | sort -n | awk '{a[NR] = $1} END {print a[int((NR + 1) / 2)]}'; }
for size in "${sizes[@]}"; do
    pages=$(pdfinfo "$out/$size.pdf" | awk '/^Pages:/ {print $2}')
    # shellcheck disable=SC2086
    printf '%-7s %3d pages  median %6d ms  peak memory %6d KB  over %d runs\n' "$size" "$pages" \
        "$(median ${times[$size]})" "$(median ${memory[$size]})" "$rounds"
done
