// SPDX-License-Identifier: MIT
// Row, cell, sign and size geometry of a long-multiplication figure, without a window.
#include "verify.h"
#include "figure/FigureGeometry.h"

#include <QTest>

#include <algorithm>
#include <array>
#include <vector>

using namespace hissan;

namespace {

// Widens the twelve 16-bit row edges to int in the order of rowNames, tops at even and bottoms at
// odd indexes. The tests rely on that order: index i names the edge in a message, and rows 4 to 6
// start at index 6.
std::array<int, 12> rowValues(const RowGeometry &g)
{
    return {g.Row1Top, g.Row1Bottom, g.Row2Top, g.Row2Bottom, g.Row3Top, g.Row3Bottom, g.Row4Top,
        g.Row4Bottom, g.Row5Top, g.Row5Bottom, g.Row6Top, g.Row6Bottom};
}

// Counts decimal digits by dividing by ten until one digit is left. Zero counts as one digit,
// since the loop does not run for it, just as a written 0 takes one cell; 8991 goes 899, 89, 8 and
// gives 4. Expects a value that is not negative.
int digitCount(int value)
{
    int count = 1;
    for (; value >= 10; value /= 10)
        ++count;
    return count;
}

// Parallel to rowValues: entry i names the edge that rowValues puts at i, so a change of order in
// one has to be made in the other.
const char *const rowNames[12] = {"Row1Top", "Row1Bottom", "Row2Top", "Row2Bottom", "Row3Top", "Row3Bottom",
    "Row4Top", "Row4Bottom", "Row5Top", "Row5Bottom", "Row6Top", "Row6Bottom"};

} // namespace

// Lets TRect be a column of test data, which QTest stores by meta-type. The macro has to stand
// outside any namespace and before the first addColumn or QFETCH that uses the type.
Q_DECLARE_METATYPE(TRect)

class TstFigureGeometry : public QObject
{
    Q_OBJECT

private slots:
    // QTest finds a test's data by name: the slot with the _data suffix runs first, then the test
    // runs once for each row it added. Renaming one of a pair without the other leaves the test
    // without its rows. The slots without a partner loop over their own cases.
    void roundsHalvesToEven_data();
    void roundsHalvesToEven();
    void baseRows_data();
    void baseRows();
    void zeroMultiplierDigitsMoveRowsUp_data();
    void zeroMultiplierDigitsMoveRowsUp();
    void rowsStayInRangeForEveryFontSize();
    void rowsWrapBelowFontSizeTwo();
    void cellRectangles_data();
    void cellRectangles();
    void signPlace_data();
    void signPlace();
    void signRectangle_data();
    void signRectangle();
    void figureWidth_data();
    void figureWidth();
    void figureHeight_data();
    void figureHeight();
    void rowsWithCarryBoxes_data();
    void rowsWithCarryBoxes();
    void carryBoxRectangles_data();
    void carryBoxRectangles();
    void carryBoxPlaces_data();
    void carryBoxPlaces();
    void carryBoxesClearOfEverythingElse();
};

// The halves here are exact in binary, so they are true ties and not values that merely print as
// one. Four of them are row heights at odd font sizes: 31.5 = 1.5 * 21, 94.5 = 4.5 * 21, 157.5 =
// 7.5 * 21 and 172.5 = 7.5 * 23. Rounding halves up would fail on 94.5, 172.5 and 0.5.
void TstFigureGeometry::roundsHalvesToEven_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("rounded");
    QTest::newRow("31.5 goes up to even") << 31.5 << 32;
    QTest::newRow("94.5 goes down to even") << 94.5 << 94;
    QTest::newRow("157.5 goes up to even") << 157.5 << 158;
    QTest::newRow("172.5 goes down to even") << 172.5 << 172;
    QTest::newRow("0.5 goes down to zero") << 0.5 << 0;
    QTest::newRow("1.5 goes up to two") << 1.5 << 2;
    QTest::newRow("whole number") << 45.0 << 45;
    QTest::newRow("below a half") << 10.4 << 10;
    QTest::newRow("above a half") << 10.6 << 11;
}

void TstFigureGeometry::roundsHalvesToEven()
{
    QFETCH(double, value);
    QFETCH(int, rounded);
    QCOMPARE(RoundHalfEven(value), rounded);
}

