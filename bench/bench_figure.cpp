// SPDX-License-Identifier: MIT
// Paint time of the long-multiplication figure: one full figure, a whole
// sheet of one-digit problems as the window shows it, one figure drawn on
// paper into a PDF, the writes of every property of a figure on screen, and
// a sheet's answer page drawn again.
#include "widgets.h"

#include "figure/HissanSeki.h"

#include "platform/Canvas.h"
#include "worksheet/Sheet.h"
#include "worksheet/SheetPage.h"

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QPicture>
#include <QRandomGenerator>
#include <QWidget>

#include "worksheet/DigitSource.h"
#include "worksheet/Lesson.h"
#include "worksheet/Options.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// A white window, shown and painted.
std::unique_ptr<QWidget> shownWindow(QSize size)
{
    auto window = whiteWindow(size);
    window->show();
    settle();
    return window;
}

THissanSeki *addFigure(QWidget &window, QPoint at, int multiplicand, int multiplier)
{
    auto *figure = new THissanSeki(&window, hissan::TFigure(multiplicand, multiplier, 0, 0, {30}));
    figure->SetBounds(at.x(), at.y(), 212, 276);
    figure->SetParent(&window);
    return figure;
}

// One 999 x 999 figure with cells and answers: three rows of four-digit partial products
// and a six-digit product, the most a figure ever draws.
void BM_PaintFigure999(benchmark::State &state)
{
    auto window = shownWindow(QSize(220, 280));
    THissanSeki *figure = addFigure(*window, QPoint(0, 0), 999, 999);
    settle();
    QImage image(figure->size(), QImage::Format_RGB32);
    const int before = figure->PaintCount();

    for (auto _ : state) {
        image.fill(Qt::white);
        figure->render(&image);
        benchmark::DoNotOptimize(image.constBits());
        benchmark::ClobberMemory();
    }

    if (figure->PaintCount() - before != int(state.iterations()))
        state.SkipWithError("the figure was not painted once per iteration");
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PaintFigure999)->Unit(benchmark::kMicrosecond);

// A sheet of 28 one-digit by one-digit figures, 7 across and 4 down, rendered as the window.
void BM_PaintSheet28(benchmark::State &state)
{
    const int columns = 7;
    const int rows = 4;
    auto window = shownWindow(QSize(1036, 766));
    QRandomGenerator random(28);
    QList<THissanSeki *> figures;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            const QPoint at(8 + c * 1036 / columns, 40 + r * (766 - 40) / rows);
            figures << addFigure(*window, at, 1 + random.bounded(9), 1 + random.bounded(9));
        }
    }
    settle();
    QImage image(window->size(), QImage::Format_RGB32);
    int before = 0;
    for (const THissanSeki *figure : figures)
        before += figure->PaintCount();

    for (auto _ : state) {
        image.fill(Qt::white);
        window->render(&image);
        benchmark::DoNotOptimize(image.constBits());
        benchmark::ClobberMemory();
    }

    int after = 0;
    for (const THissanSeki *figure : figures)
        after += figure->PaintCount();
    if (after - before != int(figures.size() * state.iterations()))
        state.SkipWithError("not every figure was painted once per iteration");
    state.SetItemsProcessed(state.iterations() * figures.size());
}
BENCHMARK(BM_PaintSheet28)->Unit(benchmark::kMicrosecond);

// One 999 x 999 figure with cells and answers drawn on paper into a PDF of
// 1200 dpi, from a new writer to the finished document in memory.
void BM_DrawFigure999ToPdf(benchmark::State &state)
{
    auto window = shownWindow(QSize(220, 280));
    const THissanSeki *figure = addFigure(*window, QPoint(0, 0), 999, 999);
    qint64 bytes = 0;

    for (auto _ : state) {
        QBuffer pdf;
        pdf.open(QIODevice::WriteOnly);
        QPdfWriter writer(&pdf);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageOrientation(QPageLayout::Landscape);
        writer.setResolution(1200);
        QPainter painter(&writer);
        painter.scale(1200 / 96.0, 1200 / 96.0);
        TCanvas canvas(painter, TCanvas::Target::Paper);
        figure->Figure().Draw(canvas, Qt::white);
        painter.end();
        bytes = pdf.size();
        benchmark::DoNotOptimize(bytes);
    }

    if (bytes == 0)
        state.SkipWithError("no PDF was written");
    state.counters["pdf_bytes"] = static_cast<double>(bytes);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DrawFigure999ToPdf)->Unit(benchmark::kMicrosecond);

