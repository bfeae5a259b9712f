// SPDX-License-Identifier: MIT
#include "print_page.h"

#include "print_service.h"

#include <QDir>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>

namespace PrintedPage {

Info Inspect(const QString &pdf)
{
    Info info;
    const QString text = PrintService::Run(QStringLiteral("pdfinfo"), {pdf}).Text;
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

QImage Render(const QString &pdf, int dpi, int page)
{
    QTemporaryDir dir;
    if (!dir.isValid())
        return {};
    const QString prefix = dir.filePath(QStringLiteral("page"));
    PrintService::Run(QStringLiteral("pdftoppm"),
        {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"), QStringLiteral("-singlefile"),
            QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"), QString::number(page), pdf,
            prefix});
    return QImage(prefix + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

namespace {

QString pageText(const QString &pdf, int page)
{
    return PrintService::Run(QStringLiteral("pdftotext"),
        {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"), QString::number(page),
            QStringLiteral("-layout"), pdf, QStringLiteral("-")})
        .Text;
}

// A sheet's code as printed: two groups of four of the code's characters.
const QRegularExpression CodePattern(QStringLiteral("\\b[2-9A-HJKMNP-Z]{4}-[2-9A-HJKMNP-Z]{4}\\b"));

} // namespace

QStringList Numbers(const QString &pdf, int page)
{
    QStringList numbers;
    const QRegularExpression number(QStringLiteral("\\d(?: ?\\d)*"));
    for (QString line : pageText(pdf, page).split(u'\n')) {
        line.remove(CodePattern);
        for (auto it = number.globalMatch(line); it.hasNext();)
            numbers << it.next().captured().remove(u' ');
    }
    return numbers;
}

QStringList Codes(const QString &pdf, int page)
{
    QStringList codes;
    for (auto it = CodePattern.globalMatch(pageText(pdf, page)); it.hasNext();)
        codes << it.next().captured();
    return codes;
}

QString Fonts(const QString &pdf)
{
    return PrintService::Run(QStringLiteral("pdffonts"), {pdf}).Text;
}

int Images(const QString &pdf)
{
    // pdfimages -list: two heading lines, then one line an image.
    const QStringList lines = PrintService::Run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf})
                                  .Text.split(u'\n', Qt::SkipEmptyParts);
    return static_cast<int>(std::max<qsizetype>(0, lines.size() - 2));
}

} // namespace PrintedPage

SheetOnPage::SheetOnPage(const QRectF &printableAreaInPoints, QSize image, int dpi)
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
