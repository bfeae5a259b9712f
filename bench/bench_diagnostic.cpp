// SPDX-License-Identifier: MIT
// Diagnostic sheets drawn one after another, and the first of each
// operation, which lists every class's problems before it draws.
#include "worksheet/Diagnostic.h"
#include "worksheet/DigitSource.h"

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>

namespace {

// The first sheet of each operation in this process, in milliseconds: the
// repetitions after the first find the lists kept.
double firstSheetMs(EOperation operation)
{
    static std::array<double, 2> kept {-1, -1};
    double &ms = kept[operation == EOperation::Multiply ? 0 : 1];
    if (ms < 0) {
        TSeededDigitSource source;
        source.UseSeed(1);
        source.Randomize();
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(DrawDiagnostic(operation, source));
        ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    return ms;
}

// A sheet from a new seed, the source started as a code's sheet starts it.
void BM_DiagnosticSheet(benchmark::State &state)
{
    const EOperation operation = state.range(0) == 0 ? EOperation::Multiply : EOperation::Divide;
    const double first = firstSheetMs(operation);
    TSeededDigitSource source;
    uint64_t seed = 0;
    for (auto _ : state) {
        source.UseSeed(seed++);
        source.Randomize();
        benchmark::DoNotOptimize(DrawDiagnostic(operation, source));
    }
    state.counters["first_sheet_ms"] = first;
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DiagnosticSheet)->ArgName("division")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
