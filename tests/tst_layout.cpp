// SPDX-License-Identifier: MIT
// The plain functions behind the window's layout and the printed page's size,
// without a window or a print service. Every expected number is worked out by
// hand in the row's comment, not by the formula under test.
#include "platform/Pages.h"
#include "worksheet/PrintLayout.h"
#include "worksheet/Sheet.h"
#include "worksheet/SheetLayout.h"
#include "worksheet/SheetPage.h"

#include <QMargins>
#include <QSize>
#include <QTest>

class TstLayout : public QObject
{
    Q_OBJECT

private slots:
    void cellSize_data();
    void cellSize();
    void largestFigure_data();
    void largestFigure();
    void rowsKeepClearOfTheButtons_data();
    void rowsKeepClearOfTheButtons();
    void windowIsPlacedInTheWorkArea_data();
    void windowIsPlacedInTheWorkArea();
    void minimumClientSize_data();
    void minimumClientSize();
    void everyChoiceFitsTheWorkArea_data();
    void everyChoiceFitsTheWorkArea();
    void printFitSize_data();
    void printFitSize();
    void clearMargins_data();
    void clearMargins();
    void largePrintPages_data();
    void largePrintPages();
    void sheetPagesHoldWholeFiguresInOrder_data();
    void sheetPagesHoldWholeFiguresInOrder();
    void divisionGridStandsInTheWindow_data();
    void divisionGridStandsInTheWindow();
    void divisionFontFollowsTheWindowsFont_data();
    void divisionFontFollowsTheWindowsFont();
};

void TstLayout::cellSize_data()
{
    QTest::addColumn<QSize>("outer");
    QTest::addColumn<int>("cols");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QSize>("cell");

    // The figures start 32 pixels from the left and 48 from the top: the
    // designed window leaves 1004 x 718 for the grid.
    QTest::newRow("designed, 4 x 2") << QSize(1036, 766) << 4 << 2 << QSize(251, 359);
    // 1004 / 7 = 143.4 and 718 / 4 = 179.5: whole pixels, rounded down.
    QTest::newRow("designed, 7 x 4") << QSize(1036, 766) << 7 << 4 << QSize(143, 179);
    QTest::newRow("designed, one cell") << QSize(1036, 766) << 1 << 1 << QSize(1004, 718);
    // 400 / 4 and 400 / 2, nothing left over.
    QTest::newRow("exact division") << QSize(432, 448) << 4 << 2 << QSize(100, 200);
    // 3 / 4 = 0 across, 3 / 2 = 1 down.
    QTest::newRow("three pixels past the start") << QSize(35, 51) << 4 << 2 << QSize(0, 1);
    QTest::newRow("exactly the start") << QSize(32, 48) << 4 << 2 << QSize(0, 0);
    // A window being mapped once reported 1 x 1: no negative, no wrapped cell.
    QTest::newRow("1 x 1") << QSize(1, 1) << 4 << 2 << QSize(0, 0);
    QTest::newRow("negative size") << QSize(-10, -20) << 4 << 2 << QSize(0, 0);
    QTest::newRow("no grid yet") << QSize(1036, 766) << 0 << 0 << QSize(0, 0);
    QTest::newRow("no columns") << QSize(1036, 766) << 0 << 2 << QSize(0, 0);
    QTest::newRow("no rows") << QSize(1036, 766) << 4 << 0 << QSize(0, 0);
    QTest::newRow("negative grid") << QSize(1036, 766) << -4 << -2 << QSize(0, 0);
}

void TstLayout::cellSize()
{
    QFETCH(QSize, outer);
    QFETCH(int, cols);
    QFETCH(int, rows);
    QFETCH(QSize, cell);

    QCOMPARE(sheet::CellSize(outer, cols, rows), cell);
}

void TstLayout::largestFigure_data()
{
    QTest::addColumn<int>("pattern");
    QTest::addColumn<bool>("carryBoxes");
    QTest::addColumn<QSize>("largest");

    // 999 x 999 = 998001: six columns, 6 x 30 + 20 = 200; six rows, 270 - 12 = 258.
    QTest::newRow("3 x 3 digits") << 0 << false << QSize(200, 258);
    // Boxes of 20 with gaps of 4: 24 on top; the rule 1 + 4 + 20 + 4 = 29 below
    // the last partial product's bottom line, 216 + 24 - 2 = 238, at 267
    // instead of 214 + 24 = 238: 29 more.
    QTest::newRow("3 x 3 digits, carry boxes") << 0 << true << QSize(200, 258 + 24 + 29);
    // 999 x 990 = 989010 in five rows, 225 - 12 = 213; the last partial
    // product's line at 173 + 24 - 2 = 195, the rule at 224 instead of 169 + 24.
    QTest::newRow("zero ones") << 1 << false << QSize(200, 213);
    QTest::newRow("zero ones, carry boxes") << 1 << true << QSize(200, 213 + 24 + 31);
    QTest::newRow("zero tens, carry boxes") << 2 << true << QSize(200, 213 + 24 + 31);
    // 999 x 99 = 98901: five columns, 170; the rule at 224 instead of 167 + 24.
    QTest::newRow("3 x 2 digits") << 4 << false << QSize(170, 213);
    QTest::newRow("3 x 2 digits, carry boxes") << 4 << true << QSize(170, 213 + 24 + 33);
    // 9 x 9 = 81: three columns, 110; three rows, 135 - 6 = 129, and no adding.
    QTest::newRow("1 x 1 digit") << 14 << false << QSize(110, 129);
    QTest::newRow("1 x 1 digit, carry boxes") << 14 << true << QSize(110, 129 + 24);
}

