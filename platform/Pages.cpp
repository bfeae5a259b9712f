// SPDX-License-Identifier: MIT
#include "Pages.h"

#include "Types.h"
#include "Words.h"

#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>

namespace {

// Vector pages need no more: text and lines stay sharp at any size.
constexpr int PdfResolution = 1200;

// What went wrong with a file, from the error the system gave (errno as it
// was right after the failed call) and the one Qt made of it.
EFileError::EKind fileErrorKind(int code, QFileDevice::FileError error)
{
    if (error == QFileDevice::ResourceError)
        return EFileError::EKind::DiskFull;
    switch (code) {
    case ENOENT:
    case ENOTDIR:
        return EFileError::EKind::NoFolder;
    case EACCES:
    case EPERM:
        return EFileError::EKind::PermissionDenied;
    case EROFS:
        return EFileError::EKind::ReadOnly;
    case ENOSPC:
    case EDQUOT:
        return EFileError::EKind::DiskFull;
    default:
        return EFileError::EKind::Other;
    }
}

// The one sentence the window and the command line say for each kind.
QString fileErrorReason(EFileError::EKind kind)
{
    switch (kind) {
    case EFileError::EKind::NoFolder:
        return TWords::tr("There is no folder to save in.");
    case EFileError::EKind::PermissionDenied:
        return TWords::tr("Saving in this folder is not permitted.");
    case EFileError::EKind::ReadOnly:
        return TWords::tr("The place to save in cannot be written to.");
    case EFileError::EKind::DiskFull:
        return TWords::tr("The disk is full.");
    case EFileError::EKind::PdfNotStarted:
        return TWords::tr("The PDF could not be started.");
    case EFileError::EKind::PdfPagesNotWritten:
        return TWords::tr("The PDF's pages could not be written.");
    case EFileError::EKind::Other:
        break;
    }
    return TWords::tr("The file could not be saved.");
}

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

EFileError::EFileError(const QString &path, EKind kind)
    : std::runtime_error((path + QStringLiteral(": ") + fileErrorReason(kind)).toStdString())
    , Path(path)
    , Kind(kind)
{
}

QString EFileError::Reason() const
{
    return fileErrorReason(Kind);
}

QString EFileError::Message() const
{
    const QString failed = TWords::tr("The file \"%1\" could not be saved.").arg(Path);
    // Nothing more is known than that it failed: said once.
    return Kind == EKind::Other ? failed : failed + u'\n' + Reason();
}

void WritePdfFile(const QString &path, const QPageLayout &layout, const QString &title, const TPages &pages)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw EFileError(path, fileErrorKind(errno, file.error()));
    {
        QPdfWriter writer(&file);
        writer.setResolution(PdfResolution);
        writer.setPageLayout(layout);
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("Quorvel"));
        QPainter painter;
        if (!painter.begin(&writer)) {
            file.cancelWriting();
            throw EFileError(path, EFileError::EKind::PdfNotStarted);
        }
        const bool whole = PaintPages(painter, writer, pages);
        painter.end();
        if (!whole) {
            file.cancelWriting();
            throw EFileError(path, EFileError::EKind::PdfPagesNotWritten);
        }
    }
    // A write that failed on the way (a full disk) shows here; the file stays as it was.
    if (file.error() != QFileDevice::NoError) {
        const EFileError::EKind kind = fileErrorKind(0, file.error());
        file.cancelWriting();
        throw EFileError(path, kind);
    }
    if (!file.commit())
        throw EFileError(path, fileErrorKind(errno, file.error()));
}
