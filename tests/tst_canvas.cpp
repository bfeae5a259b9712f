// SPDX-License-Identifier: MIT
// Pixel rules of the drawing canvas, read back from an image it painted. The
// paper target covers the same pixels at a painter scale of 1, and scales with
// the painter as vector output does.
#include "platform/Canvas.h"

#include "ink.h"

#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QTest>

#include <functional>

namespace {

const QRgb white = qRgb(255, 255, 255);
const QRgb black = qRgb(0, 0, 0);
const QRgb blue = qRgb(0, 0, 255);
const QRgb red = qRgb(255, 0, 0);

using Target = TCanvas::Target;

// Paints on a fresh image of the given background with a canvas and returns the image.
QImage paint(const std::function<void(TCanvas &)> &draw, QRgb background = white, QSize size = QSize(120, 90),
    Target target = Target::Screen, qreal scale = 1)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(background);
    QPainter painter(&image);
    painter.scale(scale, scale);
    TCanvas canvas(painter, target);
    draw(canvas);
    return image;
}

// Paints on the screen target of a high-density surface: an image of ratio
// times the pixels, its device pixel ratio set as a window's backing store
// has it. The result is read in device pixels.
QImage paintAtRatio(const std::function<void(TCanvas &)> &draw, QRgb background, QSize size, int ratio)
{
    QImage image(size * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(background);
    {
        QPainter painter(&image);
        TCanvas canvas(painter, Target::Screen);
        draw(canvas);
    }
    image.setDevicePixelRatio(1);
    return image;
}

const char *targetName(Target target)
{
    return target == Target::Screen ? "screen" : "paper";
}

// Starts a table row for each target; the target is the first column.
template <typename Row> void forEachTarget(const char *name, Row &&row)
{
    for (const Target target : {Target::Screen, Target::Paper})
        row(QTest::addRow("%s, %s", name, targetName(target)) << target);
}

QString describe(QRgb pixel)
{
    return QStringLiteral("#%1").arg(pixel & 0xffffff, 6, 16, QLatin1Char('0'));
}

} // namespace

using Drawing = std::function<void(TCanvas &)>;
Q_DECLARE_METATYPE(TCanvas::Target)
Q_DECLARE_METATYPE(Drawing)

class TstCanvas : public QObject
{
    Q_OBJECT

    // A table of one row per target.
    static void targets()
    {
        QTest::addColumn<Target>("target");
        QTest::newRow("screen") << Target::Screen;
        QTest::newRow("paper") << Target::Paper;
    }

private slots:
    void rectangleOutlinesAndFills_data();
    void rectangleOutlinesAndFills();
    void dottedRectangleStartsAtItsCorner_data() { targets(); }
    void dottedRectangleStartsAtItsCorner();
    void lineLeavesOutItsEndPoint_data();
    void lineLeavesOutItsEndPoint();
    void dottedLineIsThreeOnThreeOff_data();
    void dottedLineIsThreeOnThreeOff();
    void textIsTopAlignedAndCentred_data();
    void textIsTopAlignedAndCentred();
    void textIsClippedToItsRectangle_data() { targets(); }
    void textIsClippedToItsRectangle();
    void textStandsOnAnOpaqueBoxOfTheBrushColour_data() { targets(); }
    void textStandsOnAnOpaqueBoxOfTheBrushColour();
    void textBoxIsOneCharacterHigh_data();
    void textBoxIsOneCharacterHigh();
    void textLengthLimitsTheCharacters_data() { targets(); }
    void textLengthLimitsTheCharacters();
    void textWithoutCentringStartsAtTheLeft_data() { targets(); }
    void textWithoutCentringStartsAtTheLeft();
    void characterHeightFollowsThePointSize_data();
    void characterHeightFollowsThePointSize();
    void japaneseGlyphsHaveInk_data() { targets(); }
    void japaneseGlyphsHaveInk();
    void paperShapesScaleWithThePainter_data();
    void paperShapesScaleWithThePainter();
    void paperTextScalesWithThePainter();
    void screenShapesGrowWithTheDevicePixelRatio_data() { paperShapesScaleWithThePainter_data(); }
    void screenShapesGrowWithTheDevicePixelRatio();
    void screenTextIsDrawnAtTheDeviceResolution();
};