void TstLayout::largestFigure()
{
    QFETCH(int, pattern);
    QFETCH(bool, carryBoxes);
    QFETCH(QSize, largest);

    QCOMPARE(sheet::LargestFigure(Patterns()[size_t(pattern)], 30, carryBoxes), largest);
}

void TstLayout::rowsKeepClearOfTheButtons_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("cell");
    QTest::addColumn<int>("figure");
    QTest::addColumn<int>("client");
    QTest::addColumn<QList<int>>("tops");

    // The designed window: the rows of the grid, clear of the buttons already.
    QTest::newRow("designed, two rows") << 2 << 359 << 258 << 738 << QList<int> {48, 407};
    QTest::newRow("designed, four rows") << 4 << 179 << 129 << 738 << QList<int> {48, 227, 406, 585};
    // Shorter: the second row would lie under the buttons and goes below them.
    QTest::newRow("short, two rows") << 2 << 305 << 258 << 659 << QList<int> {48, 401};
    // Four rows, the third beside the buttons: the last two below them,
    // closing up to end inside the client area.
    QTest::newRow("short, four rows") << 4 << 152 << 129 << 659 << QList<int> {48, 200, 401, 530};
    // Carry boxes make the second of four rows reach the buttons; the rows
    // below them close up from 245 to (1000 - 401 - 153) / 2 = 223.
    QTest::newRow("tall, four rows with boxes") << 4 << 245 << 153 << 1000 << QList<int> {48, 401, 624, 847};
}

void TstLayout::rowsKeepClearOfTheButtons()
{
    QFETCH(int, rows);
    QFETCH(int, cell);
    QFETCH(int, figure);
    QFETCH(int, client);
    QFETCH(QList<int>, tops);

    QList<int> got;
    for (int row = 0; row < rows; ++row)
        got << sheet::RowTop(row, rows, cell, figure, client);
    QCOMPARE(got, tops);
    for (int row = 0; row < rows; ++row) {
        const int top = got.at(row);
        QVERIFY2(top + figure <= sheet::ButtonRow.top() || top > sheet::ButtonRow.bottom(),
            qPrintable(QStringLiteral("row %1 at %2 under the buttons").arg(row).arg(top)));
    }
}

void TstLayout::windowIsPlacedInTheWorkArea_data()
{
    QTest::addColumn<QRect>("workArea");
    QTest::addColumn<QMargins>("frame");
    QTest::addColumn<bool>("designed");

    const QMargins openbox(1, 23, 1, 5);
    QTest::newRow("desktop") << QRect(0, 0, 1280, 1024) << openbox << true;
    QTest::newRow("desktop, panel below") << QRect(0, 0, 1280, 984) << openbox << true;
    QTest::newRow("desktop, top panel") << QRect(0, 28, 1280, 996) << openbox << false;
    QTest::newRow("netbook") << QRect(0, 0, 1024, 600) << openbox << false;
    QTest::newRow("netbook, top panel") << QRect(0, 24, 1024, 576) << openbox << false;
    QTest::newRow("1280 x 720") << QRect(0, 0, 1280, 720) << openbox << false;
    QTest::newRow("1920 x 1080 at 1.5") << QRect(0, 0, 1280, 720) << QMargins(1, 22, 1, 5) << false;
    QTest::newRow("very small") << QRect(0, 0, 640, 480) << openbox << false;
}

void TstLayout::windowIsPlacedInTheWorkArea()
{
    QFETCH(QRect, workArea);
    QFETCH(QMargins, frame);
    QFETCH(bool, designed);

    const sheet::TPlacement placed = sheet::PlaceWindow(workArea, frame, 30, false);
    if (designed) {
        QCOMPARE(
            placed.Outer, QRect(QPoint(sheet::DesignedLeft, sheet::DesignedTop), sheet::DesignedOuterSize));
        QCOMPARE(placed.FontSize, 30);
        return;
    }
    // In the work area's corner, the title bar on the screen, no larger than designed.
    QCOMPARE(placed.Outer.topLeft(), workArea.topLeft());
    QVERIFY(workArea.contains(placed.Outer));
    QCOMPARE(placed.Outer.size(), sheet::DesignedOuterSize.boundedTo(workArea.size()));
    // The largest figures with which every pattern fits, unless none is small enough.
    const QSize client = placed.Outer.size().shrunkBy(frame);
    const auto fits = [&](int font) {
        const QSize minimum = sheet::MinimumClientSize(font, frame, false);
        return minimum.width() <= client.width() && minimum.height() <= client.height();
    };
    QVERIFY(placed.FontSize <= 30);
    if (placed.FontSize > sheet::MinFontSize)
        QVERIFY2(fits(placed.FontSize), qPrintable(QString::number(placed.FontSize)));
    if (placed.FontSize < 30)
        QVERIFY(!fits(placed.FontSize + 1));
}

