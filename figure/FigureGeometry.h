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
RowGeometry ComputeRows(int fontSize, uint8_t vl2_1, uint8_t vl2_10, uint8_t vl2_100);

// The rectangle a digit's text is drawn into: place 0 is the ones column, whose
// right edge lies 10 pixels inside the figure's right edge.
TRect TextRect(int width, int fontSize, int place, uint16_t top, uint16_t bottom);
// The dotted outline around a digit, shared with its neighbours' outlines.
TRect RuledRect(int width, int fontSize, int place, uint16_t top, uint16_t bottom);

// Number of digits of a factor: 1 below 10, 2 below 100, else 3.
int DigitCount(uint16_t factor);
// The column of the multiplication sign: just left of the longer factor.
int SignPlace(uint16_t multiplicand, uint16_t multiplier);
// The sign's rectangle, its edges in 16-bit unsigned arithmetic on the low 16 bits of the width.
TRect SignRect(int width, int fontSize, int place, uint16_t top, uint16_t bottom);

// The width for a product: one column per product digit plus 20, at least three
// columns, and four when either factor has three digits.
int FigureWidth(int fontSize, uint32_t product, uint16_t multiplicand, uint16_t multiplier);
// The height for the multiplier's digits; none when all three are zero.
std::optional<int> FigureHeight(int fontSize, uint8_t vl2_1, uint8_t vl2_10, uint8_t vl2_100);

} // namespace hissan
