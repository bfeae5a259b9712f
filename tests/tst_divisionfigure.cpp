// SPDX-License-Identifier: MIT
// The division figure as a user sees it: every cell read back from the
// pixels and compared with the layout a textbook gives, the roof's lines,
// the dotted cells of the working room, the answer under it, the sizes a
// sheet lays figures out by, and the control that shows one.
#include "figure/WarizanSeki.h"

#include "figure/DivisionFigure.h"
#include "figure/LongDivision.h"
#include "platform/Canvas.h"
#include "platform/Japanese.h"

#include "figure_pixels.h"
#include "ink.h"
#include "widgets.h"

#include <QImage>
#include <QPainter>
#include <QTest>

#include <array>
#include <functional>
#include <map>
#include <set>
#include <utility>

namespace {

const QRgb white = qRgb(255, 255, 255);
const QRgb black = qRgb(0, 0, 0);
// The room around a figure drawn alone, to see that nothing lies outside it.
const int margin = 12;

hissan::TStyle style(int fontSize, bool cells, bool answers)
{
    hissan::TStyle s;
    s.FontSize = uint8_t(fontSize);
    s.Cells = cells;
    s.Answers = answers;
    return s;
}

// The figure drawn on white with `margin` pixels around it, read in figure coordinates.
Shot paint(const hissan::TDivisionFigure &figure, TCanvas::Target target = TCanvas::Target::Screen,
    const QString &face = {})
{
    QImage image(figure.Width() + 2 * margin, figure.Height() + 2 * margin, QImage::Format_RGB32);
    image.fill(white);
    QPainter painter(&image);
    painter.translate(margin, margin);
    TCanvas canvas(painter, target);
    canvas.Font.Face = face;
    figure.Draw(canvas, QColor(white));
    painter.end();
    return {image, QPoint(margin, margin)};
}

// A quotient's rule by the name the command line gives it.
hissan::TQuotientRule quotientRule(const QString &name)
{
    const QStringList names {"remainder:0", "remainder:1", "remainder:2", "exact", "round:0", "round:1",
        "round:2", "figures:1", "figures:2", "figures:3"};
    if (!names.contains(name))
        qFatal("no quotient's rule %s", qPrintable(name));
    return hissan::TQuotientRule::FromIndex(static_cast<int>(names.indexOf(name)));
}

// The figure of a problem written with places, worked as the rule says.
hissan::TDivisionFigure decimalFigure(int dividend, int dividendPlaces, int divisor, int divisorPlaces,
    const QString &rule, const hissan::TStyle &s)
{
    return hissan::TDivisionFigure(
        hissan::WorkDivision(dividend, dividendPlaces, divisor, divisorPlaces, quotientRule(rule)), s);
}

// The part of a cell a digit shows in: inside its dotted outline.
QRect inside(const TRect &text)
{
    return QRect(QPoint(text.Left, text.Top), QPoint(text.Right - 2, text.Bottom - 3));
}

// Reads what cells show, against each digit drawn alone at the figure's size.
class DigitReader
{
public:
    explicit DigitReader(int fontSize)
        : m_fontSize(fontSize)
    {
        // A text sits at its rectangle's top, centred across it: where the
        // rectangle stands does not change its pixels.
        const TRect rect {0, 0, fontSize, 2 * fontSize};
        for (int d = 0; d < 10; ++d)
            m_digits[size_t(d)]
                = textAlone(QSize(fontSize, 2 * fontSize), rect, QString::number(d), fontSize);
    }

    // The digit the cell whose text rectangle is `text` shows, a space when
    // it shows nothing, '?' when it shows anything else; the pixels of
    // `skip` (a point's ink reaching into the cell) are not looked at.
    QChar read(const Shot &shot, const TRect &text, const QRegion &skip = {}) const
    {
        const QRect area = inside(text);
        auto matches = [&](const std::function<QRgb(int, int)> &expected) {
            for (int y = area.top(); y <= area.bottom(); ++y)
                for (int x = area.left(); x <= area.right(); ++x)
                    if (shot.px(x, y) != expected(x - text.Left, y - text.Top)
                        && !skip.contains(QPoint(x, y)))
                        return false;
            return true;
        };
        if (matches([](int, int) { return white; }))
            return u' ';
        for (int d = 0; d < 10; ++d)
            if (matches([&](int x, int y) { return m_digits[size_t(d)].pixel(x, y); }))
                return QChar(u'0' + d);
        return u'?';
    }

    int FontSize() const { return m_fontSize; }

private:
    int m_fontSize;
    std::array<QImage, 10> m_digits;
};

// The pixels a text drawn alone in the rectangle touches, and a pixel around them.
QRegion textPixels(
    const hissan::TDivisionFigure &figure, const TRect &rect, const QString &text, int fontSize)
{
    const QImage alone = textAlone(QSize(figure.Width(), figure.Height()), rect, text, fontSize);
    return QRegion(BoundsOtherThan(alone, white).adjusted(-1, -1, 1, 1));
}

// Every pixel the figure's points and the strokes through its moved ones
// can touch, in figure coordinates.
QRegion pointsInk(const hissan::TDivisionFigure &figure)
{
    const int F = figure.FontSize();
    QRegion ink;
    for (const TRect &point : figure.Points())
        ink += textPixels(figure, point, QStringLiteral("."), F);
    for (const hissan::TMovedPoint &moved : figure.MovedPoints()) {
        ink += textPixels(figure, moved.New, QStringLiteral("."), hissan::DivisionAnswerFontSize(F));
        const hissan::Stroke &s = moved.Strike;
        const int steps = std::max(std::abs(s.X2 - s.X1), std::abs(s.Y2 - s.Y1));
        for (int i = 0; i <= steps; ++i)
            ink += QRect(s.X1 + (s.X2 - s.X1) * i / steps - 1, s.Y1 + (s.Y2 - s.Y1) * i / steps - 1, 3, 3);
    }
    return ink;
}

// Every cell of the figure as a line of text per row, as the layouts in
// textbooks are written: the divisor, the roof's column (")" in the
// dividend's row) and the dividend's columns, one character a column, the
// added zeros' and a 0 before a point's among them. Points are not read.
QStringList readLayout(const Shot &shot, const hissan::TDivisionFigure &figure)
{
    const int dividendColumns = figure.Working().DividendColumns();
    const int columns = dividendColumns + 1 + figure.Working().DivisorColumns();
    const DigitReader reader(figure.FontSize());
    const QRegion skip = pointsInk(figure);
    QStringList rows;
    for (int row = 0; row < hissan::AnswerRow(figure.WorkingRows()); ++row) {
        QString line;
        for (int place = columns - 1; place >= 0; --place) {
            if (place == dividendColumns) {
                line += row == hissan::DividendRow ? u')' : u' ';
                continue;
            }
            line += reader.read(
                shot, hissan::DivisionDigitRect(figure.Width(), figure.FontSize(), place, row), skip);
        }
        rows << line;
    }
    return rows;
}

// The layout with only the problem left: the divisor and dividend's row.
QStringList problemOnly(QStringList layout)
{
    for (int row = 0; row < layout.size(); ++row)
        if (row != hissan::DividendRow)
            layout[row].fill(u' ');
    return layout;
}

// The textbook layouts of the problems these tests draw, with no extra working room.
const std::map<std::pair<int, int>, QStringList> &layouts()
{
    static const std::map<std::pair<int, int>, QStringList> all {
        {{84, 3}, {"  28", "3)84", "  6 ", "  24", "  24", "   0"}},
        {{156, 3}, {"   52", "3)156", "  15 ", "    6", "    6", "    0"}},
        // A 0 in the quotient takes no row: the 1 and the 2 come down together.
        {{412, 4}, {"  103", "4)412", "  4  ", "   12", "   12", "    0"}},
        {{8456, 24},
            {"    352", "24)8456", "   72  ", "   125 ", "   120 ", "     56", "     48", "      8"}},
        // 19 is too small: the quotient starts over the 5.
        {{1952, 32}, {"     61", "32)1952", "   192 ", "     32", "     32", "      0"}},
        {{413, 59}, {"     7", "59)413", "   413", "     0"}},
        // 71 is too small, and so is 61 at the end: the quotient is 80, the remainder 61.
        {{7101, 88}, {"     80", "88)7101", "   704 ", "     61"}},
        {{5, 7}, {"  0", "7)5"}},
    };
    return all;
}

// A layout line per row, each padded to the figure's columns.
QStringList padded(const QStringList &lines, int columns, int rows)
{
    QStringList out;
    for (int row = 0; row < rows; ++row)
        out << (row < lines.size() ? lines[row] : QString()).leftJustified(columns, u' ');
    return out;
}

// Whether any pixel of the shot outside the figure's rectangle is not white.
QString inkOutside(const Shot &shot, const hissan::TDivisionFigure &figure)
{
    const QRect bounds(shot.origin, QSize(figure.Width(), figure.Height()));
    for (int y = 0; y < shot.image.height(); ++y) {
        const bool beside = y >= bounds.top() && y <= bounds.bottom();
        for (int x = 0; x < shot.image.width(); ++x) {
            // Across the figure's rows only the pixels left and right of it.
            if (beside && x == bounds.left())
                x = bounds.right() + 1;
            if (x < shot.image.width() && shot.image.pixel(x, y) != white)
                return QStringLiteral("ink at (%1,%2) of the figure")
                    .arg(x - shot.origin.x())
                    .arg(y - shot.origin.y());
        }
    }
    return {};
}

// The answer text drawn alone, far from any edge, at the place it has in the figure.
QImage answerAlone(const hissan::TDivisionFigure &figure, const QString &face)
{
    QImage image(figure.Width() * 2, figure.Height(), QImage::Format_RGB32);
    image.fill(white);
    QPainter painter(&image);
    TCanvas canvas(painter);
    canvas.Brush.Color = QColor(white);
    canvas.Font.Size = hissan::DivisionAnswerFontSize(figure.FontSize());
    canvas.Font.Face = face;
    TRect unclipped = figure.AnswerRect();
    unclipped.Right = image.width();
    canvas.DrawTextA(figure.Answer(), -1, unclipped, 0);
    return image;
}

} // namespace

