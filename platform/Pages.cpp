// SPDX-License-Identifier: MIT
#include "Pages.h"

#include "Types.h"

#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include <algorithm>

namespace {

// Vector pages need no more: text and lines stay sharp at any size.
constexpr int PdfResolution = 1200;

} // namespace

QMarginsF ClearMargins(const QMarginsF &ownMm)
{
    return QMarginsF(std::max(ownMm.left(), PageMarginMm), std::max(ownMm.top(), PageMarginMm),
        std::max(ownMm.right(), PageMarginMm), std::max(ownMm.bottom(), PageMarginMm));
}

QSize PrintFitSize(QSize image, QSize page)
{
    const int w = image.width();
    const int h = image.height();
    const int W = page.width();
    const int H = page.height();
    if (w <= 0 || h <= 0)
        return {0, 0};
    const int a = RoundHalfEven(static_cast<double>(w) * H / h);
    if (a < W)
        return {a, H};
    return {W, RoundHalfEven(static_cast<double>(h) * W / w)};
}

bool PaintPages(QPainter &painter, QPagedPaintDevice &device, const TPages &pages)
{
    const int dpi = painter.device()->logicalDpiX();
    const QSize printable = device.pageLayout().paintRectPixels(dpi).size();
    const QSize fitted = PrintFitSize(pages.Size, printable);
    for (int i = 0; i < pages.Count; ++i) {
        if (i > 0 && !device.newPage())
            return false;
        painter.save();
        painter.scale(static_cast<qreal>(fitted.width()) / pages.Size.width(),
            static_cast<qreal>(fitted.height()) / pages.Size.height());
        pages.Draw(painter, i);
        painter.restore();
    }
    return true;
}

TPages Slice(const TPages &pages, int first, int count)
{
    TPages part = pages;
    part.Count = count;
    part.Draw = [pages, first](QPainter &painter, int index) { pages.Draw(painter, first + index); };
    return part;
}

EFileError::EFileError(const QString &path, const QString &reason)
    : std::runtime_error((path + QStringLiteral(": ") + reason).toStdString())
    , Path(path)
    , Reason(reason)
{
}

QString EFileError::Message() const
{
    return QStringLiteral("ファイル「%1」を保存できませんでした。\n%2").arg(Path, Reason);
}

void WritePdfFile(const QString &path, const QPageLayout &layout, const QString &title, const TPages &pages)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw EFileError(path, file.errorString());
    {
        QPdfWriter writer(&file);
        writer.setResolution(PdfResolution);
        writer.setPageLayout(layout);
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("Quorvel"));
        QPainter painter;
        if (!painter.begin(&writer)) {
            file.cancelWriting();
            throw EFileError(path, QStringLiteral("PDFを書き始められませんでした。"));
        }
        const bool whole = PaintPages(painter, writer, pages);
        painter.end();
        if (!whole) {
            file.cancelWriting();
            throw EFileError(path, QStringLiteral("PDFのページを書けませんでした。"));
        }
    }
    // A write that failed on the way (a full disk) shows here; the file stays as it was.
    if (file.error() != QFileDevice::NoError) {
        const QString reason = file.errorString();
        file.cancelWriting();
        throw EFileError(path, reason);
    }
    if (!file.commit())
        throw EFileError(path, file.errorString());
}