// The expected edges are multiples of 1.5 font sizes, rounded, less a growing number of pixels, so
// that each row starts one pixel above the bottom of the row before. At F 30: Row1Bottom = 45 - 1
// = 44, Row2Top = 45 - 2 = 43, Row2Bottom = 90 - 3 = 87, and so on to Row6Bottom = 270 - 11 = 259.
// Each rule lies one pixel above a row's top: 86 - 1 = 85 for the first, 215 - 1 = 214 for the
// second.
void TstFigureGeometry::baseRows_data()
{
    QTest::addColumn<int>("fontSize");
    QTest::addColumn<QVector<int>>("rows"); // Row1Top .. Row6Bottom
    QTest::addColumn<int>("rule1");
    QTest::addColumn<int>("rule2");

    QTest::newRow("F 30") << 30 << QVector<int> {1, 44, 43, 87, 86, 130, 129, 173, 172, 216, 215, 259} << 85
                          << 214;
    // Odd sizes meet halves at 1.5, 4.5 and 7.5 rows; halves go to the even neighbour.
    QTest::newRow("F 21") << 21 << QVector<int> {1, 31, 30, 60, 59, 89, 88, 119, 118, 149, 148, 178} << 58
                          << 147;
    QTest::newRow("F 23") << 23 << QVector<int> {1, 33, 32, 66, 65, 99, 98, 131, 130, 163, 162, 196} << 64
                          << 161;
    QTest::newRow("F 32") << 32 << QVector<int> {1, 47, 46, 93, 92, 139, 138, 185, 184, 231, 230, 277} << 91
                          << 229;
    // The largest size a byte can hold, with ties at 382.5, 1147.5 and 1912.5, which go to 382,
    // 1148 and 1912. Its last edge, 2295 - 11 = 2284, is the upper bound that
    // rowsStayInRangeForEveryFontSize uses.
    QTest::newRow("F 255") << 255
                           << QVector<int> {1, 381, 380, 762, 761, 1143, 1142, 1523, 1522, 1903, 1902, 2284}
                           << 760 << 1901;
}

void TstFigureGeometry::baseRows()
{
    QFETCH(int, fontSize);
    QFETCH(QVector<int>, rows);
    QFETCH(int, rule1);
    QFETCH(int, rule2);

    // No digit of the multiplier is zero, so no row moves up and the edges are the plain ones.
    const RowGeometry g = ComputeRows(fontSize, 4, 5, 6);
    const auto values = rowValues(g);
    for (int i = 0; i < 12; ++i)
        QVERIFY2(values[i] == rows[i],
            qPrintable(QStringLiteral("%1 is %2, expected %3").arg(rowNames[i]).arg(values[i]).arg(rows[i])));
    QCOMPARE(g.Rule1Y, rule1);
    QCOMPARE(g.Rule2Y, rule2);
}

// Partial products of the ones, tens and hundreds stand in rows 3, 4 and 5, and a zero digit lets
// later rows close the gap. With zero ones at F 30, row 4 takes row 3's place (86 to 130), row 5
// takes row 4's (129 to 173) and the product row rises to 170. With a single non-zero digit the
// product row takes row 3's place, so both rules fall together at 85.
void TstFigureGeometry::zeroMultiplierDigitsMoveRowsUp_data()
{
    QTest::addColumn<int>("hundreds");
    QTest::addColumn<int>("tens");
    QTest::addColumn<int>("ones");
    QTest::addColumn<QVector<int>>("rows456"); // Row4Top .. Row6Bottom
    QTest::addColumn<int>("rule2");

    QTest::newRow("no zero digit") << 6 << 5 << 4 << QVector<int> {129, 173, 172, 216, 215, 259} << 214;
    QTest::newRow("zero ones") << 6 << 5 << 0 << QVector<int> {86, 130, 129, 173, 170, 214} << 169;
    QTest::newRow("zero tens") << 6 << 0 << 4 << QVector<int> {129, 173, 129, 173, 170, 214} << 169;
    QTest::newRow("zero tens and ones") << 6 << 0 << 0 << QVector<int> {86, 130, 86, 130, 86, 130} << 85;
    // The product row rises two pixels further here than with zero ones or tens: its top is 180 -
    // 12 = 168 instead of 180 - 10 = 170, and the rule follows from 169 to 167.
    QTest::newRow("zero hundreds") << 0 << 5 << 4 << QVector<int> {129, 173, 172, 216, 168, 212} << 167;
    QTest::newRow("zero hundreds and ones") << 0 << 5 << 0 << QVector<int> {86, 130, 129, 173, 86, 130} << 85;
    QTest::newRow("zero hundreds and tens")
        << 0 << 0 << 4 << QVector<int> {129, 173, 129, 173, 86, 130} << 85;
    QTest::newRow("all zero") << 0 << 0 << 0 << QVector<int> {86, 130, 86, 130, 86, 130} << 85;
}

