// SPDX-License-Identifier: MIT
// Decimals: every product of every pattern written as a pupil writes it, the
// points and the struck zeros on screen and on paper, the answer pages' text
// read back, and the codes that bring a sheet of decimals back.
#include "figure/Figure.h"
#include "figure/FigureGeometry.h"
#include "platform/Canvas.h"
#include "worksheet_changes.h"
#include "worksheet/Decimals.h"
#include "worksheet/Sheet.h"
#include "worksheet/SheetCode.h"
#include "worksheet/SheetLayout.h"
#include "worksheet/Worksheet.h"

#include "figure_pixels.h"
#include "ink.h"
#include "print_page.h"

#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <string>

using sheetcode::TSheetId;

Q_DECLARE_METATYPE(TDecimals)
Q_DECLARE_METATYPE(TLesson)
Q_DECLARE_METATYPE(TSheetId)

namespace {

// A number's digits written with the point `places` from the right, and a 0
// before a point that has no digit before it, as a pupil writes it.
std::string writtenDecimal(std::string digits, int places)
{
    while (static_cast<int>(digits.size()) <= places)
        digits.insert(digits.begin(), '0');
    if (places > 0)
        digits.insert(digits.end() - places, '.');
    return digits;
}

// Long multiplication of two digit strings, column by column, with no
// integer product: the figure's own arithmetic is not asked.
std::string multiplied(const std::string &a, const std::string &b)
{
    std::vector<int> columns(a.size() + b.size(), 0);
    for (size_t i = 0; i < a.size(); ++i) {
        for (size_t j = 0; j < b.size(); ++j)
            columns[i + j + 1] += (a[i] - '0') * (b[j] - '0');
    }
    for (size_t k = columns.size() - 1; k > 0; --k) {
        columns[k - 1] += columns[k] / 10;
        columns[k] %= 10;
    }
    std::string text;
    for (const int digit : columns)
        text += static_cast<char>('0' + digit);
    const size_t first = std::min(text.find_first_not_of('0'), text.size() - 1);
    return text.substr(first);
}

// The answer as written, and how many zeros at its end after the point are
// struck through, with the point when they are all of its decimals.
struct TWrittenAnswer {
    std::string Text;
    int StruckZeros = 0;
    bool StruckPoint = false;
};

TWrittenAnswer writtenAnswer(const std::string &a, int aPlaces, const std::string &b, int bPlaces)
{
    const int places = aPlaces + bPlaces;
    TWrittenAnswer answer {writtenDecimal(multiplied(a, b), places)};
    if (places == 0)
        return answer;
    const std::string decimals = answer.Text.substr(answer.Text.size() - static_cast<size_t>(places));
    const size_t lastNonZero = decimals.find_last_not_of('0');
    answer.StruckZeros
        = lastNonZero == std::string::npos ? places : places - 1 - static_cast<int>(lastNonZero);
    answer.StruckPoint = answer.StruckZeros == places;
    return answer;
}

// What the figure writes for a number of `places` decimals: its cells' digits,
// ones last, with the point where the figure draws it.
std::string figureWrites(uint32_t value, int places)
{
    std::string digits;
    const int cells = hissan::WrittenDigits(value, places);
    for (int i = 0; i < cells; ++i, value /= 10)
        digits.insert(digits.begin(), static_cast<char>('0' + value % 10));
    if (places > 0)
        digits.insert(digits.end() - places, '.');
    return digits;
}

std::string digitsOf(int value)
{
    return std::to_string(value);
}

hissan::TFigure figureOf(int a, int b, TDecimals places, int fontSize, bool answers, bool cells)
{
    return *FigureOf({EOperation::Multiply, a, b, places.Multiplicand, places.Multiplier, {}},
        {static_cast<uint8_t>(fontSize), cells, answers, false})
                .Multiplication();
}

// Where a point's ink may be: a quarter cell either side of the line between
// two cells, from half way down the row's digits to their foot.
QRect pointArea(const hissan::TFigure &figure, int places, uint16_t top, uint16_t bottom)
{
    const TRect cell = hissan::PointRect(figure.Width(), figure.FontSize(), places, top, bottom);
    const int line = (cell.Left + cell.Right) / 2;
    const int quarter = figure.FontSize() / 4;
    return QRect(QPoint(line - quarter, top + figure.FontSize() / 2),
        QPoint(line + quarter, top + TCanvas::PixelHeight(figure.FontSize())));
}

hissan::RowGeometry rowsOf(const hissan::TFigure &figure)
{
    return hissan::ComputeRows(figure.FontSize(), figure.VL2_1(), figure.VL2_10(), figure.VL2_100());
}

// Decimal numbers in a page's text, sorted: words on one line that stand
// closer than half a character's height are one number, as the digits of a
// row stand in neighbouring cells and figures far apart.
QStringList decimalsOnPage(const QString &pdf, int page)
{
    QList<PrintedPage::Word> words = PrintedPage::Words(pdf, page);
    std::sort(words.begin(), words.end(), [](const PrintedPage::Word &a, const PrintedPage::Word &b) {
        return qRound(a.Box.bottom()) != qRound(b.Box.bottom()) ? a.Box.bottom() < b.Box.bottom()
                                                                : a.Box.left() < b.Box.left();
    });
    QStringList numbers;
    QString number;
    const PrintedPage::Word *last = nullptr;
    const auto finish = [&numbers, &number] {
        if (number.contains(u'.'))
            numbers << number;
        number.clear();
    };
    const QRegularExpression numeric(QStringLiteral("[^0-9.]"));
    for (const PrintedPage::Word &word : std::as_const(words)) {
        const QString text = QString(word.Text).remove(numeric);
        const bool joins = last && qRound(last->Box.bottom()) == qRound(word.Box.bottom())
            && word.Box.left() - last->Box.right() < word.Box.height() / 2 && !number.isEmpty();
        if (!joins)
            finish();
        number += text;
        last = text.isEmpty() ? nullptr : &word;
    }
    finish();
    numbers.sort();
    return numbers;
}

} // namespace

