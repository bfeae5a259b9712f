// SPDX-License-Identifier: MIT
#include "print_page.h"

#include "process.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <QtMath>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <list>
#include <optional>

namespace PrintedPage {

Info Inspect(const QString &pdf)
{
    Info info;
    const QString text = TestProcess::Run(QStringLiteral("pdfinfo"), {pdf}).Out;
    const QRegularExpression pages(QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption);
    const QRegularExpression size(
        QStringLiteral("^Page size:\\s+([\\d.]+) x ([\\d.]+) pts"), QRegularExpression::MultilineOption);
    const QRegularExpression rotation(
        QStringLiteral("^Page rot:\\s+(\\d+)"), QRegularExpression::MultilineOption);
    if (const auto m = pages.match(text); m.hasMatch())
        info.Pages = m.captured(1).toInt();
    if (const auto m = size.match(text); m.hasMatch())
        info.SizeInPoints = QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble());
    if (const auto m = rotation.match(text); m.hasMatch())
        info.Rotation = m.captured(1).toInt();
    return info;
}

namespace {

// The page, or `part` of it, as pdftoppm renders it: in grey levels where
// `grey`, a third of the colour's bytes to write and read at 1200 dpi.
QImage rendered(const QString &pdf, double dpi, int page, const QRect &part, bool grey)
{
    QTemporaryDir dir;
    if (!dir.isValid())
        return {};
    const QString prefix = dir.filePath(QStringLiteral("page"));
    // PPM: the same pixels as PNG, without compressing a page of 1200 dpi.
    QStringList arguments {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-singlefile"),
        QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"), QString::number(page)};
    if (!part.isNull())
        arguments << QStringLiteral("-x") << QString::number(part.x()) << QStringLiteral("-y")
                  << QString::number(part.y()) << QStringLiteral("-W") << QString::number(part.width())
                  << QStringLiteral("-H") << QString::number(part.height());
    if (grey)
        arguments << QStringLiteral("-gray");
    TestProcess::Run(QStringLiteral("pdftoppm"), arguments << pdf << prefix);
    if (grey)
        return QImage(prefix + QStringLiteral(".pgm"));
    return QImage(prefix + QStringLiteral(".ppm")).convertToFormat(QImage::Format_RGB32);
}

} // namespace

QImage Render(const QString &pdf, double dpi, int page)
{
    return rendered(pdf, dpi, page, QRect(), false);
}

QImage RenderPart(const QString &pdf, double dpi, int page, const QRect &part)
{
    return rendered(pdf, dpi, page, part, true);
}

namespace {

// Every check reads a file page by page, often the same file many times: the
// poppler tools read each file once, whole, and the answers are kept by the
// file's content (the tests write one name again and again).
struct Reading {
    QByteArray Content; // the file's hash
    std::optional<QStringList> Layout; // pdftotext -layout, a page each
    std::optional<QStringList> Boxes; // pdftotext -bbox, a page each, with its <page> element
    std::optional<QList<QImage>> Coarse; // every page at CoarseDpi
};

// Any pixel short of white, however faint, is ink. A pixel's whole area
// counts, so the box holds the ink, a pixel larger at most.
constexpr int CoarseDpi = 100;

Reading &readingOf(const QString &pdf)
{
    static std::list<Reading> readings; // the latest first
    QFile file(pdf);
    QByteArray content;
    if (file.open(QIODevice::ReadOnly))
        content = QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
    const auto found = std::find_if(readings.begin(), readings.end(),
        [&content](const Reading &reading) { return !content.isEmpty() && reading.Content == content; });
    if (found != readings.end()) {
        readings.splice(readings.begin(), readings, found);
        return readings.front();
    }
    readings.push_front(Reading {content, {}, {}, {}});
    // A test compares two files at most; a few more cost only text.
    constexpr std::size_t kept = 6;
    if (readings.size() > kept)
        readings.pop_back();
    // Pages as pixels are large: only the latest file's are kept.
    for (auto it = std::next(readings.begin()); it != readings.end(); ++it)
        it->Coarse.reset();
    return readings.front();
}

QString pageOf(const QStringList &pages, int page)
{
    return page >= 1 && page <= pages.size() ? pages.at(page - 1) : QString();
}

// The page's text laid out as on paper; pdftotext ends each page with a form feed.
QString pageText(const QString &pdf, int page)
{
    Reading &reading = readingOf(pdf);
    if (!reading.Layout) {
        QStringList pages = TestProcess::Run(
            QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")})
                                .Out.split(u'\f');
        pages.removeLast(); // what follows the last page's form feed
        reading.Layout = pages;
    }
    return pageOf(*reading.Layout, page);
}

// The page's element of pdftotext -bbox: its size and its words' boxes.
QString pageBoxes(const QString &pdf, int page)
{
    Reading &reading = readingOf(pdf);
    if (!reading.Boxes) {
        const QString html = TestProcess::Run(
            QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")})
                                 .Out;
        const QRegularExpression element(
            QStringLiteral("<page [^>]*>.*?</page>"), QRegularExpression::DotMatchesEverythingOption);
        QStringList pages;
        for (auto it = element.globalMatch(html); it.hasNext();)
            pages << it.next().captured();
        reading.Boxes = pages;
    }
    return pageOf(*reading.Boxes, page);
}

// The page at CoarseDpi; every page of the file is rendered in one call.
QImage coarsePage(const QString &pdf, int page)
{
    Reading &reading = readingOf(pdf);
    if (!reading.Coarse) {
        QList<QImage> pages;
        QTemporaryDir dir;
        if (dir.isValid()) {
            TestProcess::Run(QStringLiteral("pdftoppm"),
                {QStringLiteral("-r"), QString::number(CoarseDpi), pdf,
                    dir.filePath(QStringLiteral("page"))});
            // page-1.ppm, or page-01.ppm and on when there are ten pages or more.
            const QRegularExpression number(QStringLiteral("^page-(\\d+)\\.ppm$"));
            for (const QString &name : QDir(dir.path()).entryList(QDir::Files)) {
                const QRegularExpressionMatch m = number.match(name);
                const int at = m.hasMatch() ? m.captured(1).toInt() : 0;
                if (at < 1)
                    continue;
                if (pages.size() < at)
                    pages.resize(at);
                pages[at - 1] = QImage(dir.filePath(name)).convertToFormat(QImage::Format_RGB32);
            }
        }
        reading.Coarse = pages;
    }
    return page >= 1 && page <= reading.Coarse->size() ? reading.Coarse->at(page - 1) : QImage();
}

} // namespace

namespace {

// A sheet's code as printed: two groups of four of the code's characters.
const QRegularExpression CodePattern(QStringLiteral("\\b[2-9A-HJKMNP-Z]{4}-[2-9A-HJKMNP-Z]{4}\\b"));
// A page's place within its sheet, as large print numbers them: "1/2".
const QRegularExpression PageNumberPattern(QStringLiteral("\\b\\d/\\d\\b"));

} // namespace

QStringList Numbers(const QString &pdf, int page)
{
    QStringList numbers;
    const QRegularExpression number(QStringLiteral("\\d(?: ?\\d)*"));
    for (QString line : pageText(pdf, page).split(u'\n')) {
        line.remove(CodePattern);
        line.remove(PageNumberPattern);
        for (auto it = number.globalMatch(line); it.hasNext();)
            numbers << it.next().captured().remove(u' ');
    }
    return numbers;
}

QStringList PageNumbers(const QString &pdf, int page)
{
    QStringList numbers;
    for (auto it = PageNumberPattern.globalMatch(pageText(pdf, page)); it.hasNext();)
        numbers << it.next().captured();
    return numbers;
}

QStringList Codes(const QString &pdf, int page)
{
    QStringList codes;
    for (auto it = CodePattern.globalMatch(pageText(pdf, page)); it.hasNext();)
        codes << it.next().captured();
    return codes;
}

QList<Word> Words(const QString &pdf, int page)
{
    const QString html = pageBoxes(pdf, page);
    const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    QList<Word> words;
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        words << Word {m.captured(5),
            QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()))};
    }
    return words;
}

