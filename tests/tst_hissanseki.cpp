// SPDX-License-Identifier: MIT
// The long-multiplication figure as a user sees it: the pixels it paints on a
// white window, its size, what each property write does, and the same figure
// drawn on paper, read back from a PDF.
#include "figure/HissanSeki.h"

#include "figure/Figure.h"
#include "figure/FigureGeometry.h"
#include "platform/Canvas.h"

#include "checked.h"
#include "figure_pixels.h"
#include "ink.h"
#include "process.h"
#include "widgets.h"

#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <array>
#include <functional>
#include <memory>

using Cell = THissanSeki::Cell;

namespace {

// qRgb yields an opaque colour, so these compare equal to QImage::pixel for a fully covered pixel;
// a blended glyph edge equals neither of them.
const QRgb white = qRgb(255, 255, 255);
const QRgb black = qRgb(0, 0, 0);
// Where every figure of these tests stands in its window.
const QPoint origin(10, 20);

// One digit cell the figure is expected to show, in figure coordinates.
struct ExpectedCell {
    // top and bottom are those of the cell's text rectangle, not of its outline. The outline lies
    // one pixel above the top and two above the bottom: the cell 1 to 44 has its edges at y = 0
    // and y = 42.
    int top = 0;
    int bottom = 0;
    // Columns are counted from the right, 0 for the ones column. At font size F a place spans
    // width - (place + 1) * F - 10 to width - place * F - 10, so in a figure 170 pixels wide at
    // size 30, place 0 is x = 130 to 160 and place 2 is x = 70 to 100.
    int place = 0;
    QChar text;
    bool working = false; // a partial-product or product cell: its digit shows only with answers
    // An int and not a Cell, so that -1 can stand for a cell whose stored rectangle is not
    // compared.
    int stored = -1; // the stored rectangle that holds the cell's text rectangle, or -1
    int lastVisibleY = -1; // lowest y not covered by a later row; -1 for bottom - 3
    bool lastRow = false; // nothing is drawn below it, so its bottom line shows
};
using CellList = QList<ExpectedCell>;

// Cells of a number whose ones digit stands at `lowestPlace`; digits are given left to right
// and `fields` names the stored rectangles from the ones digit upwards.
CellList number(int top, int bottom, const QString &digits, int lowestPlace, const QList<Cell> &fields,
    bool working, int lastVisibleY = -1)
{
    // Walks the digits from the left while places and fields count from the right. With "615" at
    // lowest place 1, the '6' has i = 0 and k = 2, hence place 3 and fields[2]; the '5' has k = 0,
    // hence place 1 and fields[0].
    CellList cells;
    for (int i = 0; i < digits.size(); ++i) {
        const int k = int(digits.size()) - 1 - i;
        ExpectedCell c;
        c.top = top;
        c.bottom = bottom;
        c.place = lowestPlace + k;
        c.text = digits[i];
        c.working = working;
        // fields needs an entry for each digit given. A longer list is fine, since the entries
        // above the highest digit are not read: "738" uses three of the four names in pp1Fields.
        c.stored = int(fields[k]);
        c.lastVisibleY = lastVisibleY;
        cells << c;
    }
    return cells;
}

// These lists run from the ones digit upwards, which is the order number() indexes them in.
// Reordering one would pair digits with the wrong stored rectangles.
const QList<Cell> multiplicandFields {Cell::VL1_1, Cell::VL1_10, Cell::VL1_100};
const QList<Cell> multiplierFields {Cell::VL2_1, Cell::VL2_10, Cell::VL2_100};
const QList<Cell> pp1Fields {Cell::PP1_1, Cell::PP1_10, Cell::PP1_100, Cell::PP1_1000};
// The suffix counts digits of the partial product itself, not columns of the figure. The ones
// digit of the second partial product, PP2_1, stands in column 1, and PP3_1 in column 2, which is
// why number() takes the lowest place apart from the fields.
const QList<Cell> pp2Fields {Cell::PP2_1, Cell::PP2_10, Cell::PP2_100, Cell::PP2_1000};
const QList<Cell> pp3Fields {Cell::PP3_1, Cell::PP3_10, Cell::PP3_100, Cell::PP3_1000};
const QList<Cell> productFields {
    Cell::PD_1, Cell::PD_10, Cell::PD_100, Cell::PD_1000, Cell::PD_10000, Cell::PD_100000};

// Rows at font size 30 in the base layout.
struct Row {
    // Vertical extent of a row's text rectangles, as in ExpectedCell; the outlines are derived
    // from it when a cell is checked.
    int top;
    int bottom;
};
// Each row starts one pixel above the bottom of the row before it (44 then 43, 87 then 86), which
// makes neighbouring outlines share a line: row 1's bottom edge is 44 - 2 = 42 and row 2's top
// edge is 43 - 1 = 42. At the two rules the shared line is the rule itself, y = 85 and y = 214.
const Row r1 {1, 44}, r2 {43, 87}, r3 {86, 130}, r4 {129, 173}, r5 {172, 216}, r6 {215, 259};

// Not a working row: the factors belong to the problem, so their digits are expected whether or
// not answers are shown.
CellList multiplicandRow(const QString &digits, Row row = r1)
{
    return number(row.top, row.bottom, digits, 0, multiplicandFields, false);
}
CellList multiplierRow(const QString &digits, Row row = r2)
{
    return number(row.top, row.bottom, digits, 0, multiplierFields, false);
}
// Cells built here are marked as working, so with answers hidden the test expects them blank and
// without a stored rectangle. lastVisibleY is passed when a row below covers part of this one.
CellList working(
    Row row, const QString &digits, int lowestPlace, const QList<Cell> &fields, int lastVisibleY = -1)
{
    return number(row.top, row.bottom, digits, lowestPlace, fields, true, lastVisibleY);
}
// The product is the lowest row, so its cells are the ones whose bottom edge no other row paints
// over. Marking them makes paintedFigure check that edge.
CellList productRow(Row row, const QString &digits)
{
    CellList cells = number(row.top, row.bottom, digits, 0, productFields, true);
    for (ExpectedCell &c : cells)
        c.lastRow = true;
    return cells;
}

// Writes both factors, digit by digit, to a control or to a plain figure.
template <typename Figure> void setFactors(Figure &figure, int multiplicand, int multiplier)
{
    // Both factors must lie in 0 to 999, because the hundreds are not reduced modulo 10: 1000
    // would be written as the digit 10. The order matters too. When the multiplier is zero, the
    // height left at the end comes from the write before the last one, so 123 x 0 passes through
    // 123 x 600 and keeps the height of one working row.
    figure.SetVL1_1(uint8_t(multiplicand % 10));
    figure.SetVL1_10(uint8_t(multiplicand / 10 % 10));
    figure.SetVL1_100(uint8_t(multiplicand / 100));
    figure.SetVL2_1(uint8_t(multiplier % 10));
    figure.SetVL2_10(uint8_t(multiplier / 10 % 10));
    figure.SetVL2_100(uint8_t(multiplier / 100));
}

// A figure set up before it gets its parent, then painted. Answers come first,
// so that a figure without answers never stored a working rectangle.
THissanSeki *makeFigure(
    QWidget &window, int fontSize, int multiplicand, int multiplier, bool ruled = true, bool answers = true)
{
    // No test here deletes the returned pointer; they use it while the window they passed in is
    // alive.
    auto *figure = new THissanSeki(&window);
    // 212 x 276 is the size a new figure has anyway. The origin is what counts here, as the writes
    // that follow work out the size again.
    figure->SetBounds(origin.x(), origin.y(), 212, 276);
    figure->SetShowAnswer(answers);
    figure->SetShowRuledLine(ruled);
    // The font size goes in before the factors, so for a moment the figure is 321 x 654 at the new
    // size. Rectangles stored at that stage can outlive it, for digits the final problem does not
    // have; pixelsOf123Times456 relies on this.
    figure->SetFontSize(uint8_t(fontSize));
    setFactors(*figure, multiplicand, multiplier);
    figure->SetParent(&window);
    // Lets the pending paint happen, so that callers read a PaintCount that no longer moves by
    // itself and can compare later counts with it.
    settle();
    return figure;
}

// A plain figure set up in the order makeFigure uses.
hissan::TFigure plainFigure(int fontSize, int multiplicand, int multiplier, bool ruled, bool answers)
{
    // Same write order as in makeFigure, because stored rectangles and the height of a zero
    // multiplier depend on the writes before. plainFigureDrawsWhatTheControlShows compares the
    // rectangles of both one by one.
    hissan::TFigure figure;
    figure.SetShowAnswer(answers);
    figure.SetShowRuledLine(ruled);
    figure.SetFontSize(uint8_t(fontSize));
    setFactors(figure, multiplicand, multiplier);
    return figure;
}

// The figure drawn on an A4 landscape PDF page of 1200 dpi, in 96 dpi units.
bool writePdf(const hissan::TFigure &figure, const QString &file)
{
    // The writer is declared before the painter and so outlives it. Page size, orientation and
    // resolution are set before begin, so that the first page already has them.
    QPdfWriter writer(file);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageOrientation(QPageLayout::Landscape);
    writer.setResolution(1200);
    QPainter painter;
    // begin fails when the file cannot be written. The painter is then unusable, so nothing is
    // drawn and the caller sees false.
    if (!painter.begin(&writer))
        return false;
    // One figure unit becomes 1200 / 96 = 12.5 device dots, so a cell 30 units wide takes 375 dots
    // on paper and has the size it has on a 96 dpi screen.
    painter.scale(1200 / 96.0, 1200 / 96.0);
    TCanvas canvas(painter, TCanvas::Target::Paper);
    figure.Draw(canvas, QColor(white));
    // Ending explicitly, instead of leaving it to the destructor, closes the document before the
    // caller reads the file and reports whether that succeeded.
    return painter.end();
}

int digitCount(int value)
{
    // Starts at 1 so that zero counts as one digit, as the figure shows it: 0 gives 1, 9 gives 1,
    // 56088 gives 5.
    int count = 1;
    while (value >= 10) {
        value /= 10;
        ++count;
    }
    return count;
}

// Where a figure of the problem shows text: a rectangle per digit and one for
// the sign, worked out here from the rules of written multiplication.
QList<QRect> textRectangles(int F, int multiplicand, int multiplier)
{
    // The product of two three-digit factors is at most 998001, which an int holds.
    const int width = hissan::FigureWidth(
        F, uint32_t(multiplicand * multiplier), uint16_t(multiplicand), uint16_t(multiplier));
    // Multiplier digits from the ones upwards, so that index n is both the partial product's
    // number and the column its ones digit stands in.
    const int m[3] = {multiplier % 10, multiplier / 10 % 10, multiplier / 100};
    const hissan::RowGeometry g = hissan::ComputeRows(F, uint8_t(m[0]), uint8_t(m[1]), uint8_t(m[2]));
    QList<QRect> rects;
    // Adds one rectangle per digit, going left from lowestPlace. For 123 x 456 the second partial
    // product, 615, is row(..., 1, 3) and covers columns 1 to 3.
    auto row = [&](uint16_t top, uint16_t bottom, int lowestPlace, int digits) {
        for (int i = 0; i < digits; ++i)
            rects << toQRect(hissan::TextRect(width, F, lowestPlace + i, top, bottom));
    };
    row(g.Row1Top, g.Row1Bottom, 0, digitCount(multiplicand));
    // The sign stands one column left of the longer factor: with three digits in columns 0 to 2 it
    // takes column 3, also for 5 x 123, where the multiplicand is the short one.
    rects << toQRect(hissan::SignRect(
        width, F, std::max(digitCount(multiplicand), digitCount(multiplier)), g.Row2Top, g.Row2Bottom));
    row(g.Row2Top, g.Row2Bottom, 0, digitCount(multiplier));
    const uint16_t tops[3] = {g.Row3Top, g.Row4Top, g.Row5Top};
    const uint16_t bottoms[3] = {g.Row3Bottom, g.Row4Bottom, g.Row5Bottom};
    // A multiplier digit of zero has no partial product. In the ones place it leaves a single "0"
    // cell in the first working row; in the tens or hundreds place it leaves nothing. 123 x 450
    // therefore adds one rectangle for n = 0 and three each for n = 1 and n = 2.
    for (int n = 0; n < 3; ++n) {
        if (m[n] != 0)
            row(tops[n], bottoms[n], n, digitCount(multiplicand * m[n]));
        else if (n == 0)
            row(tops[0], bottoms[0], 0, 1);
    }
    row(g.Row6Top, g.Row6Bottom, 0, digitCount(multiplicand * multiplier));
    return rects;
}

// The carry boxes a figure of the problem has, left to right: over the
// multiplicand, then above the product's rule.
struct CarryBoxes {
    // Kept apart because the two kinds differ in when they appear: the first depends on the
    // multiplicand's digits, the second on there being something to add up.
    QList<TRect> Multiplying;
    QList<TRect> Adding;
};

CarryBoxes carryBoxesOf(int F, int multiplicand, int multiplier)
{
    const int width = hissan::FigureWidth(
        F, uint32_t(multiplicand * multiplier), uint16_t(multiplicand), uint16_t(multiplier));
    // The last argument asks for the rows as they lie with carry boxes. Without it the rows stay
    // at their usual heights and the boxes above the rule would be looked for in the wrong place.
    const hissan::RowGeometry g = hissan::ComputeRows(
        F, uint8_t(multiplier % 10), uint8_t(multiplier / 10 % 10), uint8_t(multiplier / 100), true);
    CarryBoxes boxes;
    const hissan::PlaceRange places = hissan::MultiplyBoxPlaces(uint16_t(multiplicand));
    // Higher places lie further left, so counting down gives the boxes from left to right, the
    // order in which the test data spells the carries. A range whose Last is below its First adds
    // no box, as for a one-digit multiplicand.
    for (int place = places.Last; place >= places.First; --place)
        boxes.Multiplying << hissan::CarryBoxRect(width, F, place, hissan::MultiplyBoxTop);
    const hissan::PlaceRange columns = hissan::AddBoxColumns(uint16_t(multiplicand), uint16_t(multiplier));
    for (int column = columns.Last; column >= columns.First; --column)
        boxes.Adding << hissan::CarryBoxRect(width, F, column, hissan::AddBoxTop(F, g));
    return boxes;
}

} // namespace

