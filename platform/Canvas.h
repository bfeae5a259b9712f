// SPDX-License-Identifier: MIT
#pragma once

#include "Types.h"

#include <QPoint>
#include <QString>

class QFont;
class QPainter;
class QRect;

// The drawing surface of a graphic control, with pixel rules of its own:
// outlines and lines leave out their right/bottom end, the dotted pen is
// 3 pixels on and 3 off, and text sits top-aligned on an opaque box.
// Coordinates are pixels of a 96 dpi surface.
class TCanvas
{
public:
    // Screen: nothing is antialiased, every line is one pixel of the pen colour,
    // and boxes and texts are copied from images drawn once.
    // Paper: the same shapes as vector output for a printer or PDF, whose
    // painter the caller has scaled to 96 dpi units: fills and stroked lines of
    // width 1 along the pixel centres, dashes of 3 and 3, real text, no images.
    enum class Target { Screen, Paper };

    struct TPen {
        QColor Color = clBlack;
        int Width = 1;
        TPenStyle Style = psSolid;
    };
    struct TBrush {
        QColor Color = clWhite;
    };
    struct TFont {
        int Size = 8; // points
        QColor Color = clWindowText;
        // The chosen face (see japanese::OfferedFaces); empty: the default.
        QString Face;
    };

    explicit TCanvas(QPainter &painter, Target target = Target::Screen);

    TPen Pen;
    TBrush Brush;
    TFont Font;

    // Outlines x = X1..X2-1, y = Y1..Y2-1 with the pen and fills the inside with the brush.
    void Rectangle(int X1, int Y1, int X2, int Y2);
    void MoveToEx(int X, int Y);
    // Draws from the current position up to, but not including, (X, Y).
    void LineTo(int X, int Y);
    // One line of text whose top is the rectangle's top, clipped to the rectangle,
    // on an opaque box of the brush colour. Length -1 means the whole text.
    void DrawTextA(const QString &text, int length, const TRect &rect, unsigned format);

    // The face every canvas font takes unless another is chosen: a
    // proportional Japanese Gothic face.
    static QString DefaultFace();
    // Character height in pixels of a font of the given point size on a 96 dpi surface.
    static int PixelHeight(int points);

private:
    void applyPen(QPainter &painter) const;
    void drawBox(QPainter &painter, int x, int y, int w, int h) const;

    void drawPaperBox(int x, int y, int w, int h);
    void drawPaperRun(QPoint first, QPoint last, QPointF direction, int dashOffset, bool underlay);
    void drawPaperText(
        const QFont &font, int baseline, const QString &line, const QRect &box, const QRect &clip);

    QPainter &m_painter;
    Target m_target;
    int m_penX = 0;
    int m_penY = 0;
};
