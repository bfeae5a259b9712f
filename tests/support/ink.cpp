// SPDX-License-Identifier: MIT
#include "ink.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Measures rendered images by their dark pixels: how many there are, where they lie and how two
// images differ. A grey level must be strictly below the threshold to be ink, so a threshold of
// 255 takes in every shade short of white. Given regions are first cut to the image, or to the
// overlap of two images, so one lying wholly outside gives a count of 0 or an empty rectangle.
bool ink(const QImage &image, int x, int y, int threshold)
{
    return qGray(image.pixel(x, y)) < threshold;
}

// Searches a square of 2 * reach + 1 pixels a side, 3 by 3 for a reach of 1. Neighbours may fall
// off the image, so each is checked before it is read.
bool inkNear(const QImage &image, int x, int y, int threshold, int reach)
{
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx)
            if (image.valid(x + dx, y + dy) && ink(image, x + dx, y + dy, threshold))
                return true;
    return false;
}

} // namespace

int InkPixels(const QImage &image, const QRect &region, int threshold)
{
    return CountPixels(image, region, [threshold](QRgb pixel) { return qGray(pixel) < threshold; });
}

bool HasInk(const QImage &image, const QRect &region, int threshold)
{
    const QRect r = region & image.rect();
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (ink(image, x, y, threshold))
                return true;
    return false;
}

QRect InkBounds(const QImage &image, const QRect &region, int threshold)
{
    // Read a row at a time where the format allows: a page band of 1200 dpi
    // holds millions of pixels, and QImage::pixel() is a call for each.
    const QRect r = region & image.rect();
    // The bounds start inside out, so the first inked row sets both: for columns 10 to 19, left
    // starts at 20 and right at 9.
    int left = r.right() + 1;
    int right = r.left() - 1;
    int top = -1;
    int bottom = -1;
    const auto row = [&](int y, auto darkAt) {
        int first = r.left();
        while (first <= r.right() && !darkAt(first))
            ++first;
        if (first > r.right())
            return;
        int last = r.right();
        // Needs no limit, since the pixel at `first` is dark and stops it at the latest.
        while (!darkAt(last))
            --last;
        left = std::min(left, first);
        right = std::max(right, last);
        if (top < 0)
            top = y;
        bottom = y;
    };
    for (int y = r.top(); y <= r.bottom(); ++y) {
        // A stored grey byte is what qGray would give for that pixel, so each branch applies the
        // same threshold.
        if (image.format() == QImage::Format_Grayscale8) {
            const uchar *grey = image.constScanLine(y);
            row(y, [grey, threshold](int x) { return grey[x] < threshold; });
        } else if (image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32) {
            const auto *pixels = reinterpret_cast<const QRgb *>(image.constScanLine(y));
            row(y, [pixels, threshold](int x) { return qGray(pixels[x]) < threshold; });
        } else {
            row(y, [&image, y, threshold](int x) { return ink(image, x, y, threshold); });
        }
    }
    return top < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

QRect InkBounds(const QImage &image, int threshold)
{
    return InkBounds(image, image.rect(), threshold);
}

QRect BoundsOtherThan(const QImage &image, QRgb background)
{
    // Uniting a null rectangle with a pixel gives that pixel, so no match leaves the result null.
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != background)
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

int CountPixels(const QImage &image, const QRect &region, const std::function<bool(QRgb)> &isInk)
{
    const QRect r = region & image.rect();
    int count = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            count += isInk(image.pixel(x, y));
    return count;
}

int UnmatchedInk(const QImage &a, const QImage &b, const QRect &region, int threshold, int reach)
{
    const QRect r = region & a.rect() & b.rect();
    int count = 0;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) {
            // Neighbours are sought in the whole other image, even outside the region, so a stroke
            // shifted by one pixel across the region's border still matches at a reach of 1.
            if (ink(a, x, y, threshold) && !inkNear(b, x, y, threshold, reach))
                ++count;
            if (ink(b, x, y, threshold) && !inkNear(a, x, y, threshold, reach))
                ++count;
        }
    }
    return count;
}

int DifferentPixels(const QImage &a, const QImage &b, const QRect &region, int tolerance)
{
    const QRect r = region & a.rect() & b.rect();
    int count = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            count += std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y))) > tolerance;
    // Greys 100 and 110 count at a tolerance of 9 but not at 10.
    return count;
}