void TstLayout::minimumClientSize_data()
{
    QTest::addColumn<int>("fontSize");
    QTest::addColumn<QMargins>("frame");
    QTest::addColumn<QSize>("minimum");

    // The window holds a sheet of either operation; at 30 the division
    // sheets decide. Widest: five figures of 3/2 or 4/2, 188 wide (at 28 and
    // 24 points, their answers' line), 32 + 5 x 188 = 972; multiplication's
    // five figures of 3 x 2 or 2 x 3 digits would need 32 + 5 x 170 = 882 and
    // the settings panel 264 + 697 = 961. Tallest: 2/2's three rows of
    // figures 155 high (at 22 points), the second beside the buttons: the
    // last two start below them (376 + 25 = 401), 401 + 2 x 155 = 711, where
    // multiplication's lower figure of six rows needs 401 + 258 = 659.
    QTest::newRow("font 30, no frame") << 30 << QMargins() << QSize(972, 711);
    // With a frame the cells come from the larger outer size, but the figures
    // must still stand inside the client area: five cells of (976 + 2 - 32) / 5
    // = 189 put the last figure at 32 + 4 x 189 = 788, ending at 976; at 975
    // it would end a pixel outside. The height is as without a frame.
    QTest::newRow("font 30, openbox frame") << 30 << QMargins(1, 23, 1, 5) << QSize(976, 711);
    // A client width w gives cells c = (w + 8 - 32) / 5 (rounded down); the
    // last figure ends at 32 + 4c + 188 <= w: from 1000 on.
    QTest::newRow("font 30, frame at the sides only") << 30 << QMargins(4, 0, 4, 0) << QSize(1000, 711);
    // The settings panel, 264 + 697 wide, is the widest at the smallest font;
    // 4/2's lower figure, 198 high at 16 points, starts below the buttons:
    // 401 + 198.
    QTest::newRow("font 20") << 20 << QMargins() << QSize(961, 599);
    // Six figures of 3/1, 206 wide at 30 points: 32 + 6 x 206; 4/2's figures,
    // 414 high at 32 points, reach the buttons from the first row on: both
    // rows below them, 401 + 2 x 414.
    QTest::newRow("font 40") << 40 << QMargins() << QSize(1268, 1229);
}

void TstLayout::minimumClientSize()
{
    QFETCH(int, fontSize);
    QFETCH(QMargins, frame);
    QFETCH(QSize, minimum);

    QCOMPARE(sheet::MinimumClientSize(fontSize, frame), minimum);
}

void TstLayout::everyChoiceFitsTheWorkArea_data()
{
    QTest::addColumn<QRect>("workArea");
    QTest::addColumn<QMargins>("frame");
    QTest::addColumn<bool>("carryBoxes");
    QTest::addColumn<TDecimals>("decimals");

    // The screens of the window's screen tests, in the pixels Qt lays out
    // (1920 x 1080 at 1.5 and 2560 x 1600 at 2 give 1280 x 720 and 1280 x 800),
    // and a desktop with a panel.
    const QMargins openbox(1, 23, 1, 5);
    const struct {
        const char *Name;
        QRect WorkArea;
    } screens[] = {
        {"1024 x 600", QRect(0, 0, 1024, 600)},
        {"1280 x 720", QRect(0, 0, 1280, 720)},
        {"1366 x 768", QRect(0, 0, 1366, 768)},
        {"1280 x 800", QRect(0, 0, 1280, 800)},
        {"1280 x 1024", QRect(0, 0, 1280, 1024)},
        {"1280 x 1024, top panel", QRect(0, 28, 1280, 996)},
    };
    const TDecimals places[] = {{0, 0}, {1, 0}, {1, 1}, {2, 2}};
    for (const auto &screen : screens) {
        for (const bool boxes : {false, true}) {
            for (const TDecimals decimals : places) {
                QTest::addRow("%s%s, decimals %d,%d", screen.Name, boxes ? ", carry boxes" : "",
                    decimals.Multiplicand, decimals.Multiplier)
                    << screen.WorkArea << openbox << boxes << decimals;
            }
        }
    }
}