class TstDivisionFigure : public QObject
{
    Q_OBJECT

private slots:
    void cellsShowTheWorkedLayout_data();
    void cellsShowTheWorkedLayout();
    void quotientStandsOverItsDividendDigit_data();
    void quotientStandsOverItsDividendDigit();
    void answerUnderTheWorking_data();
    void answerUnderTheWorking();
    void answerText_data();
    void answerText();
    void longestAnswersFitTheFigure_data();
    void longestAnswersFitTheFigure();
    void roofLines_data();
    void roofLines();
    void rulesUnderTheProducts_data();
    void rulesUnderTheProducts();
    void dottedCellsOfTheWorkingRoom_data();
    void dottedCellsOfTheWorkingRoom();
    void withoutCellsOnlyTheWritingShows();
    void sizes_data();
    void sizes();
    void sheetRoomKeepsEveryFigureAlike();
    void figuresOfEverySizeStayInside_data();
    void figuresOfEverySizeStayInside();
    void everySmallProblemIsLaidOutRight_data();
    void everySmallProblemIsLaidOutRight();
    void paperCoversTheScreensPixels_data();
    void paperCoversTheScreensPixels();
    void controlShowsItsFigure();
    void controlTakesANewFigure();
    void decimalCellsShowTheWorkedLayout_data();
    void decimalCellsShowTheWorkedLayout();
    void decimalPointsStandInTheirColumns_data();
    void decimalPointsStandInTheirColumns();
    void decimalFiguresStayInside_data();
    void decimalFiguresStayInside();
};

void TstDivisionFigure::cellsShowTheWorkedLayout_data()
{
    QTest::addColumn<int>("fontSize");
    QTest::addColumn<int>("dividend");
    QTest::addColumn<int>("divisor");
    QTest::addColumn<bool>("cells");
    QTest::addColumn<bool>("answers");
    for (const int fontSize : {16, 30, 40})
        for (const auto &[problem, layout] : layouts())
            for (const bool cells : {true, false})
                for (const bool answers : {true, false}) {
                    if (fontSize != 30 && !(cells && answers))
                        continue;
                    QTest::addRow("%d ÷ %d at %d%s%s", problem.first, problem.second, fontSize,
                        cells ? "" : ", no cells", answers ? "" : ", problem only")
                        << fontSize << problem.first << problem.second << cells << answers;
                }
}

// Every cell read from the pixels: the quotient's digits over the dividend's,
// each product under the digits it is taken from, each difference with the
// digits brought down beside it, and nothing else in any cell.
void TstDivisionFigure::cellsShowTheWorkedLayout()
{
    QFETCH(int, fontSize);
    QFETCH(int, dividend);
    QFETCH(int, divisor);
    QFETCH(bool, cells);
    QFETCH(bool, answers);

    const hissan::TDivisionFigure figure(dividend, divisor, style(fontSize, cells, answers));
    const QStringList book = layouts().at({dividend, divisor});
    const int columns = int(book[hissan::DividendRow].size());
    QCOMPARE(figure.WorkingRows(), int(book.size()) - 2);
    const QStringList expected = padded(answers ? book : problemOnly(book), columns, int(book.size()));
    const Shot shot = paint(figure);
    const QStringList seen = readLayout(shot, figure);
    QVERIFY2(seen == expected,
        qPrintable(QStringLiteral("\nseen:\n|%1|\nexpected:\n|%2|")
                       .arg(seen.join(QStringLiteral("|\n|")), expected.join(QStringLiteral("|\n|")))));
    QVERIFY2(inkOutside(shot, figure).isEmpty(), qPrintable(inkOutside(shot, figure)));
}

void TstDivisionFigure::quotientStandsOverItsDividendDigit_data()
{
    QTest::addColumn<int>("dividend");
    QTest::addColumn<int>("divisor");
    // The dividend's digit, counted from its left, that the quotient's first digit stands over.
    QTest::addColumn<int>("overDigit");
    QTest::newRow("84 ÷ 3") << 84 << 3 << 1;
    QTest::newRow("156 ÷ 3: 1 is too small") << 156 << 3 << 2;
    QTest::newRow("412 ÷ 4") << 412 << 4 << 1;
    QTest::newRow("8456 ÷ 24") << 8456 << 24 << 2;
    QTest::newRow("1952 ÷ 32") << 1952 << 32 << 3;
    QTest::newRow("413 ÷ 59") << 413 << 59 << 3;
    QTest::newRow("7101 ÷ 88") << 7101 << 88 << 3;
}

// Read as a pupil reads it: the ink of each quotient digit lies straight over
// the ink of the dividend digit it belongs to, and nothing stands over the
// digits before the first.
void TstDivisionFigure::quotientStandsOverItsDividendDigit()
{
    QFETCH(int, dividend);
    QFETCH(int, divisor);
    QFETCH(int, overDigit);

    const int F = 30;
    const hissan::TDivisionFigure figure(dividend, divisor, style(F, false, true));
    const Shot shot = paint(figure);
    const hissan::RowEdges quotientRow = hissan::DivisionRowEdges(F, hissan::QuotientRow);
    const hissan::RowEdges dividendRow = hissan::DivisionRowEdges(F, hissan::DividendRow);
    const QString quotient = QString::number(dividend / divisor);
    const QString digits = QString::number(dividend);
    const int width = figure.Width();

    // Split each row's ink into the dividend's columns by the gaps between them.
    auto inkOfColumn = [&](int place, const hissan::RowEdges &row) {
        const QRect area(
            QPoint(width - (place + 1) * F - 10, row.Top), QPoint(width - place * F - 11, row.Bottom - 3));
        return InkBounds(shot.image, area.translated(shot.origin));
    };
    for (int i = 0; i < digits.size(); ++i) {
        const int place = int(digits.size()) - 1 - i;
        const QRect over = inkOfColumn(place, quotientRow);
        const QRect under = inkOfColumn(place, dividendRow);
        QVERIFY2(!under.isEmpty(), qPrintable(QStringLiteral("dividend digit %1").arg(i + 1)));
        const int q = i - (overDigit - 1);
        if (q < 0) {
            QVERIFY2(over.isEmpty(), qPrintable(QStringLiteral("ink over dividend digit %1").arg(i + 1)));
            continue;
        }
        QVERIFY2(!over.isEmpty(), qPrintable(QStringLiteral("nothing over dividend digit %1").arg(i + 1)));
        // The same digit drawn alone in the dividend's cell, moved up to the quotient's row.
        const TRect cell = hissan::DivisionDigitRect(width, F, place, hissan::DividendRow);
        const QImage alone = textAlone(QSize(width, figure.Height()), cell, QString(quotient[q]), F);
        const QRect expected = InkBounds(alone, toQRect(cell));
        QCOMPARE(over.left() - shot.origin.x(), expected.left());
        QCOMPARE(over.right() - shot.origin.x(), expected.right());
        QCOMPARE(over.top() - shot.origin.y() - quotientRow.Top, expected.top() - dividendRow.Top);
    }
}

void TstDivisionFigure::answerUnderTheWorking_data()
{
    QTest::addColumn<int>("dividend");
    QTest::addColumn<int>("divisor");
    QTest::addColumn<int>("workingRows");
    QTest::addColumn<QString>("answer");
    QTest::newRow("8456 ÷ 24") << 8456 << 24 << 0 << QStringLiteral("352 あまり 8");
    QTest::newRow("412 ÷ 4") << 412 << 4 << 0 << QStringLiteral("103");
    QTest::newRow("84 ÷ 3 with the room of four steps") << 84 << 3 << 8 << QStringLiteral("28");
    QTest::newRow("7101 ÷ 88") << 7101 << 88 << 0 << QStringLiteral("80 あまり 61");
}

// The answer is written on the line under the working room, as the text
// drawn alone shows it, and the line stays blank on the problem page.
void TstDivisionFigure::answerUnderTheWorking()
{
    QFETCH(int, dividend);
    QFETCH(int, divisor);
    QFETCH(int, workingRows);
    QFETCH(QString, answer);

    const int F = 30;
    const hissan::TDivisionFigure figure(dividend, divisor, style(F, true, true), workingRows);
    const hissan::TDivisionFigure problem(dividend, divisor, style(F, true, false), workingRows);
    QCOMPARE(figure.Answer(), answer);
    QCOMPARE(problem.Answer(), QString());
    const int rows = std::max(workingRows, hissan::WorkLongDivision(dividend, divisor).WorkingRows());
    const hissan::RowEdges line = hissan::DivisionRowEdges(F, hissan::AnswerRow(rows));
    const TRect expectedRect {10, line.Top, figure.Width() - 10, figure.Height()};
    QCOMPARE(figure.AnswerRect(), expectedRect);

    // Below the last working row's bottom line: only the answer.
    const QRect below(QPoint(0, line.Top), QPoint(figure.Width() - 1, figure.Height() - 1));
    const Shot shot = paint(figure);
    const QImage alone = answerAlone(figure, {});
    QVERIFY(HasInk(alone, below));
    for (int y = below.top(); y <= below.bottom(); ++y)
        for (int x = below.left(); x <= below.right(); ++x)
            QVERIFY2(shot.px(x, y) == alone.pixel(x, y), qPrintable(QStringLiteral("(%1,%2)").arg(x).arg(y)));
    const Shot blank = paint(problem);
    QVERIFY(!HasInk(blank.image, below.translated(blank.origin)));
}

