// SPDX-License-Identifier: MIT
#include "FigureGeometry.h"

#include "platform/Canvas.h"

#include <algorithm>
#include <cmath>

namespace hissan {

namespace {

// Round(1.5 * k * F): the height of k rows before the shared lines are taken off.
int rows(int fontSize, int k)
{
    // The whole multiple is rounded once, so an odd font size gathers no error row by row: at 33
    // points two rows are 99, not twice a rounded 49.5.
    return RoundHalfEven(static_cast<double>(fontSize) * 1.5 * k);
}

uint16_t u16(int value)
{
    // Values wrap at 65536. An 8-bit font size keeps six rows at 2295 or less, far below that.
    return static_cast<uint16_t>(value);
}

RowGeometry baseRows(int fontSize, uint8_t vl2_1, uint8_t vl2_10, uint8_t vl2_100)
{
    const int F = fontSize;
    RowGeometry g {};
    g.Row1Top = 1;
    g.Row1Bottom = u16(rows(F, 1) - 1);
    g.Row2Top = u16(rows(F, 1) - 2);
    g.Row2Bottom = u16(rows(F, 2) - 3);
    g.Row3Top = u16(rows(F, 2) - 4);
    g.Row3Bottom = u16(rows(F, 3) - 5);
    g.Row4Top = u16(rows(F, 3) - 6);
    g.Row4Bottom = u16(rows(F, 4) - 7);
    g.Row5Top = u16(rows(F, 4) - 8);
    g.Row5Bottom = u16(rows(F, 5) - 9);
    g.Row6Top = u16(rows(F, 5) - 10);
    g.Row6Bottom = u16(rows(F, 6) - 11);

    // The places of rows 3 and 4 in the base layout, where later rows move up to.
    const uint16_t row3Top = u16(rows(F, 2) - 4);
    const uint16_t row3Bottom = u16(rows(F, 3) - 5);
    // Kept apart from g because the move for a zero ones digit overwrites g.Row4Top, while row 5
    // still has to move to the old place of row 4.
    const uint16_t row4Top = u16(rows(F, 3) - 6);
    const uint16_t row4Bottom = u16(rows(F, 4) - 7);

    // Each move overwrites what it names; a later move wins.
    if (vl2_100 == 0) {
        g.Row6Top = u16(rows(F, 4) - 12);
        g.Row6Bottom = u16(rows(F, 5) - 13);
    }
    if (vl2_10 == 0) {
        g.Row5Top = row4Top;
        g.Row5Bottom = row4Bottom;
        g.Row6Top = u16(rows(F, 4) - 10);
        g.Row6Bottom = u16(rows(F, 5) - 11);
    }
    // For 650 the tens' partial product takes row 3 and the hundreds' takes row 4.
    if (vl2_1 == 0) {
        g.Row4Top = row3Top;
        g.Row4Bottom = row3Bottom;
        g.Row5Top = row4Top;
        g.Row5Bottom = row4Bottom;
        g.Row6Top = u16(rows(F, 4) - 10);
        g.Row6Bottom = u16(rows(F, 5) - 11);
    }
    // From here on a single partial product is left at most, and the product row lands on row 3
    // with it. Both rules then have the same height.
    if (vl2_100 == 0 && vl2_10 == 0) {
        g.Row6Top = row3Top;
        g.Row6Bottom = row3Bottom;
    }
    if (vl2_10 == 0 && vl2_1 == 0) {
        g.Row5Top = row3Top;
        g.Row5Bottom = row3Bottom;
        g.Row6Top = row3Top;
        g.Row6Bottom = row3Bottom;
    }
    if (vl2_100 == 0 && vl2_1 == 0) {
        g.Row4Top = row3Top;
        g.Row4Bottom = row3Bottom;
        g.Row6Top = row3Top;
        g.Row6Bottom = row3Bottom;
    }

    // The rules lie on the top outline of their rows, so they can be set only after the last move.
    // At 32 points with 654 they are at 91 and 229.
    g.Rule1Y = static_cast<int>(g.Row3Top) - 1;
    g.Rule2Y = static_cast<int>(g.Row6Top) - 1;
    return g;
}

// The rows below the boxes over the multiplicand, then the product row and its
// rule below the boxes for adding, which stand a gap below the last partial
// product's cells (whose bottom line is its bottom - 2) and a gap above the rule.
RowGeometry withCarryBoxes(RowGeometry g, int fontSize, uint8_t vl2_1, uint8_t vl2_10, uint8_t vl2_100)
{
    const int side = CarryBoxSide(fontSize);
    const int gap = CarryBoxGap(fontSize);
    // At 32 points the side is 21 and the gap 4, so everything moves down by 25.
    for (uint16_t *edge : {&g.Row1Top, &g.Row1Bottom, &g.Row2Top, &g.Row2Bottom, &g.Row3Top, &g.Row3Bottom,
             &g.Row4Top, &g.Row4Bottom, &g.Row5Top, &g.Row5Bottom, &g.Row6Top, &g.Row6Bottom})
        *edge = u16(*edge + side + gap);
    g.Rule1Y += side + gap;
    g.Rule2Y += side + gap;

    const uint8_t digits[3] = {vl2_1, vl2_10, vl2_100};
    const uint16_t bottoms[3] = {g.Row3Bottom, g.Row4Bottom, g.Row5Bottom};
    int written = 0;
    int lastBottom = 0;
    for (int n = 0; n < 3; ++n) {
        // The row of a zero digit must not count, since it can keep its base place: with 54,
        // Row5Bottom still lies below both partial products and would push the boxes too low.
        if (digits[n] == 0)
            continue;
        ++written;
        lastBottom = std::max(lastBottom, static_cast<int>(bottoms[n]));
    }
    if (written < 2)
        return g;
    // For 654 at 32 points the last bottom is 256, so the rule goes to 256 - 2 + 1 + 4 + 21 + 4 =
    // 284, which is 30 below its place after the first shift.
    const int rule = lastBottom - 2 + 1 + gap + side + gap;
    const int down = rule - g.Rule2Y;
    g.Row6Top = u16(g.Row6Top + down);
    g.Row6Bottom = u16(g.Row6Bottom + down);
    g.Rule2Y = rule;
    return g;
}

} // namespace

RowGeometry ComputeRows(int fontSize, uint8_t vl2_1, uint8_t vl2_10, uint8_t vl2_100, bool carryBoxes)
{
    const RowGeometry g = baseRows(fontSize, vl2_1, vl2_10, vl2_100);
    return carryBoxes ? withCarryBoxes(g, fontSize, vl2_1, vl2_10, vl2_100) : g;
}

TRect TextRect(int width, int fontSize, int place, uint16_t top, uint16_t bottom)
{
    // In a figure 212 wide at 32 points, place 0 spans 170 to 202 and place 5 spans 10 to 42,
    // leaving 10 pixels at either side.
    return {width - (place + 1) * fontSize - 10, top, width - place * fontSize - 10, bottom};
}

TRect RuledRect(int width, int fontSize, int place, uint16_t top, uint16_t bottom)
{
    // One pixel further left than the text, so outlines overlap by a pixel: 169 to 202 for place 0
    // and 137 to 170 for place 1.
    return {width - (place + 1) * fontSize - 11, static_cast<int>(top) - 1, width - place * fontSize - 10,
        static_cast<int>(bottom) - 1};
}

int DigitCount(uint16_t factor)
{
    // Zero counts as one digit, and anything from 1000 up still gives 3, so four-digit partial
    // products need their own test.
    if (factor < 10)
        return 1;
    if (factor < 100)
        return 2;
    return 3;
}

int WrittenDigits(uint32_t value, int places)
{
    int digits = 1;
    for (; value >= 10; value /= 10)
        ++digits;
    // 6 with two places has one digit but takes three cells, as 0.06.
    return std::max(digits, places + 1);
}

int SignPlace(uint16_t multiplicand, uint16_t multiplier, int multiplicandPlaces, int multiplierPlaces)
{
    const int a = WrittenDigits(multiplicand, multiplicandPlaces);
    const int b = WrittenDigits(multiplier, multiplierPlaces);
    // Places count from 0, so the longer length is itself the first free column on the left.
    return a > b ? a : b;
}

TRect SignRect(int width, int fontSize, int place, uint16_t top, uint16_t bottom)
{
    const auto w = static_cast<uint16_t>(width);
    // A left edge below zero wraps to a large value instead of going negative.
    const auto left = static_cast<uint16_t>(w - (place + 1) * fontSize - 10);
    const auto right = static_cast<uint16_t>(w - place * fontSize - 10);
    return {left, top, right, bottom};
}

int FigureWidth(int fontSize, uint32_t product, uint16_t multiplicand, uint16_t multiplier,
    int multiplicandPlaces, int multiplierPlaces)
{
    // 0.25 × 0.04 has the digits 100, which alone ask for three columns; its four places need five
    // cells, so the figure gets five.
    int columns = 6;
    if (product <= 999)
        columns = (multiplicand >= 100 || multiplier >= 100) ? 4 : 3;
    else if (product <= 9999)
        columns = 4;
    else if (product <= 99999)
        columns = 5;
    // Whole numbers always fit the columns above.
    columns = std::max({columns, WrittenDigits(product, multiplicandPlaces + multiplierPlaces),
        SignPlace(multiplicand, multiplier, multiplicandPlaces, multiplierPlaces) + 1});
    return fontSize * columns + 20;
}

TRect PointRect(int width, int fontSize, int places, uint16_t top, uint16_t bottom)
{
    // As wide as a cell, so that the full stop's advance is centred on the line.
    const int line = width - places * fontSize - 10;
    // The right edge is the left plus a full font size, so an odd size loses no pixel to the
    // halving.
    return {line - fontSize / 2, top, line - fontSize / 2 + fontSize, bottom};
}

StruckZeros StruckAtEnd(uint32_t product, int places)
{
    StruckZeros struck;
    // The bound on places spares the zeros of the whole part and ends the loop for a product of 0.
    // 1500 with three places strikes two zeros and keeps the point; with one place it strikes one
    // zero and the point.
    while (struck.Zeros < places && product % 10 == 0) {
        ++struck.Zeros;
        product /= 10;
    }
    struck.Point = places > 0 && struck.Zeros == places;
    return struck;
}

Stroke StrikeStroke(int width, int fontSize, StruckZeros struck, int places, uint16_t top, uint16_t bottom)
{
    // From the struck point's left, or from inside the highest struck zero's
    // cell, to inside the ones cell; over the digits' height.
    const int ones = TextRect(width, fontSize, 0, top, bottom).Right;
    // Without a struck point there must be at least one struck zero, as Zeros - 1 would otherwise
    // name a column right of the ones.
    const int left = struck.Point
        ? PointRect(width, fontSize, places, top, bottom).Left + fontSize / 4
        : TextRect(width, fontSize, struck.Zeros - 1, top, bottom).Left + fontSize / 8;
    const int height = TCanvas::PixelHeight(fontSize);
    return {left, top + height - fontSize / 8, ones - fontSize / 8, top + fontSize / 4};
}

std::optional<int> FigureHeight(int fontSize, uint8_t vl2_1, uint8_t vl2_10, uint8_t vl2_100, bool carryBoxes)
{
    const RowGeometry base = baseRows(fontSize, vl2_1, vl2_10, vl2_100);
    // Measured as the rule's movement, so it covers both shifts: 55 for 654 at 32 points, making
    // the height 276 + 55 = 331.
    const int grown
        = carryBoxes ? withCarryBoxes(base, fontSize, vl2_1, vl2_10, vl2_100).Rule2Y - base.Rule2Y : 0;
    const int nonZero = (vl2_1 != 0) + (vl2_10 != 0) + (vl2_100 != 0);
    switch (nonZero) {
    case 3:
        return rows(fontSize, 6) - 12 + grown;
    case 2:
        return rows(fontSize, 5) - 12 + grown;
    case 1:
        return rows(fontSize, 3) - 6 + grown;
    default:
        return std::nullopt;
    }
}

int CarryBoxSide(int fontSize)
{
    // Dividing by 3.0 keeps the fraction for rounding: 34 points give 23, where whole division
    // would give 22.
    return RoundHalfEven(fontSize * 2 / 3.0);
}

int CarryBoxGap(int fontSize)
{
    // A side under 5 would give no gap at all, hence the minimum.
    return std::max(1, CarryBoxSide(fontSize) / 5);
}

// At 32 points the side of 21 gives 17 * 3 / 4 = 12 points, or 16 pixels. Very small boxes would
// reach zero or less, so 1 is the floor.
int CarryFontSize(int fontSize)
{
    // A character of p points is 4p/3 pixels high: the box's inside less a pixel at the top and bottom.
    return std::max(1, (CarryBoxSide(fontSize) - 4) * 3 / 4);
}

int AddBoxTop(int fontSize, const RowGeometry &rows)
{
    // This undoes the last steps of withCarryBoxes and must change with them: a rule at 284 puts
    // the boxes at 259.
    return rows.Rule2Y - CarryBoxGap(fontSize) - CarryBoxSide(fontSize);
}

TRect CarryBoxRect(int width, int fontSize, int place, int top)
{
    const int side = CarryBoxSide(fontSize);
    const int left = width - (place + 1) * fontSize - 10 + (fontSize - side) / 2;
    return {left, top, left + side, top + side};
}

TRect CarryTextRect(const TRect &box, int textHeight)
{
    const int top = box.Top + (box.Bottom - box.Top - textHeight) / 2;
    return {box.Left + 1, top, box.Right - 1, top + textHeight};
}

PlaceRange MultiplyBoxPlaces(uint16_t multiplicand)
{
    // A one-digit multiplicand gives 1 to 0, an empty range.
    return {1, DigitCount(multiplicand) - 1};
}

PlaceRange AddBoxColumns(uint16_t multiplicand, uint16_t multiplier)
{
    const int digits[3] = {multiplier % 10, multiplier / 10 % 10, multiplier / 100 % 10};
    PlaceRange columns;
    int written = 0;
    for (int n = 0; n < 3; ++n) {
        if (digits[n] == 0)
            continue;
        // The second partial product starts at column n, where nothing has been added yet to
        // carry. For 654 that gives First 2, for 604 it gives 3.
        if (++written == 2)
            columns.First = n + 1;
        // A partial product has up to four digits, one more than a factor.
        const int partial = multiplicand * digits[n];
        const int length = partial >= 1000 ? 4 : DigitCount(static_cast<uint16_t>(partial));
        // 321 × 6 hundreds is 1926, four digits from column 2, so Last is 5.
        columns.Last = std::max(columns.Last, n + length - 1);
    }
    // With one partial product Last is already set while First is still 1, which would read as a
    // real range, so an empty one is returned.
    return written < 2 ? PlaceRange {} : columns;
}

} // namespace hissan