// The window opens inside the work area at a size that holds every
// pattern's figures with these choices, so that it never has to grow off
// the screen; the figures are as large as the work area allows, up to the
// designed 30 pixels.
void TstLayout::everyChoiceFitsTheWorkArea()
{
    QFETCH(QRect, workArea);
    QFETCH(QMargins, frame);
    QFETCH(bool, carryBoxes);
    QFETCH(TDecimals, decimals);

    const sheet::TPlacement placed = sheet::PlaceWindow(workArea, frame, 30, carryBoxes, decimals);
    const auto describe = [&](const QRect &r) {
        return QStringLiteral("font %1, window %2,%3 %4x%5")
            .arg(placed.FontSize)
            .arg(r.x())
            .arg(r.y())
            .arg(r.width())
            .arg(r.height());
    };
    QVERIFY2(workArea.contains(placed.Outer), qPrintable(describe(placed.Outer)));
    const auto needs = [&](int font) {
        return sheet::MinimumClientSize(font, frame, carryBoxes, decimals).grownBy(frame);
    };
    const QSize needed = needs(placed.FontSize);
    QVERIFY2(needed.width() <= placed.Outer.width() && needed.height() <= placed.Outer.height(),
        qPrintable(describe(QRect(placed.Outer.topLeft(), needed))));
    // No larger figures would fit the work area.
    QVERIFY(placed.FontSize <= 30);
    if (placed.FontSize < 30) {
        const QSize larger = needs(placed.FontSize + 1);
        QVERIFY2(larger.width() > workArea.width() || larger.height() > workArea.height(),
            qPrintable(describe(QRect(workArea.topLeft(), larger))));
    }
}

void TstLayout::printFitSize_data()
{
    QTest::addColumn<QSize>("image");
    QTest::addColumn<QSize>("page");
    QTest::addColumn<QSize>("printed");

    // 1000 × 4000 / 700 = 5714.3.
    QTest::newRow("page wider than the image: full height")
        << QSize(1000, 700) << QSize(6000, 4000) << QSize(5714, 4000);
    // 500 × 6000 / 1000 = 3000.
    QTest::newRow("image wider than the page: full width")
        << QSize(1000, 500) << QSize(6000, 4000) << QSize(6000, 3000);
    QTest::newRow("same proportions: the whole page")
        << QSize(600, 400) << QSize(6000, 4000) << QSize(6000, 4000);
    // 1036 × 9583 / 766 = 12960.9.
    QTest::newRow("window on landscape A4 at 1200 dpi")
        << QSize(1036, 766) << QSize(13699, 9583) << QSize(12961, 9583);
    // 766 × 9583 / 1036 = 7085.5 exactly.
    QTest::newRow("window on portrait A4: a half goes to the even height")
        << QSize(1036, 766) << QSize(9583, 13699) << QSize(9583, 7086);
    // 1 × 5 / 2 = 2.5.
    QTest::newRow("a half goes down to the even width") << QSize(1, 2) << QSize(10, 5) << QSize(2, 5);
    // 1 × 7 / 2 = 3.5.
    QTest::newRow("a half goes up to the even width") << QSize(1, 2) << QSize(10, 7) << QSize(4, 7);
    // 1 × 5 / 2 = 2.5 and 1 × 7 / 2 = 3.5, across the full width.
    QTest::newRow("a half goes down to the even height") << QSize(2, 1) << QSize(5, 10) << QSize(5, 2);
    QTest::newRow("a half goes up to the even height") << QSize(2, 1) << QSize(7, 10) << QSize(7, 4);
    // 1000 × 500 / 2000 = 250: a large image shrinks.
    QTest::newRow("image larger than the page") << QSize(2000, 1000) << QSize(500, 500) << QSize(500, 250);
    // 1036 / 766 = 1.35 is no less than 1; 766 / 1036 = 0.74 rounds to 1.
    QTest::newRow("a page of one pixel") << QSize(1036, 766) << QSize(1, 1) << QSize(1, 1);
    QTest::newRow("empty page") << QSize(10, 5) << QSize(0, 0) << QSize(0, 0);
    QTest::newRow("image without width") << QSize(0, 10) << QSize(100, 100) << QSize(0, 0);
    QTest::newRow("image without height") << QSize(10, 0) << QSize(100, 100) << QSize(0, 0);
    QTest::newRow("image of negative size") << QSize(10, -5) << QSize(100, 100) << QSize(0, 0);
}

void TstLayout::printFitSize()
{
    QFETCH(QSize, image);
    QFETCH(QSize, page);
    QFETCH(QSize, printed);

    QCOMPARE(PrintFitSize(image, page), printed);
}

void TstLayout::clearMargins_data()
{
    QTest::addColumn<QMarginsF>("printers");
    QTest::addColumn<QMarginsF>("used");

    // Millimetres: left, top, right, bottom.
    QTest::newRow("a file: 5 mm all round") << QMarginsF() << QMarginsF(5, 5, 5, 5);
    QTest::newRow("a printer that prints to the edge") << QMarginsF(0, 0, 0, 0) << QMarginsF(5, 5, 5, 5);
    QTest::newRow("a printer with narrower edges") << QMarginsF(3.5, 4.2, 3.5, 4.9) << QMarginsF(5, 5, 5, 5);
    QTest::newRow("a printer with wider edges")
        << QMarginsF(6.4, 8, 6.4, 12.7) << QMarginsF(6.4, 8, 6.4, 12.7);
    // Each side on its own: a wide bottom edge leaves the others at 5 mm.
    QTest::newRow("only the bottom edge wider") << QMarginsF(4.2, 4.2, 4.2, 16.9) << QMarginsF(5, 5, 5, 16.9);
    QTest::newRow("only the left edge wider") << QMarginsF(5.1, 0, 0, 0) << QMarginsF(5.1, 5, 5, 5);
}