void TstDivisionFigure::answerText_data()
{
    QTest::addColumn<int>("dividend");
    QTest::addColumn<int>("dividendPlaces");
    QTest::addColumn<int>("divisor");
    QTest::addColumn<int>("divisorPlaces");
    QTest::addColumn<QString>("rule");
    QTest::addColumn<QString>("text");
    QTest::newRow("with a remainder")
        << 8456 << 0 << 24 << 0 << "remainder:0" << QStringLiteral("352 あまり 8");
    QTest::newRow("none") << 412 << 0 << 4 << 0 << "remainder:0" << QStringLiteral("103");
    QTest::newRow("a quotient of 0") << 5 << 0 << 7 << 0 << "remainder:0" << QStringLiteral("0 あまり 5");
    QTest::newRow("a remainder of two digits")
        << 7101 << 0 << 88 << 0 << "remainder:0" << QStringLiteral("80 あまり 61");
    QTest::newRow("the remainder's point at the dividend's own")
        << 74 << 1 << 3 << 1 << "remainder:0" << QStringLiteral("24 あまり 0.2");
    QTest::newRow("a digit left unworked")
        << 594 << 1 << 4 << 0 << "remainder:0" << QStringLiteral("14 あまり 3.4");
    QTest::newRow("to the tenths") << 594 << 1 << 4 << 0 << "remainder:1"
                                   << QStringLiteral("14.8 あまり 0.2");
    QTest::newRow("a tenths digit of 0") << 9 << 0 << 3 << 1 << "remainder:1" << QStringLiteral("30.0");
    QTest::newRow("divided on") << 284 << 1 << 8 << 0 << "exact" << QStringLiteral("3.55");
    QTest::newRow("below 1") << 42 << 2 << 6 << 0 << "exact" << QStringLiteral("0.07");
    QTest::newRow("a whole number divided on") << 6 << 0 << 8 << 0 << "exact" << QStringLiteral("0.75");
    QTest::newRow("rounded to the tenths") << 81 << 1 << 37 << 1 << "round:1" << QStringLiteral("≒ 2.2");
    QTest::newRow("rounded up to a 0 kept") << 296 << 2 << 1 << 0 << "round:1" << QStringLiteral("≒ 3.0");
    QTest::newRow("two figures, leading zeros not counted")
        << 1 << 0 << 8 << 0 << "figures:2" << QStringLiteral("≒ 0.13");
    QTest::newRow("two figures carried to a new digit")
        << 996 << 2 << 1 << 0 << "figures:2" << QStringLiteral("≒ 10");
    QTest::newRow("two figures of a large quotient")
        << 996 << 0 << 1 << 0 << "figures:2" << QStringLiteral("≒ 1000");
}

void TstDivisionFigure::answerText()
{
    QFETCH(int, dividend);
    QFETCH(int, dividendPlaces);
    QFETCH(int, divisor);
    QFETCH(int, divisorPlaces);
    QFETCH(QString, rule);
    QFETCH(QString, text);
    QCOMPARE(hissan::DivisionAnswer(
                 hissan::WorkDivision(dividend, dividendPlaces, divisor, divisorPlaces, quotientRule(rule))),
        text);
}

void TstDivisionFigure::longestAnswersFitTheFigure_data()
{
    QTest::addColumn<int>("fontSize");
    QTest::addColumn<int>("dividend");
    QTest::addColumn<int>("divisor");
    QTest::addColumn<QString>("face");
    // The longest answers of each count of digits: a four-digit quotient
    // needs a one-digit divisor, a two-digit remainder a two-digit one.
    const std::pair<int, int> problems[]
        = {{9998, 9}, {9997, 99}, {998, 9}, {997, 98}, {98, 9}, {97, 98}, {8, 9}};
    for (const QString &face : japanese::UsableFaces())
        for (const int fontSize : {8, 16, 24, 30, 40, 72})
            for (const auto &[dividend, divisor] : problems)
                QTest::addRow("%d ÷ %d at %d in %s", dividend, divisor, fontSize, qPrintable(face))
                    << fontSize << dividend << divisor << face;
}

// The answer's ink, drawn unclipped, ends inside the figure's right margin,
// and the figure shows all of it.
void TstDivisionFigure::longestAnswersFitTheFigure()
{
    QFETCH(int, fontSize);
    QFETCH(int, dividend);
    QFETCH(int, divisor);
    QFETCH(QString, face);

    const hissan::TDivisionFigure figure(dividend, divisor, style(fontSize, true, true));
    const QImage alone = answerAlone(figure, face);
    const QRect ink = InkBounds(alone);
    QVERIFY(!ink.isEmpty());
    QVERIFY2(ink.right() < figure.Width() - 10,
        qPrintable(QStringLiteral("'%1' ends at %2 in a figure %3 wide")
                       .arg(figure.Answer())
                       .arg(ink.right())
                       .arg(figure.Width())));
    const Shot shot = paint(figure, TCanvas::Target::Screen, face);
    QCOMPARE(InkPixels(shot.image, ink.translated(shot.origin)), InkPixels(alone, ink));
}

void TstDivisionFigure::roofLines_data()
{
    QTest::addColumn<int>("fontSize");
    QTest::addColumn<int>("dividend");
    QTest::addColumn<int>("divisor");
    QTest::addColumn<bool>("cells");
    QTest::addColumn<int>("lineY");
    QTest::addColumn<int>("lineLeft");
    QTest::addColumn<int>("lineRight");
    QTest::addColumn<int>("strokeBottom");
    // 8456 ÷ 24 at 30: 230 wide; the roof's column is x = 70..99, the
    // dividend's row 43..87 whose bottom line is y = 85.
    QTest::newRow("8456 ÷ 24 at 30") << 30 << 8456 << 24 << true << 42 << 77 << 219 << 85;
    QTest::newRow("8456 ÷ 24 at 30, no cells") << 30 << 8456 << 24 << false << 42 << 77 << 219 << 85;
    // 84 ÷ 3 at 30: 188 wide, the roof's column x = 88..117.
    QTest::newRow("84 ÷ 3 at 30") << 30 << 84 << 3 << true << 42 << 95 << 177 << 85;
    // 8456 ÷ 24 at 16: 132 wide, the column x = 42..57, the row 22..45.
    QTest::newRow("8456 ÷ 24 at 16") << 16 << 8456 << 24 << true << 21 << 46 << 121 << 43;
    // 7 ÷ 3 at 40: 220 wide; the column x = 130..169, the row 58..117.
    QTest::newRow("7 ÷ 3 at 40") << 40 << 7 << 3 << true << 57 << 140 << 209 << 115;
}

// The roof: a solid line over the dividend on the line between the quotient
// and the dividend, and a stroke bowed like ")" from its left end down the
// column between divisor and dividend, touching neither.
void TstDivisionFigure::roofLines()
{
    QFETCH(int, fontSize);
    QFETCH(int, dividend);
    QFETCH(int, divisor);
    QFETCH(bool, cells);
    QFETCH(int, lineY);
    QFETCH(int, lineLeft);
    QFETCH(int, lineRight);
    QFETCH(int, strokeBottom);

    const int F = fontSize;
    for (const bool answers : {true, false}) {
        const hissan::TDivisionFigure figure(dividend, divisor, style(F, cells, answers));
        const Shot shot = paint(figure);
        for (int x = lineLeft; x <= lineRight; ++x)
            QVERIFY2(shot.px(x, lineY) == black, qPrintable(QStringLiteral("line at x = %1").arg(x)));
        QVERIFY(shot.px(lineRight + 1, lineY) == white);
        QVERIFY(shot.px(lineLeft - 1, lineY) == white);

        // The column between the divisor's cells and the dividend's.
        const int dividendDigits = hissan::Digits(dividend);
        const int columnLeft = figure.Width() - (dividendDigits + 1) * F - 10;
        const int columnRight = columnLeft + F - 1;
        int top = -1;
        int bottom = -1;
        QList<int> xs;
        for (int y = lineY - F; y <= strokeBottom + F; ++y) {
            QList<int> inked;
            for (int x = columnLeft; x < columnRight; ++x)
                if (shot.px(x, y) == black)
                    inked << x;
            if (inked.isEmpty())
                continue;
            if (top < 0)
                top = y;
            else
                QVERIFY2(
                    bottom == y - 1, qPrintable(QStringLiteral("the stroke breaks off above y = %1").arg(y)));
            bottom = y;
            // One pixel wide, except where it turns.
            QVERIFY2(inked.last() - inked.first() <= 1 || y == lineY,
                qPrintable(QStringLiteral("y = %1 has %2 pixels of ink").arg(y).arg(inked.size())));
            xs << inked.first();
        }
        QCOMPARE(top, lineY);
        QCOMPARE(bottom, strokeBottom);
        // The line starts where the stroke does, which comes back under it at the bottom.
        QCOMPARE(xs.first(), lineLeft);
        QVERIFY2(std::abs(xs.last() - lineLeft) <= 1, qPrintable(QString::number(xs.last())));
        // Bowed out to the right in the middle, by a quarter of a column.
        const auto widest = std::max_element(xs.begin(), xs.end());
        QCOMPARE(*widest, lineLeft + F / 4);
        const int widestY = top + int(widest - xs.begin());
        QVERIFY2(widestY > lineY + (strokeBottom - lineY) / 4
                && widestY < strokeBottom - (strokeBottom - lineY) / 4,
            qPrintable(QString::number(widestY)));
        // Neither the quotient's row nor the first working row has anything in that column.
        for (const int y : {lineY - 2, strokeBottom + 2})
            QVERIFY(!HasInk(shot.image, QRect(columnLeft + 1, y, F - 2, 1).translated(shot.origin)));
    }
}

