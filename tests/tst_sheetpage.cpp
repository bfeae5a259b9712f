// SPDX-License-Identifier: MIT
// The helps a sheet can ask for, on its pages drawn alone: the score box in
// the problem page's heading, and figures with carry boxes still whole in
// their cells, for every pattern; large print's pages as drawn; and the
// pages of division sheets at every print size.
#include "figure/DivisionFigure.h"
#include "figure/Figure.h"
#include "figure/FigureGeometry.h"
#include "platform/Japanese.h"
#include "worksheet/Patterns.h"
#include "worksheet/PrintLayout.h"
#include "worksheet/SheetLayout.h"
#include "worksheet/SheetPage.h"

#include "ink.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QTest>

namespace {

// A sheet with what its print asks for.
struct TPrintedSheet : TSheet {
    TPrintOptions Print;
};

TPrintedSheet sheetOf(int pattern, bool carryBoxes, bool scoreBox)
{
    TPrintedSheet sheet {SheetOf({1, pattern, 20240611}), {}};
    sheet.Print.Figures.FontSize = 30;
    sheet.Print.Figures.CarryBoxes = carryBoxes;
    sheet.Print.Score = scoreBox;
    return sheet;
}

QRect figureBox(const TPrintedSheet &sheet, int k)
{
    return sheetpage::FigureBox(sheet, k, sheet.Print.Figures);
}

// Page index of pages, at one pixel a unit.
QImage pageImage(const TPages &pages, int index)
{
    QImage image(pages.Size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    pages.Draw(painter, index);
    return image;
}

// Page index of the sheet's problem page (0) and answer page (1), at one pixel a unit.
QImage pageImage(const TPrintedSheet &sheet, int index)
{
    return pageImage(sheetpage::Pages({sheet}, sheet.Print), index);
}

// The heading's texts where the page lays them out: each as large as its text.
QList<QRect> headingRects(const TSheet &sheet)
{
    const auto rect = [](QPoint place, const QFont &font, const QString &text) {
        return QRect(place, QFontMetrics(font).size(Qt::TextSingleLine, text));
    };
    return {rect(sheetpage::ProgramNamePlace, sheetpage::HeadingFont(), sheetpage::ProgramName),
        rect(sheetpage::TitlePlace, sheetpage::HeadingFont(), sheet.Title()),
        rect(sheetpage::DateNamePlace, sheetpage::DateNameFont(), sheetpage::DateNameLine)};
}

const QRect pageRect(QPoint(0, 0), sheetpage::Size);

// A division sheet of the pattern and form printed as asked.
TPrintedSheet divisionSheetOf(int pattern, int form, bool cells, bool answers, EPrintSize size)
{
    const TDivisionForm f = TDivisionForm::FromIndex(form);
    TPrintedSheet sheet {
        SheetOf({sheetcode::DivisionVersion, pattern, 12345, 0, f.Places.Index(), f.Quotient.Index()}), {}};
    sheet.Print.Figures.FontSize = 30;
    sheet.Print.Figures.Cells = cells;
    sheet.Print.Answers = answers;
    sheet.Print.Size = size;
    return sheet;
}

// The page pixels a rectangle of a figure drawn at corner and scale covers,
// and `margin` more on every side.
QRect onPage(const TRect &r, QPoint corner, double scale, int margin)
{
    return QRectF(
        QPointF(corner) + QPointF(r.Left, r.Top) * scale, QSizeF(r.Right - r.Left, r.Bottom - r.Top) * scale)
        .toAlignedRect()
        .adjusted(-margin, -margin, margin, margin);
}

// The page with white painted over what a division figure at corner shows
// without its answers: the divisor's and dividend's digits, the roof, and
// the outlines of the dotted cells (their insides kept, where a quotient
// digit would stand).
void blankProblemInk(QImage &page, const hissan::TDivisionFigure &figure, QPoint corner, double scale)
{
    QPainter blank(&page);
    const int margin = 2 + int(scale);
    for (const auto &digit : figure.Written())
        blank.fillRect(onPage(digit.Text, corner, scale, margin), Qt::white);
    for (const TRect &point : figure.Points())
        blank.fillRect(onPage(point, corner, scale, margin), Qt::white);
    const hissan::TRoof &roof = figure.Roof();
    blank.fillRect(onPage({roof.Left, roof.Y, roof.Right, roof.Y + 1}, corner, scale, margin), Qt::white);
    int left = roof.Stroke.front().x(), right = left, top = roof.Stroke.front().y(), bottom = top;
    for (const QPoint &p : roof.Stroke) {
        left = std::min(left, p.x());
        right = std::max(right, p.x());
        top = std::min(top, p.y());
        bottom = std::max(bottom, p.y());
    }
    blank.fillRect(onPage({left, top, right + 1, bottom + 1}, corner, scale, margin), Qt::white);
    for (const TRect &cell : figure.Cells()) {
        blank.fillRect(
            onPage({cell.Left - 1, cell.Top - 1, cell.Right, cell.Top}, corner, scale, margin), Qt::white);
        blank.fillRect(
            onPage({cell.Left - 1, cell.Bottom - 2, cell.Right, cell.Bottom - 1}, corner, scale, margin),
            Qt::white);
        blank.fillRect(
            onPage({cell.Left - 1, cell.Top - 1, cell.Left, cell.Bottom - 1}, corner, scale, margin),
            Qt::white);
        blank.fillRect(
            onPage({cell.Right - 1, cell.Top - 1, cell.Right, cell.Bottom - 1}, corner, scale, margin),
            Qt::white);
    }
}

} // namespace

class TstSheetPage : public QObject
{
    Q_OBJECT

private slots:
    void scoreBoxOnProblemPagesOnly_data();
    void scoreBoxOnProblemPagesOnly();
    void scoreBoxClearOfHeadingAndFigures();
    void figuresWithCarryBoxesFitTheirCells_data();
    void figuresWithCarryBoxesFitTheirCells();
    void digitsSitInTheirCellsInEveryFace_data();
    void digitsSitInTheirCellsInEveryFace();
    void largePrintFillsItsPages_data();
    void largePrintFillsItsPages();
    void divisionPagesHoldEachProblemOnce_data();
    void divisionPagesHoldEachProblemOnce();
};

void TstSheetPage::scoreBoxOnProblemPagesOnly_data()
{
    QTest::addColumn<int>("pattern");
    QTest::addColumn<bool>("carryBoxes");
    QTest::newRow("3 x 3 digits") << 0 << false;
    QTest::newRow("3 x 3 digits with carry boxes") << 0 << true;
    QTest::newRow("28 figures with carry boxes") << 14 << true;
    QTest::newRow("16 figures") << 3 << false;
}

// With the switch, the problem page has a solid box with 点 small in its
// bottom-right corner, where the page without it has nothing; nothing else
// on the page changes, and the answer page stays as it was.
void TstSheetPage::scoreBoxOnProblemPagesOnly()
{
    QFETCH(int, pattern);
    QFETCH(bool, carryBoxes);

    const TPrintedSheet without = sheetOf(pattern, carryBoxes, false);
    const TPrintedSheet with = sheetOf(pattern, carryBoxes, true);
    const QImage plain = pageImage(without, 0);
    const QImage scored = pageImage(with, 0);
    const QRect box = sheetpage::ScoreBox;

    // Its place, with a margin, is empty on a page without it.
    QVERIFY(!HasInk(plain, box.adjusted(-4, -4, 4, 4)));
    QCOMPARE(DifferentPixels(scored, plain, pageRect, 0), DifferentPixels(scored, plain, box, 0));

    QStringList failures;
    for (int x = box.left(); x <= box.right(); ++x)
        for (const int y : {box.top(), box.bottom()})
            if (qGray(scored.pixel(x, y)) > 64)
                failures << QStringLiteral("(%1,%2)").arg(x).arg(y);
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (const int x : {box.left(), box.right()})
            if (qGray(scored.pixel(x, y)) > 64)
                failures << QStringLiteral("(%1,%2)").arg(x).arg(y);
    QVERIFY2(failures.isEmpty(), qPrintable(QStringLiteral("outline missing at ") + failures.join(u' ')));
    // Just inside the outline, nothing: the line is one pixel thin.
    QVERIFY(!HasInk(scored, QRect(box.left() + 1, box.top() + 1, box.width() - 2, 1)));
    QVERIFY(!HasInk(scored, QRect(box.left() + 1, box.top() + 1, 1, box.height() - 2)));

    // The label in the bottom-right corner, and the rest of the box left for the score.
    const QRect label = InkBounds(scored, box.adjusted(1, 1, -1, -1));
    QVERIFY(!label.isEmpty());
    QVERIFY2(sheetpage::ScoreLabelBox.contains(label),
        qPrintable(QStringLiteral("label ink at %1,%2 %3 x %4")
                       .arg(label.x())
                       .arg(label.y())
                       .arg(label.width())
                       .arg(label.height())));
    QVERIFY(label.left() > box.center().x() && label.top() > box.center().y());
    QVERIFY(label.height() >= 8);

    // Answer pages have none.
    QCOMPARE(pageImage(with, 1), pageImage(without, 1));
}

// For every pattern, with carry boxes or without, the score box lies on the
// page apart from the heading's texts, the code and every figure's box, even
// a figure of the pattern's largest problem.
void TstSheetPage::scoreBoxClearOfHeadingAndFigures()
{
    const QRect box = sheetpage::ScoreBox;
    QVERIFY(pageRect.contains(box));
    QVERIFY(!box.intersects(sheetpage::CodeBox));
    for (int pattern = 0; pattern < PatternCount; ++pattern) {
        for (const bool carryBoxes : {false, true}) {
            const TPrintedSheet sheet = sheetOf(pattern, carryBoxes, true);
            const QString where
                = QStringLiteral("pattern %1%2").arg(pattern).arg(carryBoxes ? ", carry boxes" : "");
            for (const QRect &text : headingRects(sheet))
                QVERIFY2(!box.intersects(text), qPrintable(where));
            const QSize largest
                = sheet::LargestFigure(sheet.Layout(), sheet.Print.Figures.FontSize, carryBoxes);
            for (int k = 1; k <= sheet.Count(); ++k) {
                const QRect figure = figureBox(sheet, k);
                QVERIFY2(!box.intersects(figure), qPrintable(where));
                QVERIFY2(!box.intersects(QRect(figure.topLeft(), largest)), qPrintable(where));
            }
        }
    }
}

void TstSheetPage::figuresWithCarryBoxesFitTheirCells_data()
{
    QTest::addColumn<int>("pattern");
    for (int p = 0; p < PatternCount; ++p)
        QTest::addRow("pattern %d, %s", p + 1, qPrintable(Patterns()[size_t(p)].Title)) << p;
}

// The largest figure of the pattern, carry boxes and all, stands in each cell
// of the designed page apart from its neighbours, the heading and the code;
// the figures drawn keep their ink inside their boxes, and show the boxes.
void TstSheetPage::figuresWithCarryBoxesFitTheirCells()
{
    QFETCH(int, pattern);

    const TPrintedSheet plain = sheetOf(pattern, false, false);
    const TPrintedSheet boxed = sheetOf(pattern, true, false);
    const QSize smaller = sheet::LargestFigure(boxed.Layout(), boxed.Print.Figures.FontSize);
    const QSize largest = sheet::LargestFigure(boxed.Layout(), boxed.Print.Figures.FontSize, true);
    QCOMPARE(largest.width(), smaller.width());
    QVERIFY(largest.height() > smaller.height());

    QList<QRect> cells;
    for (int k = 1; k <= boxed.Count(); ++k) {
        const QRect figure = figureBox(boxed, k);
        const QRect without = figureBox(plain, k);
        QCOMPARE(figure.topLeft(), without.topLeft());
        QCOMPARE(figure.width(), without.width());
        QVERIFY(figure.height() > without.height());
        QVERIFY(figure.width() <= largest.width() && figure.height() <= largest.height());
        cells << QRect(figure.topLeft(), largest);
    }
    for (qsizetype i = 0; i < cells.size(); ++i) {
        const QRect &cell = cells.at(i);
        const QString where = QStringLiteral("figure %1").arg(i + 1);
        QVERIFY2(pageRect.contains(cell), qPrintable(where));
        QVERIFY2(cell.top() >= sheet::SheetTop, qPrintable(where));
        QVERIFY2(!cell.intersects(sheetpage::CodeBox), qPrintable(where));
        for (const QRect &text : headingRects(boxed))
            QVERIFY2(!cell.intersects(text), qPrintable(where));
        for (qsizetype j = 0; j < i; ++j)
            QVERIFY2(!cell.intersects(cells.at(j)), qPrintable(where + QStringLiteral(" and %1").arg(j + 1)));
    }

    for (const int index : {0, 1}) {
        QImage page = pageImage(boxed, index);
        // Each figure shows the box over its multiplicand's tens, or, with a
        // one-digit multiplicand, nothing above its cells.
        for (int k = 1; k <= boxed.Count(); ++k) {
            const QRect figure = figureBox(boxed, k);
            const TRect tens = hissan::CarryBoxRect(
                figure.width(), boxed.Print.Figures.FontSize, 1, hissan::MultiplyBoxTop);
            const QRect onPage(figure.x() + tens.Left, figure.y() + tens.Top, tens.Right - tens.Left,
                tens.Bottom - tens.Top);
            if (boxed.Layout().Drawn[1])
                QVERIFY2(InkPixels(page, onPage) >= 4 * (onPage.width() - 1), qPrintable(QString::number(k)));
            else
                QVERIFY2(!HasInk(page, QRect(figure.topLeft(), QSize(figure.width(), onPage.height()))),
                    qPrintable(QString::number(k)));
        }
        // Below the heading, no ink outside the figures' boxes and the code.
        QPainter blank(&page);
        for (int k = 1; k <= boxed.Count(); ++k)
            blank.fillRect(figureBox(boxed, k), Qt::white);
        blank.fillRect(sheetpage::CodeBox, Qt::white);
        blank.end();
        const QRect stray = InkBounds(page, QRect(0, sheet::SheetTop, page.width(), page.height()));
        QVERIFY2(stray.isEmpty(),
            qPrintable(QStringLiteral("page %1: ink at %2,%3").arg(index + 1).arg(stray.x()).arg(stray.y())));
    }
}

void TstSheetPage::digitsSitInTheirCellsInEveryFace_data()
{
    QTest::addColumn<QString>("face");
    QTest::addColumn<int>("pattern");
    for (const japanese::TFace &face : japanese::OfferedFaces()) {
        for (const int pattern : {0, 14})
            QTest::addRow("%s, pattern %d", qPrintable(face.Family), pattern + 1) << face.Family << pattern;
    }
}

// In every face the answer page has the same cells, pixel for pixel, as in
// the default face; inside each cell the digit's ink keeps off the outline,
// is centred across the cell, and sits as high as the default face's digit.
void TstSheetPage::digitsSitInTheirCellsInEveryFace()
{
    QFETCH(QString, face);
    QFETCH(int, pattern);
    // The machines the tests run on have every face installed.
    QVERIFY2(japanese::UsableFaces().contains(face), qPrintable(japanese::UsableFaces().join(u',')));

    const TPrintedSheet plain = sheetOf(pattern, false, false);
    TPrintedSheet faced = plain;
    faced.Print.Face = face;
    const QImage reference = pageImage(plain, 1);
    const QImage page = pageImage(faced, 1);
    QVERIFY(page != reference || face == japanese::DefaultFace);

    const std::vector<TProblemDigits> problems = DigitsOf(plain);
    int cells = 0;
    for (int k = 1; k <= plain.ProblemCount(); ++k) {
        const TProblemDigits &d = problems.at(size_t(k - 1));
        hissan::TStyle style = plain.Print.Figures;
        style.Answers = true;
        const hissan::TFigure figure = *FigureOf(plain.Problems.at(size_t(k - 1)), style).Multiplication();
        const QPoint corner = figureBox(plain, k).topLeft();
        // The factors' cells and the product's, as many as they have digits.
        using Cell = hissan::TFigure::Cell;
        const int multiplicand = d[2] * 100 + d[1] * 10 + d[0];
        const int multiplier = d[5] * 100 + d[4] * 10 + d[3];
        const auto digits = [](int n) { return QString::number(n).size(); };
        QList<Cell> present;
        const Cell upper[] = {Cell::VL1_1, Cell::VL1_10, Cell::VL1_100};
        const Cell lower[] = {Cell::VL2_1, Cell::VL2_10, Cell::VL2_100};
        const Cell product[]
            = {Cell::PD_1, Cell::PD_10, Cell::PD_100, Cell::PD_1000, Cell::PD_10000, Cell::PD_100000};
        for (int i = 0; i < digits(multiplicand); ++i)
            present << upper[i];
        for (int i = 0; i < digits(multiplier); ++i)
            present << lower[i];
        for (int i = 0; i < digits(multiplicand * multiplier); ++i)
            present << product[i];
        for (const Cell cell : std::as_const(present)) {
            const TRect text = figure.StoredRect(cell);
            // The dotted outline runs one pixel left of and above the text's
            // box, and along its right edge and the row above its bottom.
            const QRect outline
                = QRect(QPoint(text.Left - 1, text.Top - 1), QPoint(text.Right - 1, text.Bottom - 2))
                      .translated(corner);
            const QRect inside = outline.adjusted(1, 1, -1, -1);
            const QString where = QStringLiteral("figure %1, cell %2").arg(k).arg(int(cell));
            QVERIFY2(
                DifferentPixels(page, reference, outline, 0) == DifferentPixels(page, reference, inside, 0),
                qPrintable(where));
            const QRect ink = InkBounds(page, inside);
            const QRect was = InkBounds(reference, inside);
            QVERIFY2(!ink.isEmpty() && !was.isEmpty(), qPrintable(where));
            QVERIFY2(inside.adjusted(1, 1, -1, -1).contains(ink), qPrintable(where));
            // Glyphs such as a 1 are not symmetric: within a few pixels.
            const double across = (ink.left() + ink.right()) / 2.0 - (inside.left() + inside.right()) / 2.0;
            QVERIFY2(qAbs(across) <= 4, qPrintable(where + QStringLiteral(": %1 across").arg(across)));
            const double down = (ink.top() + ink.bottom()) / 2.0 - (was.top() + was.bottom()) / 2.0;
            QVERIFY2(qAbs(down) <= 2, qPrintable(where + QStringLiteral(": %1 down").arg(down)));
            ++cells;
        }
    }
    QVERIFY(cells >= plain.ProblemCount() * 3);
}

void TstSheetPage::largePrintFillsItsPages_data()
{
    QTest::addColumn<int>("pattern");
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("carryBoxes");
    QTest::addColumn<bool>("decimals");
    const TDecimals most {TDecimals::MaxPlaces, TDecimals::MaxPlaces};
    for (int p = 0; p < PatternCount; ++p) {
        const TPattern &pattern = Patterns()[size_t(p)];
        for (const EPrintSize size : {EPrintSize::Large, EPrintSize::Larger}) {
            const char *name = size == EPrintSize::Large ? "large" : "larger";
            QTest::addRow("pattern %d, %s", p + 1, name) << p << int(size) << false << false;
            QTest::addRow("pattern %d, %s, carry boxes", p + 1, name) << p << int(size) << true << false;
            // Where a 0 before the point widens the figures.
            if (sheet::LargestFigure(pattern, 30, true, most) != sheet::LargestFigure(pattern, 30, true))
                QTest::addRow("pattern %d, %s, carry boxes, decimals", p + 1, name)
                    << p << int(size) << true << true;
        }
    }
}

// Large print as a pupil gets it: every problem page has its answer page
// with each figure where the problem page has it; the heading is the normal
// page's; below it, figures only, inside the area between the heading and
// the line with the code and the page's number, each figure's ink within
// its place; and the figures at least 1.4 (大) or 2 (特大) times as large as
// on the normal page.
void TstSheetPage::largePrintFillsItsPages()
{
    QFETCH(int, pattern);
    QFETCH(int, size);
    QFETCH(bool, carryBoxes);
    QFETCH(bool, decimals);

    TPrintedSheet sheet = sheetOf(pattern, carryBoxes, false);
    if (decimals) {
        sheet.Decimals = FittedDecimals(sheet.Layout(), {TDecimals::MaxPlaces, TDecimals::MaxPlaces});
        FillSheet(sheet, DigitsOf(sheet));
    }
    const QImage normal = pageImage(sheet, 1);
    sheet.Print.Size = EPrintSize(size);
    const TPages pages = sheetpage::Pages({sheet}, sheet.Print);
    QVERIFY(pages.Count % 2 == 0);
    const int problemPages = pages.Count / 2;
    const double least = EPrintSize(size) == EPrintSize::Large ? 1.4 : 2.0;

    const std::vector<printlayout::TSheetPage> laid
        = printlayout::SheetPages(sheet.Layout().GridCols, sheet.Layout().GridRows, sheet.ProblemCount(),
            sheet::LargestFigure(sheet.Layout(), sheet.Print.Figures.FontSize, carryBoxes, sheet.Decimals),
            EPrintSize(size));
    QCOMPARE(int(laid.size()), problemPages);

    const QRect area = printlayout::LargeFigureArea;
    const QRect heading(0, 0, pageRect.width(), sheet::SheetTop);
    // Every page of a sheet is laid out alike: the first, full, and the last.
    for (const int i : QSet<int> {0, problemPages - 1}) {
        const printlayout::TSheetPage &onPage = laid.at(size_t(i));
        QList<QRect> problemInk;
        for (const bool answers : {false, true}) {
            QImage page = pageImage(pages, answers ? problemPages + i : i);
            const QString where = QStringLiteral("%1 page %2").arg(answers ? "answer" : "problem").arg(i + 1);
            QCOMPARE(DifferentPixels(page, normal, heading, 0), 0);
            hissan::TStyle style = sheet.Print.Figures;
            style.Answers = answers;
            QList<QRect> places;
            for (const printlayout::TPlace &place : onPage.Figures) {
                const hissan::TAnyFigure figure = FigureOf(sheet, place.Problem - 1, style);
                const QRect box = QRectF(place.Corner, QSizeF(figure.Width(), figure.Height()) * onPage.Scale)
                                      .toAlignedRect()
                                      .adjusted(-1, -1, 1, 1);
                const QRect ink = InkBounds(page, box);
                QVERIFY2(!ink.isEmpty(), qPrintable(where));
                QVERIFY2(area.contains(ink), qPrintable(where));
                const qsizetype k = &place - onPage.Figures.data();
                // The answers add to the problem's figure, where it stands.
                if (answers)
                    QVERIFY2(ink.contains(problemInk.at(k).adjusted(1, 1, -1, -1)), qPrintable(where));
                else
                    problemInk << ink;
                // Against the same figure on the normal page.
                if (place.Problem == 1 && answers) {
                    const QRect was = InkBounds(normal, figureBox(sheet, 1).adjusted(-1, -1, 1, 1));
                    QVERIFY2(
                        ink.width() + 2 >= least * was.width() && ink.height() + 2 >= least * was.height(),
                        qPrintable(QStringLiteral("%1 x %2 against %3 x %4")
                                       .arg(ink.width())
                                       .arg(ink.height())
                                       .arg(was.width())
                                       .arg(was.height())));
                }
                places << box;
            }
            // Nothing else below the heading but the code and the page's number.
            QPainter blank(&page);
            for (const QRect &box : std::as_const(places))
                blank.fillRect(box, Qt::white);
            blank.fillRect(sheetpage::CodeBox, Qt::white);
            blank.fillRect(sheetpage::PageNumberBox, Qt::white);
            blank.end();
            const QRect stray = InkBounds(page, pageRect.adjusted(0, sheet::SheetTop, 0, 0));
            QVERIFY2(stray.isEmpty(),
                qPrintable(where + QStringLiteral(": ink at %1,%2").arg(stray.x()).arg(stray.y())));
        }
    }
}

void TstSheetPage::divisionPagesHoldEachProblemOnce_data()
{
    QTest::addColumn<int>("pattern");
    QTest::addColumn<int>("form");
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("cells");
    QTest::addColumn<bool>("answers");
    const char *const sizes[] = {"normal", "large", "larger"};
    // Every pattern of whole numbers, and forms whose longer working gives fewer, smaller figures.
    std::vector<std::tuple<int, TDivisionForm, const char *>> kinds;
    kinds.reserve(DivisionPatternCount + 3);
    for (int p = 0; p < DivisionPatternCount; ++p)
        kinds.emplace_back(p, TDivisionForm {}, "");
    kinds.emplace_back(0, TDivisionForm {{1, 1}, {hissan::EQuotient::Remainder, 1}}, " 1,1 remainder:1");
    kinds.emplace_back(5, TDivisionForm {{0, 2}, {hissan::EQuotient::Exact, 0}}, " 0,2 exact");
    kinds.emplace_back(3, TDivisionForm {{2, 1}, {hissan::EQuotient::Figures, 3}}, " 2,1 figures:3");
    for (const auto &[p, form, name] : kinds)
        for (int size = 0; size < PrintSizeCount; ++size)
            for (const bool cells : {true, false})
                for (const bool answers : {true, false})
                    QTest::addRow("%s%s, %s%s%s", qPrintable(DivisionPatterns()[size_t(p)].Name), name,
                        sizes[size], cells ? ", cells" : "", answers ? ", answers" : "")
                        << p << form.Index() << size << cells << answers;
}

// A division sheet at every print size: its figures all of one size, the
// room of the pattern's longest working; each problem once, in the sheet's
// order, over its pages; each figure whole inside the room a page gives
// figures, clear of the heading, the line of the code and the page's number
// and the other figures. A problem page shows the divisor and the dividend
// under the roof, and nothing of the quotient or the working; its answer
// page has the same figures in the same places, with the answers added.
void TstSheetPage::divisionPagesHoldEachProblemOnce()
{
    QFETCH(int, pattern);
    QFETCH(int, form);
    QFETCH(int, size);
    QFETCH(bool, cells);
    QFETCH(bool, answers);

    const TPrintedSheet sheet = divisionSheetOf(pattern, form, cells, answers, EPrintSize(size));
    QCOMPARE(sheet.DivisionForm().Index(), form);
    QCOMPARE(sheet.Operation, EOperation::Divide);
    QCOMPARE(sheet.ProblemCount(), sheet.Count());
    const QSize largest = sheet::LargestFigure(sheet, sheet.Print.Figures.FontSize);
    hissan::TStyle problemStyle = sheet.Print.Figures;
    problemStyle.Answers = false;
    hissan::TStyle answerStyle = sheet.Print.Figures;
    answerStyle.Answers = true;
    for (int k = 0; k < sheet.ProblemCount(); ++k) {
        for (const hissan::TStyle &style : {problemStyle, answerStyle}) {
            const hissan::TAnyFigure figure = FigureOf(sheet, k, style);
            QVERIFY(figure.Division());
            QCOMPARE(QSize(figure.Width(), figure.Height()), largest);
        }
    }

    const std::vector<printlayout::TSheetPage> laid = printlayout::SheetPages(
        sheet.GridCols(), sheet.GridRows(), sheet.ProblemCount(), largest, EPrintSize(size));
    const TPages pages = sheetpage::Pages({sheet}, sheet.Print);
    const int problemPages = int(laid.size());
    QCOMPARE(pages.Count, problemPages * (answers ? 2 : 1));
    QVERIFY(problemPages >= printlayout::PagesPerSheet(EPrintSize(size)));

    const QRect area = EPrintSize(size) == EPrintSize::Normal ? pageRect.adjusted(0, sheet::SheetTop, 0, 0)
                                                              : printlayout::LargeFigureArea;
    int next = 1;
    for (const printlayout::TSheetPage &page : laid) {
        QList<QRectF> boxes;
        for (const printlayout::TPlace &place : page.Figures) {
            const QString where = QStringLiteral("page %1, problem %2").arg(page.Number).arg(place.Problem);
            QCOMPARE(place.Problem, next++);
            const QRectF box(place.Corner, QSizeF(largest) * page.Scale);
            QVERIFY2(QRectF(area).contains(box), qPrintable(where));
            QVERIFY2(!box.intersects(sheetpage::CodeBox), qPrintable(where));
            QVERIFY2(!box.intersects(sheetpage::PageNumberBox), qPrintable(where));
            for (const QRect &text : headingRects(sheet))
                QVERIFY2(!box.intersects(text), qPrintable(where));
            for (const QRectF &other : std::as_const(boxes))
                QVERIFY2(!box.intersects(other), qPrintable(where));
            boxes << box;
        }
    }
    QCOMPARE(next, sheet.ProblemCount() + 1);

    // The first page and the last, drawn.
    for (const int i : QSet<int> {0, problemPages - 1}) {
        const printlayout::TSheetPage &laidPage = laid.at(size_t(i));
        const QImage problemPage = pageImage(pages, i);
        QImage problemLeft = problemPage;
        QImage answerLeft = answers ? pageImage(pages, problemPages + i) : QImage();
        const QImage answerPage = answerLeft;
        for (const printlayout::TPlace &place : laidPage.Figures) {
            const QString where = QStringLiteral("page %1, problem %2").arg(i + 1).arg(place.Problem);
            const hissan::TDivisionFigure figure
                = *FigureOf(sheet, place.Problem - 1, problemStyle).Division();
            const QRect box = QRectF(place.Corner, QSizeF(largest) * laidPage.Scale)
                                  .toAlignedRect()
                                  .adjusted(-1, -1, 1, 1);
            QVERIFY2(HasInk(problemPage, box), qPrintable(where));
            blankProblemInk(problemLeft, figure, place.Corner, laidPage.Scale);
            const QRect quotient = InkBounds(problemLeft, box);
            QVERIFY2(quotient.isEmpty(),
                qPrintable(where + QStringLiteral(": ink at %1,%2").arg(quotient.x()).arg(quotient.y())));
            if (!answers)
                continue;
            // Whatever the problem page shows of the figure, its answer page shows there too.
            for (int y = box.top(); y <= box.bottom(); ++y)
                for (int x = box.left(); x <= box.right(); ++x)
                    if (qGray(problemPage.pixel(x, y)) < 128)
                        QVERIFY2(HasInk(answerPage, QRect(x - 1, y - 1, 3, 3)),
                            qPrintable(where + QStringLiteral(": answer page blank at %1,%2").arg(x).arg(y)));
            blankProblemInk(answerLeft, figure, place.Corner, laidPage.Scale);
            QVERIFY2(HasInk(answerLeft, box), qPrintable(where + QStringLiteral(": no answers")));
        }
        // Below the heading, nothing but the figures, the code and the page's number.
        for (QImage page : {problemPage, answerPage}) {
            if (page.isNull())
                continue;
            QPainter blank(&page);
            for (const printlayout::TPlace &place : laidPage.Figures)
                blank.fillRect(
                    QRectF(place.Corner, QSizeF(largest) * laidPage.Scale).toAlignedRect(), Qt::white);
            blank.fillRect(sheetpage::CodeBox, Qt::white);
            blank.fillRect(sheetpage::PageNumberBox, Qt::white);
            blank.end();
            const QRect stray = InkBounds(page, pageRect.adjusted(0, sheet::SheetTop, 0, 0));
            QVERIFY2(stray.isEmpty(),
                qPrintable(QStringLiteral("page %1: ink at %2,%3").arg(i + 1).arg(stray.x()).arg(stray.y())));
        }
    }
}

QTEST_MAIN(TstSheetPage)
#include "tst_sheetpage.moc"