namespace {

constexpr double MmPerPoint = 25.4 / 72;

} // namespace

QRectF ClearArea(QSizeF pageInPoints)
{
    const double margin = LeastMarginMm / MmPerPoint;
    return QRectF(QPointF(0, 0), pageInPoints).adjusted(margin, margin, -margin, -margin);
}

QMarginsF Marks::ClearMm() const
{
    return QMarginsF(
        InkMm.left(), InkMm.top(), PageMm.width() - InkMm.right(), PageMm.height() - InkMm.bottom());
}

QString Marks::Describe() const
{
    const QMarginsF clear = ClearMm();
    return QStringLiteral(
        "page %1 x %2 mm; ink clear %3 left, %4 top, %5 right, %6 bottom; text from %7,%8 to "
        "%9,%10 (mm)")
        .arg(PageMm.width(), 0, 'f', 1)
        .arg(PageMm.height(), 0, 'f', 1)
        .arg(clear.left(), 0, 'f', 2)
        .arg(clear.top(), 0, 'f', 2)
        .arg(clear.right(), 0, 'f', 2)
        .arg(clear.bottom(), 0, 'f', 2)
        .arg(TextMm.left(), 0, 'f', 2)
        .arg(TextMm.top(), 0, 'f', 2)
        .arg(TextMm.right(), 0, 'f', 2)
        .arg(TextMm.bottom(), 0, 'f', 2);
}