class TstDecimals : public QObject
{
    Q_OBJECT

private slots:
    void everyProductIsWrittenAsTaught_data();
    void everyProductIsWrittenAsTaught();
    void placesAreOnlyWhereTheFactorsHaveDigits();
    void noFactorEndsInAZeroAfterItsPoint();
    void pointsAndStrikeAddOnlyTheirInk_data();
    void pointsAndStrikeAddOnlyTheirInk();
    void productBelowOneGetsItsZeros_data();
    void productBelowOneGetsItsZeros();
    void answerPagesReadAsTheExactProducts_data();
    void answerPagesReadAsTheExactProducts();
    void decimalCodesKeepTheirSheets_data();
    void decimalCodesKeepTheirSheets();
    void decimalCodesOfMissingPlacesAreRefused();
    void aSheetOfDecimalsComesBackFromItsCode_data();
    void aSheetOfDecimalsComesBackFromItsCode();
};

void TstDecimals::everyProductIsWrittenAsTaught_data()
{
    QTest::addColumn<int>("pattern");
    for (int p = 0; p < PatternCount; ++p)
        QTest::addRow("%d %s", p + 1, qPrintable(Patterns()[static_cast<size_t>(p)].Title)) << p;
}

// Every problem of the pattern with every choice of places it has: the
// product's point, its zeros before and after, and the struck ones as an
// independent long multiplication gives them; the factors as written; and a
// figure as wide as all that, which the pattern's largest figure holds.
void TstDecimals::everyProductIsWrittenAsTaught()
{
    QFETCH(int, pattern);
    const TPattern &layout = Patterns()[static_cast<size_t>(pattern)];
    std::vector<TDecimals> choices;
    for (int i = 0; i < DecimalsCount; ++i) {
        if (DecimalsExist(layout, TDecimals::FromIndex(i)))
            choices.push_back(TDecimals::FromIndex(i));
    }
    std::vector<QSize> largest;
    largest.reserve(choices.size());
    for (const TDecimals places : choices)
        largest.push_back(sheet::LargestFigure(layout, 30, false, places));

    const std::vector<TFactors> problems = FittingProblems(layout, TLesson {});
    QVERIFY(!problems.empty());
    int checked = 0;
    for (const TFactors problem : problems) {
        const std::string a = digitsOf(problem.Multiplicand);
        const std::string b = digitsOf(problem.Multiplier);
        const uint32_t product = uint32_t {problem.Multiplicand} * problem.Multiplier;
        for (size_t c = 0; c < choices.size(); ++c) {
            const TDecimals places = choices[c];
            const int productPlaces = places.Multiplicand + places.Multiplier;
            const TWrittenAnswer expected = writtenAnswer(a, places.Multiplicand, b, places.Multiplier);
            const std::string shown = figureWrites(product, productPlaces);
            const hissan::StruckZeros struck = hissan::StruckAtEnd(product, productPlaces);
            if (shown != expected.Text || struck.Zeros != expected.StruckZeros
                || struck.Point != expected.StruckPoint)
                QFAIL(qPrintable(
                    QStringLiteral("%1 × %2 with %3,%4 places: %5, %6 struck%7; expected %8, %9%10")
                        .arg(problem.Multiplicand)
                        .arg(problem.Multiplier)
                        .arg(places.Multiplicand)
                        .arg(places.Multiplier)
                        .arg(QString::fromStdString(shown))
                        .arg(struck.Zeros)
                        .arg(struck.Point ? " with the point" : "")
                        .arg(QString::fromStdString(expected.Text))
                        .arg(expected.StruckZeros)
                        .arg(expected.StruckPoint ? " with the point" : "")));
            const std::string aWritten = writtenDecimal(a, places.Multiplicand);
            const std::string bWritten = writtenDecimal(b, places.Multiplier);
            QCOMPARE(figureWrites(problem.Multiplicand, places.Multiplicand), aWritten);
            QCOMPARE(figureWrites(problem.Multiplier, places.Multiplier), bWritten);

            // One column for each written digit, the sign's left of the longer factor.
            const int digitsWide = [](const std::string &s) {
                return static_cast<int>(s.size()) - (s.find('.') != std::string::npos ? 1 : 0);
            }(expected.Text);
            const int factorsWide = static_cast<int>(std::max(
                aWritten.size() - (places.Multiplicand > 0), bWritten.size() - (places.Multiplier > 0)));
            const int width = hissan::FigureWidth(30, product, problem.Multiplicand, problem.Multiplier,
                places.Multiplicand, places.Multiplier);
            if (width < 30 * std::max(digitsWide, factorsWide + 1) + 20 || width > largest[c].width())
                QFAIL(qPrintable(QStringLiteral("%1 × %2 with %3,%4 places: width %5, largest %6")
                                     .arg(problem.Multiplicand)
                                     .arg(problem.Multiplier)
                                     .arg(places.Multiplicand)
                                     .arg(places.Multiplier)
                                     .arg(width)
                                     .arg(largest[c].width())));
            ++checked;
        }
    }
    QCOMPARE(checked, static_cast<int>(problems.size() * choices.size()));
}

