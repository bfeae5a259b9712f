// SPDX-License-Identifier: MIT
// Review sheets: kinds of either operation taking turns on one grid, help
// that fades row by row on the problem pages, diagnostic sheets whose
// answer pages name each figure's class, and the twelve-character codes
// that bring each of them back.
#include "platform/Canvas.h"
#include "worksheet/Diagnostic.h"
#include "worksheet/Options.h"
#include "worksheet/PrintLayout.h"
#include "worksheet/Review.h"
#include "worksheet/Sheet.h"
#include "worksheet/SheetPage.h"
#include "worksheet/Worksheet.h"

#include "ink.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QTest>

#include <set>

namespace {

// Divides by ten until one digit is left: 741 goes to 74, then 7, which makes 3. Zero counts as
// one digit, since the loop never starts for values below ten.
int digitCount(int value)
{
    int digits = 1;
    while (value >= 10) {
        value /= 10;
        ++digits;
    }
    return digits;
}

// The kind a problem is of, read from its digits alone: a division's
// numbers of digits; a multiplication's multiplicand length and which of
// the multiplier's places hold a digit (drawn digits are never 0).
TKind kindOfProblem(const TProblem &problem)
{
    // Looks for the table entry whose two lengths both match. 598 ÷ 7 needs an entry with a
    // dividend of 3 digits and a divisor of 1.
    if (problem.Operation == EOperation::Divide) {
        for (int p = 0; p < DivisionPatternCount; ++p) {
            const TDivisionPattern &pattern = DivisionPatterns()[size_t(p)];
            if (pattern.DividendDigits == digitCount(problem.First)
                && pattern.DivisorDigits == digitCount(problem.Second))
                return {EOperation::Divide, p};
        }
        // Index -1 is none the searches here can find, so a caller comparing with an expected kind
        // sees a mismatch.
        return {EOperation::Divide, -1};
    }
    const int multiplicandDigits = digitCount(problem.First);
    for (int p = 0; p < PatternCount; ++p) {
        const TPattern &pattern = Patterns()[size_t(p)];
        // Drawn holds the multiplicand's places at 0 to 2, from the ones upwards, so the highest
        // one set gives its length.
        const int length = pattern.Drawn[2] ? 3 : pattern.Drawn[1] ? 2 : 1;
        bool same = length == multiplicandDigits;
        // Walks the multiplier from the ones up against Drawn[3] to Drawn[5]. For 300 the
        // remainders are 0, 0 and 3, so only a pattern with Drawn[5] alone matches; 434 needs all
        // three. Digits above the hundreds are not looked at.
        for (int place = 0, rest = problem.Second; place < 3; ++place, rest /= 10)
            same = same && pattern.Drawn[3 + size_t(place)] == (rest % 10 != 0);
        if (same)
            return {EOperation::Multiply, p};
    }
    return {EOperation::Multiply, -1};
}

// Whether adding a multiplication's partial products, one for each digit
// of the multiplier that is not 0, carries into a column.
bool carriesWhileAdding(int multiplicand, int multiplier)
{
    // Each row keeps its place value: 741 × 434 gives 2964, 22230 and 296400. A 0 in the
    // multiplier adds no row but still moves the place on.
    std::vector<long long> rows;
    for (long long place = 1, rest = multiplier; rest > 0; place *= 10, rest /= 10) {
        if (rest % 10 != 0)
            rows.push_back(multiplicand * (rest % 10) * place);
    }
    // A single partial product is already the answer, so there is nothing to add and nothing to
    // carry.
    if (rows.size() < 2)
        return false;
    int carry = 0;
    // Adds the rows column by column from the ones and stops at the first carry. For 2964, 22230
    // and 296400 the ones give 4, the tens 9 and the hundreds 9 + 2 + 4 = 15, which carries. The
    // last column is the ten millions, well past the six digits that two three-digit numbers can
    // reach.
    for (long long column = 1; column <= 10000000; column *= 10) {
        int sum = carry;
        for (const long long row : rows)
            sum += int(row / column % 10);
        carry = sum / 10;
        if (carry > 0)
            return true;
    }
    return false;
}

// For lists spelled out in a test only: value() throws on text that names no list.
std::vector<TKind> kinds(const char *text)
{
    return KindListOf(QString::fromLatin1(text)).value();
}

// Three groups of four from the digits and capitals, leaving out 0, 1, I, L and O. The anchors
// matter: without them a longer text that merely contains such a code would match too.
const QRegularExpression ReviewCode(
    QStringLiteral("^[2-9A-HJKMNP-Z]{4}-[2-9A-HJKMNP-Z]{4}-[2-9A-HJKMNP-Z]{4}$"));

QImage pageImage(const TPages &pages, int index)
{
    QImage image(pages.Size, QImage::Format_RGB32);
    // A new QImage has undefined pixels, so without the fill the comparisons between two pictures
    // would read leftovers from memory.
    image.fill(Qt::white);
    QPainter painter(&image);
    pages.Draw(painter, index);
    return image;
}

// A figure drawn alone where and as large as a page draws it.
QImage figureAlone(const hissan::TAnyFigure &figure, QPoint corner, double scale)
{
    // The picture is as large as a whole page, so that a pixel here has the same coordinates as on
    // the page and the two can be compared in place.
    QImage image(sheetpage::Size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // The move comes before the scaling because the corner is in page pixels. The other way round,
    // a corner at (100, 200) with scale 2 would land at (200, 400).
    painter.translate(corner);
    painter.scale(scale, scale);
    TCanvas canvas(painter, TCanvas::Target::Paper);
    figure.Draw(canvas, Qt::white);
    return image;
}

// The rectangle is rounded outwards so that no partly covered pixel is left out: a figure 15 wide
// at scale 1.5 from x = 10 ends at 32.5, and its box is 23 pixels wide.
QRect boxOf(const hissan::TAnyFigure &figure, QPoint corner, double scale)
{
    return QRectF(corner, QSizeF(figure.Width(), figure.Height()) * scale).toAlignedRect();
}

} // namespace

// Qt Test runs the private slots, and a slot whose name ends in _data fills the table for its
// namesake, which then runs once for each row. The names and types given to QFETCH have to match
// the columns. A failed QVERIFY or QCOMPARE returns from the slot at once, so later lines may rely
// on what was checked. The class has no fields, so the tests share no state through it.
class TstReview : public QObject
{
    Q_OBJECT

private slots:
    void everyListOfKindsIsNumberedOnce();
    void listsThatAreNoSheet_data();
    void listsThatAreNoSheet();
    void mixedSheetsTakeTurns_data();
    void mixedSheetsTakeTurns();
    void mixedPagesHoldEachProblemOnce_data();
    void mixedPagesHoldEachProblemOnce();
    void fadingHelpRowByRow_data();
    void fadingHelpRowByRow();
    void diagnosticPagesNameEachClass_data();
    void diagnosticPagesNameEachClass();
    void codesKeepTheirSheets();
    void codesThatNameNoSheet_data();
    void codesThatNameNoSheet();
    void aMixedClassSet();
};

// Goes from number to list and back. As the way back returns the number it started from, no two
// numbers can share a list.
void TstReview::everyListOfKindsIsNumberedOnce()
{
    // Each number names one list of different kinds, and each list its number.
    for (uint64_t i = 0; i < KindListCount; ++i) {
        const std::optional<std::vector<TKind>> list = KindListAt(i);
        QVERIFY(list);
        QVERIFY(!list->empty() && list->size() <= size_t(MaxMixedKinds));
        std::set<int> seen;
        // insert reports false for an index already in the set, which is how a repeated kind
        // shows.
        for (const TKind kind : *list)
            QVERIFY(seen.insert(kind.Index()).second);
        QCOMPARE(KindListIndex(*list), i);
        QCOMPARE(KindListOf(KindListText(*list)), list);
    }
    // KindListCount itself is the first number out of range, so valid numbers run from 0 to one
    // below it.
    QVERIFY(!KindListAt(KindListCount));
}

void TstReview::listsThatAreNoSheet_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("a kind twice") << "1,5,1";
    // The kinds all differ, so it is not a repeat that has this list refused.
    QTest::newRow("five kinds") << "1,2,3/1,4,5";
    QTest::newRow("no such pattern") << "16";
    QTest::newRow("pattern 0") << "0";
    QTest::newRow("no such division") << "3/3";
    QTest::newRow("nothing between commas") << "1,,2";
    QTest::newRow("nothing") << "";
}

