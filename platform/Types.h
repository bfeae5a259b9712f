// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>

#include <cmath>

// A rectangle as left, top, right, bottom; right and bottom lie outside it.
struct TRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    friend bool operator==(const TRect &a, const TRect &b)
    {
        return a.Left == b.Left && a.Top == b.Top && a.Right == b.Right && a.Bottom == b.Bottom;
    }
    friend bool operator!=(const TRect &a, const TRect &b) { return !(a == b); }
};

enum TPenStyle { psSolid, psDot };

// Text drawing flags understood by TCanvas::DrawTextA.
constexpr unsigned DT_CENTER = 0x0001;

inline const QColor clBlack {0, 0, 0};
inline const QColor clWhite {255, 255, 255};
inline const QColor clWindowText {0, 0, 0};
inline const QColor clBtnFace {240, 240, 240};

// Rounds to the nearest integer, a half going to the even neighbour.
inline int RoundHalfEven(double value)
{
    const double lower = std::floor(value);
    const double fraction = value - lower;
    const int below = static_cast<int>(lower);
    if (fraction > 0.5)
        return below + 1;
    if (fraction < 0.5)
        return below;
    return below % 2 == 0 ? below : below + 1;
}
