// SPDX-License-Identifier: MIT
#include "HissanSeki.h"

// Keeps a multiplication figure and fits a control around it. The property setters pass through
// write, where the figure's own setter tells whether anything changed; only then does
// figureChanged size the control and ask for a paint. SetFigure skips that test, and SetFace
// leaves the figure alone.
THissanSeki::THissanSeki(QWidget *owner, const hissan::TFigure &figure)
    : TGraphicControl(owner)
    , FFigure(figure)
{
    SetBounds(0, 0, FFigure.Width(), FFigure.Height());
}

void THissanSeki::SetFigure(const hissan::TFigure &figure)
{
    // Replaced before figureChanged, because ConstrainedSize reads the size from FFigure.
    FFigure = figure;
    figureChanged();
}

template <typename T> void THissanSeki::write(bool (hissan::TFigure::*set)(T), T value)
{
    if ((FFigure.*set)(value))
        figureChanged();
}

void THissanSeki::figureChanged()
{
    // Setting the bounds again takes the figure's new size.
    SetBounds(Left(), Top(), Width(), Height());
    // A change need not alter the size, so the repaint is asked for on its own.
    Invalidate();
}

void THissanSeki::SetVL1_1(uint8_t value)
{
    write(&hissan::TFigure::SetVL1_1, value);
}
void THissanSeki::SetVL1_10(uint8_t value)
{
    write(&hissan::TFigure::SetVL1_10, value);
}
void THissanSeki::SetVL1_100(uint8_t value)
{
    write(&hissan::TFigure::SetVL1_100, value);
}
void THissanSeki::SetVL2_1(uint8_t value)
{
    write(&hissan::TFigure::SetVL2_1, value);
}
void THissanSeki::SetVL2_10(uint8_t value)
{
    write(&hissan::TFigure::SetVL2_10, value);
}
void THissanSeki::SetVL2_100(uint8_t value)
{
    write(&hissan::TFigure::SetVL2_100, value);
}
void THissanSeki::SetShowRuledLine(bool value)
{
    write(&hissan::TFigure::SetShowRuledLine, value);
}
void THissanSeki::SetShowAnswer(bool value)
{
    write(&hissan::TFigure::SetShowAnswer, value);
}
void THissanSeki::SetShowCarryBoxes(bool value)
{
    write(&hissan::TFigure::SetShowCarryBoxes, value);
}
void THissanSeki::SetFontSize(uint8_t value)
{
    write(&hissan::TFigure::SetFontSize, value);
}
void THissanSeki::SetMultiplicandPlaces(uint8_t value)
{
    write(&hissan::TFigure::SetMultiplicandPlaces, value);
}
void THissanSeki::SetMultiplierPlaces(uint8_t value)
{
    write(&hissan::TFigure::SetMultiplierPlaces, value);
}

void THissanSeki::SetFace(const QString &face)
{
    if (face == FFace)
        return;
    FFace = face;
    // No new bounds: the face does not enter the figure's geometry.
    Invalidate();
}

QSize THissanSeki::ConstrainedSize(QSize requested) const
{
    // With a multiplier of 0 the requested height stands, so figureChanged, which passes the
    // current Height(), keeps it.
    return {FFigure.Width(), FFigure.Multiplier() != 0 ? FFigure.Height() : requested.height()};
}

void THissanSeki::Paint()
{
    Canvas().Font.Face = FFace;
    FFigure.Draw(Canvas(), Color());
}