// Bad text has to give no list at all, not a list with the offending part dropped.
void TstReview::listsThatAreNoSheet()
{
    QFETCH(QString, text);
    QVERIFY(!KindListOf(text));
}

void TstReview::mixedSheetsTakeTurns_data()
{
    QTest::addColumn<QString>("kinds");
    // Lessons travel as their int indexes, which QFETCH can carry without registering a type. The
    // checks take index 0 to mean that no lesson was chosen.
    QTest::addColumn<int>("lesson");
    QTest::addColumn<QString>("places");
    QTest::addColumn<int>("divisionLesson");
    QTest::addColumn<QString>("divisionPlaces");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("cols");
    QTest::addColumn<int>("rows");

    const int addCarries = TLesson {ECarries::Add, EZero::None}.Index();
    TDivisionLesson exact;
    exact.Remainder = ERemainder::None;
    QTest::newRow("two multiplications") << "1,5" << 0 << "0,0" << 0 << "0,0"
                                         << "？？？×？？？・？？？×？？" << 4 << 2;
    // Carrying while adding is for the kind with two rows to add; the
    // remainder's choice for the division.
    QTest::newRow("either operation, each lesson where it fits")
        << "1,7,3/1" << addCarries << "0,0" << exact.Index() << "0,0"
        << "まとめ" << 4 << 2;
    QTest::newRow("divisions of decimals") << "2/1,2/2" << 0 << "0,0" << 0 << "1,0"
                                           << "？？÷？・？？÷？？" << 6 << 2;
    QTest::newRow("four kinds, a division first") << "4/2,15,6,2/1" << 0 << "1,0" << 0 << "0,0"
                                                  << "まとめ" << 5 << 2;
}