void TstDivisionFigure::rulesUnderTheProducts_data()
{
    QTest::addColumn<int>("dividend");
    QTest::addColumn<int>("divisor");
    // Each rule as the rows it lies between and the places it spans.
    QTest::addColumn<QList<QList<int>>>("rules");
    QTest::newRow("84 ÷ 3") << 84 << 3 << QList<QList<int>> {{2, 1, 0}, {4, 1, 0}};
    QTest::newRow("412 ÷ 4: no × 0 row") << 412 << 4 << QList<QList<int>> {{2, 2, 0}, {4, 1, 0}};
    QTest::newRow("8456 ÷ 24") << 8456 << 24 << QList<QList<int>> {{2, 3, 1}, {4, 3, 0}, {6, 1, 0}};
    QTest::newRow("7101 ÷ 88") << 7101 << 88 << QList<QList<int>> {{2, 3, 0}};
}

// A solid rule under each product, on the line between it and the difference,
// across the columns of the step from the leftmost to the difference's ones.
void TstDivisionFigure::rulesUnderTheProducts()
{
    QFETCH(int, dividend);
    QFETCH(int, divisor);
    QFETCH(QList<QList<int>>, rules);

    const int F = 30;
    for (const bool cells : {true, false}) {
        const hissan::TDivisionFigure figure(dividend, divisor, style(F, cells, true));
        const hissan::TDivisionFigure problem(dividend, divisor, style(F, cells, false));
        const Shot shot = paint(figure);
        const Shot blank = paint(problem);
        const int width = figure.Width();
        for (const QList<int> &rule : rules) {
            const int y = hissan::DivisionRowEdges(F, rule[0] + 1).Top - 1;
            const int left = width - (rule[1] + 1) * F - 11;
            const int right = width - rule[2] * F - 11;
            const QString where = QStringLiteral("rule at y = %1").arg(y);
            for (int x = left; x <= right; ++x)
                QVERIFY2(shot.px(x, y) == black, qPrintable(where + QStringLiteral(", x = %1").arg(x)));
            // Without cells nothing else is on that line to hide where it ends.
            if (!cells) {
                QVERIFY2(
                    shot.px(right + 1, y) == white, qPrintable(where + QStringLiteral(" runs on right")));
                QVERIFY2(shot.px(left - 1, y) == white, qPrintable(where + QStringLiteral(" runs on left")));
                QVERIFY2(
                    blankProblem(blank, {left, y}, {1, 0}, right - left + 1).isEmpty(), qPrintable(where));
                continue;
            }
            // On the problem page the working room has no rules: its cells' dotted top edges.
            for (int place = rule[2]; place <= rule[1]; ++place) {
                const QString top = phaseProblem(blank, {width - (place + 1) * F - 11, y}, {1, 0}, F);
                QVERIFY2(top.isEmpty(), qPrintable(where + QStringLiteral(" on the problem page: ") + top));
            }
        }
    }
}

void TstDivisionFigure::dottedCellsOfTheWorkingRoom_data()
{
    QTest::addColumn<int>("fontSize");
    QTest::addColumn<int>("dividend");
    QTest::addColumn<int>("divisor");
    QTest::addColumn<int>("workingRows");
    QTest::addColumn<bool>("answers");
    QTest::newRow("8456 ÷ 24 at 30, problem page") << 30 << 8456 << 24 << 0 << false;
    QTest::newRow("8456 ÷ 24 at 30, answers") << 30 << 8456 << 24 << 0 << true;
    QTest::newRow("412 ÷ 4 at 24 in the room of six steps") << 24 << 412 << 4 << 6 << false;
    QTest::newRow("7101 ÷ 88 at 16 in the room of three steps") << 16 << 7101 << 88 << 6 << true;
    QTest::newRow("84 ÷ 3 at 40") << 40 << 84 << 3 << 0 << false;
}

// With cells every place of the quotient's row, the divisor, the dividend and
// every row of working room has its dotted outline; the roof's column has none.
void TstDivisionFigure::dottedCellsOfTheWorkingRoom()
{
    QFETCH(int, fontSize);
    QFETCH(int, dividend);
    QFETCH(int, divisor);
    QFETCH(int, workingRows);
    QFETCH(bool, answers);

    const int F = fontSize;
    const hissan::TDivisionFigure figure(dividend, divisor, style(F, true, answers), workingRows);
    const Shot shot = paint(figure);
    const int dividendDigits = hissan::Digits(dividend);
    const int divisorDigits = hissan::Digits(divisor);
    const int rows = hissan::AnswerRow(figure.WorkingRows());
    QCOMPARE(rows, 2 + std::max(workingRows, hissan::WorkLongDivision(dividend, divisor).WorkingRows()));

    QStringList failures;
    auto expect = [&](const QString &problem, const QString &what) {
        if (!problem.isEmpty())
            failures << what + QStringLiteral(": ") + problem;
    };
    auto expectDotted = [&](int place, int row) {
        const hissan::RowEdges edges = hissan::DivisionRowEdges(F, row);
        const int left = figure.Width() - (place + 1) * F - 11;
        const QString where = QStringLiteral("cell at place %1 of row %2").arg(place).arg(row);
        // Its sides, between the row's lines, are dotted whatever lies on the lines.
        const int side = edges.Bottom - 2 - edges.Top;
        expect(dottedProblem(shot, {left, edges.Top}, {0, 1}, side), where + QStringLiteral(" left"));
        expect(dottedProblem(shot, {left + F, edges.Top}, {0, 1}, side), where + QStringLiteral(" right"));
    };
    for (int row = 0; row < rows; ++row)
        for (int place = 0; place < dividendDigits; ++place)
            expectDotted(place, row);
    for (int place = dividendDigits + 1; place <= dividendDigits + divisorDigits; ++place)
        expectDotted(place, hissan::DividendRow);

    // The bottom line of the last row of room, which nothing else draws on.
    const hissan::RowEdges last = hissan::DivisionRowEdges(F, rows - 1);
    for (int place = 0; place < dividendDigits; ++place) {
        const int left = figure.Width() - (place + 1) * F - 11;
        expect(dottedProblem(shot, {left + 1, last.Bottom - 2}, {1, 0}, F - 1),
            QStringLiteral("bottom of place %1").arg(place));
    }

    // Divisor's cells stand in the dividend's row only.
    for (const int row : {hissan::QuotientRow, hissan::FirstWorkingRow}) {
        const hissan::RowEdges edges = hissan::DivisionRowEdges(F, row);
        const QRect divisorColumns(QPoint(0, edges.Top + 1),
            QPoint(figure.Width() - (dividendDigits + 1) * F - 12, edges.Bottom - 4));
        if (HasInk(shot.image, divisorColumns.translated(shot.origin)))
            failures << QStringLiteral("ink left of the roof in row %1").arg(row);
    }
    QVERIFY2(failures.isEmpty(), qPrintable(failures.mid(0, 12).join(QLatin1String("\n   "))));
}

// Without cells the figure is its writing alone: digits, the roof, the rules
// and the answer, on white.
void TstDivisionFigure::withoutCellsOnlyTheWritingShows()
{
    const int F = 30;
    const hissan::TDivisionFigure plain(8456, 24, style(F, false, true));
    const hissan::TDivisionFigure ruled(8456, 24, style(F, true, true));
    const Shot a = paint(plain);
    const Shot b = paint(ruled);
    // Only dotted outlines were added: every ink pixel of the plain figure is in the ruled one.
    int extra = 0;
    for (int y = 0; y < a.image.height(); ++y)
        for (int x = 0; x < a.image.width(); ++x)
            if (a.image.pixel(x, y) != white && a.image.pixel(x, y) != b.image.pixel(x, y))
                ++extra;
    QCOMPARE(extra, 0);

    // The working room's cells between the writing are empty: the left line of
    // the quotient's highest place, which holds no digit, and the line left of "56".
    const int width = plain.Width();
    for (const auto &[place, row] : {std::pair(3, hissan::QuotientRow), std::pair(2, 5), std::pair(3, 7)}) {
        const hissan::RowEdges edges = hissan::DivisionRowEdges(F, row);
        const int x = width - (place + 1) * F - 11;
        QVERIFY2(blankProblem(a, {x, edges.Top}, {0, 1}, edges.Bottom - 2 - edges.Top).isEmpty(),
            qPrintable(QStringLiteral("place %1 of row %2").arg(place).arg(row)));
        QVERIFY2(dottedProblem(b, {x, edges.Top}, {0, 1}, edges.Bottom - 2 - edges.Top).isEmpty(),
            qPrintable(QStringLiteral("ruled place %1 of row %2").arg(place).arg(row)));
    }
    QVERIFY(plain.Cells().empty());
}

void TstDivisionFigure::sizes_data()
{
    QTest::addColumn<int>("fontSize");
    QTest::addColumn<int>("dividend");
    QTest::addColumn<int>("divisor");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    // The width holds the answer, written at three fifths of the digits' size:
    // 8.5 of its em for five digits, 7 for three. Six
    // working rows and the answer's line: rows of Round(1.5 k F) less the shared lines.
    QTest::newRow("8456 ÷ 24 at 30") << 30 << 8456 << 24 << 230 << 387;
    QTest::newRow("8456 ÷ 24 at 16") << 16 << 8456 << 24 << 132 << 198;
    QTest::newRow("8456 ÷ 24 at 24") << 24 << 8456 << 24 << 188 << 306;
    QTest::newRow("8456 ÷ 24 at 40") << 40 << 8456 << 24 << 300 << 522;
    QTest::newRow("84 ÷ 3 at 30") << 30 << 84 << 3 << 188 << 301;
    QTest::newRow("413 ÷ 59 at 30: two working rows") << 30 << 413 << 59 << 206 << 215;
    QTest::newRow("the default problem at 32") << 32 << 8456 << 24 << 244 << 414;
}