// The macro specialises a template of Qt's own and has to stand at global scope, after the type
// and before the first column or QFETCH that uses it.
Q_DECLARE_METATYPE(CellList)
Q_DECLARE_METATYPE(TRect)

class TstHissanSeki : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs the private slots in the order they are declared. A slot whose name ends in
    // _data is not a test: it fills the table for the slot of the same name, which then runs once
    // per row.
    void paintedFigure_data();
    void paintedFigure();
    void pixelsOf123Times456();
    void hidingAnswersKeepsTheProblemRows();
    void hiddenAnswersKeepStoredRectangles();

    void newFigure();
    void digitWritesClampToNine_data();
    void digitWritesClampToNine();
    void unchangedWriteDoesNotRepaint_data();
    void unchangedWriteDoesNotRepaint();
    void changedWriteRepaintsOnceLater_data();
    void changedWriteRepaintsOnceLater();
    void writeSizesAtOnceAndPaintsOnceLater_data();
    void writeSizesAtOnceAndPaintsOnceLater();
    void figureWithoutParentResizesOnWrites();
    void boundsTakeTheFiguresSize();
    void plainFigureDrawsWhatTheControlShows_data();
    void plainFigureDrawsWhatTheControlShows();
    void paperFigureIsTextAndLinesInAPdf_data();
    void paperFigureIsTextAndLinesInAPdf();
    void paperFigureCoversTheScreensPixels_data();
    void paperFigureCoversTheScreensPixels();
    void sizeFollowsDigits_data();
    void sizeFollowsDigits();
    void anyFontSizeAndDigitsPaint();
    void carryBoxes_data();
    void carryBoxes();
    void carryBoxesMoveTheRowsDown_data();
    void carryBoxesMoveTheRowsDown();
    void carryBoxesSwitchedOffLeaveNoTrace();
};

void TstHissanSeki::paintedFigure_data()
{
    QTest::addColumn<int>("fontSize");
    QTest::addColumn<int>("multiplicand");
    QTest::addColumn<int>("multiplier");
    QTest::addColumn<bool>("ruled");
    QTest::addColumn<bool>("answers");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    // The y positions of the lines under the multiplier and above the product. With one working
    // row there is nothing to add up, both lines fall together, and the two columns hold the same
    // number.
    QTest::addColumn<int>("rule1");
    QTest::addColumn<int>("rule2");
    // The sign's column, equal to the digit count of the longer factor: 3 for 5 x 123, 1 for 7 x
    // 8.
    QTest::addColumn<int>("signPlace");
    QTest::addColumn<CellList>("cells");
    // Whether a write stored text rectangles: a figure never written keeps the constructor's empty ones.
    QTest::addColumn<bool>("stores");

    // Shared by the four rows that vary grid and answers. The cells stay the same in them; the
    // test itself decides from the two switches what a cell should look like.
    const CellList full123x456 = multiplicandRow("123") + multiplierRow("456")
        + working(r3, "738", 0, pp1Fields) + working(r4, "615", 1, pp2Fields)
        + working(r5, "492", 2, pp3Fields) + productRow(r6, "56088");

    QTest::newRow("123 x 456") << 30 << 123 << 456 << true << true << 170 << 258 << 85 << 214 << 3
                               << full123x456 << true;
    QTest::newRow("123 x 456, answers hidden")
        << 30 << 123 << 456 << true << false << 170 << 258 << 85 << 214 << 3 << full123x456 << true;
    QTest::newRow("123 x 456, no cells")
        << 30 << 123 << 456 << false << true << 170 << 258 << 85 << 214 << 3 << full123x456 << true;
    QTest::newRow("123 x 456, no cells and answers hidden")
        << 30 << 123 << 456 << false << false << 170 << 258 << 85 << 214 << 3 << full123x456 << true;

    // 999 x 9 = 8991 fills the fourth field of each partial product and 998001 the sixth of the
    // product, the widest figure three-digit factors can give: 6 * 30 + 20 = 200 pixels.
    QTest::newRow("999 x 999: four-digit partial products, six-digit product")
        << 30 << 999 << 999 << true << true << 200 << 258 << 85 << 214 << 3
        << multiplicandRow("999") + multiplierRow("999") + working(r3, "8991", 0, pp1Fields)
            + working(r4, "8991", 1, pp2Fields) + working(r5, "8991", 2, pp3Fields) + productRow(r6, "998001")
        << true;

    // The zero cell and partial product 2 share the first working row; row 5 moves up and
    // the product row comes 2 pixels above row 5's bottom line.
    QTest::newRow("123 x 450: zero ones digit")
        << 30 << 123 << 450 << true << true << 170 << 213 << 85 << 169 << 3
        << multiplicandRow("123") + multiplierRow("450") + working(r3, "0", 0, {Cell::PP1_1})
            + working(r3, "615", 1, pp2Fields) + working(r4, "492", 2, pp3Fields, 168)
            + productRow({170, 214}, "55350")
        << true;

    // Unlike a zero in the ones place, a zero in the tens place leaves no "0" cell. The third
    // partial product moves up into the second working row but keeps its lowest column, 2. Rule 2
    // at y = 169 cuts that row off, so its last visible line is 168 instead of 173 - 3 = 170.
    QTest::newRow("123 x 405: zero tens digit")
        << 30 << 123 << 405 << true << true << 170 << 213 << 85 << 169 << 3
        << multiplicandRow("123") + multiplierRow("405") + working(r3, "615", 0, pp1Fields)
            + working(r4, "492", 2, pp3Fields, 168) + productRow({170, 214}, "49815")
        << true;

    // Rule 2 is two pixels higher than with an inner or trailing zero, 167 against 169, and the
    // product row moves with it, while the height stays 213. The row above the rule is visible
    // down to 166.
    QTest::newRow("123 x 45: zero hundreds digit")
        << 30 << 123 << 45 << true << true << 140 << 213 << 85 << 167 << 3
        << multiplicandRow("123") + multiplierRow("45") + working(r3, "615", 0, pp1Fields)
            + working(r4, "492", 1, pp2Fields, 166) + productRow({168, 212}, "5535")
        << true;

    // One working row: the product's cells cover those of the partial product and the zero cell.
    QTest::newRow("123 x 400") << 30 << 123 << 400 << true << true << 170 << 129 << 85 << 85 << 3
                               << multiplicandRow("123") + multiplierRow("400") + productRow(r3, "49200")
                               << true;
    QTest::newRow("123 x 40") << 30 << 123 << 40 << true << true << 140 << 129 << 85 << 85 << 3
                              << multiplicandRow("123") + multiplierRow("40") + productRow(r3, "4920")
                              << true;
    QTest::newRow("123 x 4") << 30 << 123 << 4 << true << true << 140 << 129 << 85 << 85 << 3
                             << multiplicandRow("123") + multiplierRow("4") + productRow(r3, "492") << true;

    // Each non-zero multiplier digit still gets its working row when the multiplicand is zero,
    // with one "0" in it. The width follows the longer factor: three digits and the sign's column
    // make 4 * 30 + 20 = 140.
    QTest::newRow("0 x 456: single zero cells")
        << 30 << 0 << 456 << true << true << 140 << 258 << 85 << 214 << 3
        << multiplicandRow("0") + multiplierRow("456") + working(r3, "0", 0, pp1Fields)
            + working(r4, "0", 1, pp2Fields) + working(r5, "0", 2, pp3Fields) + productRow(r6, "0")
        << true;

    // The multiplicand's single digit leaves columns 1 and 2 of its row empty, and the sign still
    // keeps clear of the multiplier's three digits in the row below.
    QTest::newRow("5 x 123: sign beside the longer factor")
        << 30 << 5 << 123 << true << true << 140 << 258 << 85 << 214 << 3
        << multiplicandRow("5") + multiplierRow("123") + working(r3, "15", 0, pp1Fields)
            + working(r4, "10", 1, pp2Fields) + working(r5, "5", 2, pp3Fields) + productRow(r6, "615")
        << true;
    // Only leading zeros go without a cell. The 0 of 105 has a higher digit to its left and is
    // shown.
    QTest::newRow("105 x 6: inner zero gets its cell")
        << 30 << 105 << 6 << true << true << 140 << 129 << 85 << 85 << 3
        << multiplicandRow("105") + multiplierRow("6") + productRow(r3, "630") << true;
    QTest::newRow("12 x 3") << 30 << 12 << 3 << true << true << 110 << 129 << 85 << 85 << 2
                            << multiplicandRow("12") + multiplierRow("3") + productRow(r3, "36") << true;
    QTest::newRow("7 x 56") << 30 << 7 << 56 << true << true << 110 << 213 << 85 << 167 << 2
                            << multiplicandRow("7") + multiplierRow("56") + working(r3, "42", 0, pp1Fields)
            + working(r4, "35", 1, pp2Fields, 166) + productRow({168, 212}, "392")
                            << true;
    QTest::newRow("7 x 8") << 30 << 7 << 8 << true << true << 110 << 129 << 85 << 85 << 1
                           << multiplicandRow("7") + multiplierRow("8") + productRow(r3, "56") << true;
    // The height of a zero multiplier is what the multiplier writes before it left.
    QTest::newRow("0 x 0") << 30 << 0 << 0 << true << true << 110 << 129 << 85 << 85 << 1
                           << multiplicandRow("0") + multiplierRow("0") + productRow(r3, "0") << true;

    // The rows at 32 points overlap by one pixel in the same way as those at 30, and the rules
    // again fall on the shared lines: 92 - 1 = 91 and 230 - 1 = 229.
    const Row f32r1 {1, 47}, f32r2 {46, 93}, f32r3 {92, 139}, f32r4 {138, 185}, f32r5 {184, 231},
        f32r6 {230, 277};
    // Here makeFigure writes back just what the constructor set: 32 points, 321, 654, both
    // switches on. No write changes anything, so no text rectangle gets stored, yet the figure has
    // to paint in full.
    QTest::newRow("new figure: 321 x 654 at 32 points")
        << 32 << 321 << 654 << true << true << 212 << 276 << 91 << 229 << 3
        << multiplicandRow("321", f32r1) + multiplierRow("654", f32r2) + working(f32r3, "1284", 0, pp1Fields)
            + working(f32r4, "1605", 1, pp2Fields) + working(f32r5, "1926", 2, pp3Fields)
            + productRow(f32r6, "209934")
        << false;
}