// A mixed sheet's kinds take turns in reading order, as many of each as
// the grid allows, equal or one apart; each kind gets the choices that
// apply to it; the grid is the fewest columns and rows of its kinds; its
// code brings it back.
void TstReview::mixedSheetsTakeTurns()
{
    QFETCH(QString, kinds);
    QFETCH(int, lesson);
    QFETCH(QString, places);
    QFETCH(int, divisionLesson);
    QFETCH(QString, divisionPlaces);
    QFETCH(QString, title);
    QFETCH(int, cols);
    QFETCH(int, rows);

    TOptions options;
    options.Mix = KindListOf(kinds).value();
    SetLesson(options, TLesson::FromIndex(lesson));
    QVERIFY(TakeStoredValue(Option(EOption::Decimals), options, places));
    SetDivisionLesson(options, TDivisionLesson::FromIndex(divisionLesson));
    QVERIFY(TakeStoredValue(Option(EOption::DivisionDecimals), options, divisionPlaces));
    // The options must be workable before a sheet is made from them; otherwise the failures below
    // would say nothing about taking turns.
    QCOMPARE(Unworkable(options), EUnworkable::None);
    const auto turns = int(options.Mix.size());
    const TDecimals multiplied = options.Decimals;
    const TDecimals divided = options.DivisionDecimals;

    std::set<QString> codes;
    for (uint64_t seed = 1; seed <= 30; ++seed) {
        // The id is built afresh from the options in each round and only its seed differs, so any
        // difference between the sheets comes from the seed.
        sheetcode::TSheetId id = KindOf(options);
        id.Seed = seed * 1000;
        const TSheet sheet = SheetOf(id);
        QCOMPARE(sheet.Title(), title);
        QCOMPARE(sheet.GridCols(), cols);
        QCOMPARE(sheet.GridRows(), rows);
        QCOMPARE(sheet.ProblemCount(), cols * rows);
        QCOMPARE(sheet.Shortfall, 0);
        // The operation is part of the key, so 12 × 3 and 12 ÷ 3 count as two problems. The
        // decimal places are not, so 7.7 ÷ 0.4 and 77 ÷ 4 would count as the same.
        std::set<std::tuple<int, int, int>> seen;
        for (int k = 0; k < sheet.ProblemCount(); ++k) {
            const TProblem &problem = sheet.Problems[size_t(k)];
            const QString where
                = QStringLiteral("seed %1, problem %2: %3").arg(seed).arg(k + 1).arg(AnswerLine(problem));
            // The problem's position modulo the number of kinds tells whose turn it is. With three
            // kinds on a grid of 4 by 2, the first has problems 0, 3 and 6, the second 1, 4 and 7,
            // and the third only 2 and 5.
            QVERIFY2(kindOfProblem(problem) == options.Mix[size_t(k % turns)], qPrintable(where));
            QVERIFY2(seen.insert({int(problem.Operation), problem.First, problem.Second}).second,
                qPrintable(where));
            if (problem.Operation == EOperation::Multiply) {
                // The places where the pattern's digits allow them.
                const TDecimals fitted
                    = FittedDecimals(Patterns()[size_t(kindOfProblem(problem).Pattern)], multiplied);
                QCOMPARE(problem.FirstPlaces, fitted.Multiplicand);
                QCOMPARE(problem.SecondPlaces, fitted.Multiplier);
                // A one-digit multiplier has one partial product and cannot carry while adding, so
                // 246 × 8 is passed over while 741 × 434 has to carry. Whatever lesson a row names
                // is held to this one rule, so a row with a different lesson would need its own
                // check.
                if (lesson != 0 && digitCount(problem.Second) > 1)
                    QVERIFY2(carriesWhileAdding(problem.First, problem.Second), qPrintable(where));
            } else {
                // TDecimals serves both operations: for a division, Multiplicand is the dividend's
                // places and Multiplier the divisor's.
                QCOMPARE(problem.FirstPlaces, divided.Multiplicand);
                QCOMPARE(problem.SecondPlaces, divided.Multiplier);
                // A division lesson is read here as the one without remainders. First and Second
                // hold the digits without the decimal point, so the test is on whole numbers.
                if (divisionLesson != 0)
                    QVERIFY2(problem.First % problem.Second == 0, qPrintable(where));
            }
        }
        // The code is made from the id the sheet itself carries, and what is decoded has to give
        // the same problems, not merely an equal id.
        const QString code = sheetcode::Encode(sheet.Id);
        QVERIFY2(ReviewCode.match(code).hasMatch(), qPrintable(code));
        const std::optional<sheetcode::TSheetId> read = sheetcode::Decode(code);
        QVERIFY2(read, qPrintable(code));
        QVERIFY(*read == sheet.Id);
        QVERIFY(SheetOf(*read).Problems == sheet.Problems);
        codes.insert(code);
    }
    // The set drops repeats, so 30 codes left over means no two seeds share one.
    QCOMPARE(int(codes.size()), 30);
}

