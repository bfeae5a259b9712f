#!/usr/bin/env bash
# Builds the libFuzzer targets of the sanitizer build (clang,
# AddressSanitizer and UndefinedBehaviorSanitizer; configured by
# `make sanitize-configure`) and runs each for FUZZ_SECONDS (default 60) from
# its seed corpus in fuzz/corpus/, as many at once as there are cores. New
# inputs go to a temporary folder; the seed corpus is only read. A crash
# leaves its input in the build folder and fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-sanitize}
seconds=${FUZZ_SECONDS:-60}

cmake --build "$build" -j"$(nproc)" --target fuzz_sheetcode fuzz_settings fuzz_request

export QT_QPA_PLATFORM=offscreen
# Leaks at exit inside Qt's and fontconfig's caches are not the inputs' fault.
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
# One target a core at once, each for its seconds; the summaries are printed
# in order when all are done.
fuzz_one() {
    local target=$1 work status=0
    work=$(mktemp -d)
    "$build/fuzz/fuzz_$target" -max_total_time="$seconds" -print_final_stats=1 \
        -artifact_prefix="$build/fuzz/crash-$target-" "$work" "fuzz/corpus/$target" \
        >"$build/fuzz/fuzz_$target.log" 2>&1 || status=$?
    rm -rf "$work"
    echo "$status" >"$build/fuzz/fuzz_$target.status"
}
export -f fuzz_one
export build seconds
targets=(sheetcode settings request)
printf '%s\n' "${targets[@]}" | xargs -P "$(nproc)" -I{} bash -c 'fuzz_one {}'
failed=0
for target in "${targets[@]}"; do
    log="$build/fuzz/fuzz_$target.log"
    echo "fuzz_$target: $seconds s"
    grep -E '^(Done [0-9]+ runs|stat::number_executed_units|stat::peak_rss_mb|SUMMARY|==[0-9]+==ERROR)' "$log" || true
    if [ "$(cat "$build/fuzz/fuzz_$target.status")" != 0 ]; then
        tail -40 "$log"
        echo "fuzz_$target failed: its input is in $build/fuzz/crash-$target-*"
        failed=1
    fi
done
exit "$failed"