void TstDecimals::placesAreOnlyWhereTheFactorsHaveDigits()
{
    // Written out by hand from the patterns' titles: the digits of each
    // factor, so the places each may have.
    const int digits[PatternCount][2] = {{3, 3}, {3, 3}, {3, 3}, {3, 3}, {3, 2}, {3, 2}, {3, 1}, {2, 3},
        {2, 3}, {2, 3}, {2, 3}, {2, 2}, {2, 2}, {2, 1}, {1, 1}};
    for (int p = 0; p < PatternCount; ++p) {
        const TPattern &pattern = Patterns()[static_cast<size_t>(p)];
        for (int i = 0; i < DecimalsCount; ++i) {
            const TDecimals places = TDecimals::FromIndex(i);
            const bool fits = places.Multiplicand <= digits[p][0] && places.Multiplier <= digits[p][1];
            QVERIFY2(DecimalsExist(pattern, places) == fits,
                qPrintable(QStringLiteral("pattern %1, %2,%3")
                               .arg(p + 1)
                               .arg(places.Multiplicand)
                               .arg(places.Multiplier)));
            const TDecimals fitted = FittedDecimals(pattern, places);
            QVERIFY(DecimalsExist(pattern, fitted));
            if (fits)
                QCOMPARE(fitted, places);
            QCOMPARE(fitted.Multiplicand, std::min(places.Multiplicand, digits[p][0]));
            QCOMPARE(fitted.Multiplier, std::min(places.Multiplier, digits[p][1]));
        }
    }
}

