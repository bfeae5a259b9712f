// SPDX-License-Identifier: MIT
#include "Canvas.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cstdlib>

TCanvas::TCanvas(QPainter &painter)
    : m_painter(painter)
{
    m_painter.setRenderHint(QPainter::Antialiasing, false);
}

QString TCanvas::DefaultFace()
{
    return QStringLiteral("IPAPGothic");
}

int TCanvas::PixelHeight(int points)
{
    // points * 96 / 72 never ends in a half, so plain rounding is exact.
    return (points * 96 + 36) / 72;
}

void TCanvas::applyPen()
{
    QPen pen(Pen.Color);
    pen.setCosmetic(true);
    pen.setWidth(std::max(1, Pen.Width));
    if (Pen.Style == psDot)
        pen.setDashPattern({3, 3});
    m_painter.setPen(pen);
    // Gaps between the dots show the brush colour, as on an opaque canvas.
    m_painter.setBackgroundMode(Qt::OpaqueMode);
    m_painter.setBackground(Brush.Color);
    m_painter.setBrush(Qt::NoBrush);
}

void TCanvas::Rectangle(int X1, int Y1, int X2, int Y2)
{
    if (X2 <= X1 || Y2 <= Y1)
        return;
    const int w = X2 - X1;
    const int h = Y2 - Y1;
    m_painter.fillRect(QRect(X1, Y1, w, h), Brush.Color);
    applyPen();
    if (w == 1 || h == 1)
        m_painter.drawLine(X1, Y1, X2 - 1, Y2 - 1);
    else
        m_painter.drawRect(QRect(X1, Y1, w - 1, h - 1)); // drawRect covers one more pixel each way
}

void TCanvas::MoveToEx(int X, int Y)
{
    m_penX = X;
    m_penY = Y;
}

void TCanvas::LineTo(int X, int Y)
{
    const int dx = X - m_penX;
    const int dy = Y - m_penY;
    if (dx != 0 || dy != 0) {
        // drawLine includes its end point: stop one pixel short along the major axis.
        int endX = X;
        int endY = Y;
        if (std::abs(dx) >= std::abs(dy))
            endX -= dx > 0 ? 1 : -1;
        else
            endY -= dy > 0 ? 1 : -1;
        applyPen();
        if (endX == m_penX && endY == m_penY)
            m_painter.drawPoint(m_penX, m_penY);
        else
            m_painter.drawLine(m_penX, m_penY, endX, endY);
    }
    m_penX = X;
    m_penY = Y;
}

const QFont &TCanvas::font()
{
    const int pixels = std::max(1, PixelHeight(Font.Size));
    if (pixels != m_fontPixels) {
        m_font = QFont(DefaultFace());
        m_font.setPixelSize(pixels);
        m_fontPixels = pixels;
    }
    return m_font;
}

void TCanvas::DrawTextA(const QString &text, int length, const TRect &rect, unsigned format)
{
    const QString line = length < 0 ? text : text.left(length);
    const QRect clip(rect.Left, rect.Top, rect.Right - rect.Left, rect.Bottom - rect.Top);
    if (clip.isEmpty() || line.isEmpty())
        return;

    const QFont &f = font();
    const QFontMetrics metrics(f);
    const int textWidth = metrics.horizontalAdvance(line);
    int x = rect.Left;
    if (format & DT_CENTER)
        x = rect.Left + (clip.width() - textWidth) / 2;

    m_painter.save();
    m_painter.setClipRect(clip, Qt::IntersectClip);
    m_painter.fillRect(QRect(x, rect.Top, textWidth, metrics.height()), Brush.Color);
    m_painter.setFont(f);
    m_painter.setPen(Font.Color);
    m_painter.drawText(x, rect.Top + metrics.ascent(), line);
    m_painter.restore();
}
