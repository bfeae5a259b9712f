// SPDX-License-Identifier: MIT
#include "SheetPage.h"

#include "Diagnostic.h"
#include "Patterns.h"
#include "PrintLayout.h"
#include "figure/Figure.h"
#include "platform/Canvas.h"
#include "platform/Japanese.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <memory>

namespace sheetpage {

// Turns worksheets into finished paper pages and paints them. Pages goes through the sheets once
// for the problems and, when asked, again for the answers; addPagesOf has sheetPages lay each
// sheet out and stores its figures, labels and heading texts in TPage records. The TPages handed
// back carries a function that shares those records and calls draw for a page index, so painting
// repeats no layout. The font and box helpers hold the page's measurements, and FigureBox finds
// the place of a single figure at normal size.
QString JobTitle(const QString &code, int sheets, bool answers)
{
    QString title
        = ProgramName + u' ' + code + u' ' + (answers ? QStringLiteral("解答") : QStringLiteral("問題"));
    if (sheets > 1)
        title += QStringLiteral("（%1枚）").arg(sheets);
    return title;
}

namespace {

// Of the style, only the font size and the carry boxes enter the measurement, not the Answers
// flag, so a sheet's problem pages and answer pages are laid out alike.
std::vector<printlayout::TSheetPage> sheetPages(
    const TSheet &sheet, const hissan::TStyle &style, EPrintSize size)
{
    QSize largest = sheet::LargestFigure(sheet, style.FontSize, style.CarryBoxes);
    // Room under each figure for its class's name, however large it prints.
    if (sheet.Diagnostic != EDiagnostic::None)
        largest.rheight() += ClassLabelRoom;
    return printlayout::SheetPages(sheet.GridCols(), sheet.GridRows(), sheet.ProblemCount(), largest, size);
}

static_assert(printlayout::LargeFigureArea.bottom() < PageNumberBox.top()
        && printlayout::LargeFigureArea.bottom() < CodeBox.top(),
    "large-print figures keep clear of the line with the code");

void drawHeading(QPainter &painter, QPoint place, const QFont &font, const QString &text)
{
    // As a label sized to its text shows it.
    painter.setFont(font);
    painter.setPen(Qt::black);
    // Measured with the font that draws the text, so the box fits it and its top-left corner stays
    // at place.
    const QSize size = QFontMetrics(font).size(Qt::TextSingleLine, text);
    painter.drawText(QRect(place, size), Qt::AlignLeft | Qt::AlignVCenter, text);
}

// A thin solid outline as the figures' boxes have, with the label inside.
void drawScoreBox(QPainter &painter, const QString &face)
{
    TCanvas canvas(painter, TCanvas::Target::Paper);
    canvas.Pen.Style = psSolid;
    canvas.Brush.Color = Qt::white;
    // QRect's right() and bottom() are the last pixels inside, 431 and 43 for this box; adding one
    // gives left plus width and top plus height, 432 and 44.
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

QRect ClassLabelBox(const QRect &figure)
{
    // A figure at (10, 20) sized 100 by 50 has bottom() 69, so its label starts at y 74, is 160
    // wide and 16 high, and ends where the 20 pixels of ClassLabelRoom end, at 90.
    constexpr int LeastWidth = 160;
    constexpr int Gap = 4;
    return {
        figure.left(), figure.bottom() + 1 + Gap, std::max(figure.width(), LeastWidth), ClassLabelRoom - Gap};
}

QFont ClassLabelFont(const QString &face)
{
    return japanese::GothicFont(12, face);
}

QRect FigureBox(const TSheet &sheet, int k, const hissan::TStyle &style)
{
    // k counts from 1; a number outside the sheet gives a null rectangle.
    if (k < 1 || k > sheet.ProblemCount())
        return {};
    const hissan::TAnyFigure figure = FigureOf(sheet, k - 1, style);
    // Relies on the normal size putting the figures on the first page in the order of the
    // problems.
    const QPoint corner
        = sheetPages(sheet, style, EPrintSize::Normal).front().Figures.at(static_cast<size_t>(k - 1)).Corner;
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
    // Applies to the figures alone: their corners and the label boxes are already in page pixels.
    double Scale;
    std::vector<std::pair<QPoint, hissan::TAnyFigure>> Figures;
    std::vector<std::pair<QRect, QString>> Labels;
};

// Appends to pages, so the order of the calls is the order of the printed pages.
void addPagesOf(std::vector<TPage> &pages, const TSheet &sheet, const TPrintOptions &print, bool answers)
{
    hissan::TStyle style = print.Figures;
    style.Answers = answers;
    for (const printlayout::TSheetPage &laid : sheetPages(sheet, style, print.Size)) {
        TPage page {sheet.Title(), print.Code ? sheetcode::Encode(sheet.Id) : QString(), print.Face,
            laid.Of > 1 ? QStringLiteral("%1/%2").arg(laid.Number).arg(laid.Of) : QString(),
            print.Score && !answers && laid.Number == 1, laid.Scale, {}, {}};
        // The page's rows are its figures' tops; help fades row by row on problem pages.
        std::vector<int> tops;
        // Figures with tops 60, 60, 200, 200 leave 60 and 200 here: two rows, and lower_bound
        // gives a figure at 200 row 1.
        tops.reserve(laid.Figures.size());
        for (const printlayout::TPlace &place : laid.Figures)
            tops.push_back(place.Corner.y());
        std::sort(tops.begin(), tops.end());
        tops.erase(std::unique(tops.begin(), tops.end()), tops.end());
        const auto rows = static_cast<int>(tops.size());
        const auto count = static_cast<int>(laid.Figures.size());
        for (int i = 0; i < count; ++i) {
            const printlayout::TPlace &place = laid.Figures[static_cast<size_t>(i)];
            const auto row = static_cast<int>(
                std::lower_bound(tops.begin(), tops.end(), place.Corner.y()) - tops.begin());
            const hissan::TStyle own
                = sheet.Fade && !answers ? FadedStyle(style, row, rows, i, count) : style;
            page.Figures.emplace_back(place.Corner, FigureOf(sheet, place.Problem - 1, own));
            if (answers && sheet.Diagnostic != EDiagnostic::None) {
                // Refers into page.Figures, so it holds only until the next emplace_back there.
                const hissan::TAnyFigure &figure = page.Figures.back().second;
                const std::optional<EDiagnosticClass> found
                    = DiagnosticClassOf(sheet.Problems.at(static_cast<size_t>(place.Problem - 1)));
                // The label is drawn outside the figure's scaling, so the figure's size is scaled
                // here first; toAlignedRect rounds outwards, which keeps the label off a figure
                // with a fractional edge.
                if (found)
                    page.Labels.emplace_back(ClassLabelBox(QRectF(place.Corner,
                                                 QSizeF(figure.Width(), figure.Height()) * laid.Scale)
                                                               .toAlignedRect()),
                        DiagnosticLabel(*found));
            }
        }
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
    painter.setFont(ClassLabelFont(page.Face));
    for (const auto &[box, label] : page.Labels)
        painter.drawText(box, Qt::AlignLeft | Qt::AlignTop, label);
    for (const auto &[corner, figure] : page.Figures) {
        painter.save();
        // Moving before scaling keeps the corner in page pixels; the other way round, a scale of
        // 1.5 would put corner (100, 60) at (150, 90).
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

TPages Pages(const QList<TSheet> &sheets, const TPrintOptions &print)
{
    // Held by shared pointer because the Draw function outlives this call and needs the records
    // for as long as a copy of it exists.
    auto pages = std::make_shared<std::vector<TPage>>();
    for (const bool withAnswers : {false, true}) {
        if (withAnswers && !print.Answers)
            break;
        for (const TSheet &sheet : sheets)
            addPagesOf(*pages, sheet, print, withAnswers);
    }
    TPages result;
    result.Size = Size;
    result.Count = static_cast<int>(pages->size());
    result.Draw
        = [pages](QPainter &painter, int index) { draw(painter, pages->at(static_cast<size_t>(index))); };
    return result;
}

} // namespace sheetpage
