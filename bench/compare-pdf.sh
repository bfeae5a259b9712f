#!/usr/bin/env bash
# Quorvel's PDF beside two other ways of making a sheet of long multiplication
# with worked answers: one pdflatex run of compare/worksheet.tex (xlop's
# \opmul) and reportlab drawing compare/worksheet.py. Each is timed as a whole
# process, launch to finished file, in interleaved rounds so that the
# machine's load falls on all of them alike; then 30 sheets with answer keys,
# time and peak memory.
#
#   bench/compare-pdf.sh [QUORVEL]    (default: build/app/quorvel)
#
# ROUNDS=N sets the number of timed rounds (default 7), after one warm-up.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(dirname "$here")
quorvel=${1:-$root/build/app/quorvel}
if [ ! -x "$quorvel" ]; then
    echo "compare-pdf: no program at $quorvel; build it first or name it" >&2
    exit 1
fi
quorvel=$(realpath "$quorvel")
rounds=${ROUNDS:-7}
# Debian's reportlab belongs to the system's Python, not to one on PATH.
python=/usr/bin/python3

packages=(texlive-latex-base texlive-plain-generic python3-reportlab poppler-utils time fonts-ipafont-gothic)
missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done
if [ ${#missing[@]} -gt 0 ]; then
    if [ "$(id -u)" -ne 0 ]; then
        echo "compare-pdf: missing packages, install them as root: ${missing[*]}" >&2
        exit 1
    fi
    echo "Installing: ${missing[*]}" >&2
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
# --pdf picks the offscreen platform itself unless told otherwise.
unset QT_QPA_PLATFORM

fail() {
    echo "compare-pdf: $*" >&2
    exit 1
}

# Runs one command as a whole process and sets ms, its wall time; its output
# goes to out, its errors to err. With PEAK set, runs it under /usr/bin/time
# instead and sets kb, its peak resident memory: that costs a process of its
# own, so those runs are not timed.
measure() {
    local t0 t1 status=0
    t0=${EPOCHREALTIME//[!0-9]/}
    if [ -n "${PEAK:-}" ]; then
        /usr/bin/time -f %M -o rss "$@" >out 2>err || status=$?
    else
        "$@" >out 2>err || status=$?
    fi
    t1=${EPOCHREALTIME//[!0-9]/}
    if [ "$status" -ne 0 ]; then
        echo "compare-pdf: exit status $status from: $*" >&2
        tail -n 20 err out >&2
        exit 1
    fi
    ms=$(((t1 - t0 + 500) / 1000))
    if [ -n "${PEAK:-}" ]; then kb=$(tail -n 1 rss); fi
}

# A PDF file that exists, with the given number of pages.
check_pdf() {
    local file=$1 pages=$2 who=$3 found
    [ -s "$file" ] || fail "$who wrote no PDF file"
    found=$(pdfinfo "$file" 2>/dev/null | awk '/^Pages:/ { print $2 }')
    [ "$found" = "$pages" ] || fail "$who: $file has ${found:-no readable} pages, not $pages"
}

declare -A times peak
run() {
    local name=$1
    case $name in
    quorvel1)
        rm -f q1.pdf
        measure "$quorvel" --pdf q1.pdf --pattern 1
        check_pdf q1.pdf 2 "quorvel --pdf"
        [ "$(wc -l <out)" -eq 1 ] || fail "quorvel --pdf printed $(wc -l <out) sheet codes, not 1"
        ;;
    pdflatex)
        # From nothing, as the first run on a fresh sheet would be.
        rm -f worksheet.pdf worksheet.aux worksheet.log
        measure pdflatex -interaction=nonstopmode -halt-on-error "$here/compare/worksheet.tex"
        check_pdf worksheet.pdf 2 pdflatex
        ;;
    reportlab)
        rm -f r.pdf
        measure "$python" "$here/compare/worksheet.py" r.pdf
        check_pdf r.pdf 2 reportlab
        ;;
    quorvel30)
        rm -f q30.pdf
        measure "$quorvel" --pdf q30.pdf --pattern 1 --sheets 30
        check_pdf q30.pdf 60 "quorvel --pdf --sheets 30"
        [ "$(wc -l <out)" -eq 30 ] || fail "quorvel --pdf --sheets 30 printed $(wc -l <out) sheet codes, not 30"
        ;;
    esac
    if [ -n "${PEAK:-}" ]; then
        peak[$name]=$kb
    else
        times[$name]+="$ms "
    fi
}

names=(quorvel1 pdflatex reportlab quorvel30)
# The warm-up fills the page cache and the font caches and measures the
# peak memory; its times are not counted.
for name in "${names[@]}"; do PEAK=1 run "$name"; done
for ((round = 0; round < rounds; round++)); do
    for name in "${names[@]}"; do run "$name"; done
done

median() {
    # shellcheck disable=SC2086
    printf '%s\n' ${times[$1]} | sort -n | sed -n "$(((rounds + 1) / 2))p"
}
mb() {
    awk -v kb="${peak[$1]}" 'BEGIN { printf "%.1f MB", kb / 1024 }'
}

q1=$(median quorvel1)
tex=$(median pdflatex)
rl=$(median reportlab)
q30=$(median quorvel30)
printf '%-37s %s ms (median of %d), peak memory %s\n' 'quorvel --pdf, 1 sheet + answers:' "$q1" "$rounds" "$(mb quorvel1)"
printf '%-37s %s ms, peak memory %s\n' 'pdflatex (xlop \opmul, 28 problems):' "$tex" "$(mb pdflatex)"
printf '%-37s %s ms, peak memory %s\n' 'reportlab (28 problems):' "$rl" "$(mb reportlab)"
printf '%-37s %s  (goal <= 0.20)\n' 'ratio quorvel / pdflatex:' "$(awk -v a="$q1" -v b="$tex" 'BEGIN { printf "%.2f", a / b }')"
printf '%-37s %s ms, peak memory %s (goal < 1000 ms)\n' 'quorvel --pdf --sheets 30 (60 pages):' "$q30" "$(mb quorvel30)"