void TstHissanSeki::paintedFigure()
{
    QFETCH(int, fontSize);
    QFETCH(int, multiplicand);
    QFETCH(int, multiplier);
    QFETCH(bool, ruled);
    QFETCH(bool, answers);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, rule1);
    QFETCH(int, rule2);
    QFETCH(int, signPlace);
    QFETCH(CellList, cells);
    QFETCH(bool, stores);

    // The window is shown and exposed before the figure is made, because a widget gets its paint
    // events only while it is visible.
    auto window = whiteWindow();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    THissanSeki *figure = makeFigure(*window, fontSize, multiplicand, multiplier, ruled, answers);

    // Sizes are compared first and end the test when they are wrong. The pixel loops below take
    // their ranges from width and height.
    QCOMPARE(figure->Width(), width);
    QCOMPARE(figure->Height(), height);
    QCOMPARE(figure->geometry(), QRect(origin, QSize(width, height)));
    QCOMPARE(int(figure->Multiplicand()), multiplicand);
    QCOMPARE(int(figure->Multiplier()), multiplier);
    QCOMPARE(figure->Product(), uint32_t(multiplicand * multiplier));

    // Coordinates given to shot.px are the figure's own: (0, 0) is the figure's top left corner,
    // and negative values reach the window around it.
    const Shot shot {render(*window), origin};
    const int F = fontSize;
    const QRect bounds(0, 0, width, height);
    // The reference images are larger than the figure because text rectangles may reach past its
    // lower edge: the product row of 123 x 456 ends at 259 in a figure 258 pixels high. A digit
    // drawn alone must not be cut off there.
    const QSize referenceSize(width + 1, height + 60);
    QStringList failures;
    // Collects a problem under the name of the edge it concerns; an empty string means the check
    // passed. Gathering failures instead of stopping at the first shows the pattern of a misplaced
    // row in one run.
    auto expect = [&](const QString &problem, const QString &what) {
        if (!problem.isEmpty())
            failures << what + QStringLiteral(": ") + problem;
    };

    // The two rules span the whole width, solid.
    for (int y : {rule1, rule2}) {
        for (int x = 0; x < width; ++x)
            if (shot.px(x, y) != black)
                failures << QStringLiteral("rule at y = %1: (%2,%3) is %4")
                                .arg(y)
                                .arg(x)
                                .arg(y)
                                .arg(hex(shot.px(x, y)));
        // One pixel past the right end, to catch a rule that is too long. At that x the window's
        // white is expected, not the figure's.
        if (shot.px(width, y) == black)
            failures << QStringLiteral("rule at y = %1 runs on to x = %2").arg(y).arg(width);
    }

    // The sign, beside the longer factor, never in a cell.
    const auto multiplierOnes = std::find_if(
        cells.begin(), cells.end(), [](const ExpectedCell &c) { return c.stored == int(Cell::VL2_1); });
    // The sign shares the multiplier's row, so the row's top and bottom are taken from the
    // multiplier's ones cell, which each data row has, a zero multiplier included.
    QVERIFY(multiplierOnes != cells.end());
    const TRect sign {width - (signPlace + 1) * F - 10, multiplierOnes->top, width - signPlace * F - 10,
        multiplierOnes->bottom};
    // For 123 x 456 this is 170 - 4 * 30 - 10 = 40 to 70, in the row from 43 to 87.
    QCOMPARE(figure->StoredRect(Cell::Sign), stores ? sign : TRect {});
    {
        // The comparison stops at Right - 2 because Right - 1 is the left outline of the digit
        // beside the sign: for the sign at 40 to 70 that is x = 69. Downwards it stops just above
        // the first rule.
        const QImage reference = textAlone(referenceSize, sign, QStringLiteral("×"), F);
        for (int y = sign.Top; y < rule1; ++y)
            for (int x = sign.Left; x <= sign.Right - 2; ++x)
                if (shot.px(x, y) != reference.pixel(x, y))
                    failures << QStringLiteral("sign differs at (%1,%2)").arg(x).arg(y);
    }

    // Built up along with the checks: the sign and the two rules now, one rectangle per cell in
    // the loop below. The last loop treats ink outside of it as an error.
    QList<QRect> allowed; // where ink may be
    allowed << toQRect(sign) << QRect(0, rule1, width, 1) << QRect(0, rule2, width, 1);

    for (const ExpectedCell &cell : cells) {
        const TRect text = hissan::TextRect(width, F, cell.place, uint16_t(cell.top), uint16_t(cell.bottom));
        // For the text rectangle 130 to 160 in row 1, the outline runs at x = 129 and x = 159 and
        // at y = 0 and y = 42. The right edge of one cell is the left edge of the next: the tens
        // cell, 100 to 130, has its right edge at 129 as well.
        const int left = text.Left - 1; // outline's left edge
        const int right = text.Right - 1; // outline's right edge
        const int topLine = cell.top - 1; // outline's top edge
        const int bottomLine = cell.bottom - 2; // outline's bottom edge
        // The default stops one line above the bottom edge. The clip to height - 1 keeps the loops
        // inside the figure for rows whose rectangle reaches below it.
        const int lastY = std::min(cell.lastVisibleY < 0 ? cell.bottom - 3 : cell.lastVisibleY, height - 1);
        const QString name = QStringLiteral("cell '%1' at place %2 of the row at %3")
                                 .arg(cell.text)
                                 .arg(cell.place)
                                 .arg(cell.top);
        // The two corner points are both part of the rectangle. It goes down to bottom - 1, one
        // line below the outline, as that line still belongs to the text rectangle.
        allowed << QRect(QPoint(left, topLine), QPoint(right, cell.bottom - 1));

        // With answers hidden a working cell must be pure white inside, so no reference is drawn
        // for it and the empty image is never read.
        const bool textShown = !cell.working || answers;
        const QImage reference = textShown ? textAlone(referenceSize, text, QString(cell.text), F) : QImage();
        int differing = 0;
        for (int y = cell.top; y <= lastY; ++y) {
            // The last column compared is the one before the right outline: 130 to 158 for a
            // rectangle that ends at 160. The outline itself is checked apart, since the digit
            // drawn alone has none.
            for (int x = text.Left; x <= text.Right - 2; ++x) {
                const QRgb expected = textShown ? reference.pixel(x, y) : white;
                differing += shot.px(x, y) != expected;
            }
        }
        if (differing)
            failures << name + QStringLiteral(": %1 pixels differ from the digit drawn alone").arg(differing);

        // A rectangle is expected only where a digit is shown and a write has stored it; otherwise
        // the empty one from construction must still be there. This works because makeFigure hides
        // answers before its other writes.
        if (cell.stored >= 0) {
            const TRect stored = figure->StoredRect(Cell(cell.stored));
            const TRect expected = textShown && stores ? text : TRect {};
            if (stored != expected)
                failures << name
                        + QStringLiteral(": stored rectangle (%1,%2,%3,%4)")
                              .arg(stored.Left)
                              .arg(stored.Top)
                              .arg(stored.Right)
                              .arg(stored.Bottom);
        }

        // Looks for a cell in the next column of the same row by position, not by field. In 123 x
        // 450 the "0" of the first partial product is the right neighbour of the 5 of 615, which
        // belongs to the second.
        const bool rightNeighbour = std::any_of(cells.begin(), cells.end(),
            [&](const ExpectedCell &c) { return c.top == cell.top && c.place == cell.place - 1; });
        // A solid rule lies on the top edge of the rows directly below it, so a dotted line can't
        // be told apart there. The rule has been checked over the whole width already.
        const bool topIsRule = topLine == rule1 || topLine == rule2;
        // Number of side-edge pixels to check, from the top of the text rectangle to the last
        // visible line: 41 - 1 + 1 = 41 for row 1.
        const int side = lastY - cell.top + 1;
        if (ruled) {
            if (!topIsRule)
                expect(phaseProblem(shot, {left, topLine}, {1, 0}, F), name + QStringLiteral(" top edge"));
            // The right edge is checked only for the rightmost cell of a run, because elsewhere it
            // is the same line as the neighbour's left edge. In the same way a bottom edge is
            // checked only in the last row: above it, the next row's top edge lies on the same
            // pixels.
            expect(dottedProblem(shot, {left, cell.top}, {0, 1}, side), name + QStringLiteral(" left edge"));
            if (!rightNeighbour)
                expect(dottedProblem(shot, {right, cell.top}, {0, 1}, side),
                    name + QStringLiteral(" right edge"));
            if (cell.lastRow && bottomLine < height)
                expect(dottedProblem(shot, {left + 1, bottomLine}, {1, 0}, F - 1),
                    name + QStringLiteral(" bottom edge"));
        } else {
            // The horizontal runs leave out both corners: F - 1 pixels from left + 1 are x = 130
            // to 158 for a cell whose sides stand at 129 and 159. Those sides have their own
            // checks.
            if (!topIsRule)
                expect(blankProblem(shot, {left + 1, topLine}, {1, 0}, F - 1),
                    name + QStringLiteral(" top edge"));
            expect(blankProblem(shot, {left, cell.top}, {0, 1}, side), name + QStringLiteral(" left edge"));
            if (!rightNeighbour)
                expect(blankProblem(shot, {right, cell.top}, {0, 1}, side),
                    name + QStringLiteral(" right edge"));
            if (cell.lastRow && bottomLine < height)
                expect(blankProblem(shot, {left + 1, bottomLine}, {1, 0}, F - 1),
                    name + QStringLiteral(" bottom edge"));
        }
    }

    // No ink anywhere else, inside the figure or around it.
    int stray = 0;
    QString firstStray;
    // Goes over the whole window, from its top left corner at (-10, -20) in figure coordinates, so
    // that paint outside the widget's area is found too.
    for (int y = -origin.y(); y < shot.image.height() - origin.y(); ++y) {
        for (int x = -origin.x(); x < shot.image.width() - origin.x(); ++x) {
            if (shot.px(x, y) == white)
                continue;
            const QPoint p(x, y);
            // Both conditions are needed. The allowed rectangle of a product cell reaches y = 259
            // - 1 = 258, while a figure 258 pixels high ends at 257.
            const bool ok = bounds.contains(p)
                && std::any_of(allowed.begin(), allowed.end(), [&](const QRect &r) { return r.contains(p); });
            // Counts each stray pixel but remembers the position of the first alone, which the
            // message names together with the number of the others.
            if (!ok && stray++ == 0)
                firstStray = QStringLiteral("stray ink at (%1,%2)").arg(x).arg(y);
        }
    }
    if (stray)
        failures << firstStray + QStringLiteral(" and %1 more pixels").arg(stray - 1);

    // At most twelve failures go into the message, as a row shifted by one pixel would otherwise
    // produce hundreds of lines.
    QVERIFY2(failures.isEmpty(), qPrintable(failures.mid(0, 12).join(QLatin1String("\n   "))));
}