// The figure's size, the one a sheet works out from the counts alone, and the
// control's, for the problem's own working rows.
void TstDivisionFigure::sizes()
{
    QFETCH(int, fontSize);
    QFETCH(int, dividend);
    QFETCH(int, divisor);
    QFETCH(int, width);
    QFETCH(int, height);

    const hissan::TDivisionFigure figure(dividend, divisor, style(fontSize, true, true));
    QCOMPARE(QSize(figure.Width(), figure.Height()), QSize(width, height));
    const int rows = hissan::WorkLongDivision(dividend, divisor).WorkingRows();
    QCOMPARE(hissan::DivisionFigureSize(fontSize,
                 hissan::WholeDivisionRoom(hissan::Digits(dividend), hissan::Digits(divisor), rows)),
        QSize(width, height));
    TWarizanSeki control(nullptr, figure);
    QCOMPARE(control.geometry().size(), QSize(width, height));
    if (fontSize == 32 && dividend == 8456) {
        const hissan::TDivisionFigure standard;
        QCOMPARE(QSize(standard.Width(), standard.Height()), QSize(width, height));
        QCOMPARE(standard.Working().Quotient, 352);
        QCOMPARE(standard.Working().Remainder, 8);
    }
}

// A sheet gives every figure its pattern's largest room: figures of the same
// counts are then the same size, whatever zeros their quotients have, and
// the room shows no sign of them.
void TstDivisionFigure::sheetRoomKeepsEveryFigureAlike()
{
    const int F = 24;
    const QSize size = hissan::DivisionFigureSize(F, hissan::WholeDivisionRoom(3, 1, 6));
    const QImage reference = paint(hissan::TDivisionFigure(936, 4, style(F, true, false), 6)).image;
    // The quotient's row above the roof, and everything under the dividend's row.
    const int roof = hissan::DivisionRowEdges(F, hissan::DividendRow).Top - 1;
    const int room = hissan::DivisionRowEdges(F, hissan::FirstWorkingRow).Top - 1;
    for (const int dividend : {412, 100, 804, 999}) {
        const hissan::TDivisionFigure figure(dividend, 4, style(F, true, false), 6);
        QCOMPARE(QSize(figure.Width(), figure.Height()), size);
        QCOMPARE(figure.WorkingRows(), 6);
        const QImage image = paint(figure).image;
        QCOMPARE(image.copy(0, 0, image.width(), margin + roof),
            reference.copy(0, 0, image.width(), margin + roof));
        QCOMPARE(image.copy(0, margin + room, image.width(), image.height()),
            reference.copy(0, margin + room, image.width(), image.height()));
    }
    // Less room than the problem needs is not taken; more than any can need is not kept.
    QCOMPARE(hissan::TDivisionFigure(936, 4, style(F, true, true), 2).WorkingRows(), 6);
    QCOMPARE(hissan::TDivisionFigure(936, 4, style(F, true, true), 40).WorkingRows(), hissan::MaxWorkingRows);
}

void TstDivisionFigure::figuresOfEverySizeStayInside_data()
{
    QTest::addColumn<int>("fontSize");
    QTest::addColumn<int>("dividend");
    QTest::addColumn<int>("divisor");
    QTest::addColumn<bool>("cells");
    const std::pair<int, int> problems[]
        = {{8456, 24}, {9999, 9}, {1000, 1}, {7101, 88}, {0, 7}, {99, 99}, {4, 1}, {12345, 0}, {-3, 100}};
    for (const int fontSize : {8, 12, 16, 24, 30, 40, 72, 100})
        for (const auto &[dividend, divisor] : problems)
            for (const bool cells : {true, false})
                QTest::addRow("%d ÷ %d at %d%s", dividend, divisor, fontSize, cells ? "" : ", no cells")
                    << fontSize << dividend << divisor << cells;
}

// Nothing is drawn outside the figure's rectangle at any size, and its
// lowest ink is the bottom line of the cells or the answer.
void TstDivisionFigure::figuresOfEverySizeStayInside()
{
    QFETCH(int, fontSize);
    QFETCH(int, dividend);
    QFETCH(int, divisor);
    QFETCH(bool, cells);

    const hissan::TDivisionFigure figure(dividend, divisor, style(fontSize, cells, true));
    QVERIFY(figure.Dividend() >= 0 && figure.Dividend() <= hissan::MaxDividend);
    QVERIFY(figure.Divisor() >= 1 && figure.Divisor() <= hissan::MaxDivisor);
    QCOMPARE(QSize(figure.Width(), figure.Height()),
        hissan::DivisionFigureSize(fontSize,
            hissan::WholeDivisionRoom(
                hissan::Digits(figure.Dividend()), hissan::Digits(figure.Divisor()), figure.WorkingRows())));
    for (const TCanvas::Target target : {TCanvas::Target::Screen, TCanvas::Target::Paper}) {
        const Shot shot = paint(figure, target);
        QVERIFY2(inkOutside(shot, figure).isEmpty(), qPrintable(inkOutside(shot, figure)));
    }
}

void TstDivisionFigure::everySmallProblemIsLaidOutRight_data()
{
    QTest::addColumn<int>("dividendDigits");
    QTest::addColumn<int>("divisorDigits");
    // Every dividend, or every stride-th: a stride prime to 10 still meets
    // every last digit and every leading part, in a fraction of the time.
    QTest::addColumn<int>("stride");
    for (const int dividend : {1, 2, 3})
        for (const int divisor : {1, 2})
            QTest::addRow("%d by %d digits", dividend, divisor) << dividend << divisor << 1;
    QTest::newRow("4 by 1 digits, every 7th dividend") << 4 << 1 << 7;
    QTest::newRow("4 by 2 digits, every 31st dividend") << 4 << 2 << 31;
}

// The problems of those digit counts, without painting: everything inside the
// figure, no two digits in one place, every digit in a cell, and the rows
// read back as numbers do the division: the quotient, each product a
// multiple of the divisor under its quotient digit, each difference what the
// subtraction leaves with the dividend's next digits beside it, the remainder last.
void TstDivisionFigure::everySmallProblemIsLaidOutRight()
{
    QFETCH(int, dividendDigits);
    QFETCH(int, divisorDigits);
    QFETCH(int, stride);

    const int F = 24;
    const auto pow10 = [](int n) {
        int power = 1;
        for (int i = 0; i < n; ++i)
            power *= 10;
        return power;
    };
    const int low = dividendDigits == 1 ? 0 : pow10(dividendDigits - 1);
    const int divisorLow = pow10(divisorDigits - 1);
    const QSize size = hissan::DivisionFigureSize(
        F, hissan::WholeDivisionRoom(dividendDigits, divisorDigits, 2 * dividendDigits));
    for (int dividend = low; dividend < pow10(dividendDigits); dividend += stride) {
        for (int divisor = divisorLow; divisor < divisorLow * 10; ++divisor) {
            const hissan::TDivisionFigure figure(dividend, divisor, style(F, true, true), 2 * dividendDigits);
            // The message is made only for a fault: making it for every problem would cost most of the time.
            const auto name = [&] { return QStringLiteral("%1 ÷ %2: ").arg(dividend).arg(divisor); };
            if (QSize(figure.Width(), figure.Height()) != size)
                QFAIL(qPrintable(name() + QStringLiteral("a figure of another size")));
            const int width = figure.Width();
            const QRect bounds(0, 0, width, figure.Height());
            auto within = [&](const TRect &r) { return bounds.contains(toQRect(r)); };

            std::set<std::pair<int, int>> cells;
            for (const TRect &cell : figure.Cells()) {
                if (!within(cell))
                    QFAIL(qPrintable(name() + QStringLiteral("a cell outside the figure")));
                cells.emplace(cell.Left, cell.Top);
            }
            // Each digit by its row and place.
            std::map<std::pair<int, int>, int> at;
            for (const auto &digit : figure.Written()) {
                if (!within(digit.Text))
                    QFAIL(qPrintable(name() + QStringLiteral("a digit outside the figure")));
                int row = 0;
                while (hissan::DivisionRowEdges(F, row).Top < digit.Text.Top)
                    ++row;
                const int place = (width - 10 - digit.Text.Right) / F;
                if (hissan::DivisionDigitRect(width, F, place, row) != digit.Text)
                    QFAIL(qPrintable(name() + QStringLiteral("a digit off the cells")));
                if (!at.emplace(std::pair(row, place), digit.Digit).second)
                    QFAIL(qPrintable(name() + QStringLiteral("two digits in one place")));
                const bool ownColumns = place < dividendDigits
                    || (row == hissan::DividendRow && place > dividendDigits
                        && place <= dividendDigits + divisorDigits);
                if (!ownColumns)
                    QFAIL(qPrintable(name() + QStringLiteral("a digit in the roof's column or beyond")));
                const TRect cell = hissan::DivisionCellRect(width, F, place, row);
                if (cells.count({cell.Left, cell.Top}) == 0)
                    QFAIL(qPrintable(name() + QStringLiteral("a digit without its cell")));
            }
            for (const hissan::TRule &rule : figure.Rules())
                if (rule.Left < 0 || rule.Right > width || rule.Y < 0 || rule.Y >= figure.Height())
                    QFAIL(qPrintable(name() + QStringLiteral("a rule outside the figure")));
            if (!within(figure.AnswerRect()))
                QFAIL(qPrintable(name() + QStringLiteral("the answer outside the figure")));

            // A row's number from its highest digit to the first empty place after
            // it, and the place of its ones; -1 for an empty row.
            auto number = [&](int row, int *ones) {
                int value = -1;
                for (int place = dividendDigits - 1; place >= 0; --place) {
                    const auto digit = at.find({row, place});
                    if (digit == at.end()) {
                        if (value >= 0)
                            break;
                        continue;
                    }
                    value = std::max(value, 0) * 10 + digit->second;
                    *ones = place;
                }
                return value;
            };
            int ones = 0;
            if (number(hissan::QuotientRow, &ones) != dividend / divisor || ones != 0)
                QFAIL(qPrintable(name() + QStringLiteral("the quotient")));
            if (number(hissan::DividendRow, &ones) != dividend || ones != 0)
                QFAIL(qPrintable(name() + QStringLiteral("the dividend")));
            // What the step at hand takes from: the dividend, then each difference.
            int taken = dividend;
            int takenOnes = 0;
            int row = hissan::FirstWorkingRow;
            int productOnes = 0;
            for (int product = number(row, &productOnes); product >= 0; product = number(row, &productOnes)) {
                const int minuend = taken / pow10(productOnes - takenOnes);
                const auto quotientDigit = at.find({hissan::QuotientRow, productOnes});
                if (quotientDigit == at.end() || product != quotientDigit->second * divisor
                    || product > minuend || minuend - product >= divisor)
                    QFAIL(qPrintable(name() + QStringLiteral("the product of row %1").arg(row)));
                int differenceOnes = 0;
                const int difference = number(row + 1, &differenceOnes);
                const int broughtDown = dividend % pow10(productOnes) / pow10(differenceOnes);
                if (difference != (minuend - product) * pow10(productOnes - differenceOnes) + broughtDown)
                    QFAIL(qPrintable(name() + QStringLiteral("the difference of row %1").arg(row + 1)));
                taken = difference;
                takenOnes = differenceOnes;
                row += 2;
            }
            if (row > hissan::FirstWorkingRow && (taken != dividend % divisor || takenOnes != 0))
                QFAIL(qPrintable(name() + QStringLiteral("the remainder")));
            if (row - hissan::FirstWorkingRow != hissan::WorkLongDivision(dividend, divisor).WorkingRows())
                QFAIL(qPrintable(
                    name() + QStringLiteral("%1 working rows").arg(row - hissan::FirstWorkingRow)));
        }
    }
}