namespace {

QRectF coarseInkMm(const QImage &image)
{
    const QRect coarse = image.isNull() ? QRect() : InkBounds(image, 255);
    if (coarse.isEmpty())
        return {};
    const double coarseMm = 25.4 / CoarseDpi;
    return QRectF(QPointF(coarse.left(), coarse.top()) * coarseMm,
        QPointF(coarse.right() + 1, coarse.bottom() + 1) * coarseMm);
}

} // namespace

Marks MarksOf(const QString &pdf, int page)
{
    Marks marks;
    // The page's own size, not the rendered one, which is rounded to whole pixels.
    const QString html = pageBoxes(pdf, page);
    const QRegularExpression size(QStringLiteral("<page width=\"([\\d.]+)\" height=\"([\\d.]+)\">"));
    if (const auto m = size.match(html); m.hasMatch())
        marks.PageMm = QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()) * MmPerPoint;
    for (const Word &word : Words(pdf, page))
        marks.TextMm |= QRectF(word.Box.topLeft() * MmPerPoint, word.Box.bottomRight() * MmPerPoint);

    marks.InkMm = coarseInkMm(coarsePage(pdf, page));
    if (marks.InkMm.isEmpty())
        return marks;
    const double coarseMm = 25.4 / CoarseDpi;

    // Each edge again, finer, at a resolution well below the 5 mm at stake:
    // a band from a little outside the coarse box to a little inside it. Ink
    // that reaches the band's outer side may go on: then the band starts at
    // the paper's edge, so the ink found is never less than there is.
    constexpr int FineDpi = 1200;
    const double perMm = FineDpi / 25.4;
    const QSize pagePixels(qCeil(marks.PageMm.width() * perMm), qCeil(marks.PageMm.height() * perMm));
    const QRect paper(QPoint(0, 0), pagePixels);
    const double reach = 2 * coarseMm;
    const auto inkIn = [&](const QRect &part) {
        const QRect ink = InkBounds(RenderPart(pdf, FineDpi, page, part), 255);
        return ink.isEmpty() ? QRect() : ink.translated(part.topLeft());
    };
    // The band `narrow`, or `whole` (the same band out to the paper's edge).
    const auto band = [&](const QRect &narrow, const QRect &whole, auto reachesOut) {
        const QRect ink = inkIn(narrow & paper);
        return ink.isEmpty() || reachesOut(ink, narrow & paper) ? inkIn(whole) : ink;
    };
    const int left = qCeil((marks.InkMm.left() + reach) * perMm);
    const int leftOut = std::max(0, qFloor((marks.InkMm.left() - reach) * perMm));
    if (const QRect ink
        = band(QRect(leftOut, 0, left - leftOut, pagePixels.height()), QRect(0, 0, left, pagePixels.height()),
            [](const QRect &found, const QRect &part) { return found.left() <= part.left(); });
        !ink.isEmpty())
        marks.InkMm.setLeft(ink.left() / perMm);
    const int top = qCeil((marks.InkMm.top() + reach) * perMm);
    const int topOut = std::max(0, qFloor((marks.InkMm.top() - reach) * perMm));
    if (const QRect ink
        = band(QRect(0, topOut, pagePixels.width(), top - topOut), QRect(0, 0, pagePixels.width(), top),
            [](const QRect &found, const QRect &part) { return found.top() <= part.top(); });
        !ink.isEmpty())
        marks.InkMm.setTop(ink.top() / perMm);
    const int right = qFloor((marks.InkMm.right() - reach) * perMm);
    const int rightOut = std::min(pagePixels.width(), qCeil((marks.InkMm.right() + reach) * perMm));
    if (const QRect ink = band(QRect(right, 0, rightOut - right, pagePixels.height()),
            QRect(right, 0, pagePixels.width() - right, pagePixels.height()),
            [](const QRect &found, const QRect &part) { return found.right() >= part.right(); });
        !ink.isEmpty())
        marks.InkMm.setRight((ink.right() + 1) / perMm);
    const int bottom = qFloor((marks.InkMm.bottom() - reach) * perMm);
    const int bottomOut = std::min(pagePixels.height(), qCeil((marks.InkMm.bottom() + reach) * perMm));
    if (const QRect ink = band(QRect(0, bottom, pagePixels.width(), bottomOut - bottom),
            QRect(0, bottom, pagePixels.width(), pagePixels.height() - bottom),
            [](const QRect &found, const QRect &part) { return found.bottom() >= part.bottom(); });
        !ink.isEmpty())
        marks.InkMm.setBottom((ink.bottom() + 1) / perMm);
    return marks;
}