// The same figure as the first row of paintedFigure, but checked against literal coordinates. It
// does not depend on TextRect, so an error in the geometry functions shared by figure and tests
// shows up here.
void TstHissanSeki::pixelsOf123Times456()
{
    auto window = whiteWindow();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    THissanSeki *figure = makeFigure(*window, 30, 123, 456);
    QCOMPARE(figure->Width(), 170);

    // Text rectangles go left from 160 in steps of 30. The right margin is 170 - 160 = 10 pixels.
    QCOMPARE(figure->StoredRect(Cell::VL1_100), (TRect {70, 1, 100, 44}));
    QCOMPARE(figure->StoredRect(Cell::VL1_10), (TRect {100, 1, 130, 44}));
    QCOMPARE(figure->StoredRect(Cell::VL1_1), (TRect {130, 1, 160, 44}));
    QCOMPARE(figure->StoredRect(Cell::Sign), (TRect {40, 43, 70, 87}));
    QCOMPARE(figure->StoredRect(Cell::VL2_100), (TRect {70, 43, 100, 87}));
    QCOMPARE(figure->StoredRect(Cell::VL2_10), (TRect {100, 43, 130, 87}));
    QCOMPARE(figure->StoredRect(Cell::VL2_1), (TRect {130, 43, 160, 87}));
    // The ones digits of the partial products step one column left per row, 130, 100, 70, because
    // each multiplier digit is worth ten times the one before.
    QCOMPARE(figure->StoredRect(Cell::PP1_1), (TRect {130, 86, 160, 130}));
    QCOMPARE(figure->StoredRect(Cell::PP2_1), (TRect {100, 129, 130, 173}));
    QCOMPARE(figure->StoredRect(Cell::PP3_1), (TRect {70, 172, 100, 216}));
    QCOMPARE(figure->StoredRect(Cell::PD_1), (TRect {130, 215, 160, 259}));
    QCOMPARE(figure->StoredRect(Cell::PD_10000), (TRect {10, 215, 40, 259}));
    // Cells this problem has no digit for keep what the last write that drew them
    // stored: the font size write, 321 x 654 at 30 points, 200 pixels wide.
    QCOMPARE(figure->StoredRect(Cell::PP1_1000), (TRect {70, 86, 100, 130}));
    // Place 5 at 200 pixels is 200 - 6 * 30 - 10 = 10, the same rectangle that place 4 has at 170
    // pixels. The sixth digit's leftover thus equals the one of PD_10000 without being drawn.
    QCOMPARE(figure->StoredRect(Cell::PD_100000), (TRect {10, 215, 40, 259}));

    const Shot shot {render(*window), origin};
    // Row 1's outlines run over x = 69..159 and y = 0..42: the top edge starts with a dot at (69, 0).
    for (int x : {69, 70, 71, 75, 76, 77, 99, 129, 159})
        QVERIFY2(shot.px(x, 0) == black, qPrintable(QString::number(x)));
    // The dotted line repeats every six pixels, three black and three white: 69 to 71 on, 72 to 74
    // off, 75 to 77 on. A cell of 30 pixels holds five whole periods, so x = 99, 129 and 159 start
    // a dot again.
    for (int x : {72, 73, 74, 78, 79, 80})
        QVERIFY2(shot.px(x, 0) == white, qPrintable(QString::number(x)));
    // Ends at y = 42 because the sign's rectangle starts at 43 and covers x = 40 to 69, so ink
    // left of the outlines is legitimate from there on.
    for (int y = 0; y <= 42; ++y)
        QVERIFY2(shot.px(68, y) == white, qPrintable(QString::number(y))); // left of row 1's outlines
    for (int y = -1; y <= 258; ++y) {
        if (y != 85 && y != 214)
            QVERIFY2(shot.px(160, y) == white, qPrintable(QString::number(y))); // right of every outline
    }
    // Counts black pixels in a rectangle with both corners included. Grey pixels at the edges of a
    // glyph don't count, so a result above zero means solid ink.
    auto darkIn = [&](int x0, int y0, int x1, int y1) {
        int n = 0;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                n += shot.px(x, y) == black;
        return n;
    };
    QVERIFY(darkIn(69, 1, 69, 41) > 0); // left edge
    QVERIFY(darkIn(159, 1, 159, 41) > 0); // right edge
    QVERIFY(darkIn(41, 44, 68, 84) > 0); // the sign
    // Nothing above the figure's top line.
    for (int x = -1; x <= 170; ++x)
        QCOMPARE(shot.px(x, -1), white);
    // The rules: y = 85 and y = 214, x = 0..169.
    for (int y : {85, 214}) {
        for (int x = 0; x <= 169; ++x)
            QCOMPARE(shot.px(x, y), black);
        // The pixel on either side belongs to the window; together with the loop above this pins
        // the rule to exactly 170 pixels.
        QVERIFY(shot.px(170, y) != black);
        QVERIFY(shot.px(-1, y) != black);
    }
}

void TstHissanSeki::hidingAnswersKeepsTheProblemRows()
{
    auto withAnswers = whiteWindow();
    auto withoutAnswers = whiteWindow();
    // Each window is waited for before its figure is made, so both figures are painted under the
    // same conditions and their images can be compared.
    for (QWidget *w : {withAnswers.get(), withoutAnswers.get()}) {
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
    }
    makeFigure(*withAnswers, 30, 123, 456, true, true);
    makeFigure(*withoutAnswers, 30, 123, 456, true, false);
    const Shot a {render(*withAnswers), origin};
    const Shot b {render(*withoutAnswers), origin};

    // Rows 1 and 2, the sign and the first rule, then the second rule.
    for (int y = -1; y <= 85; ++y)
        for (int x = -1; x <= 171; ++x)
            QVERIFY2(a.px(x, y) == b.px(x, y), qPrintable(QStringLiteral("(%1,%2)").arg(x).arg(y)));
    // Rows 86 to 213 are left out on purpose, since the digits there are what differs. The second
    // rule at y = 214 has to stay even with nothing above it to add up.
    for (int x = -1; x <= 171; ++x)
        QCOMPARE(a.px(x, 214), b.px(x, 214));
    // The working rows differ: their digits are gone.
    QVERIFY(a.image != b.image);
}

void TstHissanSeki::hiddenAnswersKeepStoredRectangles()
{
    auto window = whiteWindow();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    THissanSeki *figure = makeFigure(*window, 30, 123, 456);
    const TRect pd1 = figure->StoredRect(Cell::PD_1);
    const TRect pp2 = figure->StoredRect(Cell::PP2_10);
    const TRect pd100000 = figure->StoredRect(Cell::PD_100000); // stored while building, at 200 pixels
    QCOMPARE(pd1, (TRect {130, 215, 160, 259}));
    QCOMPARE(pd100000, (TRect {10, 215, 40, 259}));

    // Answers are hidden before the two writes that change the layout. The other way round, those
    // writes would store the working rows at the new size and there would be nothing old left to
    // compare.
    figure->SetShowAnswer(false);
    figure->SetFontSize(40);
    // Six columns at 40 points make 6 * 40 + 20 = 260 pixels, and the multiplicand's ones digit
    // moves to 260 - 40 - 10 = 210.
    figure->SetVL1_100(9); // 923 x 456 = 420888: six digits, a wider figure
    QCOMPARE(figure->Width(), 260);
    QCOMPARE(figure->Product(), 420888u);
    // Rows 1 and 2 follow the new size; the working rows' stored rectangles stay,
    // the product's new sixth digit included.
    QCOMPARE(figure->StoredRect(Cell::VL1_1), (TRect {210, 1, 250, 59}));
    QCOMPARE(figure->StoredRect(Cell::PD_1), pd1);
    QCOMPARE(figure->StoredRect(Cell::PP2_10), pp2);
    QCOMPARE(figure->StoredRect(Cell::PD_100000), pd100000);

    // With answers shown again the working rows take the new size.
    figure->SetShowAnswer(true);
    // Read straight after the write, without a paint in between: the write itself stores the
    // rectangles. The sixth digit now lies at 260 - 6 * 40 - 10 = 10.
    QCOMPARE(figure->StoredRect(Cell::PD_1), (TRect {210, 290, 250, 349}));
    QCOMPARE(figure->StoredRect(Cell::PD_100000), (TRect {10, 290, 50, 349}));
}

void TstHissanSeki::newFigure()
{
    // Built without a window, so these are the constructor's values alone, before any write or
    // paint.
    THissanSeki figure(nullptr);
    QCOMPARE(figure.Width(), 212);
    QCOMPARE(figure.Height(), 276);
    QCOMPARE(figure.geometry().size(), QSize(212, 276));
    QCOMPARE(int(figure.Multiplicand()), 321);
    QCOMPARE(int(figure.Multiplier()), 654);
    QCOMPARE(figure.Product(), 209934u);
    QCOMPARE(figure.SignText(), QStringLiteral("×"));
    QCOMPARE(figure.property("VL1_1").toInt(), 1);
    QCOMPARE(figure.property("VL1_10").toInt(), 2);
    QCOMPARE(figure.property("VL1_100").toInt(), 3);
    QCOMPARE(figure.property("VL2_1").toInt(), 4);
    QCOMPARE(figure.property("VL2_10").toInt(), 5);
    QCOMPARE(figure.property("VL2_100").toInt(), 6);
    QCOMPARE(figure.property("ShowRuledLine").toBool(), true);
    QCOMPARE(figure.property("ShowAnswer").toBool(), true);
    QCOMPARE(figure.property("FontSize").toInt(), 32);
    // Digits come from the ones upwards: 321 x 4 = 1284 is {4, 8, 2, 1}, and 321 x 5 = 1605 is {5,
    // 0, 6, 1}. The product 209934 follows the same order.
    QCOMPARE(figure.PartialProductDigits(1), (std::array<uint8_t, 4> {4, 8, 2, 1}));
    QCOMPARE(figure.PartialProductDigits(2), (std::array<uint8_t, 4> {5, 0, 6, 1}));
    QCOMPARE(figure.PartialProductDigits(3), (std::array<uint8_t, 4> {6, 2, 9, 1}));
    QCOMPARE(figure.ProductDigits(), (std::array<uint8_t, 6> {4, 3, 9, 9, 0, 2}));
    // Goes through the cells by number, so it relies on VL1_1 and PD_100000 being the first and
    // last enumerators with no gap between them. A cell added after PD_100000 would be skipped
    // here.
    for (int c = int(Cell::VL1_1); c <= int(Cell::PD_100000); ++c)
        QCOMPARE(figure.StoredRect(Cell(c)), TRect {});
    QCOMPARE(figure.PaintCount(), 0);
}

