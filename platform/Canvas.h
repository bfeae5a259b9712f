// SPDX-License-Identifier: MIT
#pragma once

#include "Types.h"

#include <QString>

class QPainter;

// The drawing surface of a graphic control, with pixel rules of its own:
// outlines and lines leave out their right/bottom end, the dotted pen is
// 3 pixels on and 3 off, and text sits top-aligned on an opaque box.
// Nothing is antialiased: every line is one pixel of the pen colour.
class TCanvas
{
public:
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
    };

    explicit TCanvas(QPainter &painter);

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

    // The face every canvas font takes: a proportional Japanese Gothic face.
    static QString DefaultFace();
    // Character height in pixels of a font of the given point size on a 96 dpi surface.
    static int PixelHeight(int points);

private:
    void applyPen(QPainter &painter) const;
    void drawBox(QPainter &painter, int x, int y, int w, int h) const;

    QPainter &m_painter;
    int m_penX = 0;
    int m_penY = 0;
};
