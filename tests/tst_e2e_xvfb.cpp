// SPDX-License-Identifier: MIT
// The real program on a real X server: starts the quorvel binary on the
// display this test runs on (a virtual one, under xvfb-run), grabs the screen
// with grabscreen and reads the first sheet back from its pixels.
#include "ink.h"
#include "process.h"

#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <utility>

namespace {

// Without a window manager the window has no frame: its client area starts
// where the window was placed, at (1, 1), and is as large as designed.
const QPoint Client(1, 1);
constexpr int ClientWidth = 1036;
constexpr int ClientHeight = 766;

// The first sheet: pattern 0, 2 rows of 4 cells of 251 x 359, font size 30.
constexpr int CellWidth = 251;
constexpr int CellHeight = 359;
constexpr int FontSize = 30;
constexpr int Rule1Y = 85; // the rule under the multiplier, from the figure's top

// The settings panel, open at start-up over the sheet, as designed.
const QRect Panel(Client + QPoint(264, 56), QSize(377, 347));

bool isBlack(QRgb c)
{
    return qRed(c) < 64 && qGreen(c) < 64 && qBlue(c) < 64;
}

bool isWhite(QRgb c)
{
    return c == qRgb(255, 255, 255);
}

// Length of the run of black pixels on row y from x on.
int blackRun(const QImage &image, int x, int y)
{
    int n = 0;
    while (x + n < image.width() && isBlack(image.pixel(x + n, y)))
        ++n;
    return n;
}

} // namespace

class TstE2eXvfb : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void windowStandsWhereDesigned();
    void figuresStandAtTheirCells_data();
    void figuresStandAtTheirCells();
    void headingAndControlsShow();

private:
    QTemporaryDir m_dir;
    TestProcess::Program m_program;
    QImage m_screen;
};

void TstE2eXvfb::initTestCase()
{
    QVERIFY2(qEnvironmentVariableIsSet("DISPLAY"),
        "runs on an X display: start it under xvfb-run -a -s \"-screen 0 1280x1024x24\"");
    QVERIFY(m_dir.isValid());

    TestProcess::Options options;
    options.Environment = TestProcess::With(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    QVERIFY2(m_program.Start(QStringLiteral(QUORVEL_BINARY), {}, options), qPrintable(m_program.Error()));

    const QString shot = m_dir.filePath(QStringLiteral("screen.png"));
    options.TimeoutMs = 60000;
    const TestProcess::Result grab = TestProcess::Run(QStringLiteral(GRABSCREEN_BINARY), {shot}, options);
    QVERIFY2(grab.Finished, "grabscreen did not finish");
    // A crash leaves no exit code.
    QVERIFY2(grab.ExitCode == 0, qPrintable(grab.Err));
    // The program is still running: it showed its window and did not end.
    QCOMPARE(m_program.State(), QProcess::Running);

    QVERIFY(m_screen.load(shot));
    QCOMPARE(m_screen.size(), QSize(1280, 1024));
}

void TstE2eXvfb::cleanupTestCase()
{
    m_program.Stop();
}

void TstE2eXvfb::windowStandsWhereDesigned()
{
    // White sheet inside, the bare screen outside, on all four sides.
    const int midY = Client.y() + 700;
    const int midX = Client.x() + 20;
    QVERIFY(isWhite(m_screen.pixel(Client.x(), midY)));
    QVERIFY(!isWhite(m_screen.pixel(Client.x() - 1, midY)));
    QVERIFY(isWhite(m_screen.pixel(Client.x() + ClientWidth - 1, midY)));
    QVERIFY(!isWhite(m_screen.pixel(Client.x() + ClientWidth, midY)));
    QVERIFY(isWhite(m_screen.pixel(midX, Client.y() + ClientHeight - 1)));
    QVERIFY(!isWhite(m_screen.pixel(midX, Client.y() + ClientHeight)));
    QVERIFY(!isWhite(m_screen.pixel(midX, Client.y() - 1)));
    QVERIFY(isWhite(m_screen.pixel(midX, Client.y() + 50)));
}

void TstE2eXvfb::figuresStandAtTheirCells_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");

    for (int i = 1; i <= 2; ++i)
        for (int j = 1; j <= 4; ++j)
            QTest::addRow("figure %d", (i - 1) * 4 + j) << i << j;
}