void TstDecimals::noFactorEndsInAZeroAfterItsPoint()
{
    // A textbook writes 2 or 1.2, never 2.00 or 1.20: a factor whose ones are
    // a fixed 0, by the pattern's title or the lesson's zero, takes no places.
    TWorksheet worksheet;
    for (int p = 0; p < PatternCount; ++p) {
        const TPattern &pattern = Patterns()[static_cast<size_t>(p)];
        for (int l = 0; l < LessonCount; ++l) {
            const TLesson lesson = TLesson::FromIndex(l);
            for (int i = 0; i < DecimalsCount; ++i) {
                const TDecimals places = TDecimals::FromIndex(i);
                TOptions options;
                options.Pattern = p;
                SetLesson(options, lesson);
                options.Decimals = places;
                const QString name = QStringLiteral("%1 %2 %3,%4")
                                         .arg(pattern.Title)
                                         .arg(l)
                                         .arg(places.Multiplicand)
                                         .arg(places.Multiplier);
                const bool multiplicandEndsInZero
                    = pattern.Title.at(2) == u'０' || lesson.Zero == EZero::Ones;
                const bool multiplierEndsInZero = pattern.Title.at(6) == u'０';
                const bool endsInZero = (places.Multiplicand > 0 && multiplicandEndsInZero)
                    || (places.Multiplier > 0 && multiplierEndsInZero);
                if (LessonExists(pattern, lesson) && DecimalsExist(pattern, places))
                    QVERIFY2((Unworkable(options) == EUnworkable::PlacesEndInZero) == endsInZero,
                        qPrintable(name));

                // Whatever is asked for, the sheet made is one a textbook could hold.
                if (!worksheet.SetOptions(options).NewSheet)
                    worksheet.NewSheet();
                QVERIFY2(Unworkable(worksheet.Options()) == EUnworkable::None, qPrintable(name));
                const TSheet &sheet = worksheet.Sheet();
                QVERIFY2(sheet.ProblemCount() > 0, qPrintable(name));
                for (const TProblem &problem : sheet.Problems) {
                    for (const auto &[factor, decimals] : {std::pair {problem.First, problem.FirstPlaces},
                             std::pair {problem.Second, problem.SecondPlaces}}) {
                        QVERIFY2(decimals == 0 || !QString::number(factor).endsWith(u'0'),
                            qPrintable(
                                name + QStringLiteral(": %1 with %2 places").arg(factor).arg(decimals)));
                    }
                }
            }
        }
    }
}

void TstDecimals::pointsAndStrikeAddOnlyTheirInk_data()
{
    QTest::addColumn<int>("multiplicand");
    QTest::addColumn<int>("multiplier");
    QTest::addColumn<TDecimals>("places");
    QTest::addColumn<int>("fontSize");
    QTest::addColumn<bool>("paper");

    for (const bool paper : {false, true}) {
        const char *on = paper ? "paper" : "screen";
        for (const int size : {20, 30, 40}) {
            QTest::addRow("2.5 x 4 = 10.0, %d, %s", size, on) << 25 << 4 << TDecimals {1, 0} << size << paper;
            QTest::addRow("1.23 x 400 = 492.00, %d, %s", size, on)
                << 123 << 400 << TDecimals {2, 0} << size << paper;
            QTest::addRow("1.25 x 8 = 10.00, %d, %s", size, on)
                << 125 << 8 << TDecimals {2, 0} << size << paper;
            QTest::addRow("2.3 x 5.6 = 12.88, %d, %s", size, on)
                << 23 << 56 << TDecimals {1, 1} << size << paper;
            QTest::addRow("3.5 x 4.2 = 14.70, %d, %s", size, on)
                << 35 << 42 << TDecimals {1, 1} << size << paper;
            QTest::addRow("4.56 x 1.25 = 5.7000, %d, %s", size, on)
                << 456 << 125 << TDecimals {2, 2} << size << paper;
        }
    }
}