void TstFigureGeometry::zeroMultiplierDigitsMoveRowsUp()
{
    QFETCH(int, hundreds);
    QFETCH(int, tens);
    QFETCH(int, ones);
    QFETCH(QVector<int>, rows456);
    QFETCH(int, rule2);

    // ComputeRows takes the digits ones first, while the data columns are written hundreds first,
    // as the number is read.
    const RowGeometry g = ComputeRows(30, uint8_t(ones), uint8_t(tens), uint8_t(hundreds));
    const auto values = rowValues(g);
    // Rows 1 to 3 and the first rule never move.
    const int fixed[6] = {1, 44, 43, 87, 86, 130};
    for (int i = 0; i < 6; ++i)
        QVERIFY2(values[i] == fixed[i], rowNames[i]);
    // The data holds rows 4 to 6 only, so its index i is index 6 + i among the twelve edges.
    for (int i = 0; i < 6; ++i)
        QVERIFY2(values[6 + i] == rows456[i],
            qPrintable(QStringLiteral("%1 is %2, expected %3")
                           .arg(rowNames[6 + i])
                           .arg(values[6 + i])
                           .arg(rows456[i])));
    QCOMPARE(g.Rule1Y, 85);
    QCOMPARE(g.Rule2Y, rule2);
}

// Goes through all eight patterns of zero and non-zero multiplier digits for each font size from 2
// up. Size 2 is the smallest at which no edge goes below zero: with zero hundreds only, Row6Top is
// 4 * 3 - 12 = 0. The edges are unsigned, so a negative one shows as a value far too large, and
// one upper bound catches both kinds of error.
void TstFigureGeometry::rowsStayInRangeForEveryFontSize()
{
    int largest = 0;
    for (int f = 2; f <= 255; ++f) {
        for (int pattern = 0; pattern < 8; ++pattern) {
            // Each bit of the pattern makes one digit non-zero; pattern 5, for example, is the
            // multiplier 707.
            const uint8_t ones = pattern & 1 ? 7 : 0;
            const uint8_t tens = pattern & 2 ? 7 : 0;
            const uint8_t hundreds = pattern & 4 ? 7 : 0;
            const RowGeometry g = ComputeRows(f, ones, tens, hundreds);
            const auto values = rowValues(g);
            for (int i = 0; i < 12; ++i) {
                // A negative value would have wrapped to near 65536.
                VERIFY_OR_SAY(values[i] <= 2284,
                    QStringLiteral("F %1, pattern %2: %3 = %4")
                        .arg(f)
                        .arg(pattern)
                        .arg(rowNames[i])
                        .arg(values[i]));
                largest = std::max(largest, values[i]);
            }
            QVERIFY(g.Rule1Y >= 0);
        }
    }
    // The bound must be reached as well as kept; otherwise a layout that came out too small would
    // pass the loop unnoticed.
    QCOMPARE(largest, 2284);
    QCOMPARE(int(ComputeRows(255, 1, 1, 1).Row6Bottom), 2284);
}

// Records what the sizes left out of the range test give. At F 0 each edge is only its negative
// offset: -1 becomes 65535, -4 becomes 65532 and -11 becomes 65525. At F 1 the first row still
// fits, as 1.5 rounds to 2 and 2 - 1 = 1, but Row3Top is 3 - 4 = -1 and wraps.
void TstFigureGeometry::rowsWrapBelowFontSizeTwo()
{
    // Negative row values are kept modulo 65536, like every row value.
    const RowGeometry zero = ComputeRows(0, 4, 5, 6);
    QCOMPARE(int(zero.Row1Bottom), 65535);
    QCOMPARE(int(zero.Row3Top), 65532);
    QCOMPARE(int(zero.Row6Bottom), 65525);
    const RowGeometry one = ComputeRows(1, 4, 5, 6);
    QCOMPARE(int(one.Row1Bottom), 1);
    QCOMPARE(int(one.Row3Top), 65535);
}

// Places count from the ones, which is 0, and cells are laid out from the right: the left edge is
// width - (place + 1) * F - 10. For the hundreds at width 170 and F 30 that is 170 - 90 - 10 = 70,
// and the right edge is 30 further. The ruled rectangle starts one pixel further left and higher
// and ends one pixel higher, but keeps the right edge.
void TstFigureGeometry::cellRectangles_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("fontSize");
    QTest::addColumn<int>("place");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("bottom");
    QTest::addColumn<TRect>("text");
    QTest::addColumn<TRect>("ruled");

    QTest::newRow("row 1 hundreds") << 170 << 30 << 2 << 1 << 44 << TRect {70, 1, 100, 44}
                                    << TRect {69, 0, 100, 43};
    QTest::newRow("row 1 tens") << 170 << 30 << 1 << 1 << 44 << TRect {100, 1, 130, 44}
                                << TRect {99, 0, 130, 43};
    QTest::newRow("row 1 ones") << 170 << 30 << 0 << 1 << 44 << TRect {130, 1, 160, 44}
                                << TRect {129, 0, 160, 43};
    QTest::newRow("row 2 hundreds") << 170 << 30 << 2 << 43 << 87 << TRect {70, 43, 100, 87}
                                    << TRect {69, 42, 100, 86};
    QTest::newRow("product hundred-thousands")
        << 200 << 30 << 5 << 215 << 259 << TRect {10, 215, 40, 259} << TRect {9, 214, 40, 258};
    // A figure narrower than its cells: the left edges go negative, in signed arithmetic.
    QTest::newRow("narrow figure") << 50 << 30 << 2 << 1 << 44 << TRect {-50, 1, -20, 44}
                                   << TRect {-51, 0, -20, 43};
}

