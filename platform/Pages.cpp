// SPDX-License-Identifier: MIT
#include "Pages.h"

#include "Types.h"
#include "Words.h"

#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include <QBuffer>
#include <QFile>

#include <algorithm>
#include <cerrno>

#include <sys/stat.h>
#include <unistd.h>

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
    case EFileError::EKind::IsFolder:
        return TWords::tr("That is a folder: give the file a name.");
    case EFileError::EKind::NotAFile:
        return TWords::tr("That is not a file a PDF can be saved in.");
    case EFileError::EKind::ReadOnlyFile:
        return TWords::tr("The file is read-only.");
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

namespace {

// What is at the path a PDF goes to: nothing yet or a file it may replace
// (false), or a stream it writes into (true). Raises EFileError for what it
// must leave alone.
bool writesIntoStream(const QString &path)
{
    struct stat info {
    };
    const QByteArray name = QFile::encodeName(path);
    if (::stat(name.constData(), &info) != 0)
        return false;
    if (S_ISDIR(info.st_mode))
        throw EFileError(path, EFileError::EKind::IsFolder);
    if (S_ISFIFO(info.st_mode) || S_ISCHR(info.st_mode))
        return true;
    if (!S_ISREG(info.st_mode))
        throw EFileError(path, EFileError::EKind::NotAFile);
    // Marked read-only, it stays, though the folder (or root) could replace it.
    if ((info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
        throw EFileError(path, EFileError::EKind::ReadOnlyFile);
    if (::access(name.constData(), W_OK) != 0)
        throw EFileError(path, fileErrorKind(errno, QFileDevice::OpenError));
    return false;
}

// Paints the pages into a PDF on the device; raises EFileError for the path.
void paintPdf(QIODevice &device, const QString &path, const QPageLayout &layout, const QString &title,
    const TPages &pages)
{
    QPdfWriter writer(&device);
    writer.setResolution(PdfResolution);
    writer.setPageLayout(layout);
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("Quorvel"));
    QPainter painter;
    if (!painter.begin(&writer))
        throw EFileError(path, EFileError::EKind::PdfNotStarted);
    const bool whole = PaintPages(painter, writer, pages);
    painter.end();
    if (!whole)
        throw EFileError(path, EFileError::EKind::PdfPagesNotWritten);
}

} // namespace

void WritePdfFile(const QString &path, const QPageLayout &layout, const QString &title, const TPages &pages)
{
    if (writesIntoStream(path)) {
        QBuffer pdf;
        pdf.open(QIODevice::WriteOnly);
        paintPdf(pdf, path, layout, title, pages);
        QFile stream(path);
        if (!stream.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            throw EFileError(path, fileErrorKind(errno, stream.error()));
        errno = 0;
        if (stream.write(pdf.data()) != pdf.data().size())
            throw EFileError(path, fileErrorKind(errno, stream.error()));
        return;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw EFileError(path, fileErrorKind(errno, file.error()));
    try {
        paintPdf(file, path, layout, title, pages);
    } catch (const EFileError &) {
        file.cancelWriting();
        throw;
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
