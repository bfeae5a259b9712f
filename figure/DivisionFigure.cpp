// SPDX-License-Identifier: MIT
#include "DivisionFigure.h"

#include "FigureGeometry.h"
#include "platform/Canvas.h"

#include <algorithm>

namespace hissan {

namespace {

// Round(1.5 * k * F): the height of k rows before the shared lines are taken
// off, as the multiplication figure's rows are.
int divisionPitch(int fontSize, int k)
{
    return RoundHalfEven(static_cast<double>(fontSize) * 1.5 * k);
}

const QString &writtenDigit(uint8_t digit)
{
    static const QString texts[10] = {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"),
        QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6"),
        QStringLiteral("7"), QStringLiteral("8"), QStringLiteral("9")};
    return texts[std::min<uint8_t>(digit, 9)];
}

// The widest an answer of such a problem can be written at the font's size
// in any of the offered faces, whose digits the canvas makes as tall as the
// default face's and whose kana then grow with them: five quarters of an em
// for each of the three kana, three quarters for each digit, half an em for
// each of the two spaces.
int answerRoom(int fontSize, int dividendDigits, int divisorDigits)
{
    const int quotientDigits = std::max(1, dividendDigits - divisorDigits + 1);
    const int remainderDigits = std::min(divisorDigits, dividendDigits);
    const int em = TCanvas::PixelHeight(DivisionAnswerFontSize(fontSize));
    return (em * (19 + 3 * (quotientDigits + remainderDigits)) + 3) / 4;
}

} // namespace

RowEdges DivisionRowEdges(int fontSize, int row)
{
    // Font sizes too small for the shared lines keep their rows at the top rather than above it.
    const int top = row == 0 ? 1 : divisionPitch(fontSize, row) - 2 * row;
    const int bottom = divisionPitch(fontSize, row + 1) - (2 * row + 1);
    return {static_cast<uint16_t>(std::max(0, top)), static_cast<uint16_t>(std::max(0, bottom))};
}

QSize DivisionFigureSize(int fontSize, int dividendDigits, int divisorDigits, int workingRows)
{
    const int dividend = std::clamp(dividendDigits, 1, Digits(MaxDividend));
    const int divisor = std::clamp(divisorDigits, 1, Digits(MaxDivisor));
    const int rows = std::clamp(workingRows, 0, MaxWorkingRows);
    const int columns = fontSize * (dividend + 1 + divisor);
    const int width = std::max(columns, answerRoom(fontSize, dividend, divisor)) + 20;
    // The last row's bottom line is the figure's last line of pixels.
    return {width, std::max(0, DivisionRowEdges(fontSize, AnswerRow(rows)).Bottom - 1)};
}

TRect DivisionDigitRect(int width, int fontSize, int place, int row)
{
    const RowEdges edges = DivisionRowEdges(fontSize, row);
    return TextRect(width, fontSize, place, edges.Top, edges.Bottom);
}

TRect DivisionCellRect(int width, int fontSize, int place, int row)
{
    const RowEdges edges = DivisionRowEdges(fontSize, row);
    return RuledRect(width, fontSize, place, edges.Top, edges.Bottom);
}

TRoof DivisionRoof(int width, int fontSize, int dividendDigits)
{
    const RowEdges edges = DivisionRowEdges(fontSize, DividendRow);
    const int column = width - (dividendDigits + 1) * fontSize - 10;
    const int x = column + fontSize / 4;
    const int bow = fontSize / 4;
    TRoof roof;
    // The line between the quotient's and the dividend's cells.
    roof.Y = edges.Top - 1;
    roof.Left = x;
    roof.Right = width - 10;
    // Down to and with the dividend row's bottom line, where the working's first line is.
    const int end = edges.Bottom - 1;
    for (int i = 0; i <= TRoof::Segments; ++i) {
        const int n = TRoof::Segments;
        roof.Stroke[static_cast<size_t>(i)] = QPoint(x + RoundHalfEven(bow * 4.0 * i * (n - i) / (n * n)),
            roof.Y + RoundHalfEven(static_cast<double>(end - roof.Y) * i / n));
    }
    return roof;
}

TRule DivisionRule(int width, int fontSize, int high, int low, int row)
{
    const RowEdges edges = DivisionRowEdges(fontSize, row);
    return {edges.Top - 1, width - (high + 1) * fontSize - 11, width - low * fontSize - 10};
}

TRect DivisionAnswerRect(int width, int fontSize, int workingRows)
{
    // Its bottom is the figure's: the text is clipped there at small sizes.
    const RowEdges edges = DivisionRowEdges(fontSize, AnswerRow(workingRows));
    return {10, edges.Top, width - 10, edges.Bottom - 1};
}

int DivisionAnswerFontSize(int fontSize)
{
    return std::max(std::min(fontSize, 8), fontSize * 3 / 5);
}

QString DivisionAnswer(int quotient, int remainder)
{
    if (remainder == 0)
        return QString::number(quotient);
    return QStringLiteral("%1 あまり %2").arg(quotient).arg(remainder);
}

TDivisionFigure::TDivisionFigure()
    : TDivisionFigure(8456, 24, TStyle {})
{
}

TDivisionFigure::TDivisionFigure(int dividend, int divisor, const TStyle &style, int workingRows)
    : FStyle(style)
    , FWorking(WorkLongDivision(std::clamp(dividend, 0, MaxDividend), std::clamp(divisor, 1, MaxDivisor)))
{
    FWorkingRows = std::clamp(workingRows, FWorking.WorkingRows(), MaxWorkingRows);
    const int F = FStyle.FontSize;
    const int dividendDigits = Digits(FWorking.Dividend);
    const int divisorDigits = Digits(FWorking.Divisor);
    const QSize size = DivisionFigureSize(F, dividendDigits, divisorDigits, FWorkingRows);
    FWidth = size.width();
    FHeight = size.height();

    if (FStyle.Cells) {
        // Every place a digit can stand in: the quotient only ever stands over the dividend.
        for (int row = QuotientRow; row < AnswerRow(FWorkingRows); ++row)
            for (int place = dividendDigits - 1; place >= 0; --place)
                FCells.push_back(DivisionCellRect(FWidth, F, place, row));
        for (int place = dividendDigits + divisorDigits; place > dividendDigits; --place)
            FCells.push_back(DivisionCellRect(FWidth, F, place, DividendRow));
    }

    writeNumber(FWorking.Divisor, dividendDigits + 1, DividendRow);
    writeNumber(FWorking.Dividend, 0, DividendRow);
    FRoof = DivisionRoof(FWidth, F, dividendDigits);
    FAnswerRect = DivisionAnswerRect(FWidth, F, FWorkingRows);
    if (!FStyle.Answers)
        return;

    writeNumber(FWorking.Quotient, 0, QuotientRow);
    for (int i = 0; i < static_cast<int>(FWorking.Steps.size()); ++i) {
        const TDivisionStep &step = FWorking.Steps[static_cast<size_t>(i)];
        const int productRow = FirstWorkingRow + 2 * i;
        writeNumber(step.Product, step.Place, productRow);
        // Under everything the step takes from, up to the difference's last column.
        const int high = step.Place + Digits(step.Minuend) - 1;
        FRules.push_back(DivisionRule(FWidth, F, high, FWorking.DifferencePlace(i), productRow + 1));
        writeNumber(FWorking.DifferenceAfter(i), FWorking.DifferencePlace(i), productRow + 1);
    }
    FAnswer = DivisionAnswer(FWorking.Quotient, FWorking.Remainder);
}

void TDivisionFigure::writeNumber(int value, int onesPlace, int row)
{
    const int F = FStyle.FontSize;
    for (int place = onesPlace + Digits(value) - 1; place >= onesPlace; --place) {
        int power = 1;
        for (int p = onesPlace; p < place; ++p)
            power *= 10;
        FDigits.push_back(
            {DivisionDigitRect(FWidth, F, place, row), static_cast<uint8_t>(value / power % 10)});
    }
}

void TDivisionFigure::Draw(TCanvas &canvas, QColor background) const
{
    canvas.Pen.Color = clBlack;
    canvas.Brush.Color = background;
    canvas.Pen.Width = 1;
    canvas.Pen.Style = psDot;
    canvas.Font.Size = FStyle.FontSize;
    canvas.Font.Color = clWindowText;

    for (const TRect &cell : FCells)
        canvas.Rectangle(cell.Left, cell.Top, cell.Right, cell.Bottom);
    for (const TDigit &digit : FDigits)
        canvas.DrawTextA(writtenDigit(digit.Digit), -1, digit.Text, DT_CENTER);

    canvas.Pen.Style = psSolid;
    canvas.MoveToEx(FRoof.Left, FRoof.Y);
    canvas.LineTo(FRoof.Right, FRoof.Y);
    canvas.MoveToEx(FRoof.Stroke[0].x(), FRoof.Stroke[0].y());
    for (size_t i = 1; i < FRoof.Stroke.size(); ++i)
        canvas.LineTo(FRoof.Stroke[i].x(), FRoof.Stroke[i].y());
    for (const TRule &rule : FRules) {
        canvas.MoveToEx(rule.Left, rule.Y);
        canvas.LineTo(rule.Right, rule.Y);
    }
    if (!FAnswer.isEmpty()) {
        canvas.Font.Size = DivisionAnswerFontSize(FStyle.FontSize);
        canvas.DrawTextA(FAnswer, -1, FAnswerRect, 0);
    }
}

} // namespace hissan
