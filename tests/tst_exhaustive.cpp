// SPDX-License-Identifier: MIT
// Every problem a figure can hold, checked against a model of its working
// written here from the written-multiplication rules, not from the figure's code.
#include "figure/FigureGeometry.h"
#include "figure/HissanSeki.h"

#include "ink.h"

#include <QImage>
#include <QTest>

#include <array>
#include <cstdint>

namespace {

// Round(1.5 * k * F) with halves to the even neighbour, in integers: 3 * k * F
// is twice the value, so an odd one is a half.
int rowsHeight(int F, int k)
{
    const int twice = 3 * k * F;
    if (twice % 2 == 0)
        return twice / 2;
    const int down = (twice - 1) / 2;
    return down % 2 == 0 ? down : down + 1;
}

struct Model {
    std::array<std::array<int, 4>, 3> partials {}; // ones first
    std::array<int, 6> product {};
    int width = 0;
    int height = 0;
};

std::array<int, 6> digitsOf(int value)
{
    std::array<int, 6> d {};
    for (int &digit : d) {
        digit = value % 10;
        value /= 10;
    }
    return d;
}

// The height follows the multiplier's non-zero digits; with none it stays.
void expectHeight(Model &m, int F, const std::array<int, 3> &bottom)
{
    const int nonZero = (bottom[0] != 0) + (bottom[1] != 0) + (bottom[2] != 0);
    if (nonZero == 3)
        m.height = rowsHeight(F, 6) - 12;
    else if (nonZero == 2)
        m.height = rowsHeight(F, 5) - 12;
    else if (nonZero == 1)
        m.height = rowsHeight(F, 3) - 6;
}

// What the writes of a problem must leave, given the digits and the size before them.
void expectAfterWrites(Model &m, int F, const std::array<int, 3> &top, const std::array<int, 3> &bottom)
{
    const int multiplicand = top[2] * 100 + top[1] * 10 + top[0];
    const int multiplier = bottom[2] * 100 + bottom[1] * 10 + bottom[0];
    for (int n = 0; n < 3; ++n) {
        if (bottom[n] == 0)
            continue; // a zero multiplier digit leaves its row's digits alone
        const auto d = digitsOf(multiplicand * bottom[n]);
        for (int i = 0; i < 4; ++i)
            m.partials[n][i] = d[i];
    }
    const int product = multiplicand * multiplier;
    m.product = digitsOf(product);

    int columns = 6;
    if (product < 1000)
        columns = (multiplicand >= 100 || multiplier >= 100) ? 4 : 3;
    else if (product < 10000)
        columns = 4;
    else if (product < 100000)
        columns = 5;
    m.width = F * columns + 20;

    expectHeight(m, F, bottom);
}

} // namespace

class TestExhaustive : public QObject
{
    Q_OBJECT

private slots:
    void everyProblemAgreesWithTheModel_data();
    void everyProblemAgreesWithTheModel();
    void rowsForEveryFontSize();
    void denseSampleFullyPainted_data();
    void denseSampleFullyPainted();

private:
    QWidget m_sheet;
};

void TestExhaustive::everyProblemAgreesWithTheModel_data()
{
    QTest::addColumn<int>("fontSize");
    QTest::newRow("odd font size, halves round to even") << 21;
}

// One figure is written with each of the 1,000,000 digit combinations, in an
// order where every kind of change follows every other, so that what a write
// keeps from the one before is checked too. The figure is never painted: its
// getters answer for the last write at once.
void TestExhaustive::everyProblemAgreesWithTheModel()
{
    QFETCH(int, fontSize);
    THissanSeki figure(&m_sheet);
    figure.SetParent(&m_sheet);
    figure.SetShowRuledLine(false);
    figure.SetShowAnswer(false);
    figure.SetFontSize(static_cast<uint8_t>(fontSize));

    // The figure's state after its construction and the font size write.
    Model m;
    m.partials = {{{4, 8, 2, 1}, {5, 0, 6, 1}, {6, 2, 9, 1}}};
    m.product = digitsOf(209934);
    m.height = rowsHeight(fontSize, 6) - 12;

    int failures = 0;
    for (int lower = 0; lower < 1000; ++lower) {
        const std::array<int, 3> bottom = {lower % 10, lower / 10 % 10, lower / 100};
        // Each multiplier digit write that changes the digit resizes at once.
        std::array<int, 3> written = {figure.VL2_1(), figure.VL2_10(), figure.VL2_100()};
        for (int place = 0; place < 3; ++place) {
            if (written[place] == bottom[place])
                continue;
            written[place] = bottom[place];
            expectHeight(m, fontSize, written);
        }
        figure.SetVL2_1(static_cast<uint8_t>(bottom[0]));
        figure.SetVL2_10(static_cast<uint8_t>(bottom[1]));
        figure.SetVL2_100(static_cast<uint8_t>(bottom[2]));
        for (int upper = 0; upper < 1000; ++upper) {
            const std::array<int, 3> top = {upper % 10, upper / 10 % 10, upper / 100};
            figure.SetVL1_1(static_cast<uint8_t>(top[0]));
            figure.SetVL1_10(static_cast<uint8_t>(top[1]));
            figure.SetVL1_100(static_cast<uint8_t>(top[2]));
            expectAfterWrites(m, fontSize, top, bottom);

            bool ok = figure.Multiplicand() == upper && figure.Multiplier() == lower
                && figure.Product() == static_cast<uint32_t>(upper * lower) && figure.Width() == m.width
                && figure.Height() == m.height;
            const auto pd = figure.ProductDigits();
            for (int i = 0; i < 6; ++i)
                ok = ok && pd[i] == m.product[i];
            for (int n = 0; n < 3; ++n) {
                const auto pp = figure.PartialProductDigits(n + 1);
                for (int i = 0; i < 4; ++i)
                    ok = ok && pp[i] == m.partials[n][i];
            }
            if (!ok && ++failures <= 5)
                qWarning("%03d x %03d: figure %d x %d product %u, expected %d x %d product %d", upper, lower,
                    figure.Width(), figure.Height(), figure.Product(), m.width, m.height, upper * lower);
        }
    }
    QCOMPARE(failures, 0);
    QCOMPARE(figure.PaintCount(), 0);
}