void TstFigureGeometry::cellRectangles()
{
    QFETCH(int, width);
    QFETCH(int, fontSize);
    QFETCH(int, place);
    QFETCH(int, top);
    QFETCH(int, bottom);
    QFETCH(TRect, text);
    QFETCH(TRect, ruled);

    QCOMPARE(TextRect(width, fontSize, place, uint16_t(top), uint16_t(bottom)), text);
    QCOMPARE(RuledRect(width, fontSize, place, uint16_t(top), uint16_t(bottom)), ruled);
}

// The sign stands in the column just left of the longer factor, so its place equals that factor's
// digit count, whichever of the two it is. Zero counts as one digit, which gives place 1 for 0 x
// 0.
void TstFigureGeometry::signPlace_data()
{
    QTest::addColumn<int>("multiplicand");
    QTest::addColumn<int>("multiplier");
    QTest::addColumn<int>("place");
    QTest::newRow("5 x 123") << 5 << 123 << 3;
    QTest::newRow("123 x 5") << 123 << 5 << 3;
    QTest::newRow("12 x 3") << 12 << 3 << 2;
    QTest::newRow("7 x 56") << 7 << 56 << 2;
    QTest::newRow("7 x 8") << 7 << 8 << 1;
    QTest::newRow("0 x 0") << 0 << 0 << 1;
    QTest::newRow("99 x 100") << 99 << 100 << 3;
    QTest::newRow("10 x 9") << 10 << 9 << 2;
}

void TstFigureGeometry::signPlace()
{
    QFETCH(int, multiplicand);
    QFETCH(int, multiplier);
    QFETCH(int, place);
    QCOMPARE(SignPlace(uint16_t(multiplicand), uint16_t(multiplier)), place);
}

// The sign's column follows the same rule as a digit's cell: at width 170, F 30 and place 3 the
// left edge is 170 - 120 - 10 = 40. Unlike the cells' edges, which can be negative, these are
// reduced modulo 65536: at width 50 the left edge is 50 - 120 - 10 = -80, kept as 65456.
void TstFigureGeometry::signRectangle_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("fontSize");
    QTest::addColumn<int>("place");
    QTest::addColumn<TRect>("rect");
    QTest::newRow("123 x 456 at width 170") << 170 << 30 << 3 << TRect {40, 43, 70, 87};
    QTest::newRow("7 x 8 at width 110") << 110 << 30 << 1 << TRect {40, 43, 70, 87};
    // Edges are 16-bit unsigned: a figure too narrow for its sign wraps them.
    QTest::newRow("too narrow") << 50 << 30 << 3 << TRect {65456, 43, 65486, 87};
    QTest::newRow("low 16 bits of the width") << 65536 + 170 << 30 << 3 << TRect {40, 43, 70, 87};
}

void TstFigureGeometry::signRectangle()
{
    QFETCH(int, width);
    QFETCH(int, fontSize);
    QFETCH(int, place);
    QFETCH(TRect, rect);
    QCOMPARE(SignRect(width, fontSize, place, 43, 87), rect);
}

// The width is F times the number of columns plus 20. The columns are the product's digits, but at
// least enough for the longer factor and the sign beside it: 900 from 100 x 9 needs 4 columns,
// while 990 from 99 x 10 needs only 3. The rows 990, 1000, 9999 and 10000 stand on both sides of
// the limits where the count changes.
void TstFigureGeometry::figureWidth_data()
{
    QTest::addColumn<int>("fontSize");
    QTest::addColumn<int>("multiplicand");
    QTest::addColumn<int>("multiplier");
    QTest::addColumn<int>("width");

    QTest::newRow("209934 at F 30") << 30 << 321 << 654 << 200;
    QTest::newRow("209934 at F 32") << 32 << 321 << 654 << 212;
    QTest::newRow("1284 at F 30") << 30 << 321 << 4 << 140;
    QTest::newRow("56088 at F 30") << 30 << 123 << 456 << 170;
    QTest::newRow("900 from a three-digit factor") << 30 << 100 << 9 << 4 * 30 + 20;
    QTest::newRow("900 from a three-digit multiplier") << 21 << 9 << 100 << 4 * 21 + 20;
    QTest::newRow("18 from two small factors") << 30 << 3 << 6 << 3 * 30 + 20;
    QTest::newRow("990 from two-digit factors") << 30 << 99 << 10 << 3 * 30 + 20;
    QTest::newRow("0 x 0") << 30 << 0 << 0 << 3 * 30 + 20;
    QTest::newRow("1000") << 30 << 100 << 10 << 4 * 30 + 20;
    QTest::newRow("9999") << 30 << 909 << 11 << 4 * 30 + 20;
    QTest::newRow("10000") << 30 << 100 << 100 << 5 * 30 + 20;
    QTest::newRow("998001") << 30 << 999 << 999 << 6 * 30 + 20;
}

