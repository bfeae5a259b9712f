// SPDX-License-Identifier: MIT
#include "figure_pixels.h"

#include "ink.h"

#include "figure/FigureGeometry.h"

#include <QList>
#include <QPainter>

#include <cstdlib>
#include <utility>

namespace {

// Reads drawings back pixel by pixel and returns the first departure from the expected picture as
// text, an empty string when there is none. Windows, figures and lone texts are painted onto
// white, opaque RGB32 images, so their pixels compare equal to these constants, alpha included.
// The line checks walk a Shot from a start point in equal steps. The carry box check works on the
// image itself and takes textAlone's picture of the carry as its model.
const QRgb white = qRgb(255, 255, 255);
const QRgb black = qRgb(0, 0, 0);

} // namespace

QRect toQRect(const TRect &r)
{
    // QRect takes both corners as inside it, hence the 1 taken off: Left 10 and Right 14 give
    // columns 10 to 13.
    return QRect(QPoint(r.Left, r.Top), QPoint(r.Right - 1, r.Bottom - 1));
}

QString hex(QRgb pixel)
{
    // The mask drops the alpha byte, which would otherwise add two digits; zeros pad the rest, so
    // pure blue reads #0000ff.
    return QStringLiteral("#%1").arg(pixel & 0xffffff, 6, 16, QLatin1Char('0'));
}

QImage render(QWidget &window)
{
    QImage image(window.size(), QImage::Format_RGB32);
    image.fill(white);
    window.render(&image);
    return image;
}

QImage drawn(const hissan::TFigure &figure, TCanvas::Target target)
{
    QImage image(figure.Width(), figure.Height(), QImage::Format_RGB32);
    image.fill(white);
    QPainter painter(&image);
    TCanvas canvas(painter, target);
    figure.Draw(canvas, QColor(white));
    return image;
}

QImage textAlone(QSize size, const TRect &rect, const QString &text, int fontSize)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(white);
    QPainter painter(&image);
    TCanvas canvas(painter);
    canvas.Brush.Color = QColor(white);
    canvas.Font.Size = fontSize;
    canvas.DrawTextA(text, -1, rect, DT_CENTER);
    return image;
}

QString dottedProblem(const Shot &shot, QPoint start, QPoint step, int count)
{
    QList<int> runs;
    QRgb previous = 0;
    for (int i = 0; i < count; ++i) {
        const QPoint p = start + step * i;
        const QRgb pixel = shot.px(p);
        if (pixel != black && pixel != white)
            return QStringLiteral("(%1,%2) is %3").arg(p.x()).arg(p.y()).arg(hex(pixel));
        // Lengths of equal stretches in order: two black, three white, one black give 2, 3, 1.
        if (i > 0 && pixel == previous)
            ++runs.last();
        else
            runs << 1;
        previous = pixel;
    }
    const QString where = QStringLiteral("line from (%1,%2)").arg(start.x()).arg(start.y());
    // With fewer than three runs there is no inner run to measure, so a solid line, a blank one or
    // a count of 0 is reported here.
    if (runs.size() < 3)
        return where + QStringLiteral(" is not dotted");
    for (int i = 0; i < runs.size(); ++i) {
        const bool inner = i > 0 && i < runs.size() - 1;
        // Runs of 2, 3, 3, 1 pass; 2, 3, 4, 1 fail at run 2.
        if (inner ? runs[i] != 3 : runs[i] > 3)
            return where + QStringLiteral(" has a run of %1 at run %2").arg(runs[i]).arg(i);
    }
    return {};
}

QString phaseProblem(const Shot &shot, QPoint start, QPoint step, int count)
{
    for (int i = 0; i < count; ++i) {
        const QPoint p = start + step * i;
        // The pattern repeats every six pixels: 0 to 2 black, 3 to 5 white, 6 black again. So
        // `start` must be the first pixel of a dash, which dottedProblem does not ask.
        const QRgb expected = i % 6 < 3 ? black : white;
        if (shot.px(p) != expected)
            return QStringLiteral("(%1,%2) is %3, expected %4")
                .arg(p.x())
                .arg(p.y())
                .arg(hex(shot.px(p)), hex(expected));
    }
    return {};
}

QString blankProblem(const Shot &shot, QPoint start, QPoint step, int count)
{
    for (int i = 0; i < count; ++i) {
        const QPoint p = start + step * i;
        if (shot.px(p) != white)
            return QStringLiteral("(%1,%2) is %3, expected white").arg(p.x()).arg(p.y()).arg(hex(shot.px(p)));
    }
    return {};
}

QString boxProblem(const QImage &image, QPoint offset, const TRect &box, QChar carry, int F, bool exact)
{
    const QRect outline = toQRect(box).translated(offset);
    // Names the box in figure coordinates, while the single pixels reported below are in image
    // coordinates, with the offset added.
    const QString where = QStringLiteral("box at (%1,%2)").arg(box.Left).arg(box.Top);
    // The top and bottom rows, then the left and right columns.
    QList<QPoint> edge;
    for (int x = outline.left(); x <= outline.right(); ++x)
        edge << QPoint(x, outline.top()) << QPoint(x, outline.bottom());
    for (int y = outline.top(); y <= outline.bottom(); ++y)
        edge << QPoint(outline.left(), y) << QPoint(outline.right(), y);
    for (const QPoint &p : edge)
        if (image.pixel(p) != black)
            return where
                + QStringLiteral(": (%1,%2) of the outline is %3")
                      .arg(p.x())
                      .arg(p.y())
                      .arg(hex(image.pixel(p)));
    const QRect around = outline.adjusted(-1, -1, 1, 1);
    // The outline lies within the larger rectangle, so equal counts mean that the ring between
    // them holds no ink.
    if (InkPixels(image, around) != InkPixels(image, outline))
        return where + QStringLiteral(" has ink just outside it");

    const QRect inside = outline.adjusted(1, 1, -1, -1);
    if (carry == u' ')
        return HasInk(image, inside) ? where + QStringLiteral(" should be empty") : QString();
    const int points = hissan::CarryFontSize(F);
    const TRect text = hissan::CarryTextRect(box, TCanvas::PixelHeight(points));
    // The lone text is drawn in figure coordinates, so the surface need only reach just past the
    // box's right and bottom edges.
    const QImage alone = textAlone(QSize(box.Right + 1, box.Bottom + 1), text, QString(carry), points);
    const QRect expected = InkBounds(alone, toQRect(box).adjusted(1, 1, -1, -1));
    // Moved back by the offset, so that both bounds are in figure coordinates.
    const QRect seen = InkBounds(image, inside).translated(-offset);
    if (expected.isEmpty() || seen.isEmpty())
        return where + QStringLiteral(" should show %1").arg(carry);
    if (exact) {
        for (int y = inside.top(); y <= inside.bottom(); ++y)
            for (int x = inside.left(); x <= inside.right(); ++x)
                if (image.pixel(x, y) != alone.pixel(x - offset.x(), y - offset.y()))
                    return where + QStringLiteral(": (%1,%2) is not the %3's").arg(x).arg(y).arg(carry);
        return {};
    }
    // Only the four ink edges are compared: for an expected left edge of 12, 13 passes and 14
    // fails.
    for (const auto &[a, b] : {std::pair(expected.left(), seen.left()), std::pair(expected.top(), seen.top()),
             std::pair(expected.right(), seen.right()), std::pair(expected.bottom(), seen.bottom())})
        if (std::abs(a - b) > 1)
            return where + QStringLiteral(": the %1's ink edge at %2, expected %3").arg(carry).arg(b).arg(a);
    return {};
}