// Problems whose whole numbers are written in as many cells: the figure with
// places differs from the whole numbers' only by a point in each decimal
// row, on its cells' line at the foot of the digits, and on the answer by
// the stroke through the struck zeros; the problem sheet has no product point.
void TstDecimals::pointsAndStrikeAddOnlyTheirInk()
{
    QFETCH(int, multiplicand);
    QFETCH(int, multiplier);
    QFETCH(TDecimals, places);
    QFETCH(int, fontSize);
    QFETCH(bool, paper);
    const TCanvas::Target target = paper ? TCanvas::Target::Paper : TCanvas::Target::Screen;

    for (const bool answers : {true, false}) {
        const hissan::TFigure whole = figureOf(multiplicand, multiplier, {}, fontSize, answers, true);
        const hissan::TFigure decimal = figureOf(multiplicand, multiplier, places, fontSize, answers, true);
        QCOMPARE(decimal.Width(), whole.Width());
        QCOMPARE(decimal.Height(), whole.Height());
        const QImage before = drawn(whole, target);
        const QImage after = drawn(decimal, target);
        const hissan::RowGeometry rows = rowsOf(decimal);
        const int productPlaces = places.Multiplicand + places.Multiplier;

        QList<QRect> points;
        if (places.Multiplicand > 0)
            points << pointArea(decimal, places.Multiplicand, rows.Row1Top, rows.Row1Bottom);
        if (places.Multiplier > 0)
            points << pointArea(decimal, places.Multiplier, rows.Row2Top, rows.Row2Bottom);
        if (answers)
            points << pointArea(decimal, productPlaces, rows.Row6Top, rows.Row6Bottom);
        const hissan::StruckZeros struck
            = hissan::StruckAtEnd(uint32_t(multiplicand) * uint32_t(multiplier), productPlaces);
        QRect strike;
        hissan::Stroke stroke {};
        if (answers && struck.Zeros > 0) {
            stroke = hissan::StrikeStroke(
                decimal.Width(), fontSize, struck, productPlaces, rows.Row6Top, rows.Row6Bottom);
            strike = QRect(QPoint(stroke.X1, stroke.Y2), QPoint(stroke.X2, stroke.Y1)).adjusted(-2, -2, 2, 2);
        }

        // Every changed pixel is a point's or the stroke's.
        for (int y = 0; y < after.height(); ++y) {
            for (int x = 0; x < after.width(); ++x) {
                if (qGray(after.pixel(x, y)) == qGray(before.pixel(x, y)))
                    continue;
                const QPoint at(x, y);
                const bool explained = strike.contains(at)
                    || std::any_of(
                        points.begin(), points.end(), [&](const QRect &r) { return r.contains(at); });
                QVERIFY2(explained, qPrintable(QStringLiteral("a changed pixel at %1,%2").arg(x).arg(y)));
            }
        }
        // Each point is ink of its own, small, on a place where the whole numbers have none.
        for (const QRect &area : points) {
            const int added = CountPixels(after, area, [](QRgb c) { return qGray(c) < 128; })
                - CountPixels(before, area, [](QRgb c) { return qGray(c) < 128; });
            QVERIFY2(added > 0, qPrintable(QStringLiteral("no point in %1,%2").arg(area.x()).arg(area.y())));
            QVERIFY(added <= fontSize * fontSize / 16);
        }
        if (answers && struck.Zeros > 0) {
            // The stroke's ink along its whole length.
            for (const double t : {0.1, 0.3, 0.5, 0.7, 0.9}) {
                const QPoint on(qRound(stroke.X1 + t * (stroke.X2 - stroke.X1)),
                    qRound(stroke.Y1 + t * (stroke.Y2 - stroke.Y1)));
                QVERIFY2(HasInk(after, QRect(on - QPoint(1, 1), QSize(3, 3))),
                    qPrintable(QStringLiteral("no stroke at %1,%2").arg(on.x()).arg(on.y())));
            }
            // It crosses every struck zero and no digit that stays.
            const TRect lowest
                = hissan::TextRect(decimal.Width(), fontSize, 0, rows.Row6Top, rows.Row6Bottom);
            const TRect highestStruck = hissan::TextRect(
                decimal.Width(), fontSize, struck.Zeros - 1, rows.Row6Top, rows.Row6Bottom);
            QVERIFY(stroke.X2 > lowest.Left && stroke.X2 <= lowest.Right);
            QVERIFY(stroke.X1 < highestStruck.Left + fontSize / 2);
            const TRect kept
                = hissan::TextRect(decimal.Width(), fontSize, productPlaces, rows.Row6Top, rows.Row6Bottom);
            QVERIFY(stroke.X1 >= (kept.Left + kept.Right) / 2);
            QCOMPARE(struck.Point, stroke.X1 < kept.Right + fontSize / 4 - 1);
        } else {
            QVERIFY(strike.isNull());
        }
    }
}