void TstDivisionFigure::paperCoversTheScreensPixels_data()
{
    QTest::addColumn<int>("fontSize");
    QTest::addColumn<bool>("cells");
    QTest::newRow("at 30 with cells") << 30 << true;
    QTest::newRow("at 16 without cells") << 16 << false;
}

// On paper the same figure: its ink within a pixel of the screen's.
void TstDivisionFigure::paperCoversTheScreensPixels()
{
    QFETCH(int, fontSize);
    QFETCH(bool, cells);
    const hissan::TDivisionFigure figure(8456, 24, style(fontSize, cells, true));
    const Shot screen = paint(figure, TCanvas::Target::Screen);
    const Shot paper = paint(figure, TCanvas::Target::Paper);
    const int unmatched = UnmatchedInk(screen.image, paper.image, screen.image.rect());
    // Antialiased text edges may differ; lines and digits' bodies may not.
    QVERIFY2(unmatched < InkPixels(screen.image, screen.image.rect()) / 50,
        qPrintable(QStringLiteral("%1 pixels of ink unmatched").arg(unmatched)));
}

// On a window the control shows what the plain figure draws, in its face.
void TstDivisionFigure::controlShowsItsFigure()
{
    const QPoint origin(10, 20);
    auto window = whiteWindow(QSize(400, 460));
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    const hissan::TDivisionFigure figure(1952, 32, style(30, true, true));
    auto *control = new TWarizanSeki(window.get(), figure);
    const QString face = japanese::UsableFaces().constLast();
    control->SetFace(face);
    QCOMPARE(control->Face(), face);
    control->SetBounds(origin.x(), origin.y(), 10, 10);
    control->SetParent(window.get());
    settle();
    QCOMPARE(control->geometry(), QRect(origin, QSize(figure.Width(), figure.Height())));
    QCOMPARE(control->Figure().Dividend(), 1952);
    QCOMPARE(render(*window).copy(control->geometry()),
        paint(figure, TCanvas::Target::Screen, face)
            .image.copy(QRect(QPoint(margin, margin), control->size())));
}

// A new figure resizes the control at once and paints it once, later.
void TstDivisionFigure::controlTakesANewFigure()
{
    const QPoint origin(10, 20);
    auto window = whiteWindow(QSize(400, 460));
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    auto *control = new TWarizanSeki(window.get());
    control->SetBounds(origin.x(), origin.y(), 0, 0);
    control->SetParent(window.get());
    settle();
    QCOMPARE(control->Figure().Dividend(), 8456);
    const int paints = control->PaintCount();

    const hissan::TDivisionFigure small(84, 3, style(16, true, false));
    control->SetFigure(small);
    QCOMPARE(control->geometry(), QRect(origin, QSize(small.Width(), small.Height())));
    QCOMPARE(control->PaintCount(), paints);
    settle();
    QCOMPARE(control->PaintCount(), paints + 1);
    const Shot shot {render(*window), origin};
    QCOMPARE(readLayout(shot, small), padded({"", "3)84"}, 4, 6));
    // What the bigger figure drew before is gone.
    QVERIFY(!HasInk(shot.image, QRect(origin.x() + small.Width(), 0, 400, 460)));
}

void TstDivisionFigure::decimalCellsShowTheWorkedLayout_data()
{
    QTest::addColumn<int>("fontSize");
    QTest::addColumn<int>("dividend");
    QTest::addColumn<int>("dividendPlaces");
    QTest::addColumn<int>("divisor");
    QTest::addColumn<int>("divisorPlaces");
    QTest::addColumn<QString>("rule");
    QTest::addColumn<bool>("cells");
    // The answer page's cells, and the dividend's row on the problem page.
    QTest::addColumn<QStringList>("layout");
    QTest::addColumn<QString>("given");

    struct TBook {
        const char *name;
        int dividend;
        int dividendPlaces;
        int divisor;
        int divisorPlaces;
        const char *rule;
        QStringList layout;
        const char *given;
    };
    // Worked by hand: the points stand on the lines between the cells.
    const TBook books[] = {
        {"28.4 ÷ 8: a 0 written after 28.4", 284, 1, 8, 0, "exact",
            {"   355", "8)2840", "  24  ", "   44 ", "   40 ", "    40", "    40", "     0"}, "8)284 "},
        {"0.42 ÷ 6 = 0.07: the dividend's 0 and the quotient's", 42, 2, 6, 0, "exact",
            {"  007", "6)042", "   42", "    0"}, "6)042"},
        {"7.4 ÷ 0.3: the divisor's 0, the remainder's", 74, 1, 3, 1, "remainder:0",
            {"   24", "03)74", "   6 ", "   14", "   12", "   02"}, "03)74"},
        {"8.4 ÷ 0.12: the move adds a 0", 84, 1, 12, 2, "exact", {"     70", "012)840", "    84 ", "      0"},
            "012)84 "},
        {"6 ÷ 8 = 0.75: two zeros divided on", 6, 0, 8, 0, "exact",
            {"  075", "8)600", "  56 ", "   40", "   40", "    0"}, "8)6  "},
        {"59.4 ÷ 4: the 4 brought down into the remainder", 594, 1, 4, 0, "remainder:0",
            {"  14 ", "4)594", "  4  ", "  19 ", "  16 ", "   34"}, "4)594"},
        {"0.84 ÷ 0.3", 84, 2, 3, 1, "exact", {"    28", "03)084", "    6 ", "    24", "    24", "     0"},
            "03)084"},
        {"1 ÷ 8 worked to 0.125 for two figures", 1, 0, 8, 0, "figures:2",
            {"  0125", "8)1000", "   8  ", "   20 ", "   16 ", "    40", "    40", "     0"}, "8)1   "},
    };
    for (const int fontSize : {16, 30, 40})
        for (const TBook &book : books)
            for (const bool cells : {true, false}) {
                if (fontSize != 30 && !cells)
                    continue;
                QTest::addRow("%s at %d%s", book.name, fontSize, cells ? "" : ", no cells")
                    << fontSize << book.dividend << book.dividendPlaces << book.divisor << book.divisorPlaces
                    << QString::fromLatin1(book.rule) << cells << book.layout
                    << QString::fromUtf8(book.given);
            }
}

