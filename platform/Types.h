// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>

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
