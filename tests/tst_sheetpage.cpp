// SPDX-License-Identifier: MIT
// The helps a sheet can ask for, on its pages drawn alone: figures with carry
// boxes still whole in their cells, for every pattern.
#include "figure/FigureGeometry.h"
#include "worksheet/Patterns.h"
#include "worksheet/SheetLayout.h"
#include "worksheet/SheetPage.h"

#include "ink.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QtTest>

namespace {

TSheet sheetOf(int pattern, bool carryBoxes)
{
    const sheetcode::TSheetId id {1, pattern, 20240611};
    TSheet sheet = SheetOf(id, true);
    sheet.PrintedCode = sheetcode::Encode(id);
    sheet.CarryBoxes = carryBoxes;
    return sheet;
}

// Page index of the sheet's problem page (0) and answer page (1), at one pixel a unit.
QImage pageImage(const TSheet &sheet, int index)
{
    const TPages pages = sheetpage::Pages({sheet}, true);
    QImage image(pages.Size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    pages.Draw(painter, index);
    return image;
}

// The heading's texts where the page lays them out: each as large as its text.
QList<QRect> headingRects(const TSheet &sheet)
{
    const auto rect = [](QPoint place, const QFont &font, const QString &text) {
        return QRect(place, QFontMetrics(font).size(Qt::TextSingleLine, text));
    };
    return {rect(sheetpage::ProgramNamePlace, sheetpage::HeadingFont(), sheetpage::ProgramName),
        rect(sheetpage::TitlePlace, sheetpage::HeadingFont(), sheet.Layout().Title),
        rect(sheetpage::DateNamePlace, sheetpage::DateNameFont(), sheetpage::DateNameLine)};
}

const QRect pageRect(QPoint(0, 0), sheetpage::Size);

} // namespace

class TstSheetPage : public QObject
{
    Q_OBJECT

private slots:
    void figuresWithCarryBoxesFitTheirCells_data();
    void figuresWithCarryBoxesFitTheirCells();
};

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

    const TSheet plain = sheetOf(pattern, false);
    const TSheet boxed = sheetOf(pattern, true);
    const QSize smaller = sheet::LargestFigure(boxed.Layout(), boxed.FontSize);
    const QSize largest = sheet::LargestFigure(boxed.Layout(), boxed.FontSize, true);
    QCOMPARE(largest.width(), smaller.width());
    QVERIFY(largest.height() > smaller.height());

    QList<QRect> cells;
    for (int k = 1; k <= boxed.Count(); ++k) {
        const QRect figure = sheetpage::FigureBox(boxed, k);
        const QRect without = sheetpage::FigureBox(plain, k);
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
            const QRect figure = sheetpage::FigureBox(boxed, k);
            const TRect tens
                = hissan::CarryBoxRect(figure.width(), boxed.FontSize, 1, hissan::MultiplyBoxTop);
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
            blank.fillRect(sheetpage::FigureBox(boxed, k), Qt::white);
        blank.fillRect(sheetpage::CodeBox, Qt::white);
        blank.end();
        const QRect stray = InkBounds(page, QRect(0, sheet::SheetTop, page.width(), page.height()));
        QVERIFY2(stray.isEmpty(),
            qPrintable(QStringLiteral("page %1: ink at %2,%3").arg(index + 1).arg(stray.x()).arg(stray.y())));
    }
}

QTEST_MAIN(TstSheetPage)
#include "tst_sheetpage.moc"