// Every cell of a division of decimals read from the pixels: the 0 before a
// point, the zeros written after the dividend and each step's digits on the
// answer page; on the problem page the dividend as given, the cells of the
// zeros to come left empty, and nothing drawn outside the figure on either.
void TstDivisionFigure::decimalCellsShowTheWorkedLayout()
{
    QFETCH(int, fontSize);
    QFETCH(int, dividend);
    QFETCH(int, dividendPlaces);
    QFETCH(int, divisor);
    QFETCH(int, divisorPlaces);
    QFETCH(QString, rule);
    QFETCH(bool, cells);
    QFETCH(QStringList, layout);
    QFETCH(QString, given);

    const int F = fontSize;
    const hissan::TDivisionFigure figure
        = decimalFigure(dividend, dividendPlaces, divisor, divisorPlaces, rule, style(F, cells, true));
    const hissan::TDivisionFigure problem
        = decimalFigure(dividend, dividendPlaces, divisor, divisorPlaces, rule, style(F, cells, false));
    const int columns = int(layout[hissan::DividendRow].size());
    QCOMPARE(figure.WorkingRows(), int(layout.size()) - 2);
    QCOMPARE(problem.WorkingRows(), figure.WorkingRows());
    QCOMPARE(QSize(problem.Width(), problem.Height()), QSize(figure.Width(), figure.Height()));

    const auto compare = [](const QStringList &seen, const QStringList &expected) {
        return seen == expected
            ? QString()
            : QStringLiteral("\nseen:\n|%1|\nexpected:\n|%2|")
                  .arg(seen.join(QStringLiteral("|\n|")), expected.join(QStringLiteral("|\n|")));
    };
    const Shot answers = paint(figure);
    const QString answersWrong
        = compare(readLayout(answers, figure), padded(layout, columns, int(layout.size())));
    QVERIFY2(answersWrong.isEmpty(), qPrintable(answersWrong));
    QVERIFY2(inkOutside(answers, figure).isEmpty(), qPrintable(inkOutside(answers, figure)));

    QStringList blank = problemOnly(layout);
    blank[hissan::DividendRow] = given;
    const Shot shot = paint(problem);
    const QString problemWrong
        = compare(readLayout(shot, problem), padded(blank, columns, int(layout.size())));
    QVERIFY2(problemWrong.isEmpty(), qPrintable(problemWrong));
    QVERIFY2(inkOutside(shot, problem).isEmpty(), qPrintable(inkOutside(shot, problem)));

    if (!cells)
        return;
    // A point stands on the line between two cells: above its ink the line stays dotted.
    for (const TRect &point : figure.Points()) {
        const int x = point.Left + F / 2 - 1;
        int row = 0;
        while (hissan::DivisionRowEdges(F, row).Top < point.Top)
            ++row;
        const hissan::RowEdges edges = hissan::DivisionRowEdges(F, row);
        QVERIFY2(dottedProblem(answers, {x, edges.Top}, {0, 1}, (edges.Bottom - edges.Top) / 2).isEmpty(),
            qPrintable(QStringLiteral("the line at x = %1 over the point in row %2").arg(x).arg(row)));
    }
    // The cells a pupil writes the added zeros in stand ready on the problem page.
    const hissan::RowEdges edges = hissan::DivisionRowEdges(F, hissan::DividendRow);
    for (int place = 0; place < figure.Working().Added; ++place) {
        const int left = problem.Width() - (place + 1) * F - 11;
        const int side = edges.Bottom - 2 - edges.Top;
        for (const int x : {left, left + F})
            QVERIFY2(dottedProblem(shot, {x, edges.Top}, {0, 1}, side).isEmpty(),
                qPrintable(QStringLiteral("the cell of added zero %1").arg(place + 1)));
    }
}

void TstDivisionFigure::decimalPointsStandInTheirColumns_data()
{
    QTest::addColumn<int>("fontSize");
    QTest::addColumn<int>("dividend");
    QTest::addColumn<int>("dividendPlaces");
    QTest::addColumn<int>("divisor");
    QTest::addColumn<int>("divisorPlaces");
    QTest::addColumn<QString>("rule");
    // Each full stop on the answer page as its row and the column it stands
    // after, counted from the dividend's last written column; the divisor's
    // columns follow the dividend's and the roof's.
    QTest::addColumn<QList<QList<int>>>("points");
    // Each point moved, in the dividend's row: the column it stood after, and the one it is moved to.
    QTest::addColumn<QList<QList<int>>>("moved");
    // The rows of the quotient's point and the remainder's, -1 for none.
    QTest::addColumn<int>("quotientPoint");
    QTest::addColumn<int>("remainderPoint");

    using Columns = QList<QList<int>>;
    for (const int F : {12, 16, 24, 30, 40, 72}) {
        // 0.3 over columns 4 and 3, 7.4 over 1 and 0; the remainder 0.2 on row 5.
        QTest::addRow("7.4 ÷ 0.3 = 24 r 0.2 at %d", F)
            << F << 74 << 1 << 3 << 1 << "remainder:0" << Columns {{1, 4}, {1, 1}, {5, 1}}
            << Columns {{4, 3}, {1, 0}} << -1 << 5;
        // 0.3 over columns 5 and 4, 0.84 over 2 to 0: 8.4, over it 2.8.
        QTest::addRow("0.84 ÷ 0.3 = 2.8 at %d", F)
            << F << 84 << 2 << 3 << 1 << "exact" << Columns {{1, 5}, {1, 2}, {0, 1}}
            << Columns {{5, 4}, {2, 1}} << 0 << -1;
        // 0.12 over columns 6 to 4, 8.40 over 2 to 0: 12 and 840.
        QTest::addRow("8.4 ÷ 0.12 = 70 at %d", F)
            << F << 84 << 1 << 12 << 2 << "exact" << Columns {{1, 6}, {1, 2}} << Columns {{6, 4}, {2, 0}}
            << -1 << -1;
        QTest::addRow("28.4 ÷ 8 = 3.55 at %d", F)
            << F << 284 << 1 << 8 << 0 << "exact" << Columns {{1, 2}, {0, 2}} << Columns {} << 0 << -1;
        QTest::addRow("59.4 ÷ 4 = 14 r 3.4 at %d", F)
            << F << 594 << 1 << 4 << 0 << "remainder:0" << Columns {{1, 1}, {5, 1}} << Columns {} << -1 << 5;
        QTest::addRow("59.4 ÷ 4 = 14.8 r 0.2 at %d", F)
            << F << 594 << 1 << 4 << 0 << "remainder:1" << Columns {{1, 1}, {0, 1}, {7, 1}} << Columns {} << 0
            << 7;
        QTest::addRow("0.42 ÷ 6 = 0.07 at %d", F)
            << F << 42 << 2 << 6 << 0 << "exact" << Columns {{1, 2}, {0, 2}} << Columns {} << 0 << -1;
        // 6 divided on is 6.00: its point written after the 6, the quotient's over it.
        QTest::addRow("6 ÷ 8 = 0.75 at %d", F)
            << F << 6 << 0 << 8 << 0 << "exact" << Columns {{1, 2}, {0, 2}} << Columns {} << 0 << -1;
        // 12 moved a place is 120: a whole number's point is not written, only its new place marked.
        QTest::addRow("12 ÷ 0.8 = 15 at %d", F)
            << F << 12 << 0 << 8 << 1 << "exact" << Columns {{1, 5}} << Columns {{5, 4}, {1, 0}} << -1 << -1;
        // 85 moved a place is 850: the remainder 1.0 under where its point would stand.
        QTest::addRow("85 ÷ 3.5 = 24 r 1 at %d", F)
            << F << 85 << 0 << 35 << 1 << "remainder:0" << Columns {{1, 5}, {5, 1}}
            << Columns {{5, 4}, {1, 0}} << -1 << 5;
    }
}