void TstDecimals::productBelowOneGetsItsZeros_data()
{
    QTest::addColumn<int>("multiplicand");
    QTest::addColumn<int>("multiplier");
    QTest::addColumn<TDecimals>("places");
    QTest::addColumn<QString>("written");
    QTest::addColumn<bool>("paper");

    for (const bool paper : {false, true}) {
        const char *on = paper ? "paper" : "screen";
        QTest::addRow("0.3 x 0.2, %s", on) << 3 << 2 << TDecimals {1, 1} << "0.06" << paper;
        QTest::addRow("0.3 x 0.4, %s", on) << 3 << 4 << TDecimals {1, 1} << "0.12" << paper;
        QTest::addRow("0.12 x 0.11, %s", on) << 12 << 11 << TDecimals {2, 2} << "0.0132" << paper;
        QTest::addRow("0.45 x 0.3, %s", on) << 45 << 3 << TDecimals {2, 1} << "0.135" << paper;
        QTest::addRow("0.25 x 0.4, %s", on) << 25 << 4 << TDecimals {2, 1} << "0.100" << paper;
    }
}

// A product below 1 is written with a 0 before its point and zeros before
// its digits: a digit in each of its cells on the answer, none left of
// them, and the factors' 0 before their points likewise.
void TstDecimals::productBelowOneGetsItsZeros()
{
    QFETCH(int, multiplicand);
    QFETCH(int, multiplier);
    QFETCH(TDecimals, places);
    QFETCH(QString, written);
    QFETCH(bool, paper);
    const TCanvas::Target target = paper ? TCanvas::Target::Paper : TCanvas::Target::Screen;
    const int F = 30;

    const hissan::TFigure figure = figureOf(multiplicand, multiplier, places, F, true, false);
    const QImage image = drawn(figure, target);
    const hissan::RowGeometry rows = rowsOf(figure);
    const int cells = static_cast<int>(written.size()) - 1;
    for (int place = 0; place <= cells; ++place) {
        const QRect text = toQRect(hissan::TextRect(figure.Width(), F, place, rows.Row6Top, rows.Row6Bottom))
                               .adjusted(F / 4, 0, -F / 4, 0);
        QCOMPARE(HasInk(image, text), place < cells);
    }
    // The zeros are zeros: each of those cells looks like the ones cell of 10.
    const hissan::TFigure ten = figureOf(10, 1, {}, F, true, false);
    const QImage tenImage = drawn(ten, target);
    const hissan::RowGeometry tenRows = rowsOf(ten);
    const QRect zero = toQRect(hissan::TextRect(ten.Width(), F, 0, tenRows.Row6Top, tenRows.Row6Bottom));
    const QImage zeroAlone = tenImage.copy(zero);
    const int leadingZeros = static_cast<int>(written.indexOf(QRegularExpression(QStringLiteral("[1-9]"))));
    for (int i = 0; i < leadingZeros - 1; ++i) {
        const int place = cells - 1 - i;
        const QRect cell = toQRect(hissan::TextRect(figure.Width(), F, place, rows.Row6Top, rows.Row6Bottom));
        const QImage shown = image.copy(cell).copy(0, 0, zero.width(), zero.height() - F / 2);
        QCOMPARE(DifferentPixels(
                     shown, zeroAlone.copy(0, 0, zero.width(), zero.height() - F / 2), shown.rect(), 64),
            0);
    }
    QVERIFY(HasInk(
        image, pointArea(figure, places.Multiplicand + places.Multiplier, rows.Row6Top, rows.Row6Bottom)));

    // Without answers the product's row is empty, its point too.
    const QImage problem = drawn(figureOf(multiplicand, multiplier, places, F, false, false), target);
    QVERIFY(!HasInk(problem, QRect(0, rows.Row6Top, figure.Width(), rows.Row6Bottom - rows.Row6Top)));
}