void TstCanvas::rectangleOutlinesAndFills_data()
{
    QTest::addColumn<Target>("target");
    QTest::addColumn<QRect>("box"); // as X1, Y1 and X2 - X1, Y2 - Y1
    forEachTarget("small box", [](QTestData &row) { row << QRect(2, 3, 5, 6); });
    forEachTarget("cell sized box", [](QTestData &row) { row << QRect(40, 10, 31, 44); });
    forEachTarget("two by two box", [](QTestData &row) { row << QRect(8, 8, 2, 2); });
}

void TstCanvas::rectangleOutlinesAndFills()
{
    QFETCH(Target, target);
    QFETCH(QRect, box);
    const int x1 = box.x(), y1 = box.y(), x2 = box.x() + box.width(), y2 = box.y() + box.height();
    const QImage image = paint(
        [&](TCanvas &c) {
            c.Pen.Style = psSolid;
            c.Brush.Color = QColor(red);
            c.Rectangle(x1, y1, x2, y2);
        },
        blue, QSize(120, 90), target);

    for (int y = y1 - 1; y <= y2; ++y) {
        for (int x = x1 - 1; x <= x2; ++x) {
            const bool inside = x >= x1 && x <= x2 - 1 && y >= y1 && y <= y2 - 1;
            const bool outline = inside && (x == x1 || x == x2 - 1 || y == y1 || y == y2 - 1);
            const QRgb expected = outline ? black : inside ? red : blue;
            QVERIFY2(image.pixel(x, y) == expected,
                qPrintable(QStringLiteral("(%1,%2) is %3, expected %4")
                               .arg(x)
                               .arg(y)
                               .arg(describe(image.pixel(x, y)), describe(expected))));
        }
    }
}

void TstCanvas::dottedRectangleStartsAtItsCorner()
{
    QFETCH(Target, target);
    const QImage image = paint(
        [](TCanvas &c) {
            c.Pen.Style = psDot;
            c.Rectangle(10, 10, 40, 30);
        },
        white, QSize(120, 90), target);
    // The top edge runs from the top-left corner: 3 pixels on, 3 off.
    for (int x = 10; x <= 38; ++x) {
        const QRgb expected = (x - 10) % 6 < 3 ? black : white;
        QVERIFY2(image.pixel(x, 10) == expected, qPrintable(QStringLiteral("x = %1").arg(x)));
    }
    // Nothing beyond the right and bottom coordinates.
    for (int y = 9; y <= 30; ++y)
        QCOMPARE(image.pixel(40, y), white);
    for (int x = 9; x <= 40; ++x)
        QCOMPARE(image.pixel(x, 30), white);
    // The other edges are dotted too: each of them has both ink and gaps.
    for (const QLine &edge : {QLine(39, 11, 39, 28), QLine(11, 29, 38, 29), QLine(10, 11, 10, 28)}) {
        int on = 0;
        int off = 0;
        for (int i = 0; i <= std::max(edge.dx(), edge.dy()); ++i) {
            const QPoint p = edge.p1() + QPoint(edge.dx() ? i : 0, edge.dy() ? i : 0);
            (image.pixel(p) == black ? on : off) += 1;
        }
        QVERIFY2(on > 0 && off > 0,
            qPrintable(QStringLiteral("edge from (%1,%2) is not dotted").arg(edge.x1()).arg(edge.y1())));
    }
}

void TstCanvas::lineLeavesOutItsEndPoint_data()
{
    QTest::addColumn<Target>("target");
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<QVector<QPoint>>("covered");

    auto span = [](QPoint a, QPoint step, int n) {
        QVector<QPoint> points;
        for (int i = 0; i < n; ++i)
            points << a + step * i;
        return points;
    };
    forEachTarget("rightwards", [&](QTestData &row) {
        row << QPoint(5, 5) << QPoint(15, 5) << span({5, 5}, {1, 0}, 10);
    });
    forEachTarget("leftwards", [&](QTestData &row) {
        row << QPoint(15, 7) << QPoint(5, 7) << span({15, 7}, {-1, 0}, 10);
    });
    forEachTarget("downwards", [&](QTestData &row) {
        row << QPoint(20, 2) << QPoint(20, 12) << span({20, 2}, {0, 1}, 10);
    });
    forEachTarget("upwards", [&](QTestData &row) {
        row << QPoint(22, 12) << QPoint(22, 2) << span({22, 12}, {0, -1}, 10);
    });
    forEachTarget("one pixel", [&](QTestData &row) {
        row << QPoint(30, 30) << QPoint(31, 30) << span({30, 30}, {1, 0}, 1);
    });
    forEachTarget(
        "no length", [&](QTestData &row) { row << QPoint(40, 40) << QPoint(40, 40) << QVector<QPoint>(); });
}

