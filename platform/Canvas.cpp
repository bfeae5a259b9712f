// SPDX-License-Identifier: MIT
#include "Canvas.h"

#include "Japanese.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QHash>
#include <QImage>
#include <QLineF>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <tuple>

namespace {

// A figure draws the same few boxes and characters thousands of times. Each
// one is opaque and fully determined by its size, text and colours, so it is
// drawn once into an image and copied from then on: the pixels are the same.
struct BoxKey {
    int width, height;
    QRgb pen, brush;
    int penWidth;
    TPenStyle style;
    qreal ratio;
    friend bool operator==(const BoxKey &a, const BoxKey &b)
    {
        return std::tie(a.width, a.height, a.pen, a.brush, a.penWidth, a.style, a.ratio)
            == std::tie(b.width, b.height, b.pen, b.brush, b.penWidth, b.style, b.ratio);
    }
};

size_t qHash(const BoxKey &k, size_t seed = 0)
{
    return qHashMulti(seed, k.width, k.height, k.pen, k.brush, k.penWidth, int(k.style), k.ratio);
}

struct TextKey {
    QString text;
    QString face;
    int pixels;
    QRgb color, brush;
    qreal ratio;
    friend bool operator==(const TextKey &a, const TextKey &b)
    {
        return std::tie(a.text, a.face, a.pixels, a.color, a.brush, a.ratio)
            == std::tie(b.text, b.face, b.pixels, b.color, b.brush, b.ratio);
    }
};

size_t qHash(const TextKey &k, size_t seed = 0)
{
    return qHashMulti(seed, k.text, k.face, k.pixels, k.color, k.brush, k.ratio);
}

// A face at a height in pixels, and where its text's baseline goes below the
// top of the text's box: the default face's ascent. Another face is sized so
// that its digits are as tall as the default face's, and its baseline put so
// that their middle is where the default face's is: digits sit in their cells
// alike whatever the face.
struct TSizedFont {
    QFont Font;
    int Baseline;
};

struct Caches {
    QHash<std::pair<QString, int>, TSizedFont> fonts;
    QHash<BoxKey, QImage> boxes;
    QHash<TextKey, QImage> texts;
};

Caches *caches = nullptr;

void dropCaches()
{
    delete caches;
    caches = nullptr;
}

// Lives as long as the application, whose fonts the images depend on.
Caches &theCaches()
{
    if (!caches) {
        caches = new Caches;
        qAddPostRoutine(dropCaches);
    }
    return *caches;
}

// Keeps a cache from growing without bound when sizes vary widely.
template <typename K> void makeRoom(QHash<K, QImage> &cache)
{
    if (cache.size() >= 512)
        cache.clear();
}

// Boxes up to this size are kept as images; larger ones are drawn directly.
constexpr int MaxCachedSide = 1024;

QImage newImage(int width, int height, qreal ratio)
{
    QImage image(static_cast<int>(std::ceil(width * ratio)), static_cast<int>(std::ceil(height * ratio)),
        QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    return image;
}

QFont fontOf(const QString &face, int pixels)
{
    QFont font(face.isEmpty() ? TCanvas::DefaultFace() : japanese::GothicFace(true, face));
    font.setPixelSize(pixels);
    return font;
}

// The ink of the digits, with the baseline at 0.
QRectF digitsInk(const QFont &font)
{
    return QFontMetricsF(font).tightBoundingRect(QStringLiteral("0123456789"));
}

const TSizedFont &sizedFont(const QString &face, int pixels)
{
    auto &fonts = theCaches().fonts;
    const std::pair<QString, int> key(face, pixels);
    auto font = fonts.find(key);
    if (font == fonts.end()) {
        QFont f = fontOf(face, pixels);
        int baseline = QFontMetrics(f).ascent();
        if (!face.isEmpty() && japanese::GothicFace(true, face) != TCanvas::DefaultFace()) {
            // Another face's digits are made as tall as the default face's
            // and put where they are, so that they fill the cells alike.
            const QFont standard = fontOf({}, pixels);
            const QRectF wanted = digitsInk(standard);
            const QRectF natural = digitsInk(f);
            if (natural.height() > 0)
                f.setPixelSize(std::max(1, qRound(pixels * wanted.height() / natural.height())));
            const QRectF sized = digitsInk(f);
            baseline = qRound(QFontMetricsF(standard).ascent() + wanted.center().y() - sized.center().y());
        }
        font = fonts.insert(key, {f, baseline});
    }
    return *font;
}

// A straight run of outline pixels, First to Last inclusive, one Step apart,
// with the dot pattern at Offset on its first pixel.
struct TRun {
    QPoint First;
    QPoint Last;
    QPoint Step;
    int Offset;
};

struct TOutline {
    std::array<TRun, 4> Runs;
    int Count;
};

// The outline of a box: one run when the box is a single pixel wide or high;
// otherwise edge by edge, clockwise from the top-left corner, each leaving out
// its last pixel (the next edge's first), with the dot pattern running on
// around the corners. (A closed path would leave out the corner pixel that
// the pattern starts on.)
TOutline outlineOf(int x, int y, int w, int h)
{
    TOutline outline {};
    if (w == 1 || h == 1) {
        outline.Runs[0] = {{x, y}, {x + w - 1, y + h - 1}, w > 1 ? QPoint(1, 0) : QPoint(0, 1), 0};
        outline.Count = 1;
        return outline;
    }
    const QPoint corners[5] = {{x, y}, {x + w - 1, y}, {x + w - 1, y + h - 1}, {x, y + h - 1}, {x, y}};
    int run = 0;
    for (int i = 0; i < 4; ++i) {
        const QPoint from = corners[i];
        const QPoint to = corners[i + 1];
        const QPoint step(
            (to.x() > from.x()) - (to.x() < from.x()), (to.y() > from.y()) - (to.y() < from.y()));
        outline.Runs[i] = {from, to - step, step, run};
        run += std::abs(to.x() - from.x()) + std::abs(to.y() - from.y());
    }
    outline.Count = 4;
    return outline;
}

void fillRun(QPainter &painter, const TRun &run, const TCanvas::TPen &pen, QColor brush, bool underlay)
{
    // Whole pixels filled rather than a cosmetic pen stroked: at a device
    // pixel ratio of 2 a pixel of the drawing is 2 x 2 device pixels, and the
    // dots grow with it, where a pen would stay one device pixel thin.
    const auto pixels = [&run](int from, int count) {
        const QPoint a = run.First + run.Step * from;
        const QPoint b = run.First + run.Step * (from + count - 1);
        return QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
            QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y())));
    };
    const QPoint span = run.Last - run.First;
    const int length = std::max(std::abs(span.x()), std::abs(span.y())) + 1;
    if (pen.Style != psDot || length == 1) {
        painter.fillRect(pixels(0, length), pen.Color);
        return;
    }
    // The gaps between the dots show the brush colour, as on an opaque canvas.
    if (underlay)
        painter.fillRect(pixels(0, length), brush);
    // 3 on, 3 off, the pattern at Offset on the first pixel.
    for (int i = 0; i < length;) {
        const int phase = (run.Offset + i) % 6;
        if (phase >= 3) {
            i += 6 - phase;
            continue;
        }
        const int on = std::min(3 - phase, length - i);
        painter.fillRect(pixels(i, on), pen.Color);
        i += on;
    }
}

} // namespace