void TstReview::mixedPagesHoldEachProblemOnce_data()
{
    QTest::addColumn<QString>("kinds");
    QTest::addColumn<int>("size");
    // The names are looked up by the number that is later cast to EPrintSize, so they must stay in
    // the enum's order and have at least PrintSizeCount entries.
    const char *const sizes[] = {"normal", "large", "larger"};
    for (int size = 0; size < PrintSizeCount; ++size) {
        QTest::addRow("1,15, %s", sizes[size]) << "1,15" << size;
        QTest::addRow("4/2,13,3/1,2/2, %s", sizes[size]) << "4/2,13,3/1,2/2" << size;
    }
}

// A mixed sheet's pages at every print size: each problem once, in order,
// each figure of its own kind and size, whole, inside the room a page gives
// figures and clear of the heading, the code, the page's number and the
// other figures; the answer pages the same figures with their answers.
void TstReview::mixedPagesHoldEachProblemOnce()
{
    QFETCH(QString, kinds);
    QFETCH(int, size);
    TOptions options;
    options.Mix = KindListOf(kinds).value();
    options.Size = EPrintSize(size);
    options.CarryBoxes = true;
    sheetcode::TSheetId id = KindOf(options);
    id.Seed = 31337;
    const TSheet sheet = SheetOf(id);
    // The font size of 30 and the carry boxes are repeated by hand in the call to LargestFigure
    // below. The two have to agree, or the layout worked out here is not the one the pages use.
    const TPrintOptions print = PrintOptionsOf(options, 30);
    const TPages pages = sheetpage::Pages({sheet}, print);
    const std::vector<printlayout::TSheetPage> laid = printlayout::SheetPages(sheet.GridCols(),
        sheet.GridRows(), sheet.ProblemCount(), sheet::LargestFigure(sheet, 30, true), EPrintSize(size));
    // The problem pages come first and as many answer pages follow, so the answers to page p are
    // at laid.size() + p.
    QCOMPARE(pages.Count, int(laid.size()) * 2);
    // At normal size figures may use everything below SheetTop. The height shrinks by as much as
    // the top moves down, so the area still ends at the foot of the page.
    const QRect area = EPrintSize(size) == EPrintSize::Normal
        ? QRect(QPoint(0, sheet::SheetTop), sheetpage::Size - QSize(0, sheet::SheetTop))
        : printlayout::LargeFigureArea;
    const QFontMetrics heading(sheetpage::HeadingFont());
    const QRect title(sheetpage::TitlePlace, heading.size(Qt::TextSingleLine, sheet.Title()));
    // Runs on across pages. Problems on a page are numbered from 1, so after eight of them it
    // stands at 9, and a skipped or repeated one breaks the count.
    int next = 1;
    for (size_t p = 0; p < laid.size(); ++p) {
        const QImage problems = pageImage(pages, int(p));
        const QImage answers = pageImage(pages, int(laid.size() + p));
        QList<QRect> boxes;
        for (const printlayout::TPlace &place : laid[p].Figures) {
            const QString where = QStringLiteral("page %1, problem %2").arg(p + 1).arg(place.Problem);
            QCOMPARE(place.Problem, next++);
            hissan::TStyle style = print.Figures;
            style.Answers = false;
            const hissan::TAnyFigure figure = FigureOf(sheet, place.Problem - 1, style);
            QCOMPARE(bool(figure.Division()),
                sheet.Problems[size_t(place.Problem - 1)].Operation == EOperation::Divide);
            // The box is in page pixels, after scaling, like the fixed places it is compared with.
            const QRect box = boxOf(figure, place.Corner, laid[p].Scale);
            QVERIFY2(area.contains(box), qPrintable(where));
            QVERIFY2(!box.intersects(sheetpage::CodeBox) && !box.intersects(sheetpage::PageNumberBox)
                    && !box.intersects(title),
                qPrintable(where));
            // The list holds only the figures before this one, so each pair is tested once. The
            // box is added after the loop, as it would otherwise meet itself.
            for (const QRect &other : std::as_const(boxes))
                QVERIFY2(!box.intersects(other), qPrintable(where));
            boxes << box;
            // Inside its box the page must look just like the figure drawn alone, so a line from a
            // neighbour or a wrong style shows as a difference.
            QVERIFY2(DifferentPixels(problems, figureAlone(figure, place.Corner, laid[p].Scale), box, 0) == 0,
                qPrintable(where));
            style.Answers = true;
            // The figure with answers is measured on its own, so nothing here depends on both
            // forms being the same size.
            const hissan::TAnyFigure answered = FigureOf(sheet, place.Problem - 1, style);
            QVERIFY2(DifferentPixels(answers, figureAlone(answered, place.Corner, laid[p].Scale),
                         boxOf(answered, place.Corner, laid[p].Scale), 0)
                    == 0,
                qPrintable(where));
        }
    }
    QCOMPARE(next, sheet.ProblemCount() + 1);
}