void TstCanvas::lineLeavesOutItsEndPoint()
{
    QFETCH(Target, target);
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(QVector<QPoint>, covered);

    const QImage image = paint(
        [&](TCanvas &c) {
            c.Pen.Style = psSolid;
            c.MoveToEx(from.x(), from.y());
            c.LineTo(to.x(), to.y());
        },
        white, QSize(120, 90), target);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb expected = covered.contains(QPoint(x, y)) ? black : white;
            QVERIFY2(image.pixel(x, y) == expected,
                qPrintable(QStringLiteral("(%1,%2) is %3").arg(x).arg(y).arg(describe(image.pixel(x, y)))));
        }
    }
}

void TstCanvas::dottedLineIsThreeOnThreeOff_data()
{
    QTest::addColumn<Target>("target");
    QTest::addColumn<bool>("horizontal");
    forEachTarget("horizontal", [](QTestData &row) { row << true; });
    forEachTarget("vertical", [](QTestData &row) { row << false; });
}

void TstCanvas::dottedLineIsThreeOnThreeOff()
{
    QFETCH(Target, target);
    QFETCH(bool, horizontal);
    const int length = 80;
    // The gaps show the brush colour, not what lay beneath.
    const QImage image = paint(
        [&](TCanvas &c) {
            c.Pen.Style = psDot;
            c.Brush.Color = QColor(white);
            c.MoveToEx(2, 2);
            c.LineTo(horizontal ? 2 + length : 2, horizontal ? 2 : 2 + length);
        },
        blue, QSize(100, 100), target);
    const QPoint across = horizontal ? QPoint(0, 1) : QPoint(1, 0);
    for (int i = 0; i <= length; ++i) {
        const QPoint p = horizontal ? QPoint(2 + i, 2) : QPoint(2, 2 + i);
        const QRgb expected = i == length ? blue : i % 6 < 3 ? black : white;
        QVERIFY2(image.pixel(p) == expected,
            qPrintable(QStringLiteral("pixel %1 is %2, expected %3")
                           .arg(i)
                           .arg(describe(image.pixel(p)), describe(expected))));
        // One pixel wide: both sides keep what lay beneath.
        QCOMPARE(image.pixel(p - across), blue);
        QCOMPARE(image.pixel(p + across), blue);
    }
}

void TstCanvas::textIsTopAlignedAndCentred_data()
{
    QTest::addColumn<Target>("target");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QRect>("rect");
    forEachTarget(
        "digit in a cell", [](QTestData &row) { row << QStringLiteral("8") << QRect(30, 10, 30, 44); });
    forEachTarget(
        "digit in a tall box", [](QTestData &row) { row << QStringLiteral("4") << QRect(10, 5, 60, 80); });
    forEachTarget("sign", [](QTestData &row) { row << QStringLiteral("×") << QRect(40, 20, 30, 44); });
}

void TstCanvas::textIsTopAlignedAndCentred()
{
    QFETCH(Target, target);
    QFETCH(QString, text);
    QFETCH(QRect, rect);

    const QImage image = paint(
        [&](TCanvas &c) {
            c.Font.Size = 30;
            c.DrawTextA(text, -1, {rect.left(), rect.top(), rect.right() + 1, rect.bottom() + 1}, DT_CENTER);
        },
        white, QSize(120, 90), target);
    const QRect ink = InkBounds(image);
    QVERIFY(!ink.isEmpty());
    QVERIFY(rect.contains(ink));
    // A 40-pixel character whose top is the rectangle's top: the ink starts in its upper
    // part and ends within the character's height, however tall the rectangle.
    QVERIFY2(ink.top() >= rect.top() && ink.top() < rect.top() + 15,
        qPrintable(QStringLiteral("ink starts at y = %1").arg(ink.top())));
    QVERIFY2(
        ink.bottom() < rect.top() + 40, qPrintable(QStringLiteral("ink ends at y = %1").arg(ink.bottom())));
    // Centred across: equal margins on both sides, give or take the glyph's own bearings.
    const int leftMargin = ink.left() - rect.left();
    const int rightMargin = rect.right() - ink.right();
    QVERIFY2(std::abs(leftMargin - rightMargin) <= 3,
        qPrintable(QStringLiteral("margins %1 and %2").arg(leftMargin).arg(rightMargin)));
}

