// SPDX-License-Identifier: MIT
#include "SheetPage.h"

#include "Patterns.h"
#include "figure/Figure.h"
#include "platform/Canvas.h"
#include "platform/Japanese.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include <memory>

namespace sheetpage {

namespace {

// A problem's figure as the builder makes it, with the page's answer switch.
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
    figure.SetShowCarryBoxes(sheet.CarryBoxes);
    figure.SetMultiplicandPlaces(static_cast<uint8_t>(sheet.Decimals.Multiplicand));
    figure.SetMultiplierPlaces(static_cast<uint8_t>(sheet.Decimals.Multiplier));
    return figure;
}

QPoint cellCorner(const TSheet &sheet, int k)
{
    const int cols = sheet.Layout().GridCols;
    const QSize cell = sheet::CellSize(Size, cols, sheet.Layout().GridRows);
    const int i = (k - 1) / cols;
    const int j = (k - 1) % cols;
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

// A thin solid outline as the figures' boxes have, with the label inside.
void drawScoreBox(QPainter &painter)
{
    TCanvas canvas(painter, TCanvas::Target::Paper);
    canvas.Pen.Style = psSolid;
    canvas.Brush.Color = Qt::white;
    canvas.Rectangle(ScoreBox.left(), ScoreBox.top(), ScoreBox.right() + 1, ScoreBox.bottom() + 1);
    painter.setFont(ScoreLabelFont());
    painter.setPen(Qt::black);
    painter.drawText(ScoreLabelBox, Qt::AlignRight | Qt::AlignBottom, ScoreLabel);
}

} // namespace

QFont HeadingFont()
{
    return japanese::GothicFont(12);
}

QFont DateNameFont()
{
    QFont font = japanese::GothicFont(29);
    font.setUnderline(true);
    return font;
}

QFont ScoreLabelFont()
{
    return japanese::GothicFont(14);
}

QRect FigureBox(const TSheet &sheet, int k)
{
    if (k < 1 || k > sheet.Problems())
        return {};
    const std::vector<TProblemDigits> problems = TableProblems(sheet.Table, sheet.Problems());
    const hissan::TFigure figure = figureOf(sheet, problems[static_cast<size_t>(k - 1)], false);
    return {cellCorner(sheet, k), QSize(figure.Width(), figure.Height())};
}

namespace {

// One page with everything on it worked out.
struct TPage {
    QString Title;
    QString Code;
    bool ScoreBox;
    std::vector<std::pair<QPoint, hissan::TFigure>> Figures;
};

TPage pageOf(const TSheet &sheet, bool answers)
{
    TPage page {sheet.Layout().Title, sheet.PrintedCode, sheet.ScoreBox && !answers, {}};
    int k = 0;
    for (const TProblemDigits &problem : TableProblems(sheet.Table, sheet.Problems())) {
        ++k;
        page.Figures.emplace_back(cellCorner(sheet, k), figureOf(sheet, problem, answers));
    }
    return page;
}

void draw(QPainter &painter, const TPage &page)
{
    painter.save();
    painter.fillRect(QRect(QPoint(0, 0), Size), Qt::white);
    drawHeading(painter, ProgramNamePlace, HeadingFont(), ProgramName);
    drawHeading(painter, TitlePlace, HeadingFont(), page.Title);
    drawHeading(painter, DateNamePlace, DateNameFont(), DateNameLine);
    if (page.ScoreBox)
        drawScoreBox(painter);

    if (!page.Code.isEmpty()) {
        painter.setFont(japanese::GothicFont(10));
        painter.setPen(Qt::black);
        painter.drawText(CodeBox, Qt::AlignRight | Qt::AlignBottom, page.Code);
    }
    for (const auto &[corner, figure] : page.Figures) {
        painter.save();
        painter.translate(corner);
        TCanvas canvas(painter, TCanvas::Target::Paper);
        figure.Draw(canvas, Qt::white);
        painter.restore();
    }
    painter.restore();
}

} // namespace

TPages Pages(const QList<TSheet> &sheets, bool answers)
{
    auto pages = std::make_shared<std::vector<TPage>>();
    for (const bool withAnswers : {false, true}) {
        if (withAnswers && !answers)
            break;
        for (const TSheet &sheet : sheets)
            pages->push_back(pageOf(sheet, withAnswers));
    }
    TPages result;
    result.Size = Size;
    result.Count = static_cast<int>(pages->size());
    result.Draw
        = [pages](QPainter &painter, int index) { draw(painter, pages->at(static_cast<size_t>(index))); };
    return result;
}

} // namespace sheetpage
