#!/usr/bin/env bash
# Runs every benchmark of the build folder it is started in, printing medians,
# then the whole processes against their floors (bench/start-up.sh).
set -euo pipefail
for bench in bench/bench_*; do
    [ -f "$bench" ] && [ -x "$bench" ] || continue
    echo "== $bench"
    "$bench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true "$@"
done
echo "== bench/start-up.sh"
"$(dirname "${BASH_SOURCE[0]}")/../bench/start-up.sh" .