void TstReview::fadingHelpRowByRow_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("carryBoxes");
    QTest::addColumn<int>("size");
    const char *const sizes[] = {"normal", "large", "larger"};
    for (int size = 0; size < PrintSizeCount; ++size) {
        QTest::addRow("？？？×？００ with carry boxes, %s", sizes[size]) << 3 << true << size;
        QTest::addRow("？×？, %s", sizes[size]) << 14 << false << size;
        // Kind indexes run through the multiplications first, so those from PatternCount on are
        // divisions.
        QTest::addRow("4/1, %s", sizes[size]) << PatternCount + 2 << false << size;
    }
}

// On every problem page, the first row's figures have the help chosen, the
// second row's the cells alone, the later rows' none; a page of one row
// has it on its first half. The answer pages show every figure whole.
void TstReview::fadingHelpRowByRow()
{
    QFETCH(int, kind);
    QFETCH(bool, carryBoxes);
    QFETCH(int, size);

    TOptions options;
    const TKind own = TKind::FromIndex(kind);
    // The statement after this one writes through the conditional, so only the field of the kind's
    // own operation is set and the other keeps its default.
    options.Operation = own.Operation;
    (own.Operation == EOperation::Divide ? options.Division : options.Pattern) = own.Pattern;
    options.HelpFade = true;
    options.CarryBoxes = carryBoxes;
    options.Size = EPrintSize(size);
    sheetcode::TSheetId id = KindOf(options);
    // Fading alone calls for the long code here, since this sheet has a single kind.
    QVERIFY2(ReviewCode.match(sheetcode::Encode(id)).hasMatch(), "a fading sheet has a review code");
    id.Seed = 4242;
    const TSheet sheet = SheetOf(id);
    QVERIFY(sheet.Fade);
    QCOMPARE(kindOfProblem(sheet.Problems.front()), own);

    const TPrintOptions print = PrintOptionsOf(options, 30);
    const TPages pages = sheetpage::Pages({sheet}, print);
    // The help as chosen, before any fading; each figure's expected style starts from a copy of
    // it.
    hissan::TStyle chosen = print.Figures;
    chosen.Answers = false;
    const std::vector<printlayout::TSheetPage> laid
        = printlayout::SheetPages(sheet.GridCols(), sheet.GridRows(), sheet.ProblemCount(),
            sheet::LargestFigure(sheet, chosen.FontSize, carryBoxes), EPrintSize(size));
    QCOMPARE(pages.Count, int(laid.size()) * 2);

    for (size_t p = 0; p < laid.size(); ++p) {
        const printlayout::TSheetPage &page = laid[p];
        // The page's rows, by their figures' tops.
        std::vector<int> tops;
        tops.reserve(page.Figures.size());
        for (const printlayout::TPlace &place : page.Figures)
            tops.push_back(place.Corner.y());
        // Sorting has to come first, because unique removes only equal neighbours. Tops of 80,
        // 400, 80 and 400 become 80 and 400, and a figure whose top is 400 is then in row 1,
        // counted from 0.
        std::sort(tops.begin(), tops.end());
        tops.erase(std::unique(tops.begin(), tops.end()), tops.end());
        const QImage problems = pageImage(pages, int(p));
        const QImage answers = pageImage(pages, int(laid.size() + p));
        for (size_t i = 0; i < page.Figures.size(); ++i) {
            const printlayout::TPlace &place = page.Figures[i];
            const int row = int(std::find(tops.begin(), tops.end(), place.Corner.y()) - tops.begin());
            hissan::TStyle expected = chosen;
            // With one row the half is rounded up: of five figures, (5 + 1) / 2 = 3 keep their
            // help and the last two lose it; of four, two keep it.
            if (tops.size() == 1) {
                if (i >= (page.Figures.size() + 1) / 2)
                    expected.Cells = expected.CarryBoxes = false;
            } else if (row == 1) {
                expected.CarryBoxes = false;
            } else if (row >= 2) {
                expected.Cells = expected.CarryBoxes = false;
            }
            const QString where = QStringLiteral("page %1, problem %2, row %3 of %4")
                                      .arg(p + 1)
                                      .arg(place.Problem)
                                      .arg(row + 1)
                                      .arg(tops.size());
            const hissan::TAnyFigure figure = FigureOf(sheet, place.Problem - 1, expected);
            // One pixel wider on each side, so that ink just outside the figure's edge is compared
            // as well.
            const QRect box = boxOf(figure, place.Corner, page.Scale).adjusted(-1, -1, 1, 1);
            const QImage alone = figureAlone(figure, place.Corner, page.Scale);
            QVERIFY2(DifferentPixels(problems, alone, box, 0) == 0, qPrintable(where));
            // Where the help is taken away, what it would have drawn is missing.
            if (expected.Cells != chosen.Cells || expected.CarryBoxes != chosen.CarryBoxes) {
                // Shows that the match above is not down to two styles that look alike. If no
                // carry boxes were chosen, the second row's style equals the chosen one and this
                // is skipped, as there would be no difference to find.
                const QImage helped
                    = figureAlone(FigureOf(sheet, place.Problem - 1, chosen), place.Corner, page.Scale);
                QVERIFY2(DifferentPixels(problems, helped, box, 0) > 0, qPrintable(where));
            }
            // Starts from the print style and not from the faded one, so an answer page that faded
            // as well would fail.
            hissan::TStyle whole = print.Figures;
            whole.Answers = true;
            const QImage answered
                = figureAlone(FigureOf(sheet, place.Problem - 1, whole), place.Corner, page.Scale);
            QVERIFY2(DifferentPixels(answers, answered, box, 0) == 0,
                qPrintable(where + QStringLiteral(", answers")));
        }
    }
}

