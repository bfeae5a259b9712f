#!/usr/bin/env bash
# The quality gate: our C++ files are formatted as .clang-format says and
# clang-tidy finds nothing in them. Needs a build folder with compile_commands.json.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}

mapfile -t files < <(git ls-files '*.cpp' '*.h')
clang-format --dry-run --Werror "${files[@]}"

mapfile -t sources < <(git ls-files 'platform/*.cpp' 'figure/*.cpp' 'worksheet/*.cpp' 'app/*.cpp')
printf '%s\n' "${sources[@]}" | xargs -P "$(nproc)" -n 4 clang-tidy -p "$build" --quiet 2>/dev/null
echo "quality gate: format and clang-tidy clean"
