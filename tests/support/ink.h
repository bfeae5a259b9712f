// SPDX-License-Identifier: MIT
// Ink on a rendered image, as a reader sees it: pixels darker than a grey
// level. Regions are clipped to the image.
#pragma once

#include <QImage>
#include <QRect>

#include <functional>

// Pixels of region darker than threshold (grey level 0 to 255).
int InkPixels(const QImage &image, const QRect &region, int threshold = 128);
// Whether any pixel of region is darker than threshold; stops at the first.
bool HasInk(const QImage &image, const QRect &region, int threshold = 128);
// The smallest rectangle holding every pixel of region darker than threshold;
// empty when there is none.
QRect InkBounds(const QImage &image, const QRect &region, int threshold = 128);
QRect InkBounds(const QImage &image, int threshold = 128);
// The smallest rectangle holding every pixel that is not the background colour.
QRect BoundsOtherThan(const QImage &image, QRgb background);
// Pixels of region for which isInk holds.
int CountPixels(const QImage &image, const QRect &region, const std::function<bool(QRgb)> &isInk);
// Pixels of region that are ink on one image with no ink within `reach`
// pixels on the other, counted both ways.
int UnmatchedInk(const QImage &a, const QImage &b, const QRect &region, int threshold = 128, int reach = 1);
// Pixels of region whose grey levels differ by more than tolerance.
int DifferentPixels(const QImage &a, const QImage &b, const QRect &region, int tolerance);