namespace {
// Ties a property's name to its getter and setter, so that one test body can write through the C++
// setter and through Qt's property system and compare the two.
struct DigitProperty {
    const char *name;
    uint8_t (THissanSeki::*get)() const;
    void (THissanSeki::*set)(uint8_t);
};
// The data rows of digitWritesClampToNine refer to these entries by index.
const DigitProperty digitProperties[] = {
    {"VL1_1", &THissanSeki::VL1_1, &THissanSeki::SetVL1_1},
    {"VL1_10", &THissanSeki::VL1_10, &THissanSeki::SetVL1_10},
    {"VL1_100", &THissanSeki::VL1_100, &THissanSeki::SetVL1_100},
    {"VL2_1", &THissanSeki::VL2_1, &THissanSeki::SetVL2_1},
    {"VL2_10", &THissanSeki::VL2_10, &THissanSeki::SetVL2_10},
    {"VL2_100", &THissanSeki::VL2_100, &THissanSeki::SetVL2_100},
};
} // namespace

void TstHissanSeki::digitWritesClampToNine_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("value");
    // The bound has to match the number of entries in digitProperties; a larger one would read
    // past the array.
    for (int i = 0; i < 6; ++i) {
        // 10 is the smallest value that is not a digit and 255 the largest a uint8_t holds; 12
        // shows that the result is 9 and not the last digit, 2.
        for (int value : {12, 10, 255}) {
            const QByteArray row = QByteArray(digitProperties[i].name) + " = " + QByteArray::number(value);
            QTest::newRow(row.constData()) << i << value;
        }
    }
}

void TstHissanSeki::digitWritesClampToNine()
{
    QFETCH(int, index);
    QFETCH(int, value);
    const DigitProperty &p = digitProperties[index];

    // Two separate figures, so that the second write starts from the constructor's digits and its
    // 9 can't be left over from the first.
    THissanSeki direct(nullptr);
    (direct.*p.set)(uint8_t(value));
    QCOMPARE(int((direct.*p.get)()), 9);

    THissanSeki published(nullptr);
    // setProperty returns true only for a property the class declares and a value it can convert.
    // A misspelt name would merely add a dynamic property and return false.
    QVERIFY(published.setProperty(p.name, value));
    QCOMPARE(published.property(p.name).toInt(), 9);
    QCOMPARE(int((published.*p.get)()), 9);
}

void TstHissanSeki::unchangedWriteDoesNotRepaint_data()
{
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("value");
    QTest::newRow("VL1_1, same digit") << QByteArray("VL1_1") << QVariant(3);
    QTest::newRow("VL1_10, same digit") << QByteArray("VL1_10") << QVariant(2);
    // The figure under test is 923 x 459, chosen to have a 9 in each factor. Writes of 12 or 200
    // clamp to 9 and must then count as unchanged, so the comparison has to come after the
    // clamping.
    QTest::newRow("VL1_100, 9 again") << QByteArray("VL1_100") << QVariant(9);
    QTest::newRow("VL1_100, 12 onto 9") << QByteArray("VL1_100") << QVariant(12);
    QTest::newRow("VL2_1, 9 again") << QByteArray("VL2_1") << QVariant(9);
    QTest::newRow("VL2_1, 200 onto 9") << QByteArray("VL2_1") << QVariant(200);
    QTest::newRow("VL2_10, same digit") << QByteArray("VL2_10") << QVariant(5);
    QTest::newRow("VL2_100, same digit") << QByteArray("VL2_100") << QVariant(4);
    QTest::newRow("ShowRuledLine, still on") << QByteArray("ShowRuledLine") << QVariant(true);
    QTest::newRow("ShowAnswer, still on") << QByteArray("ShowAnswer") << QVariant(true);
    QTest::newRow("FontSize, same size") << QByteArray("FontSize") << QVariant(30);
}

void TstHissanSeki::unchangedWriteDoesNotRepaint()
{
    QFETCH(QByteArray, property);
    QFETCH(QVariant, value);

    auto window = whiteWindow();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    THissanSeki *figure = makeFigure(*window, 30, 923, 459);
    // Without at least one paint before the write, an unchanged count would prove nothing, as a
    // figure that can't paint would pass as well.
    const int paints = figure->PaintCount();
    QVERIFY(paints > 0);
    const QRect geometry = figure->geometry();
    const QVariant before = figure->property(property.constData());

    QVERIFY(figure->setProperty(property.constData(), value));
    // Checked twice: at once, for a paint made inside the write, and again after settle, for one
    // that was merely queued.
    QCOMPARE(figure->PaintCount(), paints);
    settle();
    QCOMPARE(figure->PaintCount(), paints);
    QCOMPARE(figure->geometry(), geometry);
    QCOMPARE(figure->property(property.constData()), before);
}

void TstHissanSeki::changedWriteRepaintsOnceLater_data()
{
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<int>("product");
    // 923 x 459 = 423657; every change keeps six product digits and three multiplier digits.
    QTest::newRow("VL1_1") << QByteArray("VL1_1") << QVariant(4) << 924 * 459;
    QTest::newRow("VL1_10") << QByteArray("VL1_10") << QVariant(3) << 933 * 459;
    QTest::newRow("VL1_100") << QByteArray("VL1_100") << QVariant(8) << 823 * 459;
    QTest::newRow("VL2_1") << QByteArray("VL2_1") << QVariant(8) << 923 * 458;
    QTest::newRow("VL2_10") << QByteArray("VL2_10") << QVariant(6) << 923 * 469;
    QTest::newRow("VL2_100") << QByteArray("VL2_100") << QVariant(3) << 923 * 359;
    QTest::newRow("ShowRuledLine off") << QByteArray("ShowRuledLine") << QVariant(false) << 923 * 459;
    QTest::newRow("ShowAnswer off") << QByteArray("ShowAnswer") << QVariant(false) << 923 * 459;
}

void TstHissanSeki::changedWriteRepaintsOnceLater()
{
    QFETCH(QByteArray, property);
    QFETCH(QVariant, value);
    QFETCH(int, product);

    auto window = whiteWindow();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    THissanSeki *figure = makeFigure(*window, 30, 923, 459);
    // Rendered before the count is read, so that a paint caused by the rendering would already be
    // included in it.
    const QImage before = render(*window);
    const int paints = figure->PaintCount();
    const QRect geometry = figure->geometry();

    QVERIFY(figure->setProperty(property.constData(), value));
    // Worked out before the write returns; painted on the next turn of the event loop.
    QCOMPARE(figure->PaintCount(), paints);
    QCOMPARE(figure->Product(), uint32_t(product));
    QCOMPARE(figure->property(property.constData()), value);
    // Waits for the first paint, then lets the event loop run on, so that a second one would be
    // counted too. Exactly one is accepted.
    QVERIFY(QTest::qWaitFor([&] { return figure->PaintCount() > paints; }));
    settle();
    QCOMPARE(figure->PaintCount(), paints + 1);
    QCOMPARE(figure->geometry(), geometry);
    // Guards against a repaint that shows the old state. Each row of the data changes something
    // visible.
    QVERIFY(render(*window) != before);
}

namespace {
// One property write and what it must give at once; a value of -1 or an
// invalid size is not checked after that write.
struct Write {
    // Qt's meta-type system needs a default constructor to create a value before it is filled. The
    // other constructor is not explicit, so that the tables can spell a write as a braced list of
    // two to five values.
    Write() = default;
    Write(const char *property, const QVariant &value, int product = -1, QSize size = {}, int multiplier = -1)
        : Property(property)
        , Value(value)
        , Product(product)
        , Size(size)
        , Multiplier(multiplier)
    {
    }
    QByteArray Property;
    QVariant Value;
    int Product = -1;
    // A default QSize is -1 by -1 and reports itself as invalid, which the test takes as no size
    // to check.
    QSize Size;
    int Multiplier = -1;
};
using Writes = QList<Write>;
// Checks of a row's own, made once the writes are done and before any paint.
using WorkedOut = std::function<void(const THissanSeki &)>;

Writes writeFactors(int multiplicand, int multiplier)
{
    // Writes one digit per property, in the same order as setFactors, so the last write settles
    // the final problem. It shares the range 0 to 999.
    return {{"VL1_1", multiplicand % 10}, {"VL1_10", multiplicand / 10 % 10}, {"VL1_100", multiplicand / 100},
        {"VL2_1", multiplier % 10}, {"VL2_10", multiplier / 10 % 10}, {"VL2_100", multiplier / 100}};
}
} // namespace

// Declaring Write covers the Writes column as well, since Qt recognises a QList of a declared type
// by itself.
Q_DECLARE_METATYPE(Write)
Q_DECLARE_METATYPE(WorkedOut)

void TstHissanSeki::writeSizesAtOnceAndPaintsOnceLater_data()
{
    QTest::addColumn<int>("fontSize"); // the figure as it stands before the writes
    QTest::addColumn<int>("multiplicand");
    QTest::addColumn<int>("multiplier");
    QTest::addColumn<QSize>("sizeBefore");
    // A hidden widget receives no paint events, so these rows show that product, digits and size
    // come from the write and not from painting.
    QTest::addColumn<bool>("hidden"); // the window is hidden during the writes
    QTest::addColumn<Writes>("writes");
    QTest::addColumn<bool>("refresh"); // Refresh is called after the writes
    QTest::addColumn<int>("product"); // after the writes
    QTest::addColumn<int>("multiplicandAfter");
    QTest::addColumn<int>("multiplierAfter");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<WorkedOut>("workedOut");

    const WorkedOut nothingMore = [](const THissanSeki &) {};
    // All nine properties: 987 x 203 = 200361 at 31 points, six columns and two multiplier rows.
    const Writes nine = Writes {{"FontSize", 31}} + writeFactors(987, 203)
        + Writes {{"ShowRuledLine", false}, {"ShowAnswer", false}};
    QTest::newRow("nine writes, painted on the next turn of the event loop")
        << 30 << 123 << 456 << QSize(170, 258) << false << nine << false << 200361 << 987 << 203
        << QSize(206, 220) << nothingMore;
    QTest::newRow("nine writes, Refresh paints at once")
        << 30 << 123 << 456 << QSize(170, 258) << false << nine << true << 200361 << 987 << 203
        << QSize(206, 220) << nothingMore;

    // 901 x 456 = 410856 needs six columns.
    QTest::newRow("multiplicand grows a column")
        << 30 << 1 << 456 << QSize(140, 258) << false << Writes {{"VL1_100", 9, 410856, QSize(200, 258)}}
        << false << 410856 << 901 << 456 << QSize(200, 258) << nothingMore;
    QTest::newRow("multiplicand grows a column while hidden")
        << 30 << 1 << 456 << QSize(140, 258) << true << Writes {{"VL1_100", 9, 410856, QSize(200, 258)}}
        << false << 410856 << 901 << 456 << QSize(200, 258) << WorkedOut([](const THissanSeki &figure) {
               QCOMPARE(figure.Width(), 200);
               // 901 x 6 = 5406, from the ones digit upwards. The hundreds cell below lies at 200
               // - 3 * 30 - 10 = 100, so it already uses the new width.
               QCOMPARE(figure.PartialProductDigits(1), (std::array<uint8_t, 4> {6, 0, 4, 5}));
               QCOMPARE(figure.StoredRect(Cell::VL1_100), (TRect {100, 1, 130, 44}));
           });
    // 123 x 56 = 6888: four columns, two multiplier rows; then 123 x 6 = 738:
    // a three-digit factor keeps four columns; one multiplier row.
    QTest::newRow("multiplier loses rows while hidden")
        << 30 << 123 << 456 << QSize(170, 258) << true
        << Writes {{"VL2_100", 0, 6888, QSize(140, 213), 56}, {"VL2_10", 0, 738, QSize(140, 129), 6}} << false
        << 738 << 123 << 6 << QSize(140, 129) << nothingMore;

    // 123 x 456 = 56088: five columns; three multiplier rows.
    const struct {
        const char *name;
        int fontSize;
        QSize size;
    } fonts[] = {{"font size 40", 40, QSize(220, 348)}, {"font size 21", 21, QSize(125, 177)},
        {"font size 31", 31, QSize(175, 267)}, {"font size 255, not clamped", 255, QSize(1295, 2283)}};
    for (const auto &font : fonts)
        QTest::newRow(font.name) << 30 << 123 << 456 << QSize(170, 258) << false
                                 << Writes {{"FontSize", font.fontSize, 56088, font.size}} << false << 56088
                                 << 123 << 456 << font.size << nothingMore;
}

