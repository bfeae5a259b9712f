// SPDX-License-Identifier: MIT
// The window's costs as a user meets them: from nothing to the first fully
// painted sheet, and a new sheet of the largest pattern (28 figures). Each
// reports the process's peak resident memory so far as peak_MB.
#include "figure/HissanSeki.h"
#include "platform/RadioGroup.h"
#include "worksheet/UnitQuorvel.h"

#include <QApplication>
#include <QEvent>
#include <QPushButton>
#include <QRadioButton>

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <memory>

namespace {

double peakMegabytes()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0; // kilobytes on Linux
}

int totalPaints(const TFormQuorvel &form)
{
    int paints = 0;
    for (const THissanSeki *f : form.findChildren<THissanSeki *>(QString(), Qt::FindDirectChildrenOnly))
        paints += f->PaintCount();
    return paints;
}

// Every figure has painted, and stands at the size its last paint gave it.
bool allPaintedAtFinalSize(const TFormQuorvel &form)
{
    const auto figures = form.findChildren<THissanSeki *>(QString(), Qt::FindDirectChildrenOnly);
    for (const THissanSeki *f : figures) {
        if (f->PaintCount() == 0 || f->geometry() != QRect(f->Left(), f->Top(), f->Width(), f->Height()))
            return false;
    }
    return !figures.isEmpty();
}

// Runs the event loop until the sheet is painted at its final size and a
// further round of events paints nothing more.
void settle(TFormQuorvel &form)
{
    int paints = -1;
    while (!allPaintedAtFinalSize(form) || paints != totalPaints(form)) {
        paints = totalPaints(form);
        QCoreApplication::processEvents();
    }
}

// Counts the paint events a widget receives.
class TPaintCounter : public QObject
{
public:
    explicit TPaintCounter(QWidget *watched) { watched->installEventFilter(this); }
    long Paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        Paints += event->type() == QEvent::Paint;
        return false;
    }
};

double secondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_StartUpToPaintedSheet(benchmark::State &state)
{
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        auto form = std::make_unique<TFormQuorvel>();
        form->show();
        settle(*form);
        state.SetIterationTime(secondsSince(start));
        form.reset();
        QCoreApplication::processEvents();
    }
    state.counters["peak_MB"] = peakMegabytes();
}
BENCHMARK(BM_StartUpToPaintedSheet)->UseManualTime()->Unit(benchmark::kMillisecond);

// A new sheet of pattern 14 by the renew button's handler, with every
// immediate repaint of the 28 new figures; each starts from a settled sheet.
// The settings panel, open or closed, lies over some of the figures.
void BM_Renew28Figures(benchmark::State &state)
{
    TFormQuorvel form;
    form.show();
    settle(form);
    form.RadioGroupDangumi->Button(14)->click();
    if (state.range(0) == 0)
        form.ButtonRadioGroupBoxStartClose->click();
    settle(form);
    // The first pattern item stands for the settings panel: it is painted
    // whenever the part of the window under the panel is.
    TPaintCounter panel(form.RadioGroupDangumi->Button(0));
    long paints = 0;
    long panelPaints = 0;
    for (auto _ : state) {
        panel.Paints = 0;
        form.ButtonKoushinClick(form.ButtonKoushin);
        state.PauseTiming();
        paints += totalPaints(form);
        panelPaints += panel.Paints;
        settle(form);
        state.ResumeTiming();
    }
    const double renews = static_cast<double>(state.iterations());
    state.counters["paints_per_figure"] = static_cast<double>(paints) / (28.0 * renews);
    state.counters["panel_paints"] = static_cast<double>(panelPaints) / renews;
    state.counters["peak_MB"] = peakMegabytes();
}
BENCHMARK(BM_Renew28Figures)->ArgName("panel_open")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// The same, until the new sheet stands painted at its final size: what the
// user waits for after the click.
void BM_Renew28FiguresSettled(benchmark::State &state)
{
    TFormQuorvel form;
    form.show();
    settle(form);
    form.RadioGroupDangumi->Button(14)->click();
    settle(form);
    for (auto _ : state) {
        form.ButtonKoushinClick(form.ButtonKoushin);
        settle(form);
    }
    state.counters["peak_MB"] = peakMegabytes();
}
BENCHMARK(BM_Renew28FiguresSettled)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    // The very first sheet of the process, with fonts and caches still cold.
    {
        const auto start = std::chrono::steady_clock::now();
        TFormQuorvel form;
        form.show();
        settle(form);
        std::printf("First start-up to painted sheet: %.1f ms; peak memory so far %.1f MB\n",
            secondsSince(start) * 1000.0, peakMegabytes());
    }

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("Peak memory: %.1f MB\n", peakMegabytes());
    return 0;
}