// The factors are widened to 32 bits before they are multiplied, because a product such as 998001
// does not fit in 16.
void TstFigureGeometry::figureWidth()
{
    QFETCH(int, fontSize);
    QFETCH(int, multiplicand);
    QFETCH(int, multiplier);
    QFETCH(int, width);
    QCOMPARE(FigureWidth(fontSize, uint32_t(multiplicand) * uint32_t(multiplier), uint16_t(multiplicand),
                 uint16_t(multiplier)),
        width);
}

// Only the number of non-zero digits counts, not their places: 56, 406 and 450 all give 213 at F
// 30. Three digits give 9 * F - 12, two give 7.5 * F - 12 and one gives 4.5 * F - 6, with the
// product rounded half to even before the subtraction. At F 23 two digits give 172.5, then 172,
// then 160.
void TstFigureGeometry::figureHeight_data()
{
    QTest::addColumn<int>("fontSize");
    QTest::addColumn<int>("multiplier");
    QTest::addColumn<int>("height"); // -1: no height, the figure keeps its own

    QTest::newRow("F 30, three digits") << 30 << 456 << 258;
    QTest::newRow("F 30, zero hundreds") << 30 << 56 << 213;
    QTest::newRow("F 30, zero tens") << 30 << 406 << 213;
    QTest::newRow("F 30, zero ones") << 30 << 450 << 213;
    QTest::newRow("F 30, ones only") << 30 << 4 << 129;
    QTest::newRow("F 30, tens only") << 30 << 40 << 129;
    QTest::newRow("F 30, hundreds only") << 30 << 400 << 129;
    QTest::newRow("F 30, zero multiplier") << 30 << 0 << -1;
    QTest::newRow("F 32, three digits") << 32 << 654 << 276;
    QTest::newRow("F 21, three digits") << 21 << 654 << 177;
    QTest::newRow("F 21, two digits: 157.5 to 158") << 21 << 65 << 146;
    QTest::newRow("F 21, one digit: 94.5 to 94") << 21 << 5 << 88;
    QTest::newRow("F 23, two digits: 172.5 to 172") << 23 << 605 << 160;
    QTest::newRow("F 23, one digit: 103.5 to 104") << 23 << 500 << 98;
}

void TstFigureGeometry::figureHeight()
{
    QFETCH(int, fontSize);
    QFETCH(int, multiplier);
    QFETCH(int, height);

    // Takes the multiplier apart, ones first: 450 is passed as 0, 5, 4.
    const std::optional<int> h = FigureHeight(
        fontSize, uint8_t(multiplier % 10), uint8_t(multiplier / 10 % 10), uint8_t(multiplier / 100));
    if (height < 0) {
        QVERIFY(!h.has_value());
    } else {
        // Has to come before the value is read: QVERIFY leaves the test when it fails, so an empty
        // optional is not dereferenced.
        QVERIFY(h.has_value());
        QCOMPARE(*h, height);
    }
}

// The heights are written as sums: the plain height, the shift of all rows, and the further move
// of the second rule. Both cases with two rows end their last partial product at 197 and so have
// the rule at 224. The further moves still differ, 33 and 31, because without boxes the rule lies
// at 167 for zero hundreds and at 169 for zero ones.
void TstFigureGeometry::rowsWithCarryBoxes_data()
{
    QTest::addColumn<int>("fontSize");
    QTest::addColumn<int>("multiplier");
    QTest::addColumn<QVector<int>>("rows"); // Row1Top .. Row6Bottom
    QTest::addColumn<int>("rule1");
    QTest::addColumn<int>("rule2");
    QTest::addColumn<int>("height");

    // At F 30 a box is 20 high with gaps of 4: the rows move down 24. The last
    // partial product's bottom line (bottom - 2) is 4 above the adding boxes,
    // which are 4 above the rule: the rule lies 1 + 4 + 20 + 4 = 29 below that line.
    // Three rows: row 5's line at 240 - 2 = 238, the rule at 267 instead of
    // 214 + 24 = 238, so the product row and the height move 29 more.
    QTest::newRow("F 30, three rows")
        << 30 << 456 << QVector<int> {25, 68, 67, 111, 110, 154, 153, 197, 196, 240, 268, 312} << 109 << 267
        << 258 + 24 + 29;
    // Zero hundreds: row 4 (197) is the last partial product; the rule at 195 + 29
    // = 224 instead of 167 + 24 = 191.
    QTest::newRow("F 30, zero hundreds")
        << 30 << 56 << QVector<int> {25, 68, 67, 111, 110, 154, 153, 197, 196, 240, 225, 269} << 109 << 224
        << 213 + 24 + 33;
    // Zero ones: row 5 stands where row 4 was; the rule at 224 instead of 169 + 24 = 193.
    QTest::newRow("F 30, zero ones") << 30 << 450
                                     << QVector<int> {25, 68, 67, 111, 110, 154, 110, 154, 153, 197, 225, 269}
                                     << 109 << 224 << 213 + 24 + 31;
    // One row: no boxes for adding, everything only 24 lower.
    QTest::newRow("F 30, one row") << 30 << 4
                                   << QVector<int> {25, 68, 67, 111, 110, 154, 153, 197, 153, 197, 110, 154}
                                   << 109 << 109 << 129 + 24;
    // At F 21 a box is Round(14) = 14 high with gaps of 14 / 5 = 2: the rows move
    // down 16; row 5's line at 165 - 2 = 163, the rule 1 + 2 + 14 + 2 = 19 below
    // it at 182 instead of 147 + 16 = 163.
    QTest::newRow("F 21, three rows")
        << 21 << 456 << QVector<int> {17, 47, 46, 76, 75, 105, 104, 135, 134, 165, 183, 213} << 74 << 182
        << 177 + 16 + 19;
}

