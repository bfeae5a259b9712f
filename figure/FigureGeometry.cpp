// SPDX-License-Identifier: MIT
#include "FigureGeometry.h"

#include <cmath>

namespace hissan {

namespace {

// Round(1.5 * k * F): the height of k rows before the shared lines are taken off.
int rows(int fontSize, int k)
{
    return RoundHalfEven(static_cast<double>(fontSize) * 1.5 * k);
}

uint16_t u16(int value)
{
    return static_cast<uint16_t>(value);
}

} // namespace

RowGeometry ComputeRows(int fontSize, uint8_t vl2_1, uint8_t vl2_10, uint8_t vl2_100)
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
    if (vl2_1 == 0) {
        g.Row4Top = row3Top;
        g.Row4Bottom = row3Bottom;
        g.Row5Top = row4Top;
        g.Row5Bottom = row4Bottom;
        g.Row6Top = u16(rows(F, 4) - 10);
        g.Row6Bottom = u16(rows(F, 5) - 11);
    }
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

    g.Rule1Y = static_cast<int>(g.Row3Top) - 1;
    g.Rule2Y = static_cast<int>(g.Row6Top) - 1;
    return g;
}

TRect TextRect(int width, int fontSize, int place, uint16_t top, uint16_t bottom)
{
    return {width - (place + 1) * fontSize - 10, top, width - place * fontSize - 10, bottom};
}

TRect RuledRect(int width, int fontSize, int place, uint16_t top, uint16_t bottom)
{
    return {width - (place + 1) * fontSize - 11, static_cast<int>(top) - 1, width - place * fontSize - 10,
        static_cast<int>(bottom) - 1};
}

int DigitCount(uint16_t factor)
{
    if (factor < 10)
        return 1;
    if (factor < 100)
        return 2;
    return 3;
}

int SignPlace(uint16_t multiplicand, uint16_t multiplier)
{
    const int a = DigitCount(multiplicand);
    const int b = DigitCount(multiplier);
    return a > b ? a : b;
}

TRect SignRect(int width, int fontSize, int place, uint16_t top, uint16_t bottom)
{
    const auto w = static_cast<uint16_t>(width);
    const auto left = static_cast<uint16_t>(w - (place + 1) * fontSize - 10);
    const auto right = static_cast<uint16_t>(w - place * fontSize - 10);
    return {left, top, right, bottom};
}

int FigureWidth(int fontSize, uint32_t product, uint16_t multiplicand, uint16_t multiplier)
{
    int columns = 6;
    if (product <= 999)
        columns = (multiplicand >= 100 || multiplier >= 100) ? 4 : 3;
    else if (product <= 9999)
        columns = 4;
    else if (product <= 99999)
        columns = 5;
    return fontSize * columns + 20;
}

std::optional<int> FigureHeight(int fontSize, uint8_t vl2_1, uint8_t vl2_10, uint8_t vl2_100)
{
    const int nonZero = (vl2_1 != 0) + (vl2_10 != 0) + (vl2_100 != 0);
    switch (nonZero) {
    case 3:
        return rows(fontSize, 6) - 12;
    case 2:
        return rows(fontSize, 5) - 12;
    case 1:
        return rows(fontSize, 3) - 6;
    default:
        return std::nullopt;
    }
}

} // namespace hissan
