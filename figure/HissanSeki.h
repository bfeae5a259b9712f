// SPDX-License-Identifier: MIT
#pragma once

#include "platform/GraphicControl.h"

#include <array>
#include <cstdint>

// One multiplication problem of up to three by three digits, drawn as a
// written calculation: multiplicand over multiplier, a row per partial
// product, then the product, each digit optionally in a dotted cell.
// The derived values are caches of the last paint, not kept in step by the
// property writes; every paint recomputes them and resizes the figure.
class THissanSeki : public TGraphicControl
{
    Q_OBJECT
    Q_PROPERTY(quint8 VL1_1 READ VL1_1 WRITE SetVL1_1)
    Q_PROPERTY(quint8 VL1_10 READ VL1_10 WRITE SetVL1_10)
    Q_PROPERTY(quint8 VL1_100 READ VL1_100 WRITE SetVL1_100)
    Q_PROPERTY(quint8 VL2_1 READ VL2_1 WRITE SetVL2_1)
    Q_PROPERTY(quint8 VL2_10 READ VL2_10 WRITE SetVL2_10)
    Q_PROPERTY(quint8 VL2_100 READ VL2_100 WRITE SetVL2_100)
    Q_PROPERTY(bool ShowRuledLine READ ShowRuledLine WRITE SetShowRuledLine)
    Q_PROPERTY(bool ShowAnswer READ ShowAnswer WRITE SetShowAnswer)
    Q_PROPERTY(quint8 FontSize READ FontSize WRITE SetFontSize)

public:
    explicit THissanSeki(QWidget *owner);

    uint8_t VL1_1() const { return FVL1_1; }
    uint8_t VL1_10() const { return FVL1_10; }
    uint8_t VL1_100() const { return FVL1_100; }
    uint8_t VL2_1() const { return FVL2_1; }
    uint8_t VL2_10() const { return FVL2_10; }
    uint8_t VL2_100() const { return FVL2_100; }
    bool ShowRuledLine() const { return FShowRuledLine; }
    bool ShowAnswer() const { return FShowAnswer; }
    uint8_t FontSize() const { return FFontSize; }

    // Digit writes clamp to 9; a write of the stored value does nothing at all.
    void SetVL1_1(uint8_t value);
    void SetVL1_10(uint8_t value);
    void SetVL1_100(uint8_t value);
    void SetVL2_1(uint8_t value);
    void SetVL2_10(uint8_t value);
    void SetVL2_100(uint8_t value);
    void SetShowRuledLine(bool value);
    void SetShowAnswer(bool value);
    void SetFontSize(uint8_t value);

    // Values as the last paint (or the constructor) left them.
    uint16_t Multiplicand() const { return FMultiplicand; }
    uint16_t Multiplier() const { return FMultiplier; }
    uint32_t Product() const { return FProduct; }
    const QString &SignText() const { return FSignText; }
    // Digits of partial product n (1 to 3), ones first.
    std::array<uint8_t, 4> PartialProductDigits(int n) const;
    // Digits of the product, ones first.
    std::array<uint8_t, 6> ProductDigits() const;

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
    TRect StoredRect(Cell cell) const;

protected:
    void Paint() override;

private:
    void ResizeFigure();
    void setDigit(uint8_t &field, uint8_t value, bool resize);
    void drawCell(
        uint16_t top, uint16_t bottom, int place, const QString &text, TRect &stored, bool withText);
    void drawPartialProduct(int n, uint8_t multiplierDigit, uint16_t top, uint16_t bottom);
    void drawProduct(uint16_t top, uint16_t bottom);

    TRect FRectVL1_1, FRectVL1_10, FRectSign, FRectVL1_100;
    TRect FRectVL2_1, FRectVL2_10, FRectVL2_100;
    TRect FRectPP1_1, FRectPP1_10, FRectPP1_100, FRectPP1_1000;
    TRect FRectPP2_1, FRectPP2_10, FRectPP2_100, FRectPP2_1000;
    TRect FRectPP3_1, FRectPP3_10, FRectPP3_100, FRectPP3_1000;
    TRect FRectPD_1, FRectPD_10, FRectPD_100, FRectPD_1000, FRectPD_10000, FRectPD_100000;
    // The default problem 321 × 654, with the digits a paint of it would leave.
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
    uint8_t FFontSize = 32;
};