// All nine properties of a figure on screen written in a row, then the event
// loop run until the figure has painted: the writes cost one paint in all.
void BM_WriteNinePropertiesOnScreen(benchmark::State &state)
{
    auto window = shownWindow(QSize(220, 280));
    THissanSeki *figure = addFigure(*window, QPoint(0, 0), 123, 456);
    settle();
    int paints = 0;
    bool other = false;

    for (auto _ : state) {
        const int before = figure->PaintCount();
        // Every value differs from the other set's, so that every write changes the figure.
        other = !other;
        figure->SetFontSize(other ? 31 : 30);
        figure->SetVL1_1(other ? 7 : 3);
        figure->SetVL1_10(other ? 8 : 2);
        figure->SetVL1_100(other ? 9 : 1);
        figure->SetVL2_1(other ? 1 : 6);
        figure->SetVL2_10(other ? 2 : 5);
        figure->SetVL2_100(other ? 3 : 4);
        figure->SetShowRuledLine(!other);
        figure->SetShowAnswer(!other);
        while (figure->PaintCount() == before)
            QCoreApplication::processEvents();
        // Whatever else the writes asked for is part of their cost too.
        QCoreApplication::processEvents();
        paints += figure->PaintCount() - before;
    }

    if (paints != int(state.iterations()))
        state.SkipWithError("the writes did not paint the figure exactly once");
    state.counters["paints_per_iteration"]
        = static_cast<double>(paints) / static_cast<double>(state.iterations());
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_WriteNinePropertiesOnScreen)->Unit(benchmark::kMicrosecond);

