// SPDX-License-Identifier: MIT
#pragma once

#include "DivisionFigure.h"
#include "platform/GraphicControl.h"

// One division problem drawn as a written calculation: the divisor, the
// roof with the dividend under it and the quotient over it, the working and
// the answer. It always takes the figure's size; a new figure sizes it at
// once and paints on a later turn of the event loop.
class TWarizanSeki : public TGraphicControl
{
    Q_OBJECT

public:
    // A figure of the default problem, or of the one given.
    explicit TWarizanSeki(QWidget *owner, const hissan::TDivisionFigure &figure = {});

    // Shows another figure: one size change, one paint.
    void SetFigure(const hissan::TDivisionFigure &figure);
    // The figure the control shows, to draw it elsewhere (on paper, say).
    const hissan::TDivisionFigure &Figure() const { return FFigure; }

    // The face its texts are written in (see japanese::OfferedFaces); empty:
    // the default. The figure's geometry is the same in every face.
    void SetFace(const QString &face);
    const QString &Face() const { return FFace; }

protected:
    void Paint() override;
    QSize ConstrainedSize(QSize requested) const override;

private:
    hissan::TDivisionFigure FFigure;
    QString FFace;
};