TCanvas::TCanvas(QPainter &painter, Target target)
    : m_painter(painter)
    , m_target(target)
{
    // Paper shapes lie on whole pixels at 96 dpi, so smoothing them changes no
    // pixel there and only helps where a printer's raster does not line up.
    m_painter.setRenderHint(QPainter::Antialiasing, target == Target::Paper);
}

QString TCanvas::DefaultFace()
{
    return japanese::GothicFace(true);
}

int TCanvas::PixelHeight(int points)
{
    // points * 96 / 72 never ends in a half, so plain rounding is exact.
    return (points * 96 + 36) / 72;
}

void TCanvas::applyPen(QPainter &painter) const
{
    QPen pen(Pen.Color);
    pen.setCosmetic(true);
    pen.setWidth(std::max(1, Pen.Width));
    if (Pen.Style == psDot)
        pen.setDashPattern({3, 3});
    painter.setPen(pen);
    // Gaps between the dots show the brush colour, as on an opaque canvas.
    painter.setBackgroundMode(Qt::OpaqueMode);
    painter.setBackground(Brush.Color);
    painter.setBrush(Qt::NoBrush);
}

void TCanvas::drawBox(QPainter &painter, int x, int y, int w, int h) const
{
    painter.fillRect(QRect(x, y, w, h), Brush.Color);
    const TOutline outline = outlineOf(x, y, w, h);
    for (int i = 0; i < outline.Count; ++i)
        fillRun(painter, outline.Runs[i], Pen, Brush.Color, false);
}

void TCanvas::drawPaperBox(int x, int y, int w, int h)
{
    m_painter.fillRect(QRectF(x, y, w, h), Brush.Color);
    const TOutline outline = outlineOf(x, y, w, h);
    // The fill lies under the outline already: its gaps show the brush colour.
    for (int i = 0; i < outline.Count; ++i) {
        const TRun &run = outline.Runs[i];
        drawPaperRun(run.First, run.Last, run.Step, run.Offset, false);
    }
}

