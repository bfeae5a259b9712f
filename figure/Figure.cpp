// SPDX-License-Identifier: MIT
#include "Figure.h"

#include "platform/Canvas.h"

#include <algorithm>
#include <atomic>

namespace hissan {

namespace {

using Cell = TFigure::Cell;

// Keeps a multiplication as six editable digits with its style and decimal places, and derives the
// rest from them in workOut: factors, partial products, product, size, rows, carries and stored
// rectangles. The setters reach workOut through change, which skips it when the value is the same.
// forEachMark alone decides which digit cells exist; workOut uses it to store rectangles and Draw
// to paint, so the two agree. Draw then adds points, rules and carry boxes in a fixed order,
// because they share the canvas's pen, brush and font.
const QString &digitText(uint8_t digit)
{
    static const QString texts[10] = {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"),
        QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6"),
        QStringLiteral("7"), QStringLiteral("8"), QStringLiteral("9")};
    return texts[std::min<uint8_t>(digit, 9)];
}

// Splits a value into as many fields as it has digits, ones first, and clears
// the fields above its highest digit. A value too long for the fields leaves them as they are.
template <size_t N> void splitDigits(uint32_t value, const std::array<uint8_t *, N> &fields)
{
    // Ten to the power N, the first value with too many digits. The largest partial product, 999 x
    // 9 = 8991, fits four fields, and 999 x 999 = 998001 fits six.
    uint32_t limit = 1;
    for (size_t i = 0; i < N; ++i)
        limit *= 10;
    if (value >= limit)
        return;
    for (uint8_t *field : fields) {
        *field = static_cast<uint8_t>(value % 10);
        // Once the digits run out the value is 0, which clears the fields left: 156 in four fields
        // gives 6, 5, 1, 0.
        value /= 10;
    }
}

// Works only where the slots of a number follow each other from the ones up, as those of the
// partial products and the product do. The multiplicand's do not: Sign stands before its hundreds.
Cell cellAbove(Cell ones, int place)
{
    return static_cast<Cell>(static_cast<int>(ones) + place);
}

} // namespace

// Clamps each factor as a whole, so 1234 becomes 999 and not 234, then sets the digits directly
// and works the figure out once. Going through the setters would work it out again after each
// digit that changed.
TFigure::TFigure(
    int multiplicand, int multiplier, int multiplicandPlaces, int multiplierPlaces, const TStyle &style)
    : FShowRuledLine(style.Cells)
    , FShowAnswer(style.Answers)
    , FShowCarryBoxes(style.CarryBoxes)
    , FFontSize(style.FontSize)
    , FMultiplicandPlaces(static_cast<uint8_t>(std::clamp(multiplicandPlaces, 0, int {MaxPlaces})))
    , FMultiplierPlaces(static_cast<uint8_t>(std::clamp(multiplierPlaces, 0, int {MaxPlaces})))
{
    // Here place is a divisor (1, 10 or 100), not a place counted from 0: 472 with 10 gives 47 %
    // 10 = 7.
    const auto digit = [](int value, int place) { return static_cast<uint8_t>(value / place % 10); };
    multiplicand = std::clamp(multiplicand, 0, 999);
    multiplier = std::clamp(multiplier, 0, 999);
    FVL1_1 = digit(multiplicand, 1);
    FVL1_10 = digit(multiplicand, 10);
    FVL1_100 = digit(multiplicand, 100);
    FVL2_1 = digit(multiplier, 1);
    FVL2_10 = digit(multiplier, 10);
    FVL2_100 = digit(multiplier, 100);
    workOut();
}

// Returns whether the value was new. The whole figure is worked out before returning, so a caller
// never reads derived values that belong to the old field.
template <typename T> bool TFigure::change(T &field, T value)
{
    if (value == field)
        return false;
    field = value;
    workOut();
    return true;
}

// Values above 9 are taken as 9, so giving 12 to a digit that is already 9 reports no change.
bool TFigure::setDigit(uint8_t &field, uint8_t value)
{
    return change(field, std::min<uint8_t>(value, 9));
}

bool TFigure::SetVL1_1(uint8_t value)
{
    return setDigit(FVL1_1, value);
}
bool TFigure::SetVL1_10(uint8_t value)
{
    return setDigit(FVL1_10, value);
}
bool TFigure::SetVL1_100(uint8_t value)
{
    return setDigit(FVL1_100, value);
}
bool TFigure::SetVL2_1(uint8_t value)
{
    return setDigit(FVL2_1, value);
}
bool TFigure::SetVL2_10(uint8_t value)
{
    return setDigit(FVL2_10, value);
}
bool TFigure::SetVL2_100(uint8_t value)
{
    return setDigit(FVL2_100, value);
}

bool TFigure::SetShowRuledLine(bool value)
{
    return change(FShowRuledLine, value);
}

bool TFigure::SetShowAnswer(bool value)
{
    return change(FShowAnswer, value);
}

// The switch goes into the height and the rows as well as the drawing, so it needs a full work-out
// and not just a repaint.
bool TFigure::SetShowCarryBoxes(bool value)
{
    return change(FShowCarryBoxes, value);
}

bool TFigure::SetFontSize(uint8_t value)
{
    return change(FFontSize, value);
}

// The digits stay as they are and only their reading changes: 12 with one place stands for 1.2.
bool TFigure::SetMultiplicandPlaces(uint8_t value)
{
    return change(FMultiplicandPlaces, std::min(value, MaxPlaces));
}

bool TFigure::SetMultiplierPlaces(uint8_t value)
{
    return change(FMultiplierPlaces, std::min(value, MaxPlaces));
}

// Ones first, with n counted from 1; any n but 1 or 2 gives the third product. Check the
// multiplier's digit before using the result, as forEachMark does: for a zero digit these are left
// from an earlier work-out.
std::array<uint8_t, 4> TFigure::PartialProductDigits(int n) const
{
    switch (n) {
    case 1:
        return {FPP1_1, FPP1_10, FPP1_100, FPP1_1000};
    case 2:
        return {FPP2_1, FPP2_10, FPP2_100, FPP2_1000};
    default:
        return {FPP3_1, FPP3_10, FPP3_100, FPP3_1000};
    }
}

std::array<uint8_t, 6> TFigure::ProductDigits() const
{
    return {FPD_1, FPD_10, FPD_100, FPD_1000, FPD_10000, FPD_100000};
}

// The enumerator's value is the index, so the table must list the fields in the order of Cell; a
// cell added to only one of them shifts all the later ones. A member pointer lets StoredRect read
// and workOut write through the same table.
TRect TFigure::*TFigure::rectField(Cell cell)
{
    static constexpr TRect TFigure::*fields[] = {
        &TFigure::FRectVL1_1,
        &TFigure::FRectVL1_10,
        &TFigure::FRectSign,
        &TFigure::FRectVL1_100,
        &TFigure::FRectVL2_1,
        &TFigure::FRectVL2_10,
        &TFigure::FRectVL2_100,
        &TFigure::FRectPP1_1,
        &TFigure::FRectPP1_10,
        &TFigure::FRectPP1_100,
        &TFigure::FRectPP1_1000,
        &TFigure::FRectPP2_1,
        &TFigure::FRectPP2_10,
        &TFigure::FRectPP2_100,
        &TFigure::FRectPP2_1000,
        &TFigure::FRectPP3_1,
        &TFigure::FRectPP3_10,
        &TFigure::FRectPP3_100,
        &TFigure::FRectPP3_1000,
        &TFigure::FRectPD_1,
        &TFigure::FRectPD_10,
        &TFigure::FRectPD_100,
        &TFigure::FRectPD_1000,
        &TFigure::FRectPD_10000,
        &TFigure::FRectPD_100000,
    };
    return fields[static_cast<int>(cell)];
}

// A cell that the last work-out did not store keeps its earlier rectangle, so the result does not
// tell whether the cell is shown now.
TRect TFigure::StoredRect(Cell cell) const
{
    return this->*rectField(cell);
}

// Calls visit for each cell from the top row down, highest digit first within a number. It relies
// on FWidth, FRows and the digits being up to date. Working cells are visited even when answers
// are hidden; it is for the visitor to test Working.
template <typename Visit> void TFigure::forEachMark(Visit &&visit) const
{
    const int F = FFontSize;
    const RowGeometry &g = FRows;
    auto digit = [&](uint16_t top, uint16_t bottom, int place, uint8_t value, Cell slot, bool working) {
        visit(TMark {slot, TextRect(FWidth, F, place, top, bottom), RuledRect(FWidth, F, place, top, bottom),
            value, working});
    };

    // A factor has no cells for the zeros above its highest non-zero digit,
    // unless they stand before or just after its point (0.3, 0.05).
    if (FVL1_100 != 0 || FMultiplicandPlaces >= 2)
        digit(g.Row1Top, g.Row1Bottom, 2, FVL1_100, Cell::VL1_100, false);
    // The hundreds are asked too, so that 405 keeps the 0 in its middle.
    if (FVL1_100 != 0 || FVL1_10 != 0 || FMultiplicandPlaces >= 1)
        digit(g.Row1Top, g.Row1Bottom, 1, FVL1_10, Cell::VL1_10, false);
    digit(g.Row1Top, g.Row1Bottom, 0, FVL1_1, Cell::VL1_1, false);

    const int signPlace = SignPlace(FMultiplicand, FMultiplier, FMultiplicandPlaces, FMultiplierPlaces);
    // The sign has an empty outline, so a visitor must handle it before it rules cells, as Draw
    // does.
    visit(TMark {Cell::Sign, SignRect(FWidth, F, signPlace, g.Row2Top, g.Row2Bottom), {}, 0, false});

    if (FVL2_100 != 0 || FMultiplierPlaces >= 2)
        digit(g.Row2Top, g.Row2Bottom, 2, FVL2_100, Cell::VL2_100, false);
    if (FVL2_100 != 0 || FVL2_10 != 0 || FMultiplierPlaces >= 1)
        digit(g.Row2Top, g.Row2Bottom, 1, FVL2_10, Cell::VL2_10, false);
    digit(g.Row2Top, g.Row2Bottom, 0, FVL2_1, Cell::VL2_1, false);

    // Partial product n is shifted n - 1 places left and drawn from its highest
    // non-zero digit down, its ones cell always. A zero multiplier digit has no
    // row, but a zero ones digit still gets its "0".
    const uint8_t multiplierDigits[3] = {FVL2_1, FVL2_10, FVL2_100};
    const uint16_t tops[3] = {g.Row3Top, g.Row4Top, g.Row5Top};
    const uint16_t bottoms[3] = {g.Row3Bottom, g.Row4Bottom, g.Row5Bottom};
    const Cell ones[3] = {Cell::PP1_1, Cell::PP2_1, Cell::PP3_1};
    for (int n = 0; n < 3; ++n) {
        if (multiplierDigits[n] == 0) {
            if (n == 0)
                digit(tops[0], bottoms[0], 0, 0, Cell::PP1_1, true);
            continue;
        }
        const std::array<uint8_t, 4> digits = PartialProductDigits(n + 1);
        bool started = false;
        // For 52 x 30 the second product's digits are 6, 5, 1, 0: the leading 0 is skipped, and 1,
        // 5, 6 go to places 3, 2 and 1.
        for (int i = 3; i >= 0; --i) {
            started = started || digits[i] != 0 || i == 0;
            if (started)
                digit(tops[n], bottoms[n], n + i, digits[i], cellAbove(ones[n], i), true);
        }
    }

    // The product's point may need zeros before its digits (0.06).
    const std::array<uint8_t, 6> product = ProductDigits();
    bool started = false;
    for (int i = 5; i >= 0; --i) {
        // With two places a product of 6 starts at i = 2 and gives 0, 0, 6. With none, i = 0 still
        // passes, so a product of 0 writes a single 0.
        started = started || product[i] != 0 || i <= ProductPlaces();
        if (started)
            digit(g.Row6Top, g.Row6Bottom, i, product[i], cellAbove(Cell::PD_1, i), true);
    }
}

namespace {
// Counts the work-outs of all figures together. It is atomic so that figures on several threads
// can count at once; relaxed order is enough, as no other data depends on it.
std::atomic<uint64_t> workOuts {0};
} // namespace

uint64_t TFigure::WorkOuts()
{
    return workOuts.load(std::memory_order_relaxed);
}

// The order matters: the factors come first, the size and rows need the factors and the product,
// and the rectangles stored at the end need the width, the rows and all the digits.
void TFigure::workOut()
{
    workOuts.fetch_add(1, std::memory_order_relaxed);
    FMultiplicand = static_cast<uint16_t>(FVL1_100 * 100 + FVL1_10 * 10 + FVL1_1);
    FMultiplier = static_cast<uint16_t>(FVL2_100 * 100 + FVL2_10 * 10 + FVL2_1);

    // A zero multiplier digit leaves the digits of its partial product as they were.
    const uint32_t multiplicand = FMultiplicand;
    if (FVL2_1 != 0)
        splitDigits(
            multiplicand * FVL2_1, std::array<uint8_t *, 4> {&FPP1_1, &FPP1_10, &FPP1_100, &FPP1_1000});
    if (FVL2_10 != 0)
        splitDigits(
            multiplicand * FVL2_10, std::array<uint8_t *, 4> {&FPP2_1, &FPP2_10, &FPP2_100, &FPP2_1000});
    if (FVL2_100 != 0)
        splitDigits(
            multiplicand * FVL2_100, std::array<uint8_t *, 4> {&FPP3_1, &FPP3_10, &FPP3_100, &FPP3_1000});
    FProduct = multiplicand * FMultiplier;
    splitDigits(
        FProduct, std::array<uint8_t *, 6> {&FPD_1, &FPD_10, &FPD_100, &FPD_1000, &FPD_10000, &FPD_100000});

    FWidth = FigureWidth(
        FFontSize, FProduct, FMultiplicand, FMultiplier, FMultiplicandPlaces, FMultiplierPlaces);
    // Where no height comes back the earlier one stays, and a negative one becomes 0.
    if (const auto height = FigureHeight(FFontSize, FVL2_1, FVL2_10, FVL2_100, FShowCarryBoxes))
        FHeight = std::max(0, *height);
    FRows = ComputeRows(FFontSize, FVL2_1, FVL2_10, FVL2_100, FShowCarryBoxes);
    // An empty value replaces the carries while the boxes are off, so none remain from earlier
    // digits.
    FCarries = FShowCarryBoxes ? WorkCarries(FMultiplicand, FMultiplier) : TCarries {};

    forEachMark([this](const TMark &mark) {
        // With answers hidden only the factors' and the sign's rectangles are stored; the
        // working's keep their last values.
        if (!mark.Working || FShowAnswer)
            this->*rectField(mark.Slot) = mark.Text;
    });
}

template <typename Visit> void TFigure::forEachCarryBox(Visit &&visit) const
{
    // The multiplying carries of several rows would overwrite each other (a
    // pupil rubs them out row by row), so with several rows only the adding
    // carries are written.
    const uint8_t multiplierDigits[3] = {FVL2_1, FVL2_10, FVL2_100};
    // The one row's multiplier digit: the first that is not zero.
    size_t row = 0;
    // For 52 x 30 this stops at row 1. The bound keeps the index inside Multiply when the
    // multiplier is 0; Rows is then 0 and no carry is read.
    while (row < 2 && multiplierDigits[row] == 0)
        ++row;
    const bool oneRow = FCarries.Rows == 1;
    const PlaceRange places = MultiplyBoxPlaces(FMultiplicand);
    // With several rows the boxes are still visited, but with 0, which drawCarryBoxes leaves
    // blank.
    for (int place = places.First; place <= places.Last; ++place)
        visit(CarryBoxRect(FWidth, FFontSize, place, MultiplyBoxTop),
            oneRow ? FCarries.Multiply[row][static_cast<size_t>(place)] : uint8_t {0});
    const PlaceRange columns = AddBoxColumns(FMultiplicand, FMultiplier);
    const int addTop = AddBoxTop(FFontSize, FRows);
    // Add has seven entries, so the columns must stay within 0 to 6. With one row they are all 0,
    // because WorkCarries returns before adding.
    for (int column = columns.First; column <= columns.Last; ++column)
        visit(CarryBoxRect(FWidth, FFontSize, column, addTop), FCarries.Add[static_cast<size_t>(column)]);
}

// Leaves the small carry font and a solid pen on the canvas, so Draw calls it last. The boxes take
// the brush that Draw has set.
void TFigure::drawCarryBoxes(TCanvas &canvas) const
{
    canvas.Pen.Style = psSolid;
    canvas.Pen.Width = 1;
    canvas.Font.Size = CarryFontSize(FFontSize);
    const int textHeight = TCanvas::PixelHeight(canvas.Font.Size);
    forEachCarryBox([&](const TRect &box, uint8_t carry) {
        canvas.Rectangle(box.Left, box.Top, box.Right, box.Bottom);
        if (FShowAnswer && carry != 0)
            canvas.DrawTextA(digitText(carry), -1, CarryTextRect(box, textHeight), DT_CENTER);
    });
}

void TFigure::drawPoints(TCanvas &canvas) const
{
    // Drawn over the digits without a box of its own, so that the cells it
    // stands between keep their outlines.
    static const QString point = QStringLiteral(".");
    canvas.Brush.Color = Qt::transparent;
    if (FMultiplicandPlaces > 0)
        canvas.DrawTextA(point, -1,
            PointRect(FWidth, FFontSize, FMultiplicandPlaces, FRows.Row1Top, FRows.Row1Bottom), DT_CENTER);
    if (FMultiplierPlaces > 0)
        canvas.DrawTextA(point, -1,
            PointRect(FWidth, FFontSize, FMultiplierPlaces, FRows.Row2Top, FRows.Row2Bottom), DT_CENTER);
    const int places = ProductPlaces();
    // The factors' points are part of the problem and show without answers. The product's point
    // and the stroke through its zeros are part of the answer.
    if (!FShowAnswer || places == 0)
        return;
    canvas.DrawTextA(
        point, -1, PointRect(FWidth, FFontSize, places, FRows.Row6Top, FRows.Row6Bottom), DT_CENTER);
    const StruckZeros struck = StruckAtEnd(FProduct, places);
    if (struck.Zeros == 0)
        return;
    const Stroke stroke = StrikeStroke(FWidth, FFontSize, struck, places, FRows.Row6Top, FRows.Row6Bottom);
    canvas.Pen.Style = psSolid;
    canvas.Pen.Width = 1;
    canvas.MoveToEx(stroke.X1, stroke.Y1);
    canvas.LineTo(stroke.X2, stroke.Y2);
}

void TFigure::Draw(TCanvas &canvas, QColor background) const
{
    canvas.Pen.Color = clBlack;
    canvas.Brush.Color = background;
    canvas.Pen.Width = 1;
    canvas.Pen.Style = psDot;
    canvas.Font.Size = FFontSize;
    canvas.Font.Color = clWindowText;

    forEachMark([&](const TMark &mark) {
        if (mark.Slot == Cell::Sign) {
            canvas.DrawTextA(FSignText, -1, mark.Text, DT_CENTER);
            return;
        }
        // The rectangle is drawn with the background brush, so it has to come before its digit.
        if (FShowRuledLine)
            canvas.Rectangle(mark.Outline.Left, mark.Outline.Top, mark.Outline.Right, mark.Outline.Bottom);
        // Without answers the working cells keep their outlines, if ruled, but stay empty.
        if (!mark.Working || FShowAnswer)
            canvas.DrawTextA(digitText(mark.Digit), -1, mark.Text, DT_CENTER);
    });
    if (FMultiplicandPlaces + FMultiplierPlaces > 0) {
        drawPoints(canvas);
        // drawPoints leaves the brush transparent; the carry boxes below need the background
        // again.
        canvas.Brush.Color = background;
    }

    // The cells were dotted, and drawPoints sets a solid pen only when it strikes zeros, so the
    // rules set their own.
    canvas.Pen.Style = psSolid;
    canvas.Pen.Width = 1;
    for (const int y : {FRows.Rule1Y, FRows.Rule2Y}) {
        canvas.MoveToEx(0, y);
        canvas.LineTo(FWidth, y);
    }
    if (FShowCarryBoxes)
        drawCarryBoxes(canvas);
}

} // namespace hissan
