// SPDX-License-Identifier: MIT
#pragma once

#include <QMarginsF>
#include <QPageLayout>
#include <QSize>
#include <QString>

#include <functional>
#include <stdexcept>

class QPagedPaintDevice;
class QPainter;

// Pages that draw themselves in their own pixels, for a printer, a PDF file
// or a preview alike.
struct TPages {
    // One page, in its own pixels.
    QSize Size;
    int Count = 0;
    // Draws page index (from 0) with its top-left at the painter's origin.
    std::function<void(QPainter &, int index)> Draw;
};

// One print job: its title, as the print service lists it, and its pages.
struct TPrintJob {
    QString Title;
    TPages Pages;
};

// The paper every page keeps clear on each side, on a printer, in a PDF file
// and in a preview alike: printers that cannot print to the edge clip less.
inline constexpr double PageMarginMm = 5.0;

// The margins pages are laid out with, in millimetres: on each side the larger
// of what a printer cannot print (ownMm, none for a file) and PageMarginMm.
QMarginsF ClearMargins(const QMarginsF &ownMm = QMarginsF());

// The size an image of image pixels takes on a printable page of page pixels:
// as large as fits, proportions kept.
QSize PrintFitSize(QSize image, QSize page);

// Draws every page on a paged device whose painter has begun, each at the
// printable area's top-left corner, scaled by PrintFitSize. False when the
// device could not start a new page: the document is then incomplete.
bool PaintPages(QPainter &painter, QPagedPaintDevice &device, const TPages &pages);

// Pages first to first + count - 1 of pages, as pages of their own.
TPages Slice(const TPages &pages, int first, int count);

// Raised when a file cannot be written: names the file and why, in the
// program's own words rather than the system's, which may be in another
// language than the one the user reads. The window and the command line say
// why in the same sentence, Reason's.
class EFileError : public std::runtime_error
{
public:
    enum class EKind {
        NoFolder, // the folder is not there, or is a file
        IsFolder, // the name is a folder's
        NotAFile, // the name is a device, socket or the like that takes no PDF
        ReadOnlyFile, // the file is there, marked read-only
        PermissionDenied,
        ReadOnly, // the file system takes no writes
        DiskFull,
        PdfNotStarted,
        PdfPagesNotWritten,
        Other,
    };

    EFileError(const QString &path, EKind kind);

    QString Path;
    EKind Kind;
    // Why, one sentence for the kind, in the language of the program's words
    // (platform/Words.h).
    QString Reason() const;
    // What the window says: that the file was not saved, and why.
    QString Message() const;
};

// Writes the pages to a PDF file on the given paper, whole or not at all: a
// temporary file beside it takes the pages and replaces the file only once
// everything is written. A FIFO or a character device (a pipe, /dev/stdout,
// /dev/null) is written into, once the whole PDF is made, and stays what it
// is. A folder, a read-only file and any other kind of file are refused.
// Raises EFileError.
void WritePdfFile(const QString &path, const QPageLayout &layout, const QString &title, const TPages &pages);
