#!/usr/bin/env bash
# Whole processes side by side, in interleaved rounds so that the machine's
# load falls on both alike; prints each one's median on the clock and in CPU
# time (user and system; it holds on a loaded machine), their ratios, and
# under them the middle half of each one's runs:
#  - the window: from the process's start to its window's first pixels on the
#    screen, Quorvel against bench/minimal_window (first_paint);
#  - a 2-page PDF (one sheet and its key): `quorvel --pdf` against
#    bench/pdf_floor, a QGuiApplication that writes two such pages.
# Run it under scripts/with-cups.sh, as on a desktop with a print service.
#
#   bench/start-up.sh [BUILD]    (default: build)
#
# ROUNDS=N sets the number of timed rounds (default 21), after one warm-up.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
build=$(realpath "${1:-$(dirname "$here")/build}")
rounds=${ROUNDS:-21}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
QT_QPA_PLATFORM="offscreen:configfile=$(dirname "$here")/tests/support/screens/desktop.json"
export QT_QPA_PLATFORM
# A first start, as designed, whatever this machine remembers.
export XDG_CONFIG_HOME="$out/config"
export XDG_RUNTIME_DIR="$out/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

timer="$build/bench/first_paint"
# Every run on one CPU, the same for all: a virtual machine's CPUs do not
# always run at one speed, and runs that fell on either made two heaps, a
# third apart, with the medians between them.
pin=(taskset --cpu-list "$(($(nproc) - 1))")
shim="$build/bench/libfirst_paint_shim.so"
declare -A runs=(
    [window_minimal]="$shim $build/bench/minimal_window"
    [window_quorvel]="$shim $build/app/quorvel"
    [pdf_floor]="- $build/bench/pdf_floor $out/floor.pdf"
    [pdf_quorvel]="- $build/app/quorvel --pdf $out/quorvel.pdf"
)
declare -A clock=() cpu=()
for round in $(seq 0 "$rounds"); do
    for name in window_minimal window_quorvel pdf_floor pdf_quorvel; do
        # shellcheck disable=SC2086
        read -r wall used < <("${pin[@]}" "$timer" ${runs[$name]})
        [ "$round" -eq 0 ] || { clock[$name]+="$wall "; cpu[$name]+="$used "; }
    done
done
median() {
    # shellcheck disable=SC2086
    printf '%s\n' $1 | sort -g | awk '{a[NR] = $1} END {printf "%.1f", a[int((NR + 1) / 2)]}'
}
# The middle half of the runs, "first quartile-third quartile": one run in
# four is slower than its top, however the machine's load fell.
quartiles() {
    # shellcheck disable=SC2086
    printf '%s\n' $1 | sort -g | awk '{a[NR] = $1} END {printf "%.1f-%.1f", a[int((NR + 3) / 4)], a[int((3 * NR + 3) / 4)]}'
}
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.2f", a / b}'; }
pair() {
    local floorClock quorvelClock floorCpu quorvelCpu
    floorClock=$(median "${clock[$2]}")
    quorvelClock=$(median "${clock[$3]}")
    floorCpu=$(median "${cpu[$2]}")
    quorvelCpu=$(median "${cpu[$3]}")
    printf '%-36s %6s ms, Quorvel %6s ms, ratio %s; CPU %6s ms against %6s ms, ratio %s (median of %d)\n' \
        "$1" "$floorClock" "$quorvelClock" "$(ratio "$quorvelClock" "$floorClock")" \
        "$quorvelCpu" "$floorCpu" "$(ratio "$quorvelCpu" "$floorCpu")" "$rounds"
    printf '%-36s %s ms, Quorvel %s ms; CPU %s ms against %s ms (the middle half)\n' "" \
        "$(quartiles "${clock[$2]}")" "$(quartiles "${clock[$3]}")" "$(quartiles "${cpu[$3]}")" "$(quartiles "${cpu[$2]}")"
}
pair "Start to first paint: minimal_window" window_minimal window_quorvel
pair "2-page PDF: pdf_floor" pdf_floor pdf_quorvel