void TCanvas::drawPaperRun(QPoint first, QPoint last, QPointF direction, int dashOffset, bool underlay)
{
    // Along the pixel centres, from the outer edge of the first pixel to the
    // outer edge of the last one, with flat caps: the pixels square caps from
    // centre to centre would cover, while every dash stays 3 long (a printer
    // puts the cap on each dash).
    const QPointF centre(0.5, 0.5);
    const QLineF line(QPointF(first) + centre - direction / 2, QPointF(last) + centre + direction / 2);
    QPen pen(Pen.Color, std::max(1, Pen.Width), Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    pen.setCosmetic(false);
    if (Pen.Style == psDot) {
        if (underlay) {
            // The gaps between the dots show the brush colour, as on the screen.
            QPen gaps = pen;
            gaps.setColor(Brush.Color);
            m_painter.setPen(gaps);
            m_painter.drawLine(line);
        }
        pen.setDashPattern({3, 3});
        pen.setDashOffset(dashOffset);
    }
    m_painter.setPen(pen);
    m_painter.setBrush(Qt::NoBrush);
    m_painter.drawLine(line);
}

void TCanvas::Rectangle(int X1, int Y1, int X2, int Y2)
{
    if (X2 <= X1 || Y2 <= Y1)
        return;
    const int w = X2 - X1;
    const int h = Y2 - Y1;
    if (m_target == Target::Paper) {
        drawPaperBox(X1, Y1, w, h);
        return;
    }
    if (w > MaxCachedSide || h > MaxCachedSide) {
        drawBox(m_painter, X1, Y1, w, h);
        return;
    }
    const qreal ratio = m_painter.device()->devicePixelRatio();
    auto &boxes = theCaches().boxes;
    const BoxKey key {w, h, Pen.Color.rgba(), Brush.Color.rgba(), Pen.Width, Pen.Style, ratio};
    auto it = boxes.constFind(key);
    if (it == boxes.constEnd()) {
        makeRoom(boxes);
        QImage image = newImage(w, h, ratio);
        QPainter painter(&image);
        drawBox(painter, 0, 0, w, h);
        painter.end();
        it = boxes.insert(key, image);
    }
    m_painter.drawImage(QPoint(X1, Y1), *it);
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
        if (m_target == Target::Paper) {
            // One pixel along the major axis per step, as the screen's line goes.
            const int major = std::max(std::abs(dx), std::abs(dy));
            const QPointF direction(static_cast<qreal>(dx) / major, static_cast<qreal>(dy) / major);
            drawPaperRun(QPoint(m_penX, m_penY), QPoint(endX, endY), direction, 0, true);
        } else {
            const QPoint step((endX > m_penX) - (endX < m_penX), (endY > m_penY) - (endY < m_penY));
            if (step.x() == 0 || step.y() == 0) {
                fillRun(
                    m_painter, {QPoint(m_penX, m_penY), QPoint(endX, endY), step, 0}, Pen, Brush.Color, true);
            } else {
                applyPen(m_painter);
                m_painter.drawLine(m_penX, m_penY, endX, endY);
            }
        }
    }
    m_penX = X;
    m_penY = Y;
}

void TCanvas::DrawTextA(const QString &text, int length, const TRect &rect, unsigned format)
{
    const QString line = length < 0 ? text : text.left(length);
    const QRect clip(rect.Left, rect.Top, rect.Right - rect.Left, rect.Bottom - rect.Top);
    if (clip.isEmpty() || line.isEmpty())
        return;

    const int pixels = std::max(1, PixelHeight(Font.Size));
    const TSizedFont &sized = sizedFont(Font.Face, pixels);
    const QFont &font = sized.Font;
    // The text's box: its advance wide, one character high, top-aligned and
    // centred across the rectangle when asked.
    auto placed = [&](QSize size) {
        const int x = format & DT_CENTER ? rect.Left + (clip.width() - size.width()) / 2 : rect.Left;
        return QRect(QPoint(x, rect.Top), size);
    };

    if (m_target == Target::Paper) {
        const QFontMetrics metrics(font);
        const QRect box = placed(QSize(std::max(1, metrics.horizontalAdvance(line)), pixels));
        drawPaperText(font, sized.Baseline, line, box, clip);
        return;
    }

    const qreal ratio = m_painter.device()->devicePixelRatio();
    auto &texts = theCaches().texts;
    const TextKey key {line, Font.Face, pixels, Font.Color.rgba(), Brush.Color.rgba(), ratio};
    auto it = texts.constFind(key);
    if (it == texts.constEnd()) {
        const QFontMetrics metrics(font);
        makeRoom(texts);
        QImage image = newImage(std::max(1, metrics.horizontalAdvance(line)), pixels, ratio);
        image.fill(Brush.Color);
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(Font.Color);
        painter.drawText(0, sized.Baseline, line);
        painter.end();
        it = texts.insert(key, image);
    }

    const QRect box = placed(it->deviceIndependentSize().toSize());
    if (clip.contains(box)) {
        m_painter.drawImage(box.topLeft(), *it);
        return;
    }
    m_painter.save();
    m_painter.setClipRect(clip, Qt::IntersectClip);
    m_painter.drawImage(box.topLeft(), *it);
    m_painter.restore();
}

void TCanvas::drawPaperText(
    const QFont &font, int baseline, const QString &line, const QRect &box, const QRect &clip)
{
    m_painter.save();
    if (!clip.contains(box))
        m_painter.setClipRect(clip, Qt::IntersectClip);
    // A clear brush leaves what lies under the text, and writes nothing.
    if (Brush.Color.alpha() != 0)
        m_painter.fillRect(box, Brush.Color);
    m_painter.setFont(font);
    m_painter.setPen(Font.Color);
    m_painter.drawText(QPointF(box.left(), box.top() + baseline), line);
    m_painter.restore();
}
