#!/usr/bin/env bash
# The quality gate: our C++ files are formatted as .clang-format says and
# clang-tidy finds nothing in them. Needs a build folder with compile_commands.json.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}

mapfile -t files < <(git ls-files '*.cpp' '*.h')
clang-format --dry-run --Werror "${files[@]}"

# Every source the build compiles: the program, the tests and the benchmarks.
# The findings are printed in full; "N warnings generated" lines are not.
mapfile -t sources < <(git ls-files 'platform/*.cpp' 'figure/*.cpp' 'worksheet/*.cpp' 'window/*.cpp' \
    'app/*.cpp' 'tests/*.cpp' 'bench/*.cpp')
status=0
printf '%s\n' "${sources[@]}" | xargs -P "$(nproc)" -n 4 clang-tidy -p "$build" --quiet 2> >(grep -v -E '^[0-9]+ warnings? (and [0-9]+ errors? )?generated\.$|^Suppressed|^Use -header-filter|^Error while processing' >&2) || status=$?
if [ "$status" -ne 0 ]; then
    echo "quality gate: clang-tidy found the problems above"
    exit 1
fi
echo "quality gate: format and clang-tidy clean (${#sources[@]} sources)"
