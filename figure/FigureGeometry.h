// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Types.h"

#include <cstdint>
#include <optional>

// Geometry of a long-multiplication figure as plain functions of plain values,
// so that it can be checked without painting. F is the font size, which is
// also the width of one digit column in pixels.
namespace hissan {

// Row edges of one paint, 16-bit unsigned as the figure keeps them; the rules are signed.
struct RowGeometry {
    uint16_t Row1Top, Row1Bottom;
    uint16_t Row2Top, Row2Bottom;
    uint16_t Row3Top, Row3Bottom;
    uint16_t Row4Top, Row4Bottom;
    uint16_t Row5Top, Row5Bottom;
    uint16_t Row6Top, Row6Bottom;
    int Rule1Y;
    int Rule2Y;
};

// Base rows, then the lower rows moved up for each zero digit of the multiplier.
// With carry boxes every row moves down below the boxes over the multiplicand,
// and with two or more partial products the product row and its rule move
// down again below the boxes for the carries of adding.
RowGeometry ComputeRows(
    int fontSize, uint8_t vl2_1, uint8_t vl2_10, uint8_t vl2_100, bool carryBoxes = false);

// The rectangle a digit's text is drawn into: place 0 is the ones column, whose
// right edge lies 10 pixels inside the figure's right edge.
TRect TextRect(int width, int fontSize, int place, uint16_t top, uint16_t bottom);
// The dotted outline around a digit, shared with its neighbours' outlines.
TRect RuledRect(int width, int fontSize, int place, uint16_t top, uint16_t bottom);

// Number of digits of a factor: 1 below 10, 2 below 100, else 3.
int DigitCount(uint16_t factor);
// The cells a number with that many decimal places is written in: one per
// digit, and zeros before them so that a 0 stands before the point (0.06).
int WrittenDigits(uint32_t value, int places);
// The column of the multiplication sign: just left of the longer factor as written.
int SignPlace(
    uint16_t multiplicand, uint16_t multiplier, int multiplicandPlaces = 0, int multiplierPlaces = 0);
// The sign's rectangle, its edges in 16-bit unsigned arithmetic on the low 16 bits of the width.
TRect SignRect(int width, int fontSize, int place, uint16_t top, uint16_t bottom);

// The width for a product: one column per product digit plus 20, at least three
// columns, and four when either factor has three digits. Decimals widen it
// to hold the product's and the factors' zeros before the point, and the sign.
int FigureWidth(int fontSize, uint32_t product, uint16_t multiplicand, uint16_t multiplier,
    int multiplicandPlaces = 0, int multiplierPlaces = 0);
// The height for the multiplier's digits; none when all three are zero. Carry
// boxes add as much as they move the product's rule down.
std::optional<int> FigureHeight(
    int fontSize, uint8_t vl2_1, uint8_t vl2_10, uint8_t vl2_100, bool carryBoxes = false);

// The decimal point of a number with places > 0 decimal places: a full
// stop of the digits' font, centred on the line between the cells of place
// `places` and the place to its right, in the row from top to bottom.
TRect PointRect(int width, int fontSize, int places, uint16_t top, uint16_t bottom);

// The zeros at the end of a product after its point, which a pupil strikes
// through: the lowest `Zeros` places, and the point as well when every
// decimal is a zero. The product's digits are ones first.
struct StruckZeros {
    int Zeros = 0;
    bool Point = false;
};
StruckZeros StruckAtEnd(uint32_t product, int places);
// The stroke through them, from bottom left to top right across the struck
// cells (and the point) of the row from top to bottom.
struct Stroke {
    int X1, Y1, X2, Y2;
};
Stroke StrikeStroke(int width, int fontSize, StruckZeros struck, int places, uint16_t top, uint16_t bottom);

// Carry boxes: small square boxes in which a pupil writes carries, one row
// over the multiplicand for multiplying, one just above the product's rule
// for adding. A box is centred on its column.
int CarryBoxSide(int fontSize);
// The space between a row of boxes and the lines above and below it.
int CarryBoxGap(int fontSize);
// The point size of a carry digit: its characters fit a box with room to spare.
int CarryFontSize(int fontSize);
// The top of the boxes over the multiplicand: the figure's top edge.
constexpr int MultiplyBoxTop = 0;
// The top of the boxes above the product's rule, for rows with carry boxes.
int AddBoxTop(int fontSize, const RowGeometry &rows);
// The box over column place (0 for the ones) with its top edge at top.
TRect CarryBoxRect(int width, int fontSize, int place, int top);
// Where a carry digit of the given pixel height is written: centred in the
// box, inside its outline.
TRect CarryTextRect(const TRect &box, int textHeight);

// Places First to Last, both included; none when First is greater.
struct PlaceRange {
    int First = 1;
    int Last = 0;
};
// The multiplicand's places that take a carry while multiplying: the tens up
// to its highest digit. The carry out of the highest digit is written in the
// partial product itself.
PlaceRange MultiplyBoxPlaces(uint16_t multiplicand);
// The product's columns that can take a carry while the partial products are
// added: from the column left of where the second partial product starts (the
// columns right of it hold one digit each) up to the highest column a partial
// product reaches. None with fewer than two partial products.
PlaceRange AddBoxColumns(uint16_t multiplicand, uint16_t multiplier);

} // namespace hissan