// A write works out everything at once, the size included, and the figure
// paints once, later, however many writes came; what it shows then is what a
// figure built at once with the same properties shows.
void TstHissanSeki::writeSizesAtOnceAndPaintsOnceLater()
{
    QFETCH(int, fontSize);
    QFETCH(int, multiplicand);
    QFETCH(int, multiplier);
    QFETCH(QSize, sizeBefore);
    QFETCH(bool, hidden);
    QFETCH(Writes, writes);
    QFETCH(bool, refresh);
    QFETCH(int, product);
    QFETCH(int, multiplicandAfter);
    QFETCH(int, multiplierAfter);
    QFETCH(QSize, size);
    QFETCH(WorkedOut, workedOut);

    auto window = whiteWindow();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    THissanSeki *figure = makeFigure(*window, fontSize, multiplicand, multiplier);
    QCOMPARE(figure->geometry(), QRect(origin, sizeBefore));
    QCOMPARE(figure->Width(), sizeBefore.width());
    if (hidden) {
        window->hide();
        settle();
    }
    // Taken after the window is hidden, so that what hiding itself causes is not counted against
    // the writes.
    const int paints = figure->PaintCount();

    for (const Write &write : writes) {
        QVERIFY(figure->setProperty(write.Property.constData(), write.Value));
        // The property must read back exactly as written. Rows of this table therefore can't use
        // digits above 9, which would come back clamped.
        QCOMPARE(figure->property(write.Property.constData()), write.Value);
        if (write.Product >= 0)
            QCOMPARE(figure->Product(), uint32_t(write.Product));
        if (write.Size.isValid())
            QCOMPARE(figure->geometry(), QRect(origin, write.Size));
        if (write.Multiplier >= 0)
            QCOMPARE(int(figure->Multiplier()), write.Multiplier);
    }
    // Worked out before the writes return, nothing painted yet.
    QCOMPARE(figure->PaintCount(), paints);
    QCOMPARE(figure->Product(), uint32_t(product));
    QCOMPARE(int(figure->Multiplicand()), multiplicandAfter);
    QCOMPARE(int(figure->Multiplier()), multiplierAfter);
    QCOMPARE(figure->geometry(), QRect(origin, size));
    // A QCOMPARE that fails inside workedOut returns from that lambda alone; after a plain call
    // this function would simply go on.
    CHECKED(workedOut(*figure));
    // Asked a second time because the row's own checks ran in between: reading digits and
    // rectangles must not paint either.
    QCOMPARE(figure->PaintCount(), paints);
    if (refresh) {
        // Refresh paints before it returns, without a turn of the event loop.
        figure->Refresh();
        QCOMPARE(figure->PaintCount(), paints + 1);
    }

    if (hidden) {
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        settle();
        // Showing a window again can bring paints of its own, so no exact number is asked for
        // here, only that the figure was painted.
        QVERIFY(figure->PaintCount() > paints);
    } else {
        settle();
        // The same total holds with Refresh in between: it has done the one paint that was due,
        // and the event loop must not add another.
        QCOMPARE(figure->PaintCount(), paints + 1);
    }
    QCOMPARE(figure->Product(), uint32_t(product));
    QCOMPARE(figure->geometry(), QRect(origin, size));

    // Nothing of the old figure is left: the window looks as if built at once.
    auto fresh = whiteWindow();
    fresh->show();
    QVERIFY(QTest::qWaitForWindowExposed(fresh.get()));
    // Reads font size and switches from the figure under test, which were compared with the
    // written values above, so the fresh figure has the same properties without more columns in
    // the table.
    makeFigure(*fresh, figure->FontSize(), multiplicandAfter, multiplierAfter, figure->ShowRuledLine(),
        figure->ShowAnswer());
    QCOMPARE(render(*window), render(*fresh));
}

void TstHissanSeki::figureWithoutParentResizesOnWrites()
{
    THissanSeki figure(nullptr);
    figure.SetFontSize(30);
    // Six columns at 30 points, three working rows. The following writes take away one multiplier
    // digit at a time, from the ones upwards, and the height drops from 258 to 213 and 129.
    QCOMPARE(figure.geometry().size(), QSize(200, 258)); // 321 x 654 = 209934 at 30 points
    figure.SetVL2_1(0);
    QCOMPARE(figure.geometry().size(), QSize(200, 213)); // 321 x 650 = 208650
    figure.SetVL2_10(0);
    QCOMPARE(figure.geometry().size(), QSize(200, 129)); // 321 x 600 = 192600
    // With no working row left the figure has no height of its own and keeps 129 from 321 x 600.
    // The width is still worked out: three digits and the sign, 4 * 30 + 20 = 140.
    figure.SetVL2_100(0); // 321 x 0: four columns; no non-zero digit left, so the height stays
    QCOMPARE(figure.Product(), 0u);
    QCOMPARE(figure.geometry().size(), QSize(140, 129));
    QCOMPARE(figure.PaintCount(), 0);
}

void TstHissanSeki::boundsTakeTheFiguresSize()
{
    // Never written, the figure keeps the constructor's problem and size, whatever the bounds ask for.
    THissanSeki figure(nullptr);
    // The position is taken from the call and the size is not, because 654 has non-zero digits and
    // decides the height.
    figure.SetBounds(5, 6, 148, 139);
    QCOMPARE(figure.geometry(), QRect(5, 6, 212, 276));
    QCOMPARE(QRect(figure.Left(), figure.Top(), figure.Width(), figure.Height()), QRect(5, 6, 212, 276));
    figure.SetWidth(100);
    QCOMPARE(figure.geometry(), QRect(5, 6, 212, 276));

    // Without a non-zero multiplier digit the height asked for is taken; the width never is.
    setFactors(figure, 12, 0); // the last multiplier write leaves 138 pixels of height
    QCOMPARE(figure.geometry(), QRect(5, 6, 116, 138));
    // The height asked for, 139, is just one pixel more than the figure has, which is enough to
    // show that it is taken; the width of 300 is dropped for 116.
    figure.SetBounds(7, 8, 300, 139);
    QCOMPARE(figure.geometry(), QRect(7, 8, 116, 139));
}

void TstHissanSeki::sizeFollowsDigits_data()
{
    QTest::addColumn<int>("fontSize");
    QTest::addColumn<int>("multiplicand");
    QTest::addColumn<int>("multiplier");
    QTest::addColumn<int>("presetHeight"); // a height asked for after the writes, or 0
    QTest::addColumn<QSize>("size");

    QTest::newRow("F 30, three multiplier digits, 209934") << 30 << 321 << 654 << 0 << QSize(200, 258);
    QTest::newRow("F 30, two multiplier digits") << 30 << 321 << 650 << 0 << QSize(200, 213);
    QTest::newRow("F 30, one multiplier digit, 1284") << 30 << 321 << 4 << 0 << QSize(140, 129);
    // 111 x 11 = 1221 has four digits and 111 x 1 needs a fourth column for the sign, so both are
    // 4 * 21 + 20 = 104 wide.
    QTest::newRow("F 21, two multiplier digits") << 21 << 111 << 11 << 0 << QSize(104, 146);
    QTest::newRow("F 21, one multiplier digit") << 21 << 111 << 1 << 0 << QSize(104, 88);
    QTest::newRow("F 23, two multiplier digits") << 23 << 12 << 34 << 0 << QSize(89, 160);
    QTest::newRow("F 23, one multiplier digit") << 23 << 5 << 5 << 0 << QSize(89, 98);
    QTest::newRow("100 x 9 = 900: a three-digit factor") << 30 << 100 << 9 << 0 << QSize(140, 129);
    // Three columns although product and sign would need no more than two: 3 * 30 + 20 = 110. The
    // same holds for 5 x 5 at 23 points, 89 pixels wide.
    QTest::newRow("3 x 6 = 18: two one-digit factors") << 30 << 3 << 6 << 0 << QSize(110, 129);
    // A pair with the next row: the same request for 300 pixels is taken with a zero multiplier
    // and overruled by 456.
    QTest::newRow("zero multiplier keeps the height") << 30 << 123 << 0 << 300 << QSize(140, 300);
    QTest::newRow("a non-zero multiplier decides the height") << 30 << 123 << 456 << 300 << QSize(170, 258);
    QTest::newRow("F 32, default problem") << 32 << 321 << 654 << 0 << QSize(212, 276);
}

void TstHissanSeki::sizeFollowsDigits()
{
    QFETCH(int, fontSize);
    QFETCH(int, multiplicand);
    QFETCH(int, multiplier);
    QFETCH(int, presetHeight);
    QFETCH(QSize, size);

    auto window = whiteWindow();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    THissanSeki *figure = makeFigure(*window, fontSize, multiplicand, multiplier);
    if (presetHeight > 0) {
        // Asked for after the writes, as a later write could settle the height again. The forced
        // paint that follows shows that painting leaves the size alone.
        figure->SetHeight(presetHeight);
        const int paints = figure->PaintCount();
        figure->Refresh();
        QVERIFY(figure->PaintCount() > paints);
        settle();
    }
    QCOMPARE(QSize(figure->Width(), figure->Height()), size);
    QCOMPARE(figure->geometry(), QRect(origin, size));
}

void TstHissanSeki::anyFontSizeAndDigitsPaint()
{
    auto window = whiteWindow();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // One figure goes through all 512 problems, so each starts from the layout of the one before,
    // larger or smaller.
    auto *figure = new THissanSeki(window.get());
    figure->SetBounds(origin.x(), origin.y(), 212, 276);
    figure->SetParent(window.get());
    settle();

    // A fixed seed gives the same sequence in each run, so a failure can be repeated.
    // bounded(1000) yields 0 to 999, the range setFactors accepts.
    QRandomGenerator random(20240611);
    // f is an int because a uint8_t would wrap from 255 to 0 and the loop would never end.
    for (int f = 0; f <= 255; ++f) {
        for (int round = 0; round < 2; ++round) {
            const int a = random.bounded(1000);
            const int b = random.bounded(1000);
            figure->SetFontSize(uint8_t(f));
            setFactors(*figure, a, b);
            // Worked out by the writes, however small the figure.
            QCOMPARE(figure->Product(), uint32_t(a * b));
            // Width can be compared with the formula, height can't: with a random multiplier of
            // zero it depends on the figure before.
            QCOMPARE(figure->Width(), hissan::FigureWidth(f, uint32_t(a * b), uint16_t(a), uint16_t(b)));
            figure->Refresh();
            settle();
            // Settled for good: no paint keeps asking for another, and none changes the figure.
            const int paints = figure->PaintCount();
            // A paint that changed the figure's size or asked for an update would keep the count
            // rising here.
            settle();
            QCOMPARE(figure->PaintCount(), paints);
            render(*window);
            QCOMPARE(figure->Product(), uint32_t(a * b));
            QCOMPARE(figure->geometry(), QRect(origin, QSize(figure->Width(), figure->Height())));
        }
    }
}

