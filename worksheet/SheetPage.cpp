// SPDX-License-Identifier: MIT
#include "SheetPage.h"

#include "Patterns.h"
#include "figure/Figure.h"
#include "platform/Canvas.h"
#include "platform/Japanese.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

namespace sheetpage {

namespace {

QFont gothic(int pixels)
{
    QFont font(japanese::GothicFace(false));
    font.setPixelSize(pixels);
    return font;
}

// Figure k of the sheet as the builder makes it, with the page's answer switch.
hissan::TFigure figureOf(const TSheet &sheet, const TProblemDigits &digits, bool answers)
{
    hissan::TFigure figure;
    figure.SetFontSize(static_cast<uint8_t>(sheet.FontSize));
    figure.SetVL1_1(static_cast<uint8_t>(digits[0]));
    figure.SetVL1_10(static_cast<uint8_t>(digits[1]));
    figure.SetVL1_100(static_cast<uint8_t>(digits[2]));
    figure.SetVL2_1(static_cast<uint8_t>(digits[3]));
    figure.SetVL2_10(static_cast<uint8_t>(digits[4]));
    figure.SetVL2_100(static_cast<uint8_t>(digits[5]));
    figure.SetShowRuledLine(sheet.ShowRuledLine);
    figure.SetShowAnswer(answers);
    return figure;
}

QPoint cellCorner(const TSheet &sheet, int k)
{
    const QSize cell = sheet::CellSize(Size, sheet.GridCols, sheet.GridRows);
    const int i = (k - 1) / sheet.GridCols;
    const int j = (k - 1) % sheet.GridCols;
    return {cell.width() * j + sheet::SheetLeft, cell.height() * i + sheet::SheetTop};
}

void drawHeading(QPainter &painter, QPoint place, const QFont &font, const QString &text)
{
    // As a label sized to its text shows it.
    painter.setFont(font);
    painter.setPen(Qt::black);
    const QSize size = QFontMetrics(font).size(Qt::TextSingleLine, text);
    painter.drawText(QRect(place, size), Qt::AlignLeft | Qt::AlignVCenter, text);
}

} // namespace

QFont HeadingFont()
{
    return gothic(12);
}

QFont DateNameFont()
{
    QFont font = gothic(29);
    font.setUnderline(true);
    return font;
}

QRect FigureBox(const TSheet &sheet, int k)
{
    const std::vector<TProblemDigits> problems = TableProblems(sheet);
    if (k < 1 || k > static_cast<int>(problems.size()))
        return {};
    const hissan::TFigure figure = figureOf(sheet, problems[static_cast<size_t>(k - 1)], false);
    return {cellCorner(sheet, k), QSize(figure.Width(), figure.Height())};
}

void Draw(QPainter &painter, const TSheet &sheet, bool answers, Target target)
{
    painter.save();
    painter.fillRect(QRect(QPoint(0, 0), Size), Qt::white);
    const int p = std::clamp(sheet.Pattern, 0, PatternCount - 1);
    drawHeading(painter, ProgramNamePlace, HeadingFont(), ProgramName);
    drawHeading(painter, TitlePlace, HeadingFont(), Patterns()[static_cast<size_t>(p)].Title);
    drawHeading(painter, DateNamePlace, DateNameFont(), DateNameLine);

    if (!sheet.PrintedCode.isEmpty()) {
        painter.setFont(gothic(10));
        painter.setPen(Qt::black);
        painter.drawText(CodeBox, Qt::AlignRight | Qt::AlignBottom, sheet.PrintedCode);
    }

    const std::vector<TProblemDigits> problems = TableProblems(sheet);
    for (int k = 1; k <= static_cast<int>(problems.size()); ++k) {
        const hissan::TFigure figure = figureOf(sheet, problems[static_cast<size_t>(k - 1)], answers);
        painter.save();
        painter.translate(cellCorner(sheet, k));
        TCanvas canvas(painter, target == Target::Paper ? TCanvas::Target::Paper : TCanvas::Target::Screen);
        figure.Draw(canvas, Qt::white);
        painter.restore();
    }
    painter.restore();
}

TPages Pages(const QList<TSheet> &sheets, bool answers)
{
    TPages pages;
    pages.Size = Size;
    pages.Count = static_cast<int>(sheets.size()) * (answers ? 2 : 1);
    pages.Draw = [sheets](QPainter &painter, int index) {
        const auto n = static_cast<int>(sheets.size());
        Draw(painter, sheets.at(index % n), index >= n, Target::Paper);
    };
    return pages;
}

} // namespace sheetpage