QString CrowdedEdges(const QString &pdf, int page, QSizeF paperMm)
{
    const Marks marks = MarksOf(pdf, page);
    const QMarginsF clear = marks.ClearMm();
    const bool paper = qAbs(marks.PageMm.width() - paperMm.width()) < 1
        && qAbs(marks.PageMm.height() - paperMm.height()) < 1;
    const bool sheet = !marks.InkMm.isEmpty() && marks.TextMm.width() > paperMm.width() / 2;
    const bool edges = std::min({clear.left(), clear.top(), clear.right(), clear.bottom()}) >= LeastMarginMm;
    if (paper && sheet && edges)
        return {};
    return QStringLiteral("%1 page %2: %3").arg(pdf).arg(page).arg(marks.Describe());
}

QString CrowdedPages(const QString &pdf, int pages, QSizeF paperMm)
{
    QStringList failures;
    for (const int page : {1, pages}) {
        const QString crowded = CrowdedEdges(pdf, page, paperMm);
        if (!crowded.isEmpty())
            failures << crowded;
    }
    const QRectF frame = coarseInkMm(coarsePage(pdf, 1)) | coarseInkMm(coarsePage(pdf, pages));
    for (int page = 2; page < pages; ++page) {
        const QRectF ink = coarseInkMm(coarsePage(pdf, page));
        if (ink.isEmpty() || !frame.contains(ink))
            failures << QStringLiteral(
                "%1 page %2: ink from %3,%4 to %5,%6 mm, beyond the first and last pages'")
                            .arg(pdf)
                            .arg(page)
                            .arg(ink.left(), 0, 'f', 2)
                            .arg(ink.top(), 0, 'f', 2)
                            .arg(ink.right(), 0, 'f', 2)
                            .arg(ink.bottom(), 0, 'f', 2);
    }
    return failures.join(u'\n');
}

QString Fonts(const QString &pdf)
{
    return TestProcess::Run(QStringLiteral("pdffonts"), {pdf}).Out;
}

int Images(const QString &pdf)
{
    // pdfimages -list: two heading lines, then one line an image.
    const QStringList lines = TestProcess::Run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf})
                                  .Out.split(u'\n', Qt::SkipEmptyParts);
    return static_cast<int>(std::max<qsizetype>(0, lines.size() - 2));
}

} // namespace PrintedPage

SheetOnPage::SheetOnPage(const QRectF &printableAreaInPoints, QSize image, double dpi)
{
    const double pixelsPerPoint = dpi / 72.0;
    m_origin = printableAreaInPoints.topLeft() * pixelsPerPoint;
    m_scale = std::min(printableAreaInPoints.width() / image.width(),
                  printableAreaInPoints.height() / image.height())
        * pixelsPerPoint;
}

QRectF SheetOnPage::Map(const QRectF &windowRect) const
{
    return QRectF(m_origin + windowRect.topLeft() * m_scale, windowRect.size() * m_scale);
}

QRect SheetOnPage::Inside(const QRectF &windowRect, int inset) const
{
    const QRectF r = Map(windowRect);
    const int left = static_cast<int>(std::ceil(r.left())) + inset;
    const int top = static_cast<int>(std::ceil(r.top())) + inset;
    const int right = static_cast<int>(std::floor(r.right())) - inset; // exclusive
    const int bottom = static_cast<int>(std::floor(r.bottom())) - inset;
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

QImage SheetOnPage::ExpectedPage(const QImage &window, QSize pageSize) const
{
    QImage page(pageSize, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(Map(QRectF(QPointF(0, 0), QSizeF(window.size()))), window);
    return page;
}
