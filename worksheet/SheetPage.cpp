// SPDX-License-Identifier: MIT
#include "SheetPage.h"

#include "Patterns.h"
#include "PrintLayout.h"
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

std::vector<printlayout::TSheetPage> sheetPages(const TSheet &sheet, EPrintSize size)
{
    const TPattern &pattern = sheet.Layout();
    return printlayout::SheetPages(pattern.GridCols, pattern.GridRows, sheet.Problems(),
        sheet::LargestFigure(pattern, sheet.FontSize, sheet.CarryBoxes, sheet.Decimals), size);
}

static_assert(printlayout::LargeFigureArea.bottom() < PageNumberBox.top()
        && printlayout::LargeFigureArea.bottom() < CodeBox.top(),
    "large-print figures keep clear of the line with the code");

void drawHeading(QPainter &painter, QPoint place, const QFont &font, const QString &text)
{
    // As a label sized to its text shows it.
    painter.setFont(font);
    painter.setPen(Qt::black);
    const QSize size = QFontMetrics(font).size(Qt::TextSingleLine, text);
    painter.drawText(QRect(place, size), Qt::AlignLeft | Qt::AlignVCenter, text);
}

// A thin solid outline as the figures' boxes have, with the label inside.
void drawScoreBox(QPainter &painter, const QString &face)
{
    TCanvas canvas(painter, TCanvas::Target::Paper);
    canvas.Pen.Style = psSolid;
    canvas.Brush.Color = Qt::white;
    canvas.Rectangle(ScoreBox.left(), ScoreBox.top(), ScoreBox.right() + 1, ScoreBox.bottom() + 1);
    painter.setFont(ScoreLabelFont(face));
    painter.setPen(Qt::black);
    painter.drawText(ScoreLabelBox, Qt::AlignRight | Qt::AlignBottom, ScoreLabel);
}

} // namespace

QFont HeadingFont(const QString &face)
{
    return japanese::GothicFont(12, face);
}

QFont DateNameFont(const QString &face)
{
    QFont font = japanese::GothicFont(29, face);
    font.setUnderline(true);
    return font;
}

QFont ScoreLabelFont(const QString &face)
{
    return japanese::GothicFont(14, face);
}

QRect FigureBox(const TSheet &sheet, int k)
{
    if (k < 1 || k > sheet.Problems())
        return {};
    const std::vector<TProblemDigits> problems = TableProblems(sheet.Table, sheet.Problems());
    const hissan::TFigure figure = figureOf(sheet, problems[static_cast<size_t>(k - 1)], false);
    const QPoint corner
        = sheetPages(sheet, EPrintSize::Normal).front().Figures.at(static_cast<size_t>(k - 1)).Corner;
    return {corner, QSize(figure.Width(), figure.Height())};
}

namespace {

// One page with everything on it worked out.
struct TPage {
    QString Title;
    QString Code;
    QString Face;
    // "1/2" on a sheet's pages when there are several; empty otherwise.
    QString Number;
    bool ScoreBox;
    double Scale;
    std::vector<std::pair<QPoint, hissan::TFigure>> Figures;
};

void addPagesOf(std::vector<TPage> &pages, const TSheet &sheet, bool answers, EPrintSize size)
{
    const std::vector<TProblemDigits> problems = TableProblems(sheet.Table, sheet.Problems());
    for (const printlayout::TSheetPage &laid : sheetPages(sheet, size)) {
        TPage page {sheet.Layout().Title, sheet.PrintedCode, sheet.Face,
            laid.Of > 1 ? QStringLiteral("%1/%2").arg(laid.Number).arg(laid.Of) : QString(),
            sheet.ScoreBox && !answers && laid.Number == 1, laid.Scale, {}};
        for (const printlayout::TPlace &place : laid.Figures)
            page.Figures.emplace_back(
                place.Corner, figureOf(sheet, problems.at(static_cast<size_t>(place.Problem - 1)), answers));
        pages.push_back(std::move(page));
    }
}

void draw(QPainter &painter, const TPage &page)
{
    painter.save();
    painter.fillRect(QRect(QPoint(0, 0), Size), Qt::white);
    drawHeading(painter, ProgramNamePlace, HeadingFont(page.Face), ProgramName);
    drawHeading(painter, TitlePlace, HeadingFont(page.Face), page.Title);
    drawHeading(painter, DateNamePlace, DateNameFont(page.Face), DateNameLine);
    if (page.ScoreBox)
        drawScoreBox(painter, page.Face);

    painter.setFont(japanese::GothicFont(10, page.Face));
    painter.setPen(Qt::black);
    if (!page.Code.isEmpty())
        painter.drawText(CodeBox, Qt::AlignRight | Qt::AlignBottom, page.Code);
    if (!page.Number.isEmpty())
        painter.drawText(PageNumberBox, Qt::AlignRight | Qt::AlignBottom, page.Number);
    for (const auto &[corner, figure] : page.Figures) {
        painter.save();
        painter.translate(corner);
        painter.scale(page.Scale, page.Scale);
        TCanvas canvas(painter, TCanvas::Target::Paper);
        canvas.Font.Face = page.Face;
        figure.Draw(canvas, Qt::white);
        painter.restore();
    }
    painter.restore();
}

} // namespace

TPages Pages(const QList<TSheet> &sheets, bool answers, EPrintSize size)
{
    auto pages = std::make_shared<std::vector<TPage>>();
    for (const bool withAnswers : {false, true}) {
        if (withAnswers && !answers)
            break;
        for (const TSheet &sheet : sheets)
            addPagesOf(*pages, sheet, withAnswers, size);
    }
    TPages result;
    result.Size = Size;
    result.Count = static_cast<int>(pages->size());
    result.Draw
        = [pages](QPainter &painter, int index) { draw(painter, pages->at(static_cast<size_t>(index))); };
    return result;
}

} // namespace sheetpage
