// SPDX-License-Identifier: MIT
// A figure read back from its pixels: the figure drawn alone or a window
// rendered on white, and the checks of what a line or a carry box of the
// figure shows there, each giving an empty string when all is as drawn and
// else what is wrong, for the test's message.
#pragma once

#include "figure/Figure.h"
#include "platform/Canvas.h"
#include "platform/Types.h"

#include <QChar>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QWidget>

// The pixels a TRect covers: its right and bottom edges lie outside it.
QRect toQRect(const TRect &r);

// A pixel's colour as a message writes it: #rrggbb.
QString hex(QRgb pixel);

// The window rendered on a white image of its size.
QImage render(QWidget &window);

// The figure drawn on a white image of its own size, at a painter scale of 1.
QImage drawn(const hissan::TFigure &figure, TCanvas::Target target);

// The pixels of one text drawn alone into a rectangle on a white surface, in figure coordinates.
QImage textAlone(QSize size, const TRect &rect, const QString &text, int fontSize);

// A rendered image read in the coordinates of the figure standing at `origin`.
struct Shot {
    QImage image;
    QPoint origin;
    QRgb px(int x, int y) const { return image.pixel(origin.x() + x, origin.y() + y); }
    QRgb px(QPoint p) const { return px(p.x(), p.y()); }
};

// Empty when the `count` pixels from `start` in steps of `step` alternate between 3 black and
// 3 white; the runs at both ends may be cut short.
QString dottedProblem(const Shot &shot, QPoint start, QPoint step, int count);
// Empty when the line from `start` begins with 3 black pixels, then 3 white, and so on.
QString phaseProblem(const Shot &shot, QPoint start, QPoint step, int count);
// Empty when no pixel of the line is anything but white.
QString blankProblem(const Shot &shot, QPoint start, QPoint step, int count);

// Empty when the carry box of a figure of font size F is drawn at `box` of
// the image, read at `offset`: a solid one-pixel outline, nothing on the
// pixels around it, and inside either nothing (carry is a space) or the carry
// as a lone text of the carry size shows it (exactly, or on paper with its
// ink within a pixel).
QString boxProblem(const QImage &image, QPoint offset, const TRect &box, QChar carry, int F, bool exact);