void TstLayout::clearMargins()
{
    QFETCH(QMarginsF, printers);
    QFETCH(QMarginsF, used);

    QCOMPARE(ClearMargins(printers), used);
}

void TstLayout::largePrintPages_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<QSize>("largest");
    QTest::addColumn<int>("pages");
    QTest::addColumn<double>("scale");
    QTest::addColumn<QList<QPoint>>("firstPageCorners");

    // Pattern 1: a grid of 4 x 2, its largest figure 200 x 258 at font 30.
    // Large print's figures lie in 32..1027 x 48..741, 996 x 694 pixels,
    // with 24 of the figures' own pixels between them.
    // Normal: one page, the designed window's cells of 251 x 359.
    QTest::newRow("normal") << int(EPrintSize::Normal) << QSize(200, 258) << 1 << 1.0
                            << QList<QPoint> {{32, 48}, {283, 48}, {534, 48}, {785, 48}, {32, 407},
                                   {283, 407}, {534, 407}, {785, 407}};
    // Large: 4 figures a page would be 2 x 2 at 694 / (516 + 24) = 1.29, or
    // 4 in a row at 996 / (800 + 72) = 1.14, short of 1.4. So 3 pages of 3
    // (the last 2), in a row: 996 / (600 + 48) = 1.54; the figures 307.4
    // wide, 344.3 between their corners.
    QTest::newRow("large") << int(EPrintSize::Large) << QSize(200, 258) << 3 << 996.0 / 648
                           << QList<QPoint> {{32, 48}, {376, 48}, {720, 48}};
    // Larger: 2 figures a page, side by side: 996 / (400 + 24) = 2.35; the
    // second 469.8 wide, at the area's right edge, 32 + 526.2.
    QTest::newRow("larger") << int(EPrintSize::Larger) << QSize(200, 258) << 4 << 996.0 / 424
                            << QList<QPoint> {{32, 48}, {558, 48}};
    // Pattern 5, 4 x 2 of 170 x 213 at most. Large: 4 in a row would be
    // 996 / (680 + 72) = 1.32; 2 x 2 is 694 / (426 + 24) = 1.54 (across,
    // 996 / 364 = 2.74): figures 262.2 x 328.5, the second column at
    // 32 + 733.8 and the second row at 48 + 365.5, rounded down.
    QTest::newRow("large, pattern 5") << int(EPrintSize::Large) << QSize(170, 213) << 2 << 694.0 / 450
                                      << QList<QPoint> {{32, 48}, {765, 48}, {32, 413}, {765, 413}};
    // With carry boxes, 170 x 270: 2 x 2 at 694 / 564 = 1.23, 4 in a row at
    // 1.32 as before; so 3 a page, in a row at 996 / (510 + 48) = 1.78
    // (694 / 270 = 2.57 down), 303.4 wide, 346.3 between their corners.
    QTest::newRow("large, pattern 5, carry boxes")
        << int(EPrintSize::Large) << QSize(170, 270) << 3 << 996.0 / 558
        << QList<QPoint> {{32, 48}, {378, 48}, {724, 48}};
    // Font 40, carry boxes: 267 x 415. Twice as large would be 830 high: no
    // page holds one. Alone on a page one would be 694 / 415 = 1.67 times as
    // large; 2 side by side are as large (996 / (534 + 24) = 1.78 across),
    // so the size's 4 pages of 2, the second 446.5 wide at 32 + 549.5,
    // rounded down.
    QTest::newRow("larger, figures too tall for twice") << int(EPrintSize::Larger) << QSize(267, 415) << 4
                                                        << 694.0 / 415 << QList<QPoint> {{32, 48}, {581, 48}};
}

void TstLayout::largePrintPages()
{
    QFETCH(int, size);
    QFETCH(QSize, largest);
    QFETCH(int, pages);
    QFETCH(double, scale);
    QFETCH(QList<QPoint>, firstPageCorners);

    const std::vector<printlayout::TSheetPage> laid
        = printlayout::SheetPages(4, 2, 8, largest, static_cast<EPrintSize>(size));
    QCOMPARE(int(laid.size()), pages);
    QVERIFY2(qAbs(laid.front().Scale - scale) < 1e-9, qPrintable(QString::number(laid.front().Scale)));
    QList<QPoint> corners;
    for (const printlayout::TPlace &place : laid.front().Figures)
        corners << place.Corner;
    QCOMPARE(corners, firstPageCorners);
}