void TstHissanSeki::plainFigureDrawsWhatTheControlShows_data()
{
    QTest::addColumn<int>("fontSize");
    QTest::addColumn<int>("multiplicand");
    QTest::addColumn<int>("multiplier");
    QTest::addColumn<bool>("ruled");
    QTest::addColumn<bool>("answers");
    QTest::newRow("123 x 456") << 30 << 123 << 456 << true << true;
    QTest::newRow("999 x 999, no cells") << 30 << 999 << 999 << false << true;
    QTest::newRow("123 x 450, answers hidden") << 30 << 123 << 450 << true << false;
    QTest::newRow("7 x 56 at 21 points") << 21 << 7 << 56 << true << true;
}

// One drawing routine: the plain figure on an image is, pixel for pixel, the
// control on its window.
void TstHissanSeki::plainFigureDrawsWhatTheControlShows()
{
    QFETCH(int, fontSize);
    QFETCH(int, multiplicand);
    QFETCH(int, multiplier);
    QFETCH(bool, ruled);
    QFETCH(bool, answers);

    // Built without a widget. Sizes, product and stored rectangles are compared before the images,
    // so a difference in layout is reported as such and not as a mismatch of pixels.
    const hissan::TFigure plain = plainFigure(fontSize, multiplicand, multiplier, ruled, answers);
    auto window = whiteWindow();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    const THissanSeki *figure = makeFigure(*window, fontSize, multiplicand, multiplier, ruled, answers);

    QCOMPARE(figure->geometry(), QRect(origin, QSize(plain.Width(), plain.Height())));
    QCOMPARE(figure->Product(), plain.Product());
    for (int c = int(Cell::VL1_1); c <= int(Cell::PD_100000); ++c)
        QCOMPARE(figure->StoredRect(Cell(c)), plain.StoredRect(Cell(c)));
    // The window's image is cut to the figure's geometry, because the plain figure is drawn with
    // its corner at (0, 0) and the control stands at origin.
    QCOMPARE(drawn(plain, TCanvas::Target::Screen), render(*window).copy(figure->geometry()));
}

void TstHissanSeki::paperFigureIsTextAndLinesInAPdf_data()
{
    QTest::addColumn<bool>("answers");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("answers shown") << true << QStringList {"123", "×456", "738", "615", "492", "56088"};
    // The three partial products and the product must be missing from the text altogether;
    // covering them or drawing them in white would still leave them in the PDF.
    QTest::newRow("answers hidden") << false << QStringList {"123", "×456"};
}

// On paper the figure is vector output: its digits are text in the embedded
// Japanese face, and nothing on the page is an image.
void TstHissanSeki::paperFigureIsTextAndLinesInAPdf()
{
    QFETCH(bool, answers);
    QFETCH(QStringList, lines);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("figure.pdf"));
    // The file is complete once writePdf returns true, since the painter has been ended by then;
    // the tools below read it from other processes.
    QVERIFY(writePdf(plainFigure(30, 123, 456, true, answers), file));

    // The PDF readers must succeed; a slow machine gets them a minute.
    TestProcess::Options reader;
    reader.TimeoutMs = 60000;
    const QString fonts = TestProcess::Output(QStringLiteral("pdffonts"), {file}, reader);
    // name, type, encoding, then emb, sub and uni, object and generation.
    static const QRegularExpression embeddedIpa(
        QStringLiteral(R"(^\S*IPAPGothic\S*\s.*\s+yes\s+(yes|no)\s+(yes|no)\s+\d+\s+\d+\s*$)"),
        QRegularExpression::MultilineOption);
    QVERIFY2(embeddedIpa.match(fonts).hasMatch(), qPrintable(fonts));

    const QString images
        = TestProcess::Output(QStringLiteral("pdfimages"), {QStringLiteral("-list"), file}, reader);
    const QStringList imageLines = images.split(u'\n', Qt::SkipEmptyParts);
    // pdfimages -list prints two header lines even for a file without images, so exactly two lines
    // means there are none.
    QVERIFY2(imageLines.size() == 2 && imageLines.at(0).startsWith(QLatin1String("page")),
        qPrintable(images)); // the header and its underline, no image

    QStringList text;
    for (QString line : TestProcess::Output(
             QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")}, reader)
                            .split(u'\n')) {
        // The digits are drawn cell by cell, and the -layout option turns the gaps between them
        // into spaces. Removing them joins "1 2 3" to "123" and also drops the form feed that ends
        // a page, which would otherwise count as a line of its own.
        line.remove(QRegularExpression(QStringLiteral(R"(\s)")));
        if (!line.isEmpty())
            text << line;
    }
    QCOMPARE(text, lines);
}

void TstHissanSeki::paperFigureCoversTheScreensPixels_data()
{
    QTest::addColumn<int>("fontSize");
    QTest::addColumn<int>("multiplicand");
    QTest::addColumn<int>("multiplier");
    QTest::addColumn<bool>("ruled");
    QTest::addColumn<bool>("answers");
    QTest::newRow("123 x 456") << 30 << 123 << 456 << true << true;
    QTest::newRow("999 x 999") << 30 << 999 << 999 << true << true;
    QTest::newRow("123 x 450: zero ones digit") << 30 << 123 << 450 << true << true;
    QTest::newRow("105 x 6, answers hidden") << 30 << 105 << 6 << true << false;
    QTest::newRow("987 x 654, no cells") << 30 << 987 << 654 << false << true;
    QTest::newRow("7 x 56 at 21 points") << 21 << 7 << 56 << true << true;
    QTest::newRow("321 x 654 at 32 points") << 32 << 321 << 654 << true << true;
}

// The paper drawing rendered at a painter scale of 1 against the screen's: rules,
// cell outlines, dots and background are the same pixels exactly; inside each
// text rectangle the glyph's ink lies within a pixel of the screen's.
void TstHissanSeki::paperFigureCoversTheScreensPixels()
{
    QFETCH(int, fontSize);
    QFETCH(int, multiplicand);
    QFETCH(int, multiplier);
    QFETCH(bool, ruled);
    QFETCH(bool, answers);

    const hissan::TFigure figure = plainFigure(fontSize, multiplicand, multiplier, ruled, answers);
    // Both images come from the same figure object, so any difference between them is due to the
    // canvas target.
    const QImage screen = drawn(figure, TCanvas::Target::Screen);
    const QImage paper = drawn(figure, TCanvas::Target::Paper);
    // The rectangles are derived from the factors and not read from the figure. They are left out
    // of the exact comparison and looked at apart, as glyphs may differ slightly between the
    // targets.
    const QList<QRect> texts = textRectangles(fontSize, multiplicand, multiplier);

    // Both rules run the whole width on paper too.
    const hissan::RowGeometry g = hissan::ComputeRows(
        fontSize, uint8_t(multiplier % 10), uint8_t(multiplier / 10 % 10), uint8_t(multiplier / 100));
    // x = 0 and the last column lie in the 10-pixel margins, outside the cells, so the black found
    // there can come from the rule alone.
    for (const int y : {g.Rule1Y, g.Rule2Y}) {
        QCOMPARE(paper.pixel(0, y), black);
        QCOMPARE(paper.pixel(figure.Width() - 1, y), black);
    }

    QStringList failures;
    for (int y = 0; y < screen.height(); ++y) {
        for (int x = 0; x < screen.width(); ++x) {
            if (std::any_of(texts.begin(), texts.end(), [&](const QRect &r) { return r.contains(x, y); }))
                continue;
            // The limit of ten keeps the message readable; the loop itself runs to the end.
            if (screen.pixel(x, y) != paper.pixel(x, y) && failures.size() < 10)
                failures << QStringLiteral("(%1,%2) is %3 on paper, %4 on the screen")
                                .arg(x)
                                .arg(y)
                                .arg(hex(paper.pixel(x, y)), hex(screen.pixel(x, y)));
        }
    }
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1String("\n   "))));

    for (const QRect &text : texts) {
        const QRect onScreen = InkBounds(screen, text);
        const QRect onPaper = InkBounds(paper, text);
        const QString where = QStringLiteral("text at (%1,%2)").arg(text.x()).arg(text.y());
        // Ink on one side only means a digit that is missing or should be hidden. With both empty
        // there are no bounds to compare, and the loop goes on to the next rectangle.
        QVERIFY2(onScreen.isEmpty() == onPaper.isEmpty(), qPrintable(where));
        if (onScreen.isEmpty())
            continue;
        // Compares the four edges of the ink in pairs. One pixel of difference is accepted in each
        // direction, so a glyph may be shifted or slightly wider, but not misplaced.
        for (const auto &[a, b] :
            {std::pair(onScreen.left(), onPaper.left()), std::pair(onScreen.top(), onPaper.top()),
                std::pair(onScreen.right(), onPaper.right()), std::pair(onScreen.bottom(), onPaper.bottom())})
            QVERIFY2(std::abs(a - b) <= 1,
                qPrintable(
                    where + QStringLiteral(": ink edge at %1 on the screen, %2 on paper").arg(a).arg(b)));
    }
}

void TstHissanSeki::carryBoxes_data()
{
    QTest::addColumn<int>("fontSize");
    QTest::addColumn<int>("multiplicand");
    QTest::addColumn<int>("multiplier");
    QTest::addColumn<bool>("ruled");
    QTest::addColumn<bool>("answers");
    // What each row of boxes shows, left to right; a space is an empty box.
    QTest::addColumn<QString>("multiplying");
    QTest::addColumn<QString>("adding");

    // One partial product: its multiplying carries, and no boxes for adding.
    // 7 x 3 = 21 carries 2 into the tens.
    QTest::newRow("27 x 3") << 30 << 27 << 3 << true << true << "2"
                            << "";
    // 2 x 3 = 6 carries nothing; the 1 of 5 x 3 = 15 is the product's hundreds.
    QTest::newRow("52 x 3: nothing to carry into the tens") << 30 << 52 << 3 << true << true << " "
                                                            << "";
    // 7 x 6 = 42 carries 4 into the tens, 8 x 6 + 4 = 52 carries 5 into the hundreds.
    QTest::newRow("987 x 6") << 30 << 987 << 6 << true << true << "54"
                             << "";
    // The partial product moves two columns left, but the boxes stand over the multiplicand and
    // show the same carries as for 987 x 6.
    QTest::newRow("987 x 600: the hundreds digit's carries") << 30 << 987 << 600 << true << true << "54"
                                                             << "";
    QTest::newRow("987 x 6, no cells") << 30 << 987 << 6 << false << true << "54"
                                       << "";
    // The two boxes stay, empty: they belong to the layout, while the carries in them are answers.
    QTest::newRow("987 x 6, answers hidden") << 30 << 987 << 6 << true << false << "  "
                                             << "";
    // A one-digit multiplicand has no box: its carry is the product's tens.
    QTest::newRow("7 x 8") << 30 << 7 << 8 << true << true << ""
                           << "";
    // 105 x 6: 5 x 6 = 30 carries 3 into the tens, 0 x 6 + 3 = 3 none into the hundreds.
    QTest::newRow("105 x 6") << 30 << 105 << 6 << true << true << " 3"
                             << "";

    // Several rows: the adding carries; the multiplying boxes stay empty.
    // 738 + 6150 + 49200: 7 + 1 + 2 = 10 carries into the thousands, 6 + 9 + 1 = 16 into the ten-thousands.
    QTest::newRow("123 x 456") << 30 << 123 << 456 << true << true << "  "
                               << "11 ";
    QTest::newRow("123 x 456, answers hidden") << 30 << 123 << 456 << true << false << "  "
                                               << "   ";
    // 891 + 8910: 9 + 1 = 10 and 8 + 9 + 1 = 18 carry into the hundreds and the thousands.
    QTest::newRow("99 x 99") << 30 << 99 << 99 << true << true << " "
                             << "11";
    // 2415 + 138000: 2 + 8 = 10 carries into the ten-thousands.
    QTest::newRow("345 x 407: zero tens") << 30 << 345 << 407 << true << true << "  "
                                          << " 1 ";
    // 6150 + 49200: 1 + 2 = 3, 6 + 9 = 15 carries into the ten-thousands.
    QTest::newRow("123 x 450: zero ones") << 30 << 123 << 450 << true << true << "  "
                                          << "1 ";
    // 8991 three times: 9 + 1 = 10, 9 + 9 + 1 + 1 = 20, 8 + 9 + 9 + 2 = 28 and
    // 8 + 9 + 2 = 19 carry 1, 2, 2 and 1 into the hundreds to the hundred-thousands.
    QTest::newRow("999 x 999") << 30 << 999 << 999 << true << true << "  "
                               << "1221";
    QTest::newRow("99 x 99 at 21 points") << 21 << 99 << 99 << true << true << " "
                                          << "11";
    QTest::newRow("987 x 6 at 40 points") << 40 << 987 << 6 << true << true << "54"
                                          << "";
}

