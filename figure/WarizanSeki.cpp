// SPDX-License-Identifier: MIT
#include "WarizanSeki.h"

// Shows a division figure in a control that ignores any requested size and takes the figure's own.
TWarizanSeki::TWarizanSeki(QWidget *owner, const hissan::TDivisionFigure &figure)
    : TGraphicControl(owner)
    , FFigure(figure)
{
    SetBounds(0, 0, FFigure.Width(), FFigure.Height());
}

void TWarizanSeki::SetFigure(const hissan::TDivisionFigure &figure)
{
    // Stored before the bounds are set, because ConstrainedSize reads it.
    FFigure = figure;
    // Setting the bounds again takes the figure's new size.
    SetBounds(Left(), Top(), Width(), Height());
    Invalidate();
}

void TWarizanSeki::SetFace(const QString &face)
{
    if (face == FFace)
        return;
    FFace = face;
    // A face changes no geometry, so the bounds stay.
    Invalidate();
}

QSize TWarizanSeki::ConstrainedSize(QSize) const
{
    return {FFigure.Width(), FFigure.Height()};
}

void TWarizanSeki::Paint()
{
    Canvas().Font.Face = FFace;
    FFigure.Draw(Canvas(), Color());
}
