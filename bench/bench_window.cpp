// SPDX-License-Identifier: MIT
// The window's costs as a user meets them: from nothing to the first fully
// painted sheet, and a new sheet of the largest pattern (28 figures). Each
// reports the process's peak resident memory so far as peak_MB.
#include "sheet_invariants.h"

#include "figure/HissanSeki.h"
#include "platform/RadioGroup.h"
#include "window/UnitQuorvel.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QPushButton>
#include <QRadioButton>

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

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

// Runs the event loop until the sheet is painted at its final size and a
// further round of events paints nothing more.
void settle(TFormQuorvel &form)
{
    int paints = -1;
    while (!sheetSettled(form) || paints != totalPaints(form)) {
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

// A new sheet of pattern 14 by the renew button's handler, until its 28
// figures stand painted at their final size: what the user waits for after
// the click, every paint included. The settings panel, open or closed, lies
// over some of the figures. The carrying choice (0 any, 1 none, 2 while
// multiplying) decides which problems fit; none leaves 5 places empty.
// Decimal places (0.3 x 0.4) add a point to every row and a 0 before it.
void renew28Figures(benchmark::State &state, bool panelOpen, int carries, TDecimals places)
{
    TFormQuorvel form;
    form.show();
    settle(form);
    form.RadioGroupDangumi->Button(14)->click();
    if (!panelOpen)
        form.ButtonRadioGroupBoxStartClose->click();
    form.ComboBoxCarries->setCurrentIndex(carries);
    form.ComboBoxLessonChange(form.ComboBoxCarries);
    form.ComboBoxDecimals->setCurrentIndex(form.ComboBoxDecimals->findData(places.Index()));
    form.ComboBoxDecimalsChange(form.ComboBoxDecimals);
    settle(form);
    // The first pattern item stands for the settings panel: it is painted
    // whenever the part of the window under the panel is.
    TPaintCounter panel(form.RadioGroupDangumi->Button(0));
    long paints = 0;
    long panelPaints = 0;
    const uint64_t workOuts = hissan::TFigure::WorkOuts();
    for (auto _ : state) {
        panel.Paints = 0;
        form.ButtonKoushinClick(form.ButtonKoushin);
        settle(form);
        state.PauseTiming();
        paints += totalPaints(form);
        panelPaints += panel.Paints;
        state.ResumeTiming();
    }
    const auto renews = static_cast<double>(state.iterations());
    state.counters["paints_per_figure"]
        = static_cast<double>(paints) / (static_cast<double>(form.Sheet().ProblemCount()) * renews);
    state.counters["panel_paints"] = static_cast<double>(panelPaints) / renews;
    state.counters["workouts_per_figure"] = static_cast<double>(hissan::TFigure::WorkOuts() - workOuts)
        / (static_cast<double>(form.Sheet().ProblemCount()) * renews);
    state.counters["peak_MB"] = peakMegabytes();
}

void BM_Renew28Figures(benchmark::State &state)
{
    renew28Figures(state, state.range(0) != 0, static_cast<int>(state.range(1)), {});
}
BENCHMARK(BM_Renew28Figures)
    ->ArgNames({"panel_open", "carries"})
    ->Args({1, 0})
    ->Args({0, 0})
    ->Args({1, 1})
    ->Args({1, 2})
    ->Unit(benchmark::kMillisecond);

// The same with one decimal place in each factor, to set beside the rows above.
void BM_Renew28DecimalFigures(benchmark::State &state)
{
    renew28Figures(state, state.range(0) != 0, static_cast<int>(state.range(1)), {1, 1});
}
BENCHMARK(BM_Renew28DecimalFigures)
    ->ArgNames({"panel_open", "carries"})
    ->Args({1, 0})
    ->Args({0, 0})
    ->Args({1, 1})
    ->Unit(benchmark::kMillisecond);

// In a child process started for it: the window to its first paint, then
// one byte to the parent through standard output.
int runStartUpChild(int argc, char **argv)
{
    QApplication app(argc, argv);
    TFormQuorvel form;
    form.show();
    settle(form);
    std::fputc('1', stdout);
    std::fflush(stdout);
    return 0;
}

// A fresh process of a program, started, linked and run until its window
// has painted; milliseconds from the start to the byte that says so. Quorvel
// is this program as a child; the other is the minimal window's.
double startUpInChild(bool quorvel, const char *self)
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return -1;
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        dup2(pipeEnds[1], STDOUT_FILENO);
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        if (quorvel)
            execl(self, self, "--start-up-child", static_cast<char *>(nullptr));
        else
            execl(MINIMAL_WINDOW_BINARY, MINIMAL_WINDOW_BINARY, static_cast<char *>(nullptr));
        _exit(127);
    }
    close(pipeEnds[1]);
    char painted = 0;
    const bool ok = read(pipeEnds[0], &painted, 1) == 1;
    const double ms = secondsSince(start) * 1000.0;
    close(pipeEnds[0]);
    waitpid(child, nullptr, 0);
    return ok ? ms : -1;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Both start-ups in turns, so that the machine's load weighs on both alike.
void startUpSideBySide(const char *self)
{
    std::vector<double> minimal;
    std::vector<double> quorvel;
    for (int i = 0; i < 21; ++i) {
        minimal.push_back(startUpInChild(false, self));
        quorvel.push_back(startUpInChild(true, self));
    }
    std::printf("Start-up to the first painted window, side by side (median of 21): minimal Qt Widgets "
                "window with Japanese text %.1f ms, Quorvel %.1f ms, ratio %.2f (whole processes)\n",
        median(minimal), median(quorvel), median(quorvel) / median(minimal));
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" QUORVEL_DESKTOP_SCREEN);
    if (argc == 2 && std::strcmp(argv[1], "--start-up-child") == 0)
        return runStartUpChild(argc, argv);
    startUpSideBySide("/proc/self/exe");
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