void TstE2eXvfb::figuresStandAtTheirCells()
{
    QFETCH(int, row);
    QFETCH(int, col);

    const QPoint corner = Client + QPoint(CellWidth * (col - 1) + 32, CellHeight * (row - 1) + 48);
    // Three digits by three digits: a product of five or six digits.
    const int narrow = FontSize * 5 + 20;
    const int wide = FontSize * 6 + 20;

    // The rule under the multiplier: solid black across the figure's whole
    // width, with the sheet's white on both sides; or, where the settings
    // panel lies over the figure, hidden by it.
    const int ruleY = corner.y() + Rule1Y;
    const int run = blackRun(m_screen, corner.x(), ruleY);
    if (Panel.contains(corner.x(), ruleY)) {
        QVERIFY2(
            run < narrow, qPrintable(QStringLiteral("a rule of %1 pixels shows through the panel").arg(run)));
    } else {
        QVERIFY2(run == narrow || run == wide, qPrintable(QStringLiteral("rule of %1 pixels").arg(run)));
        QVERIFY(isWhite(m_screen.pixel(corner.x() - 1, ruleY)));
        QVERIFY(isWhite(m_screen.pixel(corner.x() + run, ruleY)));
        // Nothing of the figure above its top or left of its left edge.
        for (int x = corner.x(); x < corner.x() + run; ++x)
            QVERIFY(isWhite(m_screen.pixel(x, corner.y() - 1)));
        for (int y = corner.y(); y < ruleY; ++y)
            QVERIFY(isWhite(m_screen.pixel(corner.x() - 1, y)));

        // Every digit of both factors is written in its cell: the rows are
        // 1.5 font sizes high, the ones column ends 10 pixels inside the figure.
        const int width = run;
        for (int place = 0; place < 3; ++place) {
            for (const auto &[top, bottom] : {std::pair {1, 44}, std::pair {43, 87}}) {
                const QRect inside(corner.x() + width - (place + 1) * FontSize - 10 + 3, corner.y() + top + 3,
                    FontSize - 6, bottom - top - 6);
                const int ink = CountPixels(m_screen, inside, isBlack);
                QVERIFY2(ink > 20,
                    qPrintable(QStringLiteral("no digit in place %1 of the row at %2").arg(place).arg(top)));
            }
        }
    }

    // Where the panel's columns hold the figure, nothing of it shows above the panel.
    if (corner.x() >= Panel.left() && corner.x() <= Panel.right()) {
        for (int x = corner.x(); x <= std::min(Panel.right(), corner.x() + wide - 1); ++x) {
            for (int y = corner.y(); y < Panel.top(); ++y)
                QVERIFY2(isWhite(m_screen.pixel(x, y)),
                    qPrintable(QStringLiteral("a figure at %1,%2").arg(x).arg(y)));
        }
        return;
    }
    // The dotted top line of the multiplicand's cells, on the figure's first
    // pixel row: dots and gaps, never a solid line.
    int black = 0;
    int white = 0;
    int longest = 0;
    for (int x = corner.x(); x < corner.x() + wide; ++x) {
        const QRgb c = m_screen.pixel(x, corner.y());
        black += isBlack(c);
        white += isWhite(c);
        longest = std::max(longest, blackRun(m_screen, x, corner.y()));
    }
    QVERIFY2(black >= 3 * FontSize / 3, qPrintable(QStringLiteral("%1 dots").arg(black)));
    QVERIFY2(longest <= 4, qPrintable(QStringLiteral("a line of %1 pixels is not dotted").arg(longest)));
    QVERIFY(white > black);
    // The three cells span three columns of the font size: the dots lie within them.
    int first = -1;
    int last = -1;
    for (int x = corner.x(); x < corner.x() + wide; ++x) {
        if (isBlack(m_screen.pixel(x, corner.y()))) {
            if (first < 0)
                first = x;
            last = x;
        }
    }
    QVERIFY2(last - first >= 3 * FontSize - 3 && last - first <= 3 * FontSize,
        qPrintable(QStringLiteral("cells span %1 pixels").arg(last - first)));
}

void TstE2eXvfb::headingAndControlsShow()
{
    const auto darkPixels = [this](const QRect &area) { return CountPixels(m_screen, area, isBlack); };
    // The title and the program's name are written along the top.
    QVERIFY(darkPixels(QRect(Client + QPoint(136, 8), QSize(72, 14))) > 20);
    QVERIFY(darkPixels(QRect(Client + QPoint(0, 8), QSize(60, 14))) > 20);
    // The date-and-name line is underlined: a long black line under it.
    int longest = 0;
    for (int y = Client.y() + 8; y < Client.y() + 8 + 45; ++y)
        longest = std::max(longest, blackRun(m_screen, Client.x() + 441, y));
    QVERIFY2(longest > 400, qPrintable(QStringLiteral("underline of %1 pixels").arg(longest)));
    // The buttons are not the sheet's white.
    for (const QRect &button : {QRect(16, 376, 97, 25), QRect(120, 376, 57, 25), QRect(184, 376, 75, 25)}) {
        const QPoint centre = Client + button.center();
        QVERIFY(!isWhite(m_screen.pixel(centre.x(), button.top() + Client.y() + 3)));
    }
    // The panel's caption stands at its top-left corner.
    QVERIFY(darkPixels(QRect(Panel.topLeft(), QSize(80, 14))) > 20);
}

QTEST_GUILESS_MAIN(TstE2eXvfb)
#include "tst_e2e_xvfb.moc"