void TstFigureGeometry::rowsWithCarryBoxes()
{
    QFETCH(int, fontSize);
    QFETCH(int, multiplier);
    QFETCH(QVector<int>, rows);
    QFETCH(int, rule1);
    QFETCH(int, rule2);
    QFETCH(int, height);

    const auto ones = uint8_t(multiplier % 10);
    const auto tens = uint8_t(multiplier / 10 % 10);
    const auto hundreds = uint8_t(multiplier / 100);
    // The last argument asks for room for the carry boxes; the call further down leaves it out to
    // get the plain rows.
    const RowGeometry g = ComputeRows(fontSize, ones, tens, hundreds, true);
    const auto values = rowValues(g);
    for (int i = 0; i < 12; ++i)
        QVERIFY2(values[i] == rows[i],
            qPrintable(QStringLiteral("%1 is %2, expected %3").arg(rowNames[i]).arg(values[i]).arg(rows[i])));
    QCOMPARE(g.Rule1Y, rule1);
    QCOMPARE(g.Rule2Y, rule2);
    // Compared as an optional, so that a missing height fails here too.
    QCOMPARE(FigureHeight(fontSize, ones, tens, hundreds, true), std::optional<int>(height));

    // Every row keeps its own height; only the rows' places change.
    const auto without = rowValues(ComputeRows(fontSize, ones, tens, hundreds));
    // Steps over the tops, with each bottom at i + 1. At F 30 with multiplier 56 the product row
    // is 225 to 269 with boxes and 168 to 212 without, 44 high both times.
    for (int i = 0; i < 12; i += 2)
        QCOMPARE(values[i + 1] - values[i], without[i + 1] - without[i]);
}

// A box is a square of two thirds of the font size, rounded, and is centred in its digit's column;
// an odd remainder is halved downwards, so at F 40 the 13 spare pixels put 6 on the left and 7 on
// the right. The digit's rectangle is one pixel narrower on each side and centred in height the
// same way: at F 21, (14 - 9) / 2 = 2.
void TstFigureGeometry::carryBoxRectangles_data()
{
    QTest::addColumn<int>("fontSize");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("place");
    QTest::addColumn<int>("top");
    QTest::addColumn<TRect>("box");
    QTest::addColumn<int>("carryFont");
    QTest::addColumn<TRect>("text");

    // F 30: 20 wide, centred on the column 170 - 60 - 10 = 100 to 130. A 12
    // point digit is 16 pixels high: 2 below the top edge, 2 above the bottom.
    QTest::newRow("F 30, tens over the multiplicand")
        << 30 << 170 << 1 << 0 << TRect {105, 0, 125, 20} << 12 << TRect {106, 2, 124, 18};
    QTest::newRow("F 30, hundreds") << 30 << 170 << 2 << 0 << TRect {75, 0, 95, 20} << 12
                                    << TRect {76, 2, 94, 18};
    QTest::newRow("F 30, ten-thousands above the rule")
        << 30 << 200 << 4 << 243 << TRect {45, 243, 65, 263} << 12 << TRect {46, 245, 64, 261};
    // F 21: Round(14) = 14 wide, (21 - 14) / 2 = 3 into the column 104 - 42 -
    // 10 = 52; a 7 point digit (10 * 3 / 4) is 9 pixels high.
    QTest::newRow("F 21, tens") << 21 << 104 << 1 << 0 << TRect {55, 0, 69, 14} << 7 << TRect {56, 2, 68, 11};
    // F 40: Round(26.7) = 27 wide, (40 - 27) / 2 = 6 into the column 260 - 80 -
    // 10 = 170; 17 points (23 * 3 / 4) are 23 pixels, 2 below the top.
    QTest::newRow("F 40, tens") << 40 << 260 << 1 << 0 << TRect {176, 0, 203, 27} << 17
                                << TRect {177, 2, 202, 25};
}

