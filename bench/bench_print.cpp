// SPDX-License-Identifier: MIT
// Printing as a person sees it take time: writing both pages to a PDF file;
// from a click on the print button,
// with the answer sheet wanted, until the print service has accepted both
// jobs (the click returns once they are handed over), and until both PDFs
// are written and nothing is left in the queue.
#include "print_service.h"

#include "window/UnitQuorvel.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

namespace {

TFormQuorvel *form = nullptr;

const QString ProblemTitle = QStringLiteral("Quorvel解答値なし");
const QString AnswerTitle = QStringLiteral("Quorvel解答値あり");

bool serviceReady(benchmark::State &state)
{
    if (!PrintService::Reachable() || !PrintService::QueueExists()
        || PrintService::OutputFolder().isEmpty()) {
        state.SkipWithError("No print service with a PDF queue: run through scripts/with-cups.sh");
        return false;
    }
    if (!form->CheckBoxPrintAnswer->isChecked()) {
        state.SkipWithError("The answer sheet is not wanted");
        return false;
    }
    return true;
}

// The two PDFs that a print gives when the service numbers its jobs from last + 1.
QStringList pdfsAfter(int last)
{
    return {
        PrintService::PdfOf({last + 1, ProblemTitle, {}}), PrintService::PdfOf({last + 2, AnswerTitle, {}})};
}

void BM_ClickUntilBothJobsAccepted(benchmark::State &state)
{
    if (!serviceReady(state))
        return;
    for (auto _ : state) {
        const int last = PrintService::LastJobId();
        QElapsedTimer timer;
        timer.start();
        QTest::mouseClick(form->ButtonPrintOut, Qt::LeftButton);
        state.SetIterationTime(static_cast<double>(timer.nsecsElapsed()) / 1e9);

        // Not timed: both jobs are there, and the next round starts with an empty queue.
        if (PrintService::JobsAfter(last).size() != 2) {
            state.SkipWithError("The click did not hand two jobs to the print service");
            break;
        }
        if (!PrintService::WaitForPdfs(pdfsAfter(last))) {
            state.SkipWithError("The PDFs were not written within 20 s");
            break;
        }
    }
}

void BM_ClickUntilBothPdfsComplete(benchmark::State &state)
{
    if (!serviceReady(state))
        return;
    for (auto _ : state) {
        const int last = PrintService::LastJobId();
        QElapsedTimer timer;
        timer.start();
        QTest::mouseClick(form->ButtonPrintOut, Qt::LeftButton);
        const bool written = PrintService::WaitForPdfs(pdfsAfter(last), 20000, 5);
        state.SetIterationTime(static_cast<double>(timer.nsecsElapsed()) / 1e9);
        if (!written) {
            state.SkipWithError("The PDFs were not written within 20 s");
            break;
        }
    }
}

// The problem page and the answer page written to a PDF file, as PDFに保存
// writes them; no print service involved. Reports the file's size.
void BM_SavePdfBothPages(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sheet.pdf"));
    for (auto _ : state) {
        if (!form->SavePdf(path)) {
            state.SkipWithError("The PDF was not written");
            break;
        }
    }
    state.counters["file_kB"] = static_cast<double>(QFileInfo(path).size()) / 1024.0;
}

} // namespace

BENCHMARK(BM_SavePdfBothPages)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_ClickUntilBothJobsAccepted)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_ClickUntilBothPdfsComplete)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" QUORVEL_DESKTOP_SCREEN);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);

    TFormQuorvel window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    form = &window;
    // The first print of a run also loads the print plugin and asks the service
    // for its printers; the rounds measure the prints that follow it.
    const int last = PrintService::Reachable() ? PrintService::LastJobId() : 0;
    QTest::mouseClick(window.ButtonPrintOut, Qt::LeftButton);
    if (PrintService::Reachable())
        PrintService::WaitForPdfs(pdfsAfter(last));

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
