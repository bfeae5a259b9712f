// SPDX-License-Identifier: MIT
#include "HissanSeki.h"

THissanSeki::THissanSeki(QWidget *owner)
    : TGraphicControl(owner)
{
    SetBounds(0, 0, FFigure.Width(), FFigure.Height());
}

void THissanSeki::figureChanged()
{
    // Setting the bounds again takes the figure's new size.
    SetBounds(Left(), Top(), Width(), Height());
    Invalidate();
}

void THissanSeki::SetVL1_1(uint8_t value)
{
    if (FFigure.SetVL1_1(value))
        figureChanged();
}
void THissanSeki::SetVL1_10(uint8_t value)
{
    if (FFigure.SetVL1_10(value))
        figureChanged();
}
void THissanSeki::SetVL1_100(uint8_t value)
{
    if (FFigure.SetVL1_100(value))
        figureChanged();
}
void THissanSeki::SetVL2_1(uint8_t value)
{
    if (FFigure.SetVL2_1(value))
        figureChanged();
}
void THissanSeki::SetVL2_10(uint8_t value)
{
    if (FFigure.SetVL2_10(value))
        figureChanged();
}
void THissanSeki::SetVL2_100(uint8_t value)
{
    if (FFigure.SetVL2_100(value))
        figureChanged();
}
void THissanSeki::SetShowRuledLine(bool value)
{
    if (FFigure.SetShowRuledLine(value))
        figureChanged();
}
void THissanSeki::SetShowAnswer(bool value)
{
    if (FFigure.SetShowAnswer(value))
        figureChanged();
}
void THissanSeki::SetShowCarryBoxes(bool value)
{
    if (FFigure.SetShowCarryBoxes(value))
        figureChanged();
}
void THissanSeki::SetFontSize(uint8_t value)
{
    if (FFigure.SetFontSize(value))
        figureChanged();
}

void THissanSeki::SetMultiplicandPlaces(uint8_t value)
{
    if (FFigure.SetMultiplicandPlaces(value))
        figureChanged();
}
void THissanSeki::SetMultiplierPlaces(uint8_t value)
{
    if (FFigure.SetMultiplierPlaces(value))
        figureChanged();
}

void THissanSeki::SetFace(const QString &face)
{
    if (face == FFace)
        return;
    FFace = face;
    Invalidate();
}

QSize THissanSeki::ConstrainedSize(QSize requested) const
{
    return {FFigure.Width(), FFigure.Multiplier() != 0 ? FFigure.Height() : requested.height()};
}

void THissanSeki::Paint()
{
    Canvas().Font.Face = FFace;
    FFigure.Draw(Canvas(), Color());
}
