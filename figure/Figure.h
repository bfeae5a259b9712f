// SPDX-License-Identifier: MIT
#pragma once

#include "Carries.h"
#include "FigureGeometry.h"
#include "platform/Types.h"

#include <QColor>
#include <QString>

#include <array>
#include <cstdint>

class TCanvas;

namespace hissan {

// What a figure shows beside its problem: the same for every figure of a
// sheet on the window or on one page.
struct TStyle {
    uint8_t FontSize = 32;
    bool Cells = true;
    bool Answers = true;
    bool CarryBoxes = false;
};

// One multiplication problem of up to three by three digits as a plain value:
// multiplicand over multiplier, a row per partial product, then the product,
// each digit optionally in a dotted cell. Every write that changes a value
// works out at once what a figure of the new values shows: the factors, the
// partial-product and product digits, the text rectangles and the size.
// Drawing only walks those values, on any canvas. A new figure holds
// 321 × 654 at 32 points with cells and answers, and no stored rectangles
// until its first changing write.
class TFigure
{
public:
    TFigure() = default;
    // The figure of multiplicand × multiplier (each up to 999; the digits
    // as written, points aside) with their places, worked out once.
    TFigure(
        int multiplicand, int multiplier, int multiplicandPlaces, int multiplierPlaces, const TStyle &style);

    // The stored text rectangles, in declared order.
    enum class Cell {
        VL1_1,
        VL1_10,
        Sign,
        VL1_100,
        VL2_1,
        VL2_10,
        VL2_100,
        PP1_1,
        PP1_10,
        PP1_100,
        PP1_1000,
        PP2_1,
        PP2_10,
        PP2_100,
        PP2_1000,
        PP3_1,
        PP3_10,
        PP3_100,
        PP3_1000,
        PD_1,
        PD_10,
        PD_100,
        PD_1000,
        PD_10000,
        PD_100000,
    };

    uint8_t VL1_1() const { return FVL1_1; }
    uint8_t VL1_10() const { return FVL1_10; }
    uint8_t VL1_100() const { return FVL1_100; }
    uint8_t VL2_1() const { return FVL2_1; }
    uint8_t VL2_10() const { return FVL2_10; }
    uint8_t VL2_100() const { return FVL2_100; }
    bool ShowRuledLine() const { return FShowRuledLine; }
    bool ShowAnswer() const { return FShowAnswer; }
    // Small boxes for the carries: over the multiplicand, and with two or more
    // partial products just above the product's rule. With answers, the
    // carries of multiplying are written in them when there is one partial
    // product, and those of adding when there are more.
    bool ShowCarryBoxes() const { return FShowCarryBoxes; }
    uint8_t FontSize() const { return FFontSize; }
    // Decimal places of each factor, 0 to MaxPlaces: the digits are the
    // same, written with a point. The product has as many as both together.
    uint8_t MultiplicandPlaces() const { return FMultiplicandPlaces; }
    uint8_t MultiplierPlaces() const { return FMultiplierPlaces; }
    int ProductPlaces() const { return FMultiplicandPlaces + FMultiplierPlaces; }
    static constexpr uint8_t MaxPlaces = 2;

    // Digit writes clamp to 9. Each write returns whether it changed the value:
    // a write of the stored value changes nothing at all.
    bool SetVL1_1(uint8_t value);
    bool SetVL1_10(uint8_t value);
    bool SetVL1_100(uint8_t value);
    bool SetVL2_1(uint8_t value);
    bool SetVL2_10(uint8_t value);
    bool SetVL2_100(uint8_t value);
    bool SetShowRuledLine(bool value);
    bool SetShowAnswer(bool value);
    bool SetShowCarryBoxes(bool value);
    bool SetFontSize(uint8_t value);
    // Places clamp to MaxPlaces.
    bool SetMultiplicandPlaces(uint8_t value);
    bool SetMultiplierPlaces(uint8_t value);

