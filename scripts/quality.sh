#!/usr/bin/env bash
# The quality gate: our C++ files are formatted as .clang-format says and
# clang-tidy finds nothing in them. Needs a built build folder (its compile
# database and generated sources).
#
# A source that passed before is checked again only when something it reads
# changed: the source, a header of ours it includes, its compile command,
# .clang-tidy or clang-tidy itself (the record is kept in <build>/tidy/passed,
# so a fresh build folder checks every source). QUORVEL_TIDY_ALL=1 checks all.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
root=$PWD

# clang-tidy 22 (Debian 12's security archive) skips the system's headers,
# Qt's among them: it checks a source in a third of clang-tidy 14's time.
clang_tidy=clang-tidy-22

mapfile -t files < <(git ls-files '*.cpp' '*.h')
clang-format --dry-run --Werror "${files[@]}"

# clang-tidy's own compile database: no precompiled headers, unity sources' files one by one.
tidy="$build/tidy"
cmake -DBUILD="$build" -DOUT="$tidy" -P scripts/tidy-database.cmake
passed="$tidy/passed"
[ "${QUORVEL_TIDY_ALL:-0}" = 1 ] && rm -rf "$passed"
mkdir -p "$passed"

# Every source the build compiles: the program, the tests and the benchmarks.
mapfile -t sources < <(git ls-files 'platform/*.cpp' 'figure/*.cpp' 'worksheet/*.cpp' 'window/*.cpp' \
    'app/*.cpp' 'tests/*.cpp' 'bench/*.cpp')

# What a source's check depends on, as one hash; empty when the build has not
# said what the source reads (then it is checked).
tool=$( ("$clang_tidy" --version; cat .clang-tidy) | sha256sum)
key() {
    local line depfile command folder contents
    line=$(grep -F -m1 "$root/$1|" "$tidy/depfiles.txt") || return 0
    IFS='|' read -r _ depfile command folder <<<"$line"
    [ -f "$depfile" ] || return 0
    # The depfile's names outside the system's folders, relative to the compiler's folder.
    contents=$(cd "$folder" && sed -e 's/\\$//' -e 's/^[^:]*: *//' "$depfile" | tr ' ' '\n' |
        grep -v -e '^$' -e '^/usr/' | sort -u | xargs -r cat | sha256sum) || return 0
    printf "%s\n" "$tool" "$command" "$contents" | sha256sum | cut -d' ' -f1
}
todo=()
for source in "${sources[@]}"; do
    k=$(key "$source")
    if [ -z "$k" ] || [ ! -f "$passed/$k" ]; then
        todo+=("$source ${k:-none}")
    fi
done
echo "clang-tidy: ${#todo[@]} of ${#sources[@]} sources to check (the others passed as they are)"

# One clang-tidy a source, as many at once as there are cores; the findings
# are printed in full, "N warnings generated" lines are not. A source that
# passes is recorded. Each one's CPU time goes to $tidy/times; the slowest
# are printed, to show where the time goes.
check() {
    local status=0
    /usr/bin/time -a -o "$tidy/times" -f "%U %S $1" "$clang_tidy" -p "$tidy" --quiet "$1" || status=$?
    if [ "$status" -eq 0 ] && [ "$2" != none ]; then
        : >"$passed/$2"
    fi
    return "$status"
}
export -f check
export tidy passed clang_tidy
: >"$tidy/times"
status=0
printf '%s\n' "${todo[@]}" | xargs -r -P "$(nproc)" -L 1 bash -c 'check "$@"' _ \
    2> >(grep -v -E '^[0-9]+ warnings? (and [0-9]+ errors? )?generated\.$|^Suppressed|^Use -header-filter|^Error while processing|^Command exited with' >&2) ||
    status=$?
if [ -s "$tidy/times" ]; then
    grep -v '^Command' "$tidy/times" | awk '{ total += $1 + $2 } END { printf "clang-tidy: %.0f CPU seconds (user+sys); the slowest sources:\n", total }'
    grep -v '^Command' "$tidy/times" | awk '{ printf "%7.1f %s\n", $1 + $2, $3 }' | sort -rn | head -5
fi
if [ "$status" -ne 0 ]; then
    echo "quality gate: clang-tidy found the problems above"
    exit 1
fi
echo "quality gate: format and clang-tidy clean (${#sources[@]} sources, ${#todo[@]} checked now)"