// One page drawn again, as a preview does at every repaint: the page's
// figures are worked out when the pages are made, so a repaint only draws.
void BM_RepaintAnswerPage28(benchmark::State &state)
{
    TPrintOptions print;
    print.Figures.FontSize = 30;
    const TPages pages = sheetpage::Pages({SheetOf({1, 14, 42})}, print);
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

// Every problem of 3 by 3 digits (531,441) sorted by a lesson: what a sheet
// of a lesson that few problems fit works out once per run, when draws of
// the whole pattern keep missing.
void BM_FittingProblemsOf3By3(benchmark::State &state)
{
    const TLesson lesson = TLesson::FromIndex(static_cast<int>(state.range(0)));
    size_t fitting = 0;
    for (auto _ : state) {
        const std::vector<TFactors> problems = FittingProblems(Patterns()[0], lesson);
        fitting = problems.size();
        benchmark::DoNotOptimize(problems.data());
    }
    state.counters["fitting"] = static_cast<double>(fitting);
}
BENCHMARK(BM_FittingProblemsOf3By3)
    ->ArgName("lesson")
    ->Arg(TLesson {ECarries::None, EZero::None}.Index())
    ->Arg(TLesson {ECarries::Multiply, EZero::None}.Index())
    ->Arg(TLesson {ECarries::Add, EZero::None}.Index())
    ->Arg(TLesson {ECarries::Any, EZero::Tens}.Index())
    ->Unit(benchmark::kMillisecond);

// A new sheet as the window and the pages get it: its problems drawn from
// a fresh seed, and each figure worked out. Multiplication's pattern 15 (28
// figures) beside each division pattern, plain and with its rarest lesson.
void BM_NewSheet(benchmark::State &state)
{
    const bool divide = state.range(0) >= 0;
    sheetcode::TSheetId kind;
    if (divide) {
        kind = {sheetcode::DivisionVersion, static_cast<int>(state.range(0)), 0,
            static_cast<int>(state.range(1))};
    } else {
        kind = {sheetcode::PlainVersion, PatternCount - 1, 0};
    }
    TSeededDigitSource source;
    int figures = 0;
    for (auto _ : state) {
        const TSheet sheet = DrawSheet(kind, source);
        figures = sheet.ProblemCount();
        for (int k = 0; k < figures; ++k)
            benchmark::DoNotOptimize(FigureOf(sheet, k, {}).Height());
    }
    state.counters["figures"] = figures;
}
TDivisionLesson twoCorrections()
{
    TDivisionLesson lesson;
    lesson.Corrections = ECorrections::Two;
    lesson.Zero = EQuotientZero::Some;
    return lesson;
}
BENCHMARK(BM_NewSheet)
    ->ArgNames({"division", "lesson"})
    ->Args({-1, 0})
    ->Args({0, 0})
    ->Args({2, 0})
    ->Args({3, 0})
    ->Args({5, 0})
    ->Args({5, twoCorrections().Index()})
    ->Unit(benchmark::kMicrosecond);

// A new sheet of 28 divisions of decimals: the problems of a form drawn
// from a fresh seed, and each figure worked out in the room of the form's
// sheets, moved points, added zeros and answers with them. A form few
// problems fit (6% of 4/2's divided on) and a rare lesson (under 2%) take
// more draws per problem.
void BM_NewDecimalDivisionSheet(benchmark::State &state)
{
    const int pattern = static_cast<int>(state.range(0));
    const TDivisionForm form = TDivisionForm::FromIndex(static_cast<int>(state.range(1)));
    const TDivisionLesson lesson = TDivisionLesson::FromIndex(static_cast<int>(state.range(2)));
    hissan::TStyle style;
    style.Answers = true;
    TSeededDigitSource source;
    int figures = 0;
    for (auto _ : state) {
        source.Randomize();
        const std::vector<TDivision> sheet = DrawDivisions(pattern, lesson, 28, source, form);
        const hissan::TDivisionRoom room = DivisionRoom(pattern, form);
        figures = static_cast<int>(sheet.size());
        for (const TDivision division : sheet) {
            const TProblem problem {EOperation::Divide, division.Dividend, division.Divisor,
                form.Places.Multiplicand, form.Places.Multiplier, form.Quotient};
            benchmark::DoNotOptimize(FigureOf(problem, style, room).Height());
        }
    }
    state.counters["figures"] = figures;
}
constexpr int formIndex(TDecimals places, hissan::EQuotient kind, int rulePlaces = 0)
{
    return TDivisionForm {places, {kind, rulePlaces}}.Index();
}
BENCHMARK(BM_NewDecimalDivisionSheet)
    ->ArgNames({"pattern", "form", "lesson"})
    // 2.8 ÷ 8, divided on until it comes out.
    ->Args({0, formIndex({1, 0}, hissan::EQuotient::Exact), 0})
    // 7.4 ÷ 0.3 with the remainder, the problems that leave one.
    ->Args({0, formIndex({1, 1}, hissan::EQuotient::Remainder), TDivisionLesson {ERemainder::Some}.Index()})
    // 48.8 ÷ 7.9 to the tenths.
    ->Args({4, formIndex({1, 1}, hissan::EQuotient::Round, 1), 0})
    // 45.67 ÷ 5.6 to three figures.
    ->Args({5, formIndex({2, 1}, hissan::EQuotient::Figures, 3), 0})
    // 12.34 ÷ 5.6 divided on: few come out within two places.
    ->Args({5, formIndex({2, 1}, hissan::EQuotient::Exact), 0})
    // 845.6 ÷ 2.4 to the ones, two corrections and a 0 in the quotient.
    ->Args({5, formIndex({1, 1}, hissan::EQuotient::Remainder), twoCorrections().Index()})
    ->Unit(benchmark::kMicrosecond);

// Every problem of 4/2 (810,000) sorted by a form and lesson: what the first
// sheet of a form and lesson that draws keep missing works out once per run.
void BM_FittingDivisionsOf4By2(benchmark::State &state)
{
    const TDivisionForm form = TDivisionForm::FromIndex(static_cast<int>(state.range(0)));
    const TDivisionLesson lesson = TDivisionLesson::FromIndex(static_cast<int>(state.range(1)));
    size_t fitting = 0;
    for (auto _ : state) {
        const std::vector<TDivision> problems = FittingDivisions(5, lesson, form);
        fitting = problems.size();
        benchmark::DoNotOptimize(problems.data());
    }
    state.counters["fitting"] = static_cast<double>(fitting);
}
BENCHMARK(BM_FittingDivisionsOf4By2)
    ->ArgNames({"form", "lesson"})
    ->Args({formIndex({2, 1}, hissan::EQuotient::Exact), 0})
    ->Args({formIndex({1, 1}, hissan::EQuotient::Remainder), twoCorrections().Index()})
    ->Unit(benchmark::kMillisecond);

// A new review sheet: the kinds' problems drawn in turn from a fresh seed,
// each with the lesson that applies to it, and every figure worked out at
// its kind's size. No mix of kinds has more than 24 places: the grid is its
// largest kind's, and one pattern alone has 28.
struct TReviewCase {
    const char *Kinds; // empty: a diagnostic sheet
    EDiagnostic Diagnostic;
    TLesson Lesson;
    TDivisionLesson DivisionLesson;
};
const TReviewCase ReviewCases[] = {
    {"15,14", EDiagnostic::None, {}, {}},
    {"14,13,15,2/1", EDiagnostic::None, {ECarries::Multiply, EZero::None}, {ERemainder::Some}},
    {"1,7,3/1", EDiagnostic::None, {ECarries::Add, EZero::None}, {ERemainder::None}},
    {"4/2,3/2", EDiagnostic::None, {}, twoCorrections()},
    {"", EDiagnostic::Multiply, {}, {}},
    {"", EDiagnostic::Divide, {}, {}},
};

void BM_NewReviewSheet(benchmark::State &state)
{
    const TReviewCase &review = ReviewCases[state.range(0)];
    TOptions options;
    options.Diagnostic = review.Diagnostic;
    if (*review.Kinds)
        options.Mix = KindListOf(QString::fromLatin1(review.Kinds)).value();
    SetLesson(options, review.Lesson);
    SetDivisionLesson(options, review.DivisionLesson);
    options.HelpFade = true;
    const sheetcode::TSheetId id = KindOf(options);
    hissan::TStyle style;
    style.Answers = true;
    TSeededDigitSource source;
    // The kinds' lists of fitting problems are worked out once per run, before timing.
    benchmark::DoNotOptimize(DrawSheet(id, source).Problems.size());
    int figures = 0;
    for (auto _ : state) {
        const TSheet sheet = DrawSheet(id, source);
        figures = sheet.ProblemCount();
        for (int k = 0; k < figures; ++k)
            benchmark::DoNotOptimize(FigureOf(sheet, k, style).Height());
    }
    state.counters["figures"] = figures;
}
BENCHMARK(BM_NewReviewSheet)->ArgName("case")->DenseRange(0, 5)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