void TstCanvas::textIsClippedToItsRectangle()
{
    QFETCH(Target, target);
    const QRect rect(40, 10, 30, 44);
    const QImage image = paint(
        [&](TCanvas &c) {
            c.Font.Size = 30;
            c.DrawTextA(QStringLiteral("88888888"), -1,
                {rect.left(), rect.top(), rect.right() + 1, rect.bottom() + 1}, DT_CENTER);
        },
        blue, QSize(120, 90), target);
    const QRect ink = BoundsOtherThan(image, blue);
    QVERIFY(rect.contains(ink));
    // The text spills over both sides of the rectangle before it is cut, so the box reaches both edges.
    QCOMPARE(ink.left(), rect.left());
    QCOMPARE(ink.right(), rect.right());
    QCOMPARE(ink.top(), rect.top());
}

void TstCanvas::textStandsOnAnOpaqueBoxOfTheBrushColour()
{
    QFETCH(Target, target);
    const QRect rect(20, 10, 60, 70);
    const QImage image = paint(
        [&](TCanvas &c) {
            c.Font.Size = 30;
            c.Brush.Color = QColor(white);
            c.DrawTextA(QStringLiteral("1"), -1,
                {rect.left(), rect.top(), rect.right() + 1, rect.bottom() + 1}, DT_CENTER);
        },
        blue, QSize(120, 90), target);
    const QRect box = BoundsOtherThan(image, blue);
    QVERIFY(!box.isEmpty());
    QVERIFY(rect.contains(box));
    // The box is the text's own extent: no wider than the rectangle, starting at its top.
    QCOMPARE(box.top(), rect.top());
    QVERIFY(box.width() < rect.width());
    // Around the glyph the box is the brush colour, not the background beneath.
    QCOMPARE(image.pixel(box.left(), box.top()), white);
    QCOMPARE(image.pixel(box.right(), box.top()), white);
    // Below the character the rectangle keeps what lay beneath.
    QCOMPARE(image.pixel(rect.center().x(), rect.bottom()), blue);
}

void TstCanvas::textBoxIsOneCharacterHigh_data()
{
    QTest::addColumn<Target>("target");
    QTest::addColumn<int>("points");
    forEachTarget("30 points", [](QTestData &row) { row << 30; });
    forEachTarget("32 points", [](QTestData &row) { row << 32; });
    forEachTarget("20 points", [](QTestData &row) { row << 20; });
}

void TstCanvas::textBoxIsOneCharacterHigh()
{
    QFETCH(Target, target);
    QFETCH(int, points);
    const QRect rect(10, 4, 60, 100);
    const QImage image = paint(
        [&](TCanvas &c) {
            c.Font.Size = points;
            c.Brush.Color = QColor(white);
            c.DrawTextA(QStringLiteral("7"), -1,
                {rect.left(), rect.top(), rect.right() + 1, rect.bottom() + 1}, DT_CENTER);
        },
        blue, QSize(80, 110), target);
    // The opaque box is as high as one character: a figure's cell outline lies just below it.
    QCOMPARE(BoundsOtherThan(image, blue).height(), TCanvas::PixelHeight(points));
}

void TstCanvas::textLengthLimitsTheCharacters()
{
    QFETCH(Target, target);
    const TRect rect {10, 10, 70, 60};
    const QImage limited = paint(
        [&](TCanvas &c) {
            c.Font.Size = 30;
            c.DrawTextA(QStringLiteral("123"), 1, rect, DT_CENTER);
        },
        white, QSize(120, 90), target);
    const QImage single = paint(
        [&](TCanvas &c) {
            c.Font.Size = 30;
            c.DrawTextA(QStringLiteral("1"), -1, rect, DT_CENTER);
        },
        white, QSize(120, 90), target);
    QVERIFY(!InkBounds(single).isEmpty());
    QCOMPARE(limited, single);
}