void TstReview::diagnosticPagesNameEachClass_data()
{
    QTest::addColumn<int>("operation");
    QTest::addColumn<int>("size");
    QTest::newRow("multiplication") << int(EOperation::Multiply) << int(EPrintSize::Normal);
    QTest::newRow("division") << int(EOperation::Divide) << int(EPrintSize::Normal);
    QTest::newRow("multiplication, large") << int(EOperation::Multiply) << int(EPrintSize::Large);
    QTest::newRow("division, larger") << int(EOperation::Divide) << int(EPrintSize::Larger);
}

// A diagnostic sheet holds one problem of each class, all on its grid; its
// answer pages name each figure's class just under it, clear of the other
// figures, their names and the code; its problem pages do not.
void TstReview::diagnosticPagesNameEachClass()
{
    QFETCH(int, operation);
    QFETCH(int, size);

    TOptions options;
    options.Diagnostic
        = EOperation(operation) == EOperation::Divide ? EDiagnostic::Divide : EDiagnostic::Multiply;
    options.Size = EPrintSize(size);
    sheetcode::TSheetId id = KindOf(options);
    id.Seed = 777;
    const TSheet sheet = SheetOf(id);
    const std::vector<TDiagnosticItem> &items = DiagnosticItems(EOperation(operation));
    QCOMPARE(sheet.ProblemCount(), int(items.size()));
    // The grid may have more places than there are classes; the ones left over stay without a
    // problem.
    QVERIFY(sheet.Count() >= sheet.ProblemCount());
    QCOMPARE(sheet.Shortfall, 0);
    for (int k = 0; k < sheet.ProblemCount(); ++k) {
        // Problems stand in the order of the table of items, so the same index serves both. The
        // expected class is wrapped in an optional, so a problem that belongs to no class fails
        // too.
        QCOMPARE(DiagnosticClassOf(sheet.Problems[size_t(k)]), std::optional(items[size_t(k)].Class));
        QCOMPARE(kindOfProblem(sheet.Problems[size_t(k)]),
            (TKind {items[size_t(k)].Operation, items[size_t(k)].Pattern}));
    }
    const QString code = sheetcode::Encode(sheet.Id);
    QVERIFY2(ReviewCode.match(code).hasMatch(), qPrintable(code));
    QVERIFY(SheetOf(sheetcode::Decode(code).value()).Problems == sheet.Problems);

    const TPrintOptions print = PrintOptionsOf(options, 30);
    const TPages pages = sheetpage::Pages({sheet}, print);
    hissan::TStyle answerStyle = print.Figures;
    answerStyle.Answers = true;
    // The layout is worked out for figures made taller by the room for a name. The problem pages
    // have no names but are laid out the same way, which lets one list of places serve both.
    const std::vector<printlayout::TSheetPage> laid
        = printlayout::SheetPages(sheet.GridCols(), sheet.GridRows(), sheet.ProblemCount(),
            sheet::LargestFigure(sheet, print.Figures.FontSize) + QSize(0, sheetpage::ClassLabelRoom),
            EPrintSize(size));
    QCOMPARE(pages.Count, int(laid.size()) * 2);
    for (size_t p = 0; p < laid.size(); ++p) {
        const QImage problems = pageImage(pages, int(p));
        const QImage answers = pageImage(pages, int(laid.size() + p));
        QList<QRect> figures;
        QList<QRect> labels;
        // Both lists are filled before any check, because a name must also stay clear of figures
        // and names that come later on the page.
        for (const printlayout::TPlace &place : laid[p].Figures) {
            const hissan::TAnyFigure figure = FigureOf(sheet, place.Problem - 1, answerStyle);
            figures << boxOf(figure, place.Corner, laid[p].Scale);
            labels << sheetpage::ClassLabelBox(figures.back());
        }
        for (qsizetype i = 0; i < labels.size(); ++i) {
            const QRect &label = labels[i];
            const QString where = QStringLiteral("page %1, figure %2").arg(p + 1).arg(i + 1);
            QVERIFY2(QRect(QPoint(0, 0), sheetpage::Size).contains(label), qPrintable(where));
            QVERIFY2(!label.intersects(sheetpage::CodeBox), qPrintable(where));
            QVERIFY2(!label.intersects(sheetpage::PageNumberBox), qPrintable(where));
            // The name's ink, its own and no other figure's.
            const QRect ink = InkBounds(answers, label);
            // Must come before the checks for overlap, since an empty rectangle intersects nothing
            // and a missing name would pass them all.
            QVERIFY2(!ink.isEmpty(), qPrintable(where));
            QVERIFY2(!HasInk(problems, label), qPrintable(where));
            for (qsizetype j = 0; j < labels.size(); ++j) {
                // A name's ink would meet itself, so its own entry is passed over.
                if (j == i)
                    continue;
                QVERIFY2(!ink.intersects(figures[j]), qPrintable(where));
                QVERIFY2(!ink.intersects(InkBounds(answers, labels[j])), qPrintable(where));
            }
        }
    }
}

