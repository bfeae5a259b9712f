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

} // namespace

RowEdges DivisionRowEdges(int fontSize, int row)
{
    // Font sizes too small for the shared lines keep their rows at the top rather than above it.
    const int top = row == 0 ? 1 : divisionPitch(fontSize, row) - 2 * row;
    const int bottom = divisionPitch(fontSize, row + 1) - (2 * row + 1);
    return {static_cast<uint16_t>(std::max(0, top)), static_cast<uint16_t>(std::max(0, bottom))};
}

TDivisionRoom TDivisionRoom::United(const TDivisionRoom &other) const
{
    return {std::max(DividendColumns, other.DividendColumns), std::max(DivisorColumns, other.DivisorColumns),
        std::max(WorkingRows, other.WorkingRows), std::max(AnswerQuarters, other.AnswerQuarters)};
}

TDivisionRoom WholeDivisionRoom(int dividendDigits, int divisorDigits, int workingRows)
{
    const int dividend = std::clamp(dividendDigits, 1, Digits(MaxDividend));
    const int divisor = std::clamp(divisorDigits, 1, Digits(MaxDivisor));
    // The longest answer: the most quotient digits and a remainder of the divisor's.
    const int quotientDigits = std::max(1, dividend - divisor + 1);
    const int remainderDigits = std::min(divisor, dividend);
    return {dividend, divisor, workingRows, 19 + 3 * (quotientDigits + remainderDigits)};
}

TDivisionRoom RoomOf(const TLongDivision &working)
{
    return {
        working.DividendColumns(), working.DivisorColumns(), working.WorkingRows(), AnswerQuarters(working)};
}

int AnswerQuarters(const QString &answer)
{
    int quarters = 0;
    for (const QChar c : answer)
        quarters += c.isDigit() ? 3 : c == u'.' || c == u' ' ? 2 : 5;
    return quarters;
}

namespace {

// The quarters of a number of a working (never below 0) as WrittenNumber
// writes it, or with plain as PlainNumber does, counted without writing it.
int numberQuarters(long long digits, int places, bool plain)
{
    if (plain)
        for (; places > 0 && digits % 10 == 0; --places)
            digits /= 10;
    int count = 1;
    for (long long rest = digits; rest >= 10; rest /= 10)
        ++count;
    return places > 0 ? 3 * std::max(count, places + 1) + 2 : 3 * count;
}

} // namespace

int AnswerQuarters(const TLongDivision &working)
{
    if (working.Rule.Rounds()) // "≒ " before the rounded quotient
        return 5 + 2 + numberQuarters(working.Rounded, working.RoundedPlaces, false);
    const int quotient = numberQuarters(working.Quotient, working.QuotientPlaces, false);
    if (working.Remainder == 0)
        return quotient;
    // " あまり " between the quotient and the remainder
    return quotient + 2 + 3 * 5 + 2 + numberQuarters(working.Remainder, working.RemainderPlaces, true);
}