void TstDecimals::answerPagesReadAsTheExactProducts_data()
{
    QTest::addColumn<int>("pattern");
    QTest::addColumn<TDecimals>("places");
    QTest::newRow("2.3 x 5.6") << 11 << TDecimals {1, 1};
    QTest::newRow("0.23 x 0.56") << 11 << TDecimals {2, 2};
    QTest::newRow("2.3 x 4.56") << 7 << TDecimals {1, 2};
    QTest::newRow("1.23 x 45") << 4 << TDecimals {2, 0};
}

// The PDF's text: the problem pages hold each factor as written, the answer
// pages the factors and each exact product with its point and zeros.
void TstDecimals::answerPagesReadAsTheExactProducts()
{
    QFETCH(int, pattern);
    QFETCH(TDecimals, places);
    TWorksheet worksheet;
    TOptions options;
    options.Pattern = pattern;
    options.Decimals = places;
    options.Sheets = 2;
    worksheet.SetOptions(options);
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("decimals.pdf"));
    worksheet.WritePdf(pdf);

    const QList<TSheet> sheets = worksheet.ClassSet();
    QCOMPARE(sheets.size(), 2);
    for (int s = 0; s < sheets.size(); ++s) {
        const TSheet &sheet = sheets.at(s);
        QCOMPARE(sheet.Decimals, places);
        QStringList factors;
        QStringList products;
        for (const TProblemDigits &d : DigitsOf(sheet)) {
            const std::string a = digitsOf(Multiplicand(d));
            const std::string b = digitsOf(Multiplier(d));
            for (const auto &[digits, count] : {std::pair {a, places.Multiplicand}, {b, places.Multiplier}}) {
                if (count > 0)
                    factors << QString::fromStdString(writtenDecimal(digits, count));
            }
            products << QString::fromStdString(
                writtenAnswer(a, places.Multiplicand, b, places.Multiplier).Text);
        }
        QStringList onProblemPage = factors;
        onProblemPage.sort();
        QStringList onAnswerPage = factors + products;
        onAnswerPage.sort();
        QCOMPARE(decimalsOnPage(pdf, 1 + s), onProblemPage);
        QCOMPARE(decimalsOnPage(pdf, 1 + static_cast<int>(sheets.size()) + s), onAnswerPage);
    }
}

void TstDecimals::decimalCodesKeepTheirSheets_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<TSheetId>("id");
    const auto lesson = [](ECarries carries, EZero zero) { return TLesson {carries, zero}.Index(); };

    // Written down once from the first decimal codes. A change here would
    // give teachers other sheets for codes already on paper.
    QTest::newRow("J3TC-W7UD 2.3 x 7, 3 x 3 digits")
        << "J3TC-W7UD" << TSheetId {3, 0, 5, 0, TDecimals {1, 0}.Index()};
    QTest::newRow("KT3U-5VZ7 0.3 x 0.4 without carrying")
        << "KT3U-5VZ7" << TSheetId {3, 14, 7, lesson(ECarries::None, EZero::None), TDecimals {1, 1}.Index()};
    QTest::newRow("CE2C-5G4W the most places")
        << "CE2C-5G4W" << TSheetId {3, 5, 0, 0, TDecimals {2, 2}.Index()};
    QTest::newRow("the largest seed and share")
        << sheetcode::Encode({3, 0, sheetcode::DecimalSeedCount - 1, LessonCount - 1, DecimalsCount - 1})
        << TSheetId {3, 0, sheetcode::DecimalSeedCount - 1, LessonCount - 1, DecimalsCount - 1};
}

// A code of decimals reads back as its sheet, whose problems are those of
// the whole-number sheet of the same pattern, lesson and seed.
void TstDecimals::decimalCodesKeepTheirSheets()
{
    QFETCH(QString, code);
    QFETCH(TSheetId, id);

    QCOMPARE(sheetcode::Encode(id), code);
    const std::optional<TSheetId> read = ReadCode(code);
    QVERIFY(read.has_value());
    QCOMPARE(*read, id);
    const TLesson lesson = TLesson::FromIndex(id.Lesson);
    const TSheetId whole {sheetcode::VersionFor(lesson), id.Pattern, id.Seed, id.Lesson};
    QCOMPARE(ProblemsOf(*read), ProblemsOf(whole));
    const TSheet sheet = SheetOf(*read);
    QCOMPARE(sheet.Decimals, TDecimals::FromIndex(id.Decimals));
    QCOMPARE(sheet.Lesson, lesson);
}