// Making a code and reading it back would still agree if both changed together, or if the problems
// drawn from a seed changed. These fixed codes and answers catch that: a failure here means that
// codes already printed no longer bring back their sheets.
void TstReview::codesKeepTheirSheets()
{
    // Written down once: these codes name these sheets on every machine.
    const std::optional<sheetcode::TSheetId> mixed = sheetcode::Decode(QStringLiteral("DKNS-76BY-ZG49"));
    QVERIFY(mixed);
    QCOMPARE(mixed->Version, sheetcode::ReviewVersion);
    QCOMPARE(mixed->Kinds, (std::vector<int> {0, 6, PatternCount + 1}));
    QVERIFY(!mixed->Fade);
    const TSheet sheet = SheetOf(*mixed);
    QCOMPARE(AnswerLine(sheet.Problems.at(0)), QStringLiteral("741 × 434 = 321594"));
    QCOMPARE(AnswerLine(sheet.Problems.at(1)), QStringLiteral("246 × 8 = 1968"));
    // With three kinds, the problem at index 5 falls to the kind at 5 % 3 = 2, the division. 7 ×
    // 85 + 3 = 598.
    QCOMPARE(AnswerLine(sheet.Problems.at(5)), QStringLiteral("598 ÷ 7 = 85 r 3"));

    const std::optional<sheetcode::TSheetId> diagnostic = sheetcode::Decode(QStringLiteral("H37W-SAM8-2R5W"));
    QVERIFY(diagnostic);
    QCOMPARE(diagnostic->Diagnostic, EDiagnostic::Divide);
    const TSheet divisions = SheetOf(*diagnostic);
    QCOMPARE(AnswerLine(divisions.Problems.at(0)), QStringLiteral("26 ÷ 2 = 13"));
    // The remainder keeps its place value: 0.4 × 19 = 7.6, which leaves 0.1 of 7.7.
    QCOMPARE(AnswerLine(divisions.Problems.at(8)), QStringLiteral("7.7 ÷ 0.4 = 19 r 0.1"));

    // Typed as a person might: any one character changed, or two
    // neighbours swapped, reads as mistyped.
    for (const QString &code : {QStringLiteral("DKNS-76BY-ZG49"), QStringLiteral("H37W-SAM8-2R5W")}) {
        // Without the hyphens, i runs over the code's own characters, and the neighbours on either
        // side of a hyphen are swapped as well.
        QString plain = code;
        plain.remove(u'-');
        for (int i = 0; i < plain.size(); ++i) {
            for (const QChar c : sheetcode::Alphabet) {
                // Putting the same character back would give the right code, which has to be
                // accepted.
                if (c == plain.at(i))
                    continue;
                QString typed = plain;
                typed[i] = c;
                QVERIFY2(!sheetcode::Decode(typed), qPrintable(typed));
            }
            // The last character has no neighbour to its right, and swapping two equal ones would
            // leave a correct code.
            if (i + 1 < plain.size() && plain.at(i) != plain.at(i + 1)) {
                QString swapped = plain;
                std::swap(swapped[i], swapped[i + 1]);
                QVERIFY2(!sheetcode::Decode(swapped), qPrintable(swapped));
            }
        }
    }
}