void TstFigureGeometry::carryBoxRectangles()
{
    QFETCH(int, fontSize);
    QFETCH(int, width);
    QFETCH(int, place);
    QFETCH(int, top);
    QFETCH(TRect, box);
    QFETCH(int, carryFont);
    QFETCH(TRect, text);

    QCOMPARE(CarryBoxRect(width, fontSize, place, top), box);
    QCOMPARE(CarryFontSize(fontSize), carryFont);
    // Turns points into pixels at 96 per inch, with 72 points to the inch; adding 36, half of 72,
    // rounds to the nearest pixel. For 17 points: (1632 + 36) / 72 = 23.
    QCOMPARE(CarryTextRect(box, (carryFont * 96 + 36) / 72), text);
}

// Boxes for multiplying stand over each multiplicand digit but the ones, so 123 has places 1 and
// 2. Boxes for adding start one column left of the lowest column in which two partial products
// meet, and end at the highest column that a partial product reaches. With fewer than two partial
// products there is nothing to add and no such box.
void TstFigureGeometry::carryBoxPlaces_data()
{
    QTest::addColumn<int>("multiplicand");
    QTest::addColumn<int>("multiplier");
    QTest::addColumn<QPoint>("multiplying"); // first and last place; none when first > last
    QTest::addColumn<QPoint>("adding");

    // An empty range has its first place one above its last, so a loop from First to Last does not
    // run. The exact pair matters to the comparison: 1 x 11 is empty as well, but gives (2, 1).
    const QPoint none(1, 0);
    // The carry out of the multiplicand's highest digit goes straight into the partial product.
    QTest::newRow("7 x 8") << 7 << 8 << none << none;
    QTest::newRow("52 x 3") << 52 << 3 << QPoint(1, 1) << none;
    QTest::newRow("123 x 400: one row") << 123 << 400 << QPoint(1, 2) << none;
    // 738, 615 and 492 from columns 0, 1 and 2: column 1 holds two digits, so
    // column 2 is the first that a carry can reach; 492 reaches column 4.
    QTest::newRow("123 x 456") << 123 << 456 << QPoint(1, 2) << QPoint(2, 4);
    QTest::newRow("999 x 999") << 999 << 999 << QPoint(1, 2) << QPoint(2, 5);
    // 615 at 0 and 492 at 2: the second row starts in column 2.
    QTest::newRow("123 x 405") << 123 << 405 << QPoint(1, 2) << QPoint(3, 4);
    QTest::newRow("123 x 450") << 123 << 450 << QPoint(1, 2) << QPoint(3, 4);
    QTest::newRow("123 x 45") << 123 << 45 << QPoint(1, 2) << QPoint(2, 3);
    // 99 from column 0 and 11 from column 1: the carry of 9 + 1 reaches column 2.
    QTest::newRow("11 x 19") << 11 << 19 << QPoint(1, 1) << QPoint(2, 2);
    // 1 and 1 in columns 0 and 1: nothing to add into.
    QTest::newRow("1 x 11") << 1 << 11 << none << QPoint(2, 1);
}

void TstFigureGeometry::carryBoxPlaces()
{
    QFETCH(int, multiplicand);
    QFETCH(int, multiplier);
    QFETCH(QPoint, multiplying);
    QFETCH(QPoint, adding);

    const PlaceRange m = MultiplyBoxPlaces(uint16_t(multiplicand));
    // A QPoint serves as a plain pair here, so that both ends are compared and printed together; x
    // is the first place and y the last.
    QCOMPARE(QPoint(m.First, m.Last), multiplying);
    const PlaceRange a = AddBoxColumns(uint16_t(multiplicand), uint16_t(multiplier));
    QCOMPARE(QPoint(a.First, a.Last), adding);
}