void TstDecimals::decimalCodesOfMissingPlacesAreRefused()
{
    // Places a pattern lacks, a lesson it lacks, and a share past the last
    // of the version's seeds.
    for (const TSheetId &id :
        {TSheetId {3, 14, 5, 0, TDecimals {2, 0}.Index()}, TSheetId {3, 6, 5, 0, TDecimals {0, 2}.Index()},
            TSheetId {3, 14, 5, TLesson {ECarries::Add, EZero::None}.Index(), TDecimals {1, 0}.Index()},
            TSheetId {3, 0, sheetcode::DecimalSeedCount + 10, LessonCount - 1, DecimalsCount - 1}}) {
        QString why;
        QVERIFY2(!ReadCode(sheetcode::Encode(id), &why).has_value(), qPrintable(sheetcode::Encode(id)));
        QVERIFY(!why.isEmpty());
    }
}

void TstDecimals::aSheetOfDecimalsComesBackFromItsCode_data()
{
    QTest::addColumn<int>("pattern");
    QTest::addColumn<TLesson>("lesson");
    QTest::addColumn<TDecimals>("places");
    QTest::newRow("2.3 x 7") << 6 << TLesson {} << TDecimals {1, 0};
    QTest::newRow("0.3 x 0.4 without carrying")
        << 14 << TLesson {ECarries::None, EZero::None} << TDecimals {1, 1};
    QTest::newRow("3.05 x 4.5 with a tens zero")
        << 4 << TLesson {ECarries::Any, EZero::Tens} << TDecimals {2, 1};
}

// A worksheet of decimals names its sheets by codes of their own, the class
// set's too; a code alone brings back the pattern, lesson, places and problems.
void TstDecimals::aSheetOfDecimalsComesBackFromItsCode()
{
    QFETCH(int, pattern);
    QFETCH(TLesson, lesson);
    QFETCH(TDecimals, places);
    TWorksheet worksheet;
    TOptions options;
    options.Pattern = pattern;
    SetLesson(options, lesson);
    options.Sheets = 3;
    worksheet.SetOptions(options);
    const TSheetId wholeId = worksheet.SheetId();
    setOption(worksheet, &TOptions::Decimals, TDecimals(places));
    QCOMPARE(worksheet.Options().Decimals, places);
    QCOMPARE(worksheet.Sheet().Decimals, places);
    QVERIFY(!(worksheet.SheetId() == wholeId));
    for (const TSheetId &id : worksheet.SheetIds()) {
        QCOMPARE(id.Version, sheetcode::DecimalVersion);
        QCOMPARE(id.Decimals, places.Index());
        QCOMPARE(id.Lesson, lesson.Index());
        QVERIFY(id.Seed < sheetcode::DecimalSeedCount);
    }
    for (const TSheet &sheet : worksheet.ClassSet())
        QCOMPARE(sheet.Decimals, places);

    const QString code = sheetcode::Encode(worksheet.SheetId());
    TWorksheet again;
    const std::optional<TSheetId> id = ReadCode(code);
    QVERIFY2(id.has_value(), qPrintable(code));
    again.ShowSheets({*id});
    QCOMPARE(again.Options().Pattern, pattern);
    QCOMPARE(LessonOf(again.Options()), lesson);
    QCOMPARE(again.Options().Decimals, places);
    QCOMPARE(again.Sheet().Decimals, places);
    QCOMPARE(again.Sheet().Problems, worksheet.Sheet().Problems);
    QCOMPARE(sheetcode::Encode(again.SheetId()), code);

    // Back to whole numbers: the codes of the versions before.
    setOption(worksheet, &TOptions::Decimals, TDecimals {});
    QCOMPARE(worksheet.SheetId().Version, sheetcode::VersionFor(lesson));
}

QTEST_MAIN(TstDecimals)
#include "tst_decimals.moc"
