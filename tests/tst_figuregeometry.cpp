// SPDX-License-Identifier: MIT
// Row, cell, sign and size geometry of a long-multiplication figure, without a window.
#include "figure/FigureGeometry.h"

#include <QtTest>

#include <algorithm>
#include <array>

using namespace hissan;

namespace {

std::array<int, 12> rowValues(const RowGeometry &g)
{
    return {g.Row1Top, g.Row1Bottom, g.Row2Top, g.Row2Bottom, g.Row3Top, g.Row3Bottom, g.Row4Top,
        g.Row4Bottom, g.Row5Top, g.Row5Bottom, g.Row6Top, g.Row6Bottom};
}

const char *const rowNames[12] = {"Row1Top", "Row1Bottom", "Row2Top", "Row2Bottom", "Row3Top", "Row3Bottom",
    "Row4Top", "Row4Bottom", "Row5Top", "Row5Bottom", "Row6Top", "Row6Bottom"};

} // namespace

Q_DECLARE_METATYPE(TRect)

class TstFigureGeometry : public QObject
{
    Q_OBJECT

private slots:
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
};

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

    const RowGeometry g = ComputeRows(fontSize, 4, 5, 6);
    const auto values = rowValues(g);
    for (int i = 0; i < 12; ++i)
        QVERIFY2(values[i] == rows[i],
            qPrintable(QStringLiteral("%1 is %2, expected %3").arg(rowNames[i]).arg(values[i]).arg(rows[i])));
    QCOMPARE(g.Rule1Y, rule1);
    QCOMPARE(g.Rule2Y, rule2);
}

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

    const RowGeometry g = ComputeRows(30, uint8_t(ones), uint8_t(tens), uint8_t(hundreds));
    const auto values = rowValues(g);
    // Rows 1 to 3 and the first rule never move.
    const int fixed[6] = {1, 44, 43, 87, 86, 130};
    for (int i = 0; i < 6; ++i)
        QVERIFY2(values[i] == fixed[i], rowNames[i]);
    for (int i = 0; i < 6; ++i)
        QVERIFY2(values[6 + i] == rows456[i],
            qPrintable(QStringLiteral("%1 is %2, expected %3")
                           .arg(rowNames[6 + i])
                           .arg(values[6 + i])
                           .arg(rows456[i])));
    QCOMPARE(g.Rule1Y, 85);
    QCOMPARE(g.Rule2Y, rule2);
}

void TstFigureGeometry::rowsStayInRangeForEveryFontSize()
{
    int largest = 0;
    for (int f = 2; f <= 255; ++f) {
        for (int pattern = 0; pattern < 8; ++pattern) {
            const uint8_t ones = pattern & 1 ? 7 : 0;
            const uint8_t tens = pattern & 2 ? 7 : 0;
            const uint8_t hundreds = pattern & 4 ? 7 : 0;
            const RowGeometry g = ComputeRows(f, ones, tens, hundreds);
            const auto values = rowValues(g);
            for (int i = 0; i < 12; ++i) {
                // A negative value would have wrapped to near 65536.
                QVERIFY2(values[i] <= 2284,
                    qPrintable(QStringLiteral("F %1, pattern %2: %3 = %4")
                                   .arg(f)
                                   .arg(pattern)
                                   .arg(rowNames[i])
                                   .arg(values[i])));
                largest = std::max(largest, values[i]);
            }
            QVERIFY(g.Rule1Y >= 0);
        }
    }
    QCOMPARE(largest, 2284);
    QCOMPARE(int(ComputeRows(255, 1, 1, 1).Row6Bottom), 2284);
}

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

    const std::optional<int> h = FigureHeight(
        fontSize, uint8_t(multiplier % 10), uint8_t(multiplier / 10 % 10), uint8_t(multiplier / 100));
    if (height < 0) {
        QVERIFY(!h.has_value());
    } else {
        QVERIFY(h.has_value());
        QCOMPARE(*h, height);
    }
}

QTEST_GUILESS_MAIN(TstFigureGeometry)
#include "tst_figuregeometry.moc"
