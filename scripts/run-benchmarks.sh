#!/usr/bin/env bash
# Runs every benchmark of the build folder it is started in, printing medians.
set -euo pipefail
for bench in bench/bench_*; do
    [ -f "$bench" ] && [ -x "$bench" ] || continue
    echo "== $bench"
    "$bench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true "$@"
done