namespace {

// Whether n figures of size largest at a scale stand on a large-print page's
// figure area in some grid, with FigureGap between them, scaled as they are.
bool standOnAPage(int n, QSize largest, double scale)
{
    const QSizeF area = printlayout::LargeFigureArea.size();
    const QSizeF figure = QSizeF(largest) * scale;
    const double gap = printlayout::FigureGap * scale;
    for (int across = 1; across <= n; ++across) {
        const int down = (n + across - 1) / across;
        if (across * figure.width() + (across - 1) * gap <= area.width() + 1e-6
            && down * figure.height() + (down - 1) * gap <= area.height() + 1e-6)
            return true;
    }
    return false;
}

} // namespace

void TstLayout::sheetPagesHoldWholeFiguresInOrder_data()
{
    QTest::addColumn<int>("pattern");
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("carryBoxes");
    QTest::addColumn<int>("missing");
    QTest::addColumn<bool>("widest"); // the most decimal places the pattern takes
    QTest::addColumn<int>("fontSize");
    const char *const sizes[] = {"normal", "large", "larger"};
    for (int p = 0; p < PatternCount; ++p) {
        for (int size = 0; size < PrintSizeCount; ++size) {
            // The panel's smallest and largest figures print large too.
            const QList<int> fonts
                = size == int(EPrintSize::Normal) ? QList<int> {30} : QList<int> {30, 20, 40};
            for (const int font : fonts) {
                const QByteArray f = font == 30 ? QByteArray() : ", font " + QByteArray::number(font);
                for (const bool boxes : {false, true}) {
                    // A full sheet, and one of a lesson with fewer problems than places.
                    for (const int missing : {0, 5}) {
                        QTest::addRow("pattern %d, %s%s%s%s", p + 1, sizes[size],
                            boxes ? ", carry boxes" : "", missing ? ", 5 places empty" : "", f.constData())
                            << p << size << boxes << missing << false << font;
                    }
                }
                // Points widen the figures by a 0 before them; large print makes room for that.
                if (size != int(EPrintSize::Normal))
                    QTest::addRow("pattern %d, %s, widest decimals%s", p + 1, sizes[size], f.constData())
                        << p << size << true << 0 << true << font;
            }
        }
    }
}

