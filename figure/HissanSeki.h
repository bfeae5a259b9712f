// SPDX-License-Identifier: MIT
#pragma once

#include "Figure.h"
#include "platform/GraphicControl.h"

#include <array>
#include <cstdint>

// One multiplication problem of up to three by three digits, drawn as a
// written calculation: multiplicand over multiplier, a row per partial
// product, then the product, each digit optionally in a dotted cell.
// A write that changes a property works the figure out at once, sizes the
// control to it and asks for a paint on a later turn of the event loop, so
// that several writes in a row paint once; the getters always answer for the
// values written.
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
    Q_PROPERTY(bool ShowCarryBoxes READ ShowCarryBoxes WRITE SetShowCarryBoxes)
    Q_PROPERTY(quint8 FontSize READ FontSize WRITE SetFontSize)
    Q_PROPERTY(quint8 MultiplicandPlaces READ MultiplicandPlaces WRITE SetMultiplicandPlaces)
    Q_PROPERTY(quint8 MultiplierPlaces READ MultiplierPlaces WRITE SetMultiplierPlaces)

public:
    using Cell = hissan::TFigure::Cell;

    // A figure of the default problem, or of the one given.
    explicit THissanSeki(QWidget *owner, const hissan::TFigure &figure = {});

    uint8_t VL1_1() const { return FFigure.VL1_1(); }
    uint8_t VL1_10() const { return FFigure.VL1_10(); }
    uint8_t VL1_100() const { return FFigure.VL1_100(); }
    uint8_t VL2_1() const { return FFigure.VL2_1(); }
    uint8_t VL2_10() const { return FFigure.VL2_10(); }
    uint8_t VL2_100() const { return FFigure.VL2_100(); }
    bool ShowRuledLine() const { return FFigure.ShowRuledLine(); }
    bool ShowAnswer() const { return FFigure.ShowAnswer(); }
    bool ShowCarryBoxes() const { return FFigure.ShowCarryBoxes(); }
    uint8_t FontSize() const { return FFigure.FontSize(); }
    uint8_t MultiplicandPlaces() const { return FFigure.MultiplicandPlaces(); }
    uint8_t MultiplierPlaces() const { return FFigure.MultiplierPlaces(); }
    // The face its texts are written in (see japanese::OfferedFaces); empty:
    // the default. The figure's geometry is the same in every face.
    const QString &Face() const { return FFace; }

    // Digit writes clamp to 9; a write of the stored value does nothing at all.
    void SetVL1_1(uint8_t value);
    void SetVL1_10(uint8_t value);
    void SetVL1_100(uint8_t value);
    void SetVL2_1(uint8_t value);
    void SetVL2_10(uint8_t value);
    void SetVL2_100(uint8_t value);
    void SetShowRuledLine(bool value);
    void SetShowAnswer(bool value);
    void SetShowCarryBoxes(bool value);
    void SetFontSize(uint8_t value);
    // Decimal places of each factor; they clamp to the figure's MaxPlaces.
    void SetMultiplicandPlaces(uint8_t value);
    void SetMultiplierPlaces(uint8_t value);
    void SetFace(const QString &face);
    // Shows another figure at once: one work-out, one paint.
    void SetFigure(const hissan::TFigure &figure);

    // Values as the last changing write (or the constructor) left them.
    uint16_t Multiplicand() const { return FFigure.Multiplicand(); }
    uint16_t Multiplier() const { return FFigure.Multiplier(); }
    uint32_t Product() const { return FFigure.Product(); }
    const QString &SignText() const { return FFigure.SignText(); }
    // Digits of partial product n (1 to 3), ones first.
    std::array<uint8_t, 4> PartialProductDigits(int n) const { return FFigure.PartialProductDigits(n); }
    // Digits of the product, ones first.
    std::array<uint8_t, 6> ProductDigits() const { return FFigure.ProductDigits(); }
    // The stored text rectangles.
    TRect StoredRect(Cell cell) const { return FFigure.StoredRect(cell); }

    // The figure the control shows, to draw it elsewhere (on paper, say).
    const hissan::TFigure &Figure() const { return FFigure; }

protected:
    void Paint() override;
    // The width is always the figure's; so is the height, unless the
    // multiplier has no non-zero digit to decide it.
    QSize ConstrainedSize(QSize requested) const override;

private:
    void figureChanged();
    // Writes through one of the figure's setters; a change sizes and paints the control.
    template <typename T> void write(bool (hissan::TFigure::*set)(T), T value);

    hissan::TFigure FFigure;
    QString FFace;
};
