#!/usr/bin/env bash
# A 2-page PDF (one sheet and its key) from the command line, with and without
# the lesson's choices and decimals, of multiplication and division, timed as whole processes in interleaved rounds so
# that the machine's load falls on both alike. Prints each one's median.
#
#   bench/cli-pdf.sh [QUORVEL]    (default: build/app/quorvel)
#
# ROUNDS=N sets the number of timed rounds (default 15), after one warm-up.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
quorvel=$(realpath "${1:-$(dirname "$here")/build/app/quorvel}")
rounds=${ROUNDS:-15}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
export QT_QPA_PLATFORM=offscreen

declare -A cases=(
    [plain]=""
    [carries_none]="--carries none"
    [carries_add_zero_tens]="--carries add --multiplicand-zero tens --carry-boxes --score"
    [decimals]="--decimals 2,2"
    [decimals_28]="--pattern 15 --decimals 1,1"
    [whole_28]="--pattern 15"
    [divide_3_1]="--divide 3/1"
    [divide_4_2]="--divide 4/2"
    [divide_4_2_two_corrections]="--divide 4/2 --corrections 2 --quotient-zero some"
    [divide_2_1_decimals_1_1]="--divide 2/1 --decimals 1,1 --quotient remainder:1"
    [divide_4_2_decimals_2_1_exact]="--divide 4/2 --decimals 2,1 --quotient exact"
)
declare -A times=()
for round in $(seq 0 "$rounds"); do
    for name in "${!cases[@]}"; do
        start=$(date +%s%N)
        # shellcheck disable=SC2086
        "$quorvel" --pdf "$out/$name.pdf" ${cases[$name]} >/dev/null
        end=$(date +%s%N)
        [ "$round" -eq 0 ] || times[$name]+="$(((end - start) / 1000)) "
    done
done
for name in plain decimals whole_28 decimals_28 carries_none carries_add_zero_tens divide_3_1 divide_4_2 \
    divide_4_2_two_corrections divide_2_1_decimals_1_1 divide_4_2_decimals_2_1_exact; do
    # shellcheck disable=SC2086
    median=$(printf '%s\n' ${times[$name]} | sort -n | awk '{a[NR] = $1} END {printf "%.1f", a[int((NR + 1) / 2)] / 1000}')
    printf '%-24s median %7s ms over %d runs\n' "$name" "$median" "$rounds"
done