    // Values as the last changing write (or the constructor) left them.
    uint16_t Multiplicand() const { return FMultiplicand; }
    uint16_t Multiplier() const { return FMultiplier; }
    uint32_t Product() const { return FProduct; }
    const QString &SignText() const { return FSignText; }
    // Digits of partial product n (1 to 3), ones first.
    std::array<uint8_t, 4> PartialProductDigits(int n) const;
    // Digits of the product, ones first.
    std::array<uint8_t, 6> ProductDigits() const;
    // A rectangle is stored when its cell is drawn with text, and otherwise
    // keeps what it had: working digits store theirs only while answers show.
    TRect StoredRect(Cell cell) const;

    // The figure's size. With no non-zero multiplier digit the height stays as it was.
    int Width() const { return FWidth; }
    int Height() const { return FHeight; }

    // Draws the figure with its top-left corner at the painter's origin, on a
    // background of the given colour.
    void Draw(TCanvas &canvas, QColor background) const;

    // How many times this process has worked a figure out, so that tests and
    // benchmarks see what a change of a sheet costs.
    static uint64_t WorkOuts();

private:
    // A character the figure shows, in drawing order: a digit in its cell, or the sign.
    struct TMark {
        Cell Slot; // the stored rectangle that keeps its text rectangle
        TRect Text;
        TRect Outline; // its dotted cell; the sign has none
        uint8_t Digit;
        bool Working; // a partial-product or product digit: shown only with answers
    };
    template <typename Visit> void forEachMark(Visit &&visit) const;
    // Visits each carry box with the carry to write in it: 0 for none.
    template <typename Visit> void forEachCarryBox(Visit &&visit) const;
    void drawCarryBoxes(TCanvas &canvas) const;
    // The factors' points, and on answers the product's with its zeros struck.
    void drawPoints(TCanvas &canvas) const;
    static TRect TFigure::*rectField(Cell cell);
    // Stores a changed value and works everything out again; whether it changed.
    template <typename T> bool change(T &field, T value);
    bool setDigit(uint8_t &field, uint8_t value);
    void workOut();

    TRect FRectVL1_1, FRectVL1_10, FRectSign, FRectVL1_100;
    TRect FRectVL2_1, FRectVL2_10, FRectVL2_100;
    TRect FRectPP1_1, FRectPP1_10, FRectPP1_100, FRectPP1_1000;
    TRect FRectPP2_1, FRectPP2_10, FRectPP2_100, FRectPP2_1000;
    TRect FRectPP3_1, FRectPP3_10, FRectPP3_100, FRectPP3_1000;
    TRect FRectPD_1, FRectPD_10, FRectPD_100, FRectPD_1000, FRectPD_10000, FRectPD_100000;
    // The default problem 321 × 654, with the digits and size a figure of it has.
    uint8_t FVL1_1 = 1, FVL1_10 = 2, FVL1_100 = 3;
    uint16_t FMultiplicand = 321;
    QString FSignText = QStringLiteral("×");
    uint8_t FVL2_1 = 4, FVL2_10 = 5, FVL2_100 = 6;
    uint16_t FMultiplier = 654;
    uint8_t FPP1_1 = 4, FPP1_10 = 8, FPP1_100 = 2, FPP1_1000 = 1;
    uint8_t FPP2_1 = 5, FPP2_10 = 0, FPP2_100 = 6, FPP2_1000 = 1;
    uint8_t FPP3_1 = 6, FPP3_10 = 2, FPP3_100 = 9, FPP3_1000 = 1;
    uint8_t FPD_1 = 4, FPD_10 = 3, FPD_100 = 9, FPD_1000 = 9, FPD_10000 = 0, FPD_100000 = 2;
    uint32_t FProduct = 209934;
    bool FShowRuledLine = true;
    bool FShowAnswer = true;
    bool FShowCarryBoxes = false;
    // Worked out only while the carry boxes show.
    TCarries FCarries;
    uint8_t FFontSize = 32;
    uint8_t FMultiplicandPlaces = 0;
    uint8_t FMultiplierPlaces = 0;
    int FWidth = 212;
    int FHeight = 276;
    RowGeometry FRows = ComputeRows(32, 4, 5, 6);
};

} // namespace hissan