// The boxes where the geometry puts them, each with its carry or empty, on the
// screen and on paper, and nothing else in the rows the boxes take.
void TstHissanSeki::carryBoxes()
{
    QFETCH(int, fontSize);
    QFETCH(int, multiplicand);
    QFETCH(int, multiplier);
    QFETCH(bool, ruled);
    QFETCH(bool, answers);
    QFETCH(QString, multiplying);
    QFETCH(QString, adding);

    // The window has to hold the figure after it has grown. The loops at the end read pixels up to
    // origin plus the new size, which must lie inside the image.
    auto window = whiteWindow(QSize(360, 420));
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    THissanSeki *figure = makeFigure(*window, fontSize, multiplicand, multiplier, ruled, answers);
    // Taken before the switch, to show that the boxes change the height alone.
    const QSize without = figure->geometry().size();
    figure->SetShowCarryBoxes(true);
    QVERIFY(figure->ShowCarryBoxes());
    const uint8_t m[3] = {uint8_t(multiplier % 10), uint8_t(multiplier / 10 % 10), uint8_t(multiplier / 100)};
    // Dereferencing is fine because each data row has a non-zero multiplier digit; without one the
    // figure has no height of its own.
    const QSize size(without.width(), *hissan::FigureHeight(fontSize, m[0], m[1], m[2], true));
    QVERIFY(size.height() > without.height());
    // Compared before settle, so the write itself must have resized the figure.
    QCOMPARE(figure->geometry(), QRect(origin, size));
    settle();

    const CarryBoxes boxes = carryBoxesOf(fontSize, multiplicand, multiplier);
    // These two comparisons end the test on a mismatch, which keeps the at() calls below within
    // both lists.
    QCOMPARE(boxes.Multiplying.size(), multiplying.size());
    QCOMPARE(boxes.Adding.size(), adding.size());
    QList<std::pair<TRect, QChar>> expected;
    for (qsizetype i = 0; i < boxes.Multiplying.size(); ++i)
        expected << std::pair(boxes.Multiplying.at(i), multiplying.at(i));
    for (qsizetype i = 0; i < boxes.Adding.size(); ++i)
        expected << std::pair(boxes.Adding.at(i), adding.at(i));

    const QImage screen = render(*window);
    // Drawn from the control's own figure and not from a second one, so screen and paper show the
    // same state.
    const QImage paper = drawn(figure->Figure(), TCanvas::Target::Paper);
    for (const auto &[box, carry] : expected) {
        const QString onScreen = boxProblem(screen, origin, box, carry, fontSize, true);
        QVERIFY2(onScreen.isEmpty(), qPrintable(onScreen));
        // The paper image holds the figure alone, so the boxes are looked for from (0, 0) and not
        // from the window's origin.
        const QString onPaper = boxProblem(paper, QPoint(), box, carry, fontSize, false);
        QVERIFY2(onPaper.isEmpty(), qPrintable(QStringLiteral("paper: ") + onPaper));
    }

    // The rows the boxes take hold nothing but the boxes: above the
    // multiplicand's cells, and between the last partial product's cells and
    // the product's rule.
    const hissan::RowGeometry g = hissan::ComputeRows(fontSize, m[0], m[1], m[2], true);
    // The height of Row1Top - 1 ends the band just above the multiplicand's top outline, which
    // lies at y = Row1Top - 1.
    QList<QRect> bands {QRect(0, 0, size.width(), g.Row1Top - 1)};
    // The comparisons add up as 0 or 1, giving the number of partial products. With a single one
    // there is nothing to add, hence no boxes and no second band.
    const int rows = (m[0] != 0) + (m[1] != 0) + (m[2] != 0);
    if (rows >= 2) {
        // Rows of zero digits are passed over, as their bottoms don't bound a partial product. Of
        // the others the lowest bottom outline, two pixels above the row's bottom, is where the
        // second band begins; it ends one pixel above the product's rule.
        const uint16_t bottoms[3] = {g.Row3Bottom, g.Row4Bottom, g.Row5Bottom};
        int lastLine = 0;
        for (int n = 0; n < 3; ++n)
            if (m[n] != 0)
                lastLine = std::max(lastLine, bottoms[n] - 2);
        bands << QRect(0, lastLine + 1, size.width(), g.Rule2Y - lastLine - 1);
    }
    for (const QRect &band : bands) {
        for (int y = band.top(); y <= band.bottom(); ++y)
            for (int x = band.left(); x <= band.right(); ++x) {
                // Pixels inside a box have been judged by boxProblem above. Elsewhere in the band
                // plain white is required, with or without cells.
                const bool inBox = std::any_of(expected.begin(), expected.end(),
                    [&](const auto &b) { return toQRect(b.first).contains(x, y); });
                if (!inBox)
                    QVERIFY2(screen.pixel(origin.x() + x, origin.y() + y) == white,
                        qPrintable(QStringLiteral("(%1,%2) is not white").arg(x).arg(y)));
            }
    }
}

void TstHissanSeki::carryBoxesMoveTheRowsDown_data()
{
    QTest::addColumn<int>("fontSize");
    QTest::addColumn<int>("multiplicand");
    QTest::addColumn<int>("multiplier");
    QTest::addColumn<bool>("ruled");
    QTest::addColumn<bool>("answers");
    QTest::newRow("123 x 456") << 30 << 123 << 456 << true << true;
    QTest::newRow("123 x 456, answers hidden") << 30 << 123 << 456 << true << false;
    QTest::newRow("999 x 999, no cells") << 30 << 999 << 999 << false << true;
    QTest::newRow("123 x 450: zero ones") << 30 << 123 << 450 << true << true;
    QTest::newRow("123 x 405: zero tens") << 30 << 123 << 405 << true << true;
    QTest::newRow("123 x 45: zero hundreds") << 30 << 123 << 45 << true << true;
    QTest::newRow("123 x 4: one row") << 30 << 123 << 4 << true << true;
    QTest::newRow("7 x 8") << 30 << 7 << 8 << true << true;
    QTest::newRow("7 x 56 at 21 points") << 21 << 7 << 56 << true << true;
}

// Apart from the boxes' rows, a figure with carry boxes is the figure without
// them, pixel for pixel: the factors and the partial products lower by the
// boxes over the multiplicand, the product's rule and row lower again by the
// boxes for adding, and nothing more below.
void TstHissanSeki::carryBoxesMoveTheRowsDown()
{
    QFETCH(int, fontSize);
    QFETCH(int, multiplicand);
    QFETCH(int, multiplier);
    QFETCH(bool, ruled);
    QFETCH(bool, answers);

    hissan::TFigure boxed = plainFigure(fontSize, multiplicand, multiplier, ruled, answers);
    // A copy taken before the switch, so the two figures differ in the carry boxes and in nothing
    // else.
    const hissan::TFigure plain = boxed;
    QVERIFY(!boxed.ShowCarryBoxes());
    // The setter reports whether it changed anything: true for the first call, false when the
    // boxes are on already.
    QVERIFY(boxed.SetShowCarryBoxes(true));
    QVERIFY(!boxed.SetShowCarryBoxes(true));
    QCOMPARE(boxed.Width(), plain.Width());

    const uint8_t m[3] = {uint8_t(multiplier % 10), uint8_t(multiplier / 10 % 10), uint8_t(multiplier / 100)};
    const hissan::RowGeometry before = hissan::ComputeRows(fontSize, m[0], m[1], m[2]);
    const hissan::RowGeometry after = hissan::ComputeRows(fontSize, m[0], m[1], m[2], true);
    // How far the multiplicand's row moves down. The rows up to the product's rule must move by
    // this same amount.
    const int top = after.Row1Top - before.Row1Top;
    QVERIFY(top > 0);
    // The rule moves by both sets of boxes together, and the figure grows by exactly that, so the
    // part from the rule downwards keeps its height.
    QCOMPARE(boxed.Height() - plain.Height(), after.Rule2Y - before.Rule2Y);

    const QImage withBoxes = drawn(boxed, TCanvas::Target::Screen);
    const QImage withoutBoxes = drawn(plain, TCanvas::Target::Screen);
    const int width = plain.Width();
    // Compares the lines above the old rule, 0 to 213 for 123 x 456, with the same number of lines
    // starting at top. The rule is left out because it may have moved further than the rows over
    // it.
    QCOMPARE(withBoxes.copy(0, top, width, before.Rule2Y), withoutBoxes.copy(0, 0, width, before.Rule2Y));
    // From the rule to the lower edge: 258 - 214 = 44 lines for 123 x 456, holding the rule and
    // the product row.
    const int below = plain.Height() - before.Rule2Y;
    QCOMPARE(
        withBoxes.copy(0, after.Rule2Y, width, below), withoutBoxes.copy(0, before.Rule2Y, width, below));
}

// Switched on and off again, the figure is the one that never had the boxes.
void TstHissanSeki::carryBoxesSwitchedOffLeaveNoTrace()
{
    auto window = whiteWindow();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    THissanSeki *figure = makeFigure(*window, 30, 123, 456);
    const QImage before = render(*window);
    const QRect geometry = figure->geometry();
    figure->SetShowCarryBoxes(true);
    settle();
    // Makes sure that the boxes did appear. Otherwise the final comparison would hold for a switch
    // without any effect.
    QVERIFY(render(*window) != before);
    figure->SetShowCarryBoxes(false);
    // The size has to be back as soon as the write returns; the pixels are compared after the
    // repaint.
    QCOMPARE(figure->geometry(), geometry);
    settle();
    QCOMPARE(render(*window), before);
}

QTEST_MAIN(TstHissanSeki)
#include "tst_hissanseki.moc"