QSize DivisionFigureSize(int fontSize, const TDivisionRoom &room)
{
    const int dividend = std::clamp(room.DividendColumns, 1, MaxDividendColumns);
    const int divisor = std::clamp(room.DivisorColumns, 1, MaxDivisorColumns);
    const int rows = std::clamp(room.WorkingRows, 0, MaxWorkingRows);
    const int columns = fontSize * (dividend + 1 + divisor);
    const int em = TCanvas::PixelHeight(DivisionAnswerFontSize(fontSize));
    const int answer = (em * std::max(0, room.AnswerQuarters) + 3) / 4;
    const int width = std::max(columns, answer) + 20;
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

TRoof DivisionRoof(int width, int fontSize, int dividendColumns)
{
    const RowEdges edges = DivisionRowEdges(fontSize, DividendRow);
    const int column = width - (dividendColumns + 1) * fontSize - 10;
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

QString WrittenNumber(long long digits, int places)
{
    QString text = QString::number(digits);
    if (places <= 0)
        return text;
    text = text.rightJustified(places + 1, u'0');
    text.insert(text.size() - places, u'.');
    return text;
}

QString PlainNumber(long long digits, int places)
{
    QString text = WrittenNumber(digits, places);
    if (places <= 0)
        return text;
    while (text.endsWith(u'0'))
        text.chop(1);
    if (text.endsWith(u'.'))
        text.chop(1);
    return text;
}

QString DivisionAnswer(const TLongDivision &working)
{
    if (working.Rule.Rounds())
        return QStringLiteral("≒ ") + WrittenNumber(working.Rounded, working.RoundedPlaces);
    QString quotient = WrittenNumber(working.Quotient, working.QuotientPlaces);
    if (working.Remainder == 0)
        return quotient;
    return QStringLiteral("%1 あまり %2")
        .arg(quotient, PlainNumber(working.Remainder, working.RemainderPlaces));
}

TDivisionFigure::TDivisionFigure()
    : TDivisionFigure(8456, 24, TStyle {})
{
}

TDivisionFigure::TDivisionFigure(int dividend, int divisor, const TStyle &style, int workingRows)
    : TDivisionFigure(
        WorkLongDivision(std::clamp(dividend, 0, MaxDividend), std::clamp(divisor, 1, MaxDivisor)), style,
        WholeDivisionRoom(Digits(std::clamp(dividend, 0, MaxDividend)),
            Digits(std::clamp(divisor, 1, MaxDivisor)), workingRows))
{
}

TDivisionFigure::TDivisionFigure(TLongDivision working, const TStyle &style, const TDivisionRoom &room)
    : FStyle(style)
    , FWorking(working)
{
    const TDivisionRoom own = RoomOf(FWorking);
    FRoom = room.United(own);
    FRoom.DividendColumns = std::min(FRoom.DividendColumns, MaxDividendColumns);
    FRoom.DivisorColumns = std::min(FRoom.DivisorColumns, MaxDivisorColumns);
    FRoom.WorkingRows = std::min(FRoom.WorkingRows, MaxWorkingRows);
    const int F = FStyle.FontSize;
    const QSize size = DivisionFigureSize(F, FRoom);
    FWidth = size.width();
    FHeight = size.height();

    const TLongDivision &w = FWorking;
    const int dividendColumns = w.DividendColumns();
    const int divisorOnes = dividendColumns + 1;
    if (FStyle.Cells) {
        // Every place a digit can stand in: the quotient only ever stands
        // over the dividend, whose room keeps cells for the zeros it is given.
        for (int row = QuotientRow; row < AnswerRow(FRoom.WorkingRows); ++row)
            for (int place = dividendColumns - 1; place >= 0; --place)
                FCells.push_back(DivisionCellRect(FWidth, F, place, row));
        for (int place = divisorOnes + w.DivisorColumns() - 1; place >= divisorOnes; --place)
            FCells.push_back(DivisionCellRect(FWidth, F, place, DividendRow));
    }

    writeNumber(w.Divisor, divisorOnes, DividendRow, w.DivisorColumns(), w.DivisorPlaces);
    // The problem as given: the dividend without the zeros a pupil adds.
    const int given = FStyle.Answers ? 0 : w.Added;
    long long dividend = w.Dividend;
    for (int z = given; z < w.Added; ++z)
        dividend *= 10;
    writeNumber(dividend, given, DividendRow, dividendColumns - given, 0);
    // Its own point; a whole dividend's too where the answers divide it on
    // with zeros, which are its decimals: 6 ÷ 8 is worked as 6.00 ÷ 8. Where
    // the divisor's point moves, the small mark at the moved place is the
    // point the zeros follow (13 ÷ 0.8 as 130.00 ÷ 8).
    if (w.DividendPlaces > 0 || (given < w.Added && w.DivisorPlaces == 0))
        FPoints.push_back(PointRect(FWidth, F, w.DividendPoint(), DivisionRowEdges(F, DividendRow).Top,
            DivisionRowEdges(F, DividendRow).Bottom));
    FRoof = DivisionRoof(FWidth, F, dividendColumns);
    FAnswerRect = DivisionAnswerRect(FWidth, F, FRoom.WorkingRows);
    if (!FStyle.Answers)
        return;

    if (w.DivisorPlaces > 0) {
        movePoint(divisorOnes + w.DivisorPlaces, divisorOnes, true);
        // A whole dividend's point is not written: only its new place is marked.
        movePoint(w.DividendPoint(), w.MovedPoint(), w.DividendPlaces > 0);
    }
    writeNumber(w.Quotient, w.Unworked, QuotientRow, w.QuotientColumn() - w.Unworked + 1, w.QuotientPlaces);
    for (int i = 0; i < static_cast<int>(w.Steps.size()); ++i) {
        const TDivisionStep &step = w.Steps[static_cast<size_t>(i)];
        const int productRow = FirstWorkingRow + 2 * i;
        writeNumber(step.Product, step.Place, productRow);
        // Under everything the step takes from, up to the difference's last column.
        const int high = step.Place + Digits(step.Minuend) - 1;
        FRules.push_back(DivisionRule(FWidth, F, high, w.DifferencePlace(i), productRow + 1));
        const bool last = i + 1 == static_cast<int>(w.Steps.size());
        // The remainder stands with its point under the dividend's own.
        const bool remainder = last && w.Rule.Kind == EQuotient::Remainder && w.Remainder != 0;
        writeNumber(w.DifferenceAfter(i), w.DifferencePlace(i), productRow + 1,
            remainder ? w.RemainderPlaces + 1 : 1, remainder ? w.RemainderPlaces : 0);
    }
    FAnswer = DivisionAnswer(w);
}

void TDivisionFigure::writeNumber(long long value, int lastPlace, int row, int minDigits, int places)
{
    const int F = FStyle.FontSize;
    int digits = 1;
    for (long long v = value; v >= 10; v /= 10)
        ++digits;
    digits = std::max(digits, minDigits);
    long long power = 1;
    for (int place = lastPlace; place < lastPlace + digits; ++place, power *= 10)
        FDigits.push_back(
            {DivisionDigitRect(FWidth, F, place, row), static_cast<uint8_t>(value / power % 10)});
    // Written highest first, as a pupil writes.
    std::reverse(FDigits.end() - digits, FDigits.end());
    if (places > 0) {
        const RowEdges edges = DivisionRowEdges(F, row);
        FPoints.push_back(PointRect(FWidth, F, lastPlace + places, edges.Top, edges.Bottom));
    }
}

void TDivisionFigure::movePoint(int from, int to, bool written)
{
    const int F = FStyle.FontSize;
    const RowEdges edges = DivisionRowEdges(F, DividendRow);
    TMovedPoint moved {PointRect(FWidth, F, from, edges.Top, edges.Bottom),
        PointRect(FWidth, F, to, edges.Top, edges.Bottom), {}};
    // Through the old full stop's ink: a pixel left of the line its advance
    // is centred on, its middle a tenth of the size above the digits'
    // baseline, which lies seven eighths of the text's height down (the
    // faces' ascent).
    const int x = (moved.Old.Left + moved.Old.Right) / 2 - 1;
    const int dot = moved.Old.Top + TCanvas::PixelHeight(F) * 7 / 8 - F / 10;
    if (written)
        moved.Strike = {x - F / 5, dot + F / 4, x + F / 5, dot - F / 4};
    // The small point on the digits' baseline, as the full stops are: its
    // text's top lower by the difference of the two sizes' ascents.
    moved.New.Top += (TCanvas::PixelHeight(F) - TCanvas::PixelHeight(DivisionAnswerFontSize(F))) * 7 / 8;
    FMoved.push_back(moved);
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
    // Digits and points over the cells without boxes of their own, so that
    // every outline and the digits beside a point keep their pixels, under
    // the zeros an answer adds as under the digits a problem gives.
    canvas.Brush.Color = Qt::transparent;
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
    // Points stand on the lines between cells, drawn without boxes as the digits are.
    for (const TRect &point : FPoints)
        canvas.DrawTextA(QStringLiteral("."), -1, point, DT_CENTER);
    if (!FMoved.empty()) {
        const int F = FStyle.FontSize;
        for (const TMovedPoint &moved : FMoved) {
            if (!moved.Struck())
                continue;
            canvas.MoveToEx(moved.Strike.X1, moved.Strike.Y1);
            canvas.LineTo(moved.Strike.X2, moved.Strike.Y2);
        }
        canvas.Font.Size = DivisionAnswerFontSize(F);
        for (const TMovedPoint &moved : FMoved)
            canvas.DrawTextA(QStringLiteral("."), -1, moved.New, DT_CENTER);
        canvas.Font.Size = F;
    }
    if (!FAnswer.isEmpty()) {
        // On a line of its own: at the smallest sizes its box covers what
        // the last working row's digits reach down into it.
        canvas.Brush.Color = background;
        canvas.Font.Size = DivisionAnswerFontSize(FStyle.FontSize);
        canvas.DrawTextA(FAnswer, -1, FAnswerRect, 0);
    }
}

} // namespace hissan