void TstReview::codesThatNameNoSheet_data()
{
    QTest::addColumn<QList<int>>("kinds");
    QTest::addColumn<bool>("fade");
    QTest::addColumn<int>("diagnostic");
    QTest::addColumn<int>("lesson");
    QTest::addColumn<int>("divisionLesson");
    // A sheet of one kind without fading has its eight characters.
    QTest::newRow("one kind, no fading") << QList<int> {4} << false << 0 << 0 << 0;
    // Both kinds are at PatternCount or above, so they are divisions and the multiplication lesson
    // has nothing to apply to.
    QTest::newRow("a multiplication lesson without multiplications")
        << QList<int> {PatternCount, PatternCount + 3} << false << 0 << 1 << 0;
    QTest::newRow("a division lesson without divisions") << QList<int> {0, 1} << false << 0 << 0 << 2;
    QTest::newRow("a diagnostic sheet with a lesson") << QList<int> {} << false << 1 << 1 << 0;
    // Carrying while adding with a zero in the ones: no problem of 　？？×？０？ has both.
    QTest::newRow("a kind no problem fits")
        << QList<int> {9, PatternCount} << false << 0 << TLesson {ECarries::Add, EZero::Ones}.Index() << 0;
}

void TstReview::codesThatNameNoSheet()
{
    QFETCH(QList<int>, kinds);
    QFETCH(bool, fade);
    QFETCH(int, diagnostic);
    QFETCH(int, lesson);
    QFETCH(int, divisionLesson);
    sheetcode::TSheetId id(sheetcode::ReviewVersion, 0, 99, lesson);
    id.Kinds.assign(kinds.begin(), kinds.end());
    id.Fade = fade;
    id.Diagnostic = EDiagnostic(diagnostic);
    id.DivisionLesson = divisionLesson;
    // Encode writes a well-formed code even for an id that names no sheet; refusing it is left to
    // Decode. These rows therefore test the meaning of a code and not mistyped characters.
    const QString code = sheetcode::Encode(id);
    QVERIFY2(ReviewCode.match(code).hasMatch(), qPrintable(code));
    QString why;
    QVERIFY2(!sheetcode::Decode(code, &why), qPrintable(code));
    // The reason is checked only for being there, not for its wording.
    QVERIFY(!why.isEmpty());
    // The same with fading, as a sheet of one kind may have it, names one.
    if (kinds.size() == 1) {
        // Only the fading differs from the id just refused, so its absence was the one thing wrong
        // with it.
        id.Fade = true;
        QVERIFY(sheetcode::Decode(sheetcode::Encode(id)));
    }
}

// A class set of a mixed sheet: different sheets of the same kinds, each
// back from its code with the options the window shows.
void TstReview::aMixedClassSet()
{
    TWorksheet worksheet;
    TOptions options;
    options.Mix = kinds("3/2,2,13");
    options.HelpFade = true;
    options.Sheets = 5;
    worksheet.SetOptions(options);
    const QList<TSheet> sheets = worksheet.ClassSet();
    QCOMPARE(sheets.size(), 5);
    // Five different codes show that the sheets of the set are not copies of one another.
    std::set<QString> codes;
    for (const TSheet &sheet : sheets) {
        codes.insert(sheetcode::Encode(sheet.Id));
        QVERIFY(sheet.Fade);
        for (int k = 0; k < sheet.ProblemCount(); ++k)
            QCOMPARE(kindOfProblem(sheet.Problems[size_t(k)]), options.Mix[size_t(k % 3)]);
    }
    QCOMPARE(int(codes.size()), 5);

    // A second worksheet that was never given the options: the id is all it gets, so the mix and
    // the fading can only have come from there.
    TWorksheet again;
    again.ShowSheets({sheets.at(2).Id});
    QCOMPARE(again.Options().Mix, options.Mix);
    QVERIFY(again.Options().HelpFade);
    QVERIFY(again.Sheet().Problems == sheets.at(2).Problems);
    // A code of one kind puts the mixing and the fading away.
    again.ShowSheets({sheetcode::TSheetId(1, 4, 5)});
    // The same worksheet held a mix and fading a moment ago, so options left over from the earlier
    // sheet would show here.
    QVERIFY(again.Options().Mix.empty());
    QVERIFY(!again.Options().HelpFade);
}

// QTEST_MAIN creates the application object before the tests run, which the fonts and their
// metrics need. The include after it brings in the code moc generates, needed because a class with
// Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TstReview)
#include "tst_review.moc"