// For every font size and every zero pattern of the multiplier, the rows follow
// the row formulas, each taken modulo 65536, with the moves for zero digits.
void TestExhaustive::rowsForEveryFontSize()
{
    for (int F = 0; F <= 255; ++F) {
        auto row = [F](int k, int minus) { return static_cast<uint16_t>(rowsHeight(F, k) - minus); };
        for (int pattern = 0; pattern < 8; ++pattern) {
            const uint8_t v1 = pattern & 1 ? 1 : 0;
            const uint8_t v10 = pattern & 2 ? 1 : 0;
            const uint8_t v100 = pattern & 4 ? 1 : 0;
            const hissan::RowGeometry g = hissan::ComputeRows(F, v1, v10, v100);
            const QString where = QStringLiteral("F=%1 multiplier %2%3%4").arg(F).arg(v100).arg(v10).arg(v1);
            QVERIFY2(g.Row1Top == 1 && g.Row1Bottom == row(1, 1) && g.Row2Top == row(1, 2)
                    && g.Row2Bottom == row(2, 3) && g.Row3Top == row(2, 4) && g.Row3Bottom == row(3, 5),
                qPrintable(where));
            QCOMPARE(g.Rule1Y, static_cast<int>(row(2, 4)) - 1);

            // Where rows 4, 5 and 6 end up: base, the place of row 3 or of row 4, or raised.
            const uint16_t base4[2] = {row(3, 6), row(4, 7)}, base5[2] = {row(4, 8), row(5, 9)},
                           base6[2] = {row(5, 10), row(6, 11)}, at3[2] = {row(2, 4), row(3, 5)},
                           at4[2] = {row(3, 6), row(4, 7)}, raised2[2] = {row(4, 10), row(5, 11)},
                           raised4[2] = {row(4, 12), row(5, 13)};
            const uint16_t *r4 = v1 ? base4 : at3;
            const uint16_t *r5 = base5;
            const uint16_t *r6 = base6;
            if (!v1 || !v10)
                r5 = at4;
            if (!v10 && !v1)
                r5 = at3;
            if (!v100)
                r6 = raised4;
            if (!v10 || !v1)
                r6 = raised2;
            if ((!v100 && !v10) || (!v10 && !v1) || (!v100 && !v1))
                r6 = at3;
            if (!v100 && !v1)
                r4 = at3;
            QVERIFY2(g.Row4Top == r4[0] && g.Row4Bottom == r4[1], qPrintable(where));
            QVERIFY2(g.Row5Top == r5[0] && g.Row5Bottom == r5[1], qPrintable(where));
            QVERIFY2(g.Row6Top == r6[0] && g.Row6Bottom == r6[1], qPrintable(where));
            QCOMPARE(g.Rule2Y, static_cast<int>(r6[0]) - 1);
        }
    }
}

void TestExhaustive::denseSampleFullyPainted_data()
{
    QTest::addColumn<int>("fontSize");
    QTest::newRow("F=20") << 20;
    QTest::newRow("F=30") << 30;
    QTest::newRow("F=40") << 40;
}

// Every multiplicand under multipliers of all eight zero patterns, drawn whole:
// cells, partial products, product and rules. The product's ones digit is
// always drawn, so its cell must hold ink; and a paint changes nothing of the figure.
void TestExhaustive::denseSampleFullyPainted()
{
    QFETCH(int, fontSize);
    const int multipliers[] = {987, 980, 907, 900, 87, 80, 7, 0};
    QWidget sheet;
    THissanSeki figure(&sheet);
    figure.SetParent(&sheet);
    figure.SetFontSize(static_cast<uint8_t>(fontSize));
    QImage image(6 * fontSize + 20, 9 * fontSize, QImage::Format_RGB32);
    for (int lower : multipliers) {
        figure.SetVL2_1(static_cast<uint8_t>(lower % 10));
        figure.SetVL2_10(static_cast<uint8_t>(lower / 10 % 10));
        figure.SetVL2_100(static_cast<uint8_t>(lower / 100));
        for (int upper = 0; upper < 1000; ++upper) {
            figure.SetVL1_1(static_cast<uint8_t>(upper % 10));
            figure.SetVL1_10(static_cast<uint8_t>(upper / 10 % 10));
            figure.SetVL1_100(static_cast<uint8_t>(upper / 100));
            const QRect bounds = figure.geometry();
            image.fill(Qt::white);
            figure.render(&image);
            QCOMPARE(figure.Product(), static_cast<uint32_t>(upper * lower));
            QCOMPARE(figure.geometry(), bounds);
            const TRect ones = figure.StoredRect(THissanSeki::Cell::PD_1);
            const bool ink
                = HasInk(image, QRect(QPoint(ones.Left, ones.Top), QPoint(ones.Right - 1, ones.Bottom - 1)));
            QVERIFY2(ink, qPrintable(QStringLiteral("%1 x %2").arg(upper).arg(lower)));
        }
    }
}

QTEST_MAIN(TestExhaustive)
#include "tst_exhaustive.moc"