// Every problem of the sheet on exactly one page, in the sheet's order, page
// after page and from the top-left on each; each figure whole on its page,
// clear of the heading, of the line with the code and of the other figures.
// In large print the figures are at least 1.4 (大) or 2 (特大) times as
// large wherever one that large fits a page, as large as the pages allow,
// reaching across or down the page, on the fewest pages, no fewer than 2
// (大) or 4 (特大), that take them so; a lesson's sheet lays its figures
// where a full sheet does.
void TstLayout::sheetPagesHoldWholeFiguresInOrder()
{
    QFETCH(int, pattern);
    QFETCH(int, size);
    QFETCH(bool, carryBoxes);
    QFETCH(int, missing);
    QFETCH(bool, widest);
    QFETCH(int, fontSize);

    const TPattern &p = Patterns()[size_t(pattern)];
    const int places = p.GridCols * p.GridRows;
    const int problems = places - missing;
    const TDecimals decimals
        = widest ? FittedDecimals(p, {TDecimals::MaxPlaces, TDecimals::MaxPlaces}) : TDecimals {};
    const QSize largest = sheet::LargestFigure(p, fontSize, carryBoxes, decimals);
    const auto printSize = static_cast<EPrintSize>(size);
    const std::vector<printlayout::TSheetPage> pages
        = printlayout::SheetPages(p.GridCols, p.GridRows, problems, largest, printSize);
    const std::vector<printlayout::TSheetPage> full
        = printlayout::SheetPages(p.GridCols, p.GridRows, places, largest, printSize);
    QVERIFY(!pages.empty());

    const int most = printSize == EPrintSize::Normal ? 1 : printSize == EPrintSize::Large ? 2 : 4;
    const double least = printSize == EPrintSize::Normal ? 1.0 : printSize == EPrintSize::Large ? 1.4 : 2.0;
    const QRectF area = printSize == EPrintSize::Normal ? QRectF(QPoint(0, 0), printlayout::PageSize)
                                                        : QRectF(printlayout::LargeFigureArea);
    const double scale = pages.front().Scale;
    const QSizeF figure = QSizeF(largest) * scale;

    // As large as the size asks, or as one figure alone can be.
    if (printSize != EPrintSize::Normal) {
        if (largest.width() * least <= area.width() && largest.height() * least <= area.height()) {
            QVERIFY2(scale >= least - 1e-9, qPrintable(QString::number(scale)));
        } else {
            QVERIFY2(figure.width() >= area.width() - 1 || figure.height() >= area.height() - 1,
                qPrintable(QString::number(scale)));
        }
    } else {
        QCOMPARE(scale, 1.0);
    }
    // The fewest pages: one fewer cannot take the figures as large.
    const int perPage = int(full.front().Figures.size());
    QCOMPARE(int(full.size()), (places + perPage - 1) / perPage);
    QVERIFY(int(full.size()) >= most);
    if (int(full.size()) > most) {
        const int crowded = (places + int(full.size()) - 2) / (int(full.size()) - 1);
        const double wanted
            = std::min({least, area.width() / largest.width(), area.height() / largest.height()});
        QVERIFY2(!standOnAPage(crowded, largest, wanted),
            qPrintable(QStringLiteral("%1 pages, %2 a page would do").arg(full.size() - 1).arg(crowded)));
    }
    // The lesson's sheet: the full sheet's pages, less the empty places.
    QCOMPARE(int(pages.size()), (problems + perPage - 1) / perPage);
    for (const printlayout::TSheetPage &sheetPage : pages) {
        const printlayout::TSheetPage &whole = full.at(size_t(&sheetPage - pages.data()));
        QCOMPARE(sheetPage.Scale, whole.Scale);
        for (const printlayout::TPlace &place : sheetPage.Figures)
            QCOMPARE(place.Corner, whole.Figures.at(size_t(&place - sheetPage.Figures.data())).Corner);
    }

    const QRect page(QPoint(0, 0), printlayout::PageSize);
    int next = 1;
    for (const printlayout::TSheetPage &sheetPage : pages) {
        QCOMPARE(sheetPage.Number, int(&sheetPage - pages.data()) + 1);
        QCOMPARE(sheetPage.Of, int(pages.size()));
        QCOMPARE(sheetPage.Scale, scale);
        // Full pages but the last.
        if (sheetPage.Number < sheetPage.Of)
            QCOMPARE(int(sheetPage.Figures.size()), perPage);
        QList<QRectF> boxes;
        QRectF extent;
        for (const printlayout::TPlace &place : sheetPage.Figures) {
            const QString where
                = QStringLiteral("page %1, problem %2").arg(sheetPage.Number).arg(place.Problem);
            QCOMPARE(place.Problem, next++);
            const QRectF box(place.Corner, figure);
            QVERIFY2(QRectF(page).contains(box), qPrintable(where));
            QVERIFY2(area.adjusted(-1e-6, -1e-6, 1e-6, 1e-6).contains(box), qPrintable(where));
            QVERIFY2(box.top() >= sheet::SheetTop, qPrintable(where));
            QVERIFY2(!box.intersects(sheetpage::CodeBox), qPrintable(where));
            if (sheetPage.Of > 1)
                QVERIFY2(!box.intersects(sheetpage::PageNumberBox), qPrintable(where));
            // Room to write between figures in large print.
            const double apart = printSize == EPrintSize::Normal ? 0 : printlayout::FigureGap * scale / 2 - 1;
            for (const QRectF &other : std::as_const(boxes))
                QVERIFY2(!box.adjusted(-apart, -apart, apart, apart).intersects(other), qPrintable(where));
            // Reading order: each figure right of the one before, or on a lower row.
            if (!boxes.isEmpty())
                QVERIFY2(
                    box.left() > boxes.last().left() || box.top() > boxes.last().top(), qPrintable(where));
            boxes << box;
            extent |= box;
        }
        QCOMPARE(sheetPage.Figures.front().Corner, QPoint(sheet::SheetLeft, sheet::SheetTop));
        // A full page reaches across the figures' area or down it.
        if (printSize != EPrintSize::Normal && int(sheetPage.Figures.size()) == perPage)
            QVERIFY2(extent.width() >= area.width() - 1 || extent.height() >= area.height() - 1,
                qPrintable(QStringLiteral("page %1: %2 x %3 of %4 x %5")
                               .arg(sheetPage.Number)
                               .arg(extent.width())
                               .arg(extent.height())
                               .arg(area.width())
                               .arg(area.height())));
    }
    QCOMPARE(next, problems + 1);
}

namespace {

// A division sheet of the pattern and form, its problems drawn from a fixed seed.
TSheet divisionSheet(int pattern, const TDivisionForm &form = {})
{
    return SheetOf(
        {sheetcode::DivisionVersion, pattern, 1234567, 0, form.Places.Index(), form.Quotient.Index()});
}

} // namespace

void TstLayout::divisionGridStandsInTheWindow_data()
{
    QTest::addColumn<int>("pattern");
    QTest::addColumn<int>("form"); // TDivisionForm::Index()
    QTest::addColumn<QSize>("outer");
    QTest::addColumn<QMargins>("frame");
    QTest::addColumn<int>("fontSize");

    const QMargins openbox(1, 23, 1, 5);
    // The windows a sheet of the form can be on: where the window opens and
    // how small it can be made follow the form.
    const auto addRows = [&](int p, const TDivisionForm &form, const char *formName) {
        const sheet::TPlacement small
            = sheet::PlaceWindow(QRect(0, 0, 1024, 600), openbox, 30, false, {}, form);
        const sheet::TPlacement laptop
            = sheet::PlaceWindow(QRect(0, 0, 1280, 720), openbox, 30, false, {}, form);
        const struct {
            const char *Name;
            QSize Outer;
            QMargins Frame;
            int FontSize;
        } windows[] = {
            {"designed, openbox", sheet::DesignedOuterSize, openbox, 30},
            {"designed, no frame", sheet::DesignedOuterSize, QMargins(), 30},
            {"designed, thick frame", sheet::DesignedOuterSize, QMargins(8, 40, 8, 8), 30},
            // Where the window opens on small screens, at the figure size it gets there.
            {"1024 x 600", small.Outer.size(), openbox, small.FontSize},
            {"1280 x 720", laptop.Outer.size(), openbox, laptop.FontSize},
            // As small as a person can make the window.
            {"smallest", sheet::MinimumClientSize(30, openbox, false, {}, form).grownBy(openbox), openbox,
                30},
        };
        for (const auto &window : windows)
            QTest::addRow("%s%s, %s", qPrintable(DivisionPatterns()[size_t(p)].Name), formName, window.Name)
                << p << form.Index() << window.Outer << window.Frame << window.FontSize;
    };
    for (int p = 0; p < DivisionPatternCount; ++p)
        addRows(p, {}, "");
    // Decimals and quotients worked past the ones: longer workings, on grids of their own.
    addRows(0, {{1, 1}, {hissan::EQuotient::Remainder, 1}}, ", places 1,1, remainder:1");
    addRows(5, {{0, 2}, {hissan::EQuotient::Exact, 0}}, ", places 0,2, exact");
    addRows(3, {{}, {hissan::EQuotient::Figures, 3}}, ", figures:3");
    addRows(4, {{2, 2}, {hissan::EQuotient::Round, 2}}, ", places 2,2, round:2");
}