void TstCanvas::textWithoutCentringStartsAtTheLeft()
{
    QFETCH(Target, target);
    const QRect rect(20, 10, 80, 50);
    const QImage image = paint(
        [&](TCanvas &c) {
            c.Font.Size = 30;
            c.DrawTextA(
                QStringLiteral("5"), -1, {rect.left(), rect.top(), rect.right() + 1, rect.bottom() + 1}, 0);
        },
        blue, QSize(120, 90), target);
    QCOMPARE(BoundsOtherThan(image, blue).left(), rect.left());
}

void TstCanvas::characterHeightFollowsThePointSize_data()
{
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("pixels");
    QTest::newRow("30 points") << 30 << 40;
    QTest::newRow("32 points") << 32 << 43;
    QTest::newRow("20 points") << 20 << 27;
    QTest::newRow("40 points") << 40 << 53;
    QTest::newRow("255 points") << 255 << 340;
}

void TstCanvas::characterHeightFollowsThePointSize()
{
    QFETCH(int, points);
    QFETCH(int, pixels);
    QCOMPARE(TCanvas::PixelHeight(points), pixels);
}

void TstCanvas::japaneseGlyphsHaveInk()
{
    QFETCH(Target, target);
    QCOMPARE(QFontInfo(QFont(TCanvas::DefaultFace())).family(), TCanvas::DefaultFace());

    auto draw = [&](const QString &text) {
        return paint(
            [&](TCanvas &c) {
                c.Font.Size = 30;
                c.DrawTextA(text, -1, {10, 10, 70, 60}, DT_CENTER);
            },
            white, QSize(120, 90), target);
    };
    const QImage sign = draw(QStringLiteral("×"));
    const QImage moon = draw(QStringLiteral("月"));
    const QImage day = draw(QStringLiteral("日"));
    for (const QImage *image : {&sign, &moon, &day})
        QVERIFY(!InkBounds(*image).isEmpty());
    // A missing glyph would be the same empty box for every character.
    QVERIFY(moon != day);
    QVERIFY(sign != moon);
}

void TstCanvas::paperShapesScaleWithThePainter_data()
{
    QTest::addColumn<Drawing>("draw");
    QTest::newRow("solid outline") << Drawing([](TCanvas &c) {
        c.Pen.Style = psSolid;
        c.Brush.Color = QColor(red);
        c.Rectangle(2, 3, 12, 10);
    });
    QTest::newRow("dotted outline") << Drawing([](TCanvas &c) {
        c.Pen.Style = psDot;
        c.Brush.Color = QColor(white);
        c.Rectangle(2, 3, 30, 20);
    });
    QTest::newRow("one pixel high box") << Drawing([](TCanvas &c) {
        c.Pen.Style = psDot;
        c.Rectangle(5, 27, 20, 28);
    });
    QTest::newRow("dotted line") << Drawing([](TCanvas &c) {
        c.Pen.Style = psDot;
        c.Brush.Color = QColor(white);
        c.MoveToEx(1, 24);
        c.LineTo(35, 24);
    });
    QTest::newRow("solid line upwards") << Drawing([](TCanvas &c) {
        c.Pen.Style = psSolid;
        c.MoveToEx(37, 28);
        c.LineTo(37, 2);
    });
}

// Pens are not cosmetic on paper: at four times the scale every pixel of the
// drawing becomes four by four, lines and dots included.
void TstCanvas::paperShapesScaleWithThePainter()
{
    QFETCH(Drawing, draw);
    const int scale = 4;
    const QImage once = paint(draw, blue, QSize(40, 30), Target::Paper);
    QVERIFY(!BoundsOtherThan(once, blue).isEmpty());
    const QImage scaled = paint(draw, blue, QSize(40, 30) * scale, Target::Paper, scale);
    QCOMPARE(scaled, once.scaled(once.size() * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation));
}

