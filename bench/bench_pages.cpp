// SPDX-License-Identifier: MIT
// Drawing one page again, as a preview does at every repaint: the page's
// figures are worked out when the pages are made, so a repaint only draws.
#include "worksheet/Sheet.h"
#include "worksheet/SheetPage.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPicture>

#include <benchmark/benchmark.h>

namespace {

void BM_RepaintAnswerPage28(benchmark::State &state)
{
    const TSheet sheet = SheetOf({1, 14, 42}, true);
    const TPages pages = sheetpage::Pages({sheet}, true);
    for (auto _ : state) {
        QPicture picture;
        QPainter painter(&picture);
        pages.Draw(painter, 1);
        painter.end();
        benchmark::DoNotOptimize(picture.size());
    }
}
BENCHMARK(BM_RepaintAnswerPage28)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