// A division sheet on the window, as the window lays it out: every figure,
// as large as the pattern's longest working makes it, inside the client
// area, clear of the buttons and of the other figures.
void TstLayout::divisionGridStandsInTheWindow()
{
    QFETCH(int, pattern);
    QFETCH(int, form);
    QFETCH(QSize, outer);
    QFETCH(QMargins, frame);
    QFETCH(int, fontSize);

    const TSheet sheet = divisionSheet(pattern, TDivisionForm::FromIndex(form));
    QCOMPARE(sheet.Operation, EOperation::Divide);
    QCOMPARE(sheet.DivisionForm().Index(), form);
    QCOMPARE(sheet.ProblemCount(), sheet.Count());
    const QSize figure = sheet::LargestFigure(sheet, fontSize);
    QVERIFY(!figure.isEmpty());
    const QSize cell = sheet::CellSize(outer, sheet.GridCols(), sheet.GridRows());
    const QRect client(QPoint(0, 0), outer.shrunkBy(frame));
    QList<QRect> boxes;
    QString wrong;
    for (int k = 0; k < sheet.Count() && wrong.isEmpty(); ++k) {
        const int row = k / sheet.GridCols();
        const int col = k % sheet.GridCols();
        const QRect box(
            QPoint(sheet::SheetLeft + col * cell.width(),
                sheet::RowTop(row, sheet.GridRows(), cell.height(), figure.height(), client.height())),
            figure);
        const QString where = QStringLiteral("figure %1 at %2,%3 %4x%5 in %6x%7")
                                  .arg(k + 1)
                                  .arg(box.x())
                                  .arg(box.y())
                                  .arg(box.width())
                                  .arg(box.height())
                                  .arg(client.width())
                                  .arg(client.height());
        if (!client.contains(box))
            wrong = where + QStringLiteral(" leaves the window");
        else if (box.intersects(sheet::ButtonRow))
            wrong = where + QStringLiteral(" under the buttons");
        for (const QRect &other : std::as_const(boxes))
            if (wrong.isEmpty() && box.intersects(other))
                wrong = where + QStringLiteral(" over figure %1").arg(boxes.indexOf(other) + 1);
        boxes << box;
    }
    QCOMPARE(wrong, QString());
}

void TstLayout::divisionFontFollowsTheWindowsFont_data()
{
    QTest::addColumn<int>("pattern");
    for (int p = 0; p < DivisionPatternCount; ++p)
        QTest::addRow("%s", qPrintable(DivisionPatterns()[size_t(p)].Name)) << p;
}

// A division sheet's figures are drawn no larger than the window's font,
// larger with a larger font and in proportion to it; a multiplication
// sheet's at the font itself.
void TstLayout::divisionFontFollowsTheWindowsFont()
{
    QFETCH(int, pattern);

    const TSheet sheet = divisionSheet(pattern);
    const TSheet multiplication = SheetOf({1, pattern, 1234567});
    const int designed = sheet::FigureFontSize(sheet, sheet::DesignedFontSize);
    QVERIFY2(designed >= sheet::MinFontSize, qPrintable(QString::number(designed)));
    int previous = 0;
    for (int font = 1; font <= 80; ++font) {
        const int size = sheet::FigureFontSize(sheet, font);
        const QString where = QStringLiteral("font %1: %2").arg(font).arg(size);
        QCOMPARE(sheet::FigureFontSize(multiplication, font), font);
        QVERIFY2(size >= 1 && size <= font, qPrintable(where));
        QVERIFY2(size >= previous, qPrintable(where));
        QVERIFY2(qAbs(size - double(font) * designed / sheet::DesignedFontSize) < 1, qPrintable(where));
        previous = size;
    }
}

QTEST_GUILESS_MAIN(TstLayout)
#include "tst_layout.moc"