// Text on paper is drawn at the painter's scale: its opaque box grows exactly,
// and its glyph is drawn finer than four-by-four blocks of the small one.
void TstCanvas::paperTextScalesWithThePainter()
{
    const int scale = 4;
    const Drawing draw = [](TCanvas &c) {
        c.Font.Size = 30;
        c.Brush.Color = QColor(white);
        c.DrawTextA(QStringLiteral("7"), -1, {10, 4, 60, 60}, DT_CENTER);
    };
    const QImage once = paint(draw, blue, QSize(80, 70), Target::Paper);
    const QImage scaled = paint(draw, blue, QSize(80, 70) * scale, Target::Paper, scale);

    const QRect box = BoundsOtherThan(once, blue);
    QCOMPARE(BoundsOtherThan(scaled, blue), QRect(box.topLeft() * scale, box.size() * scale));

    const QRect glyph = InkBounds(once);
    const QRect bigGlyph = InkBounds(scaled);
    QVERIFY(!glyph.isEmpty());
    for (const auto &[small, big] : {std::pair(glyph.left(), bigGlyph.left()),
             std::pair(glyph.top(), bigGlyph.top()), std::pair(glyph.right() + 1, bigGlyph.right() + 1),
             std::pair(glyph.bottom() + 1, bigGlyph.bottom() + 1)})
        QVERIFY2(std::abs(big - small * scale) <= scale,
            qPrintable(QStringLiteral("glyph edge at %1, %2 when small").arg(big).arg(small)));
    int mixedBlocks = 0;
    for (int y = bigGlyph.top() / scale * scale; y <= bigGlyph.bottom(); y += scale) {
        for (int x = bigGlyph.left() / scale * scale; x <= bigGlyph.right(); x += scale) {
            bool mixed = false;
            for (int dy = 0; dy < scale; ++dy)
                for (int dx = 0; dx < scale; ++dx)
                    mixed = mixed || scaled.pixel(x + dx, y + dy) != scaled.pixel(x, y);
            mixedBlocks += mixed;
        }
    }
    QVERIFY(mixedBlocks > 10);
}

// At a device pixel ratio of 2 every pixel of an outline, a line and its
// dots becomes 2 x 2 device pixels: rules look as heavy as at 1.
void TstCanvas::screenShapesGrowWithTheDevicePixelRatio()
{
    QFETCH(Drawing, draw);
    const QImage once = paint(draw, blue, QSize(40, 30));
    QVERIFY(!BoundsOtherThan(once, blue).isEmpty());
    for (const int ratio : {2, 3}) {
        const QImage dense = paintAtRatio(draw, blue, QSize(40, 30), ratio);
        QCOMPARE(dense, once.scaled(once.size() * ratio, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    }
}

// Characters on a high-density screen come from glyphs drawn at its
// resolution: the opaque box doubles exactly, the glyph is finer than
// 2 x 2 blocks of the one at ratio 1.
void TstCanvas::screenTextIsDrawnAtTheDeviceResolution()
{
    const Drawing draw = [](TCanvas &c) {
        c.Font.Size = 30;
        c.Brush.Color = QColor(white);
        c.DrawTextA(QStringLiteral("8"), -1, {10, 4, 60, 60}, DT_CENTER);
    };
    const QImage once = paint(draw, blue, QSize(80, 70));
    const QImage dense = paintAtRatio(draw, blue, QSize(80, 70), 2);
    const QRect box = BoundsOtherThan(once, blue);
    QCOMPARE(BoundsOtherThan(dense, blue), QRect(box.topLeft() * 2, box.size() * 2));
    QVERIFY(dense != once.scaled(once.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    const QRect glyph = InkBounds(dense);
    int mixedBlocks = 0;
    for (int y = glyph.top() / 2 * 2; y <= glyph.bottom(); y += 2) {
        for (int x = glyph.left() / 2 * 2; x <= glyph.right(); x += 2) {
            const QRgb corner = dense.pixel(x, y);
            mixedBlocks += dense.pixel(x + 1, y) != corner || dense.pixel(x, y + 1) != corner
                || dense.pixel(x + 1, y + 1) != corner;
        }
    }
    QVERIFY(mixedBlocks > 10);
}

QTEST_MAIN(TstCanvas)
#include "tst_canvas.moc"