// Each point where a pupil writes it, read from the pixels without cells:
// a full stop on the digits' baseline centred on the line after its column;
// a moved one struck through from bottom left to top right, with a small
// point on the baseline at its new place; the quotient's over the moved
// dividend's and the remainder's under the dividend's own. The problem page
// has the given numbers' points alone.
void TstDivisionFigure::decimalPointsStandInTheirColumns()
{
    QFETCH(int, fontSize);
    QFETCH(int, dividend);
    QFETCH(int, dividendPlaces);
    QFETCH(int, divisor);
    QFETCH(int, divisorPlaces);
    QFETCH(QString, rule);
    QFETCH(QList<QList<int>>, points);
    QFETCH(QList<QList<int>>, moved);
    QFETCH(int, quotientPoint);
    QFETCH(int, remainderPoint);

    const int F = fontSize;
    const hissan::TDivisionFigure figure
        = decimalFigure(dividend, dividendPlaces, divisor, divisorPlaces, rule, style(F, false, true));
    const hissan::TDivisionFigure problem
        = decimalFigure(dividend, dividendPlaces, divisor, divisorPlaces, rule, style(F, false, false));
    const int width = figure.Width();
    const QSize size(width, figure.Height());
    // A full stop's rectangle: as wide as a cell, centred on the line after the column.
    const auto stopRect = [&](int row, int column) {
        const hissan::RowEdges edges = hissan::DivisionRowEdges(F, row);
        const int line = width - column * F - 10;
        return TRect {line - F / 2, edges.Top, line - F / 2 + F, edges.Bottom};
    };
    const auto rects = [](const std::vector<TRect> &list) {
        std::set<std::array<int, 4>> out;
        for (const TRect &r : list)
            out.insert({r.Left, r.Top, r.Right, r.Bottom});
        return out;
    };
    std::vector<TRect> expected;
    std::vector<TRect> given;
    for (const QList<int> &p : points) {
        expected.push_back(stopRect(p[0], p[1]));
        // The problem page's: the dividend's own and the divisor's, as given.
        const bool own = p[0] == hissan::DividendRow
            && (p[1] > figure.Working().DividendColumns() ? divisorPlaces > 0 : dividendPlaces > 0);
        if (own)
            given.push_back(stopRect(p[0], p[1]));
    }
    QVERIFY(rects(figure.Points()) == rects(expected));
    QVERIFY(rects(problem.Points()) == rects(given));
    QCOMPARE(int(figure.MovedPoints().size()), int(moved.size()));
    QVERIFY(problem.MovedPoints().empty());

    // The ink a full stop drawn alone leaves there is all in the figure.
    const Shot shot = paint(figure);
    const Shot blank = paint(problem);
    const auto isInk = [](QRgb pixel) { return qGray(pixel) < 128; };
    const auto stopInk = [&](const TRect &rect, int pointSize) {
        const QImage alone = textAlone(size, rect, QStringLiteral("."), pointSize);
        std::vector<QPoint> ink;
        for (int y = 0; y < alone.height(); ++y)
            for (int x = 0; x < alone.width(); ++x)
                if (isInk(alone.pixel(x, y)))
                    ink.emplace_back(x, y);
        return ink;
    };
    const auto inkedIn = [&](const Shot &in, const std::vector<QPoint> &ink) {
        return std::all_of(ink.begin(), ink.end(), [&](QPoint p) { return isInk(in.px(p)); });
    };
    const auto blankIn = [&](const Shot &in, const std::vector<QPoint> &ink) {
        return std::none_of(ink.begin(), ink.end(), [&](QPoint p) { return isInk(in.px(p)); });
    };
    const auto bounds = [](const std::vector<QPoint> &ink) {
        QRect box;
        for (const QPoint p : ink)
            box |= QRect(p, QSize(1, 1));
        return box;
    };
    for (const QList<int> &p : points) {
        const std::vector<QPoint> ink = stopInk(stopRect(p[0], p[1]), F);
        QVERIFY(!ink.empty());
        const QString where = QStringLiteral("the point after column %1 of row %2").arg(p[1]).arg(p[0]);
        QVERIFY2(inkedIn(shot, ink), qPrintable(where));
        // Within a quarter cell of the line, between the digits, its bottom
        // on the baseline of the row's digits.
        const int line = width - p[1] * F - 10;
        QVERIFY2(
            bounds(ink).left() >= line - F / 4 && bounds(ink).right() <= line + F / 4, qPrintable(where));
        const TRect digit = hissan::DivisionDigitRect(width, F, p[1], p[0]);
        const QRect digitInk = InkBounds(textAlone(size, digit, QStringLiteral("1"), F), toQRect(digit));
        QVERIFY2(std::abs(bounds(ink).bottom() - digitInk.bottom()) <= 1,
            qPrintable(where + QStringLiteral(" off the baseline")));
        if (p[0] != hissan::DividendRow)
            QVERIFY2(blankIn(blank, ink), qPrintable(where + QStringLiteral(" on the problem page")));
    }

    const hissan::RowEdges dividendRow = hissan::DivisionRowEdges(F, hissan::DividendRow);
    QRect movedDividendPoint;
    for (int i = 0; i < int(moved.size()); ++i) {
        const hissan::TMovedPoint &m = figure.MovedPoints()[size_t(i)];
        const QString where = QStringLiteral("the point moved from after column %1").arg(moved[i][0]);
        const TRect from = stopRect(hissan::DividendRow, moved[i][0]);
        const TRect to = stopRect(hissan::DividendRow, moved[i][1]);
        QCOMPARE(m.Old, from);
        QCOMPARE(m.New.Left, to.Left);
        QCOMPARE(m.New.Right, to.Right);
        QCOMPARE(m.New.Bottom, int(dividendRow.Bottom));
        QVERIFY(m.New.Top > dividendRow.Top);

        // A whole number's point is not written: there is nothing to strike.
        const bool written = points.contains(QList<int> {hissan::DividendRow, moved[i][0]});
        QCOMPARE(m.Struck(), written);
        if (written) {
            // The stroke: up to the right, across the old full stop's ink.
            const hissan::Stroke &s = m.Strike;
            QVERIFY2(s.X1 < s.X2 && s.Y1 > s.Y2, qPrintable(where));
            const double length = std::hypot(s.X2 - s.X1, s.Y2 - s.Y1);
            const auto offStroke = [&](QPoint p) {
                const double along
                    = double(p.x() - s.X1) * (s.X2 - s.X1) + double(p.y() - s.Y1) * (s.Y2 - s.Y1);
                const double across
                    = std::abs(double(s.X2 - s.X1) * (s.Y1 - p.y()) - double(s.X1 - p.x()) * (s.Y2 - s.Y1));
                return along < 0 || along > length * length ? length : across / length;
            };
            const std::vector<QPoint> old = stopInk(from, F);
            const QPoint nearest = *std::min_element(
                old.begin(), old.end(), [&](QPoint a, QPoint b) { return offStroke(a) < offStroke(b); });
            QVERIFY2(offStroke(nearest) <= 1,
                qPrintable(where
                    + QStringLiteral(
                        " is not struck: the stroke from (%1,%2) to (%3,%4) passes %5 pixels from its ink")
                          .arg(s.X1)
                          .arg(s.Y1)
                          .arg(s.X2)
                          .arg(s.Y2)
                          .arg(offStroke(nearest))));
            for (int k = 0; k <= 4; ++k) {
                const QPoint along(s.X1 + (s.X2 - s.X1) * k / 4, s.Y1 + (s.Y2 - s.Y1) * k / 4);
                QVERIFY2(HasInk(shot.image, QRect(along - QPoint(1, 1), QSize(3, 3)).translated(shot.origin)),
                    qPrintable(
                        where + QStringLiteral(": no stroke at (%1,%2)").arg(along.x()).arg(along.y())));
            }
            // Only the answers strike it: its lower end is blank on the problem page.
            QVERIFY2(!HasInk(blank.image, QRect(s.X1 - 1, s.Y1 - 1, 3, 3).translated(blank.origin)),
                qPrintable(where));
        }

        // The small point: smaller than a full stop, as far across, on the same baseline.
        const std::vector<QPoint> small = stopInk(m.New, hissan::DivisionAnswerFontSize(F));
        const std::vector<QPoint> full = stopInk(to, F);
        QVERIFY(!small.empty() && small.size() < full.size());
        QVERIFY2(inkedIn(shot, small), qPrintable(where + QStringLiteral(": no point at its new place")));
        QVERIFY2(
            blankIn(blank, small), qPrintable(where + QStringLiteral(": a new point on the problem page")));
        QVERIFY2(std::abs(bounds(small).bottom() - bounds(full).bottom()) <= 1, qPrintable(where));
        QVERIFY2(std::abs(bounds(small).center().x() - bounds(full).center().x()) <= 1, qPrintable(where));
        if (moved[i][0] <= figure.Working().DividendColumns())
            movedDividendPoint = bounds(small);
    }

    // The quotient's point straight over where the dividend's point now stands.
    if (quotientPoint >= 0) {
        const auto over = std::find_if(
            points.begin(), points.end(), [&](const QList<int> &p) { return p[0] == quotientPoint; });
        QVERIFY(over != points.end());
        const QRect quotient = bounds(stopInk(stopRect(quotientPoint, (*over)[1]), F));
        const QRect under = movedDividendPoint.isEmpty()
            ? bounds(stopInk(stopRect(hissan::DividendRow, figure.Working().DividendPoint()), F))
            : movedDividendPoint;
        QVERIFY2(std::abs(quotient.center().x() - under.center().x()) <= 1,
            qPrintable(QStringLiteral("the quotient's point at x = %1, the dividend's at %2")
                           .arg(quotient.center().x())
                           .arg(under.center().x())));
    }
    // The remainder's point straight under the dividend's own, as wide.
    if (remainderPoint >= 0) {
        const auto under = std::find_if(
            points.begin(), points.end(), [&](const QList<int> &p) { return p[0] == remainderPoint; });
        QVERIFY(under != points.end());
        QCOMPARE((*under)[1], figure.Working().DividendPoint());
        const QRect remainder = bounds(stopInk(stopRect(remainderPoint, (*under)[1]), F));
        const QRect own = bounds(stopInk(stopRect(hissan::DividendRow, figure.Working().DividendPoint()), F));
        QCOMPARE(remainder.left(), own.left());
        QCOMPARE(remainder.right(), own.right());
    }

    for (const Shot *page : {&shot, &blank})
        QVERIFY2(inkOutside(*page, figure).isEmpty(), qPrintable(inkOutside(*page, figure)));
}

void TstDivisionFigure::decimalFiguresStayInside_data()
{
    QTest::addColumn<int>("fontSize");
    QTest::addColumn<int>("dividend");
    QTest::addColumn<int>("dividendPlaces");
    QTest::addColumn<int>("divisor");
    QTest::addColumn<int>("divisorPlaces");
    QTest::addColumn<QString>("rule");
    QTest::addColumn<bool>("cells");
    struct TProblem {
        const char *name;
        int dividend;
        int dividendPlaces;
        int divisor;
        int divisorPlaces;
        const char *rule;
    };
    // The widest and tallest: a point moved to the dividend's last line, a
    // divisor of three columns, seven dividend columns and the longest answers.
    const TProblem problems[] = {
        {"8.4 ÷ 0.12", 84, 1, 12, 2, "exact"},
        {"0.11 ÷ 99 to three figures", 11, 2, 99, 0, "figures:3"},
        {"10.01 ÷ 0.03 to the hundredths", 1001, 2, 3, 2, "remainder:2"},
        {"99.99 ÷ 0.09", 9999, 2, 9, 2, "round:2"},
        {"0.1 ÷ 0.7", 1, 1, 7, 1, "exact"},
    };
    for (const int fontSize : {8, 12, 16, 24, 30, 40, 72, 100})
        for (const TProblem &p : problems)
            for (const bool cells : {true, false})
                QTest::addRow("%s at %d%s", p.name, fontSize, cells ? "" : ", no cells")
                    << fontSize << p.dividend << p.dividendPlaces << p.divisor << p.divisorPlaces
                    << QString::fromLatin1(p.rule) << cells;
}

// Nothing of a division of decimals is drawn outside its figure at any size,
// on screen or paper, on the answer page or the problem page.
void TstDivisionFigure::decimalFiguresStayInside()
{
    QFETCH(int, fontSize);
    QFETCH(int, dividend);
    QFETCH(int, dividendPlaces);
    QFETCH(int, divisor);
    QFETCH(int, divisorPlaces);
    QFETCH(QString, rule);
    QFETCH(bool, cells);

    for (const bool answers : {true, false}) {
        const hissan::TDivisionFigure figure = decimalFigure(
            dividend, dividendPlaces, divisor, divisorPlaces, rule, style(fontSize, cells, answers));
        QCOMPARE(QSize(figure.Width(), figure.Height()),
            hissan::DivisionFigureSize(fontSize, hissan::RoomOf(figure.Working())));
        for (const TCanvas::Target target : {TCanvas::Target::Screen, TCanvas::Target::Paper}) {
            const Shot shot = paint(figure, target);
            QVERIFY2(inkOutside(shot, figure).isEmpty(), qPrintable(inkOutside(shot, figure)));
        }
    }
}

QTEST_MAIN(TstDivisionFigure)
#include "tst_divisionfigure.moc"