// Every box lies inside the figure, clear of every digit's cell, the sign,
// both rules and the other boxes, for every multiplier and factors of every
// length, at the sizes a sheet uses.
void TstFigureGeometry::carryBoxesClearOfEverythingElse()
{
    // Right and bottom edges are exclusive, so rectangles that only touch do not overlap: a box
    // ending at 20 and a cell starting at 20 are clear of each other.
    const auto overlap = [](const TRect &a, const TRect &b) {
        return a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
    };
    int checked = 0;
    // Kept across the figures, so that each one reuses their memory.
    std::vector<TRect> others;
    std::vector<TRect> boxes;
    for (int F = 20; F <= 40; ++F) {
        // Factors of one, two and three digits, among them zero, numbers with a zero digit, and 99
        // and 999, which give the longest partial products for their length.
        for (const int multiplicand : {0, 7, 10, 52, 99, 105, 123, 999}) {
            // Starts at 1 because a zero multiplier has no height, and the optional is
            // dereferenced below without a check.
            for (int multiplier = 1; multiplier <= 999; ++multiplier) {
                const int m[3] = {multiplier % 10, multiplier / 10 % 10, multiplier / 100};
                const RowGeometry g = ComputeRows(F, uint8_t(m[0]), uint8_t(m[1]), uint8_t(m[2]), true);
                const int width = FigureWidth(
                    F, uint32_t(multiplicand * multiplier), uint16_t(multiplicand), uint16_t(multiplier));
                const int height = *FigureHeight(F, uint8_t(m[0]), uint8_t(m[1]), uint8_t(m[2]), true);
                // The boxes over the multiplicand move all rows down, so the figure has to grow
                // even when there is only one partial product and nothing to add.
                QVERIFY(height > *FigureHeight(F, uint8_t(m[0]), uint8_t(m[1]), uint8_t(m[2])));

                // Everything else the figure draws: cells, the sign and the rules.
                others.clear();
                // Adds one ruled rectangle for each digit of value, starting at column lowest. For
                // 123 x 456 the hundreds' partial product is 492 with lowest 2, so its cells are
                // in columns 2, 3 and 4.
                const auto cells = [&](uint16_t top, uint16_t bottom, int lowest, int value) {
                    for (int place = lowest; place < lowest + digitCount(value); ++place)
                        others.push_back(RuledRect(width, F, place, top, bottom));
                };
                cells(g.Row1Top, g.Row1Bottom, 0, multiplicand);
                cells(g.Row2Top, g.Row2Bottom, 0, multiplier);
                others.push_back(SignRect(width, F, SignPlace(uint16_t(multiplicand), uint16_t(multiplier)),
                    g.Row2Top, g.Row2Bottom));
                const uint16_t tops[3] = {g.Row3Top, g.Row4Top, g.Row5Top};
                const uint16_t bottoms[3] = {g.Row3Bottom, g.Row4Bottom, g.Row5Bottom};
                for (int n = 0; n < 3; ++n) {
                    // A zero digit has no partial product. Its row may have been moved onto
                    // another one, so cells added for it could stand where nothing is drawn.
                    if (m[n] != 0)
                        cells(tops[n], bottoms[n], n, multiplicand * m[n]);
                }
                // With zero ones, row 3 still holds a single 0 in the ones column, beside the row
                // that has moved up into the same place.
                if (m[0] == 0)
                    cells(tops[0], bottoms[0], 0, 0);
                // The product's row, across the whole width.
                others.push_back({0, g.Row6Top - 1, width, g.Row6Bottom - 1});
                // A rule is taken as one pixel high over the full width. With one partial product
                // both rules have the same y, and the second entry changes nothing.
                for (const int y : {g.Rule1Y, g.Rule2Y})
                    others.push_back({0, y, width, y + 1});

                boxes.clear();
                const PlaceRange places = MultiplyBoxPlaces(uint16_t(multiplicand));
                for (int place = places.First; place <= places.Last; ++place)
                    boxes.push_back(CarryBoxRect(width, F, place, MultiplyBoxTop));
                // The adding boxes share one top, worked out from the rows of this very figure, so
                // g has to be the geometry computed with boxes.
                const PlaceRange columns = AddBoxColumns(uint16_t(multiplicand), uint16_t(multiplier));
                for (int column = columns.First; column <= columns.Last; ++column)
                    boxes.push_back(CarryBoxRect(width, F, column, AddBoxTop(F, g)));

                for (size_t i = 0; i < boxes.size(); ++i) {
                    const TRect &box = boxes[i];
                    const auto where = [&] {
                        return QStringLiteral("F %1, %2 x %3, box %4")
                            .arg(F)
                            .arg(multiplicand)
                            .arg(multiplier)
                            .arg(i);
                    };
                    // Right and bottom may equal the width and the height, since those edges are
                    // exclusive.
                    VERIFY_OR_SAY(box.Left >= 0 && box.Top >= 0 && box.Right <= width && box.Bottom <= height,
                        where() + QStringLiteral(" outside the figure"));
                    for (const TRect &other : others)
                        VERIFY_OR_SAY(!overlap(box, other),
                            where()
                                + QStringLiteral(" on (%1,%2)-(%3,%4)")
                                      .arg(other.Left)
                                      .arg(other.Top)
                                      .arg(other.Right)
                                      .arg(other.Bottom));
                    // Compares each box with the ones before it only, so every pair is tested once
                    // and no box is tested against itself.
                    for (size_t j = 0; j < i; ++j)
                        VERIFY_OR_SAY(!overlap(box, boxes[j]), where());
                    ++checked;
                }
            }
        }
    }
    // Guards against a test that passes without testing: if both place ranges came back empty for
    // every figure, the loops over the boxes would not run at all.
    QVERIFY(checked > 0);
}

// Runs without a GUI application object, so the test needs no display; the geometry functions work
// on numbers alone.
QTEST_GUILESS_MAIN(TstFigureGeometry)
#include "tst_figuregeometry.moc"
