// SPDX-License-Identifier: MIT
// Printed pages read back as a reader sees them: page size, and the page
// rendered to pixels, with the place where the window's image should land.
#pragma once

#include "ink.h"

#include <QImage>
#include <QList>
#include <QMarginsF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

namespace PrintedPage {

struct Info {
    int Pages = 0;
    QSizeF SizeInPoints; // of the first page, as pdfinfo gives it
    // The page as the PDF holds it, turned by its /Rotate entry.
    int Rotation = 0;
};
Info Inspect(const QString &pdf);

// A page (the first by default) rendered at dpi pixels per inch; a null image when it cannot be read.
QImage Render(const QString &pdf, double dpi, int page = 1);
// The part of a page rendered at dpi pixels per inch that lies in `part`, in pixels of that
// resolution, in grey levels (QImage::Format_Grayscale8): where the ink is, not its colour.
QImage RenderPart(const QString &pdf, double dpi, int page, const QRect &part);

// The numbers a page's text holds, in reading order. The figures write one
// digit a cell, a font size apart, so digits within a row read as one number.
// A sheet's code is no number, nor a page's place within its sheet.
QStringList Numbers(const QString &pdf, int page);
// A page's place within its sheet as large print writes it ("1/2"), in reading order.
QStringList PageNumbers(const QString &pdf, int page);
// The sheet codes printed on the page, in reading order.
QStringList Codes(const QString &pdf, int page);
// A word of a page's text and its box in points from the page's top-left
// corner, as pdftotext -bbox gives them.
struct Word {
    QString Text;
    QRectF Box;
    bool operator==(const Word &other) const { return Text == other.Text && Box == other.Box; }
};
QList<Word> Words(const QString &pdf, int page);

// The paper every page should keep clear on each side, so that a printer
// that cannot print to its edges clips nothing.
constexpr double LeastMarginMm = 5.0;

// A page of this size in points less LeastMarginMm on every side: where the
// sheet goes on paper that can be printed to its edges.
QRectF ClearArea(QSizeF pageInPoints);

// Where a page's marks lie, in millimetres from its top-left corner.
struct Marks {
    QSizeF PageMm;
    // Every pixel that is not white; empty on a blank page. Found on the page
    // rendered at 100 pixels per inch, then, near the edges, at 1200, so that
    // its sides are within 0.03 mm of the ink's and never inside it.
    QRectF InkMm;
    // The boxes of every word of its text; empty when it has none. A word's
    // box runs from its first letter's origin, and may start a little
    // outside its ink.
    QRectF TextMm;
    // How far the ink keeps from the left, top, right and bottom edges.
    QMarginsF ClearMm() const;
    // The same, for a test's message.
    QString Describe() const;
};
Marks MarksOf(const QString &pdf, int page);
// What is wrong with a page that should be paper of paperMm holding a sheet
// (ink, and text from the program's name on the left to beyond the middle)
// with LeastMarginMm clear of every edge: empty when nothing is.
QString CrowdedEdges(const QString &pdf, int page, QSizeF paperMm);

// The same for the pages 1 to pages of a file whose pages are drawn in one
// frame, such as large print's: the first and the last measured as
// CrowdedEdges does, and every other page's ink, found at 100 pixels per
// inch, within theirs. Much quicker than measuring each page finely.
QString CrowdedPages(const QString &pdf, int pages, QSizeF paperMm);

// The fonts the PDF uses, as pdffonts lists them, and whether each is embedded.
QString Fonts(const QString &pdf);
// How many images the PDF holds.
int Images(const QString &pdf);

} // namespace PrintedPage

// Where the window's pixels land on a page rendered at some resolution: the
// image's top-left corner on the printable area's top-left corner, stretched
// to the largest size that fits the printable area, its proportions kept.
class SheetOnPage
{
public:
    SheetOnPage(const QRectF &printableAreaInPoints, QSize image, double dpi);

    QRectF Map(const QRectF &windowRect) const;
    // The page pixels that lie wholly inside windowRect, less `inset` pixels on each side.
    QRect Inside(const QRectF &windowRect, int inset = 0) const;
    // The page that the window's image gives: white, with the image in its place.
    QImage ExpectedPage(const QImage &window, QSize pageSize) const;

private:
    QPointF m_origin; // page pixels
    double m_scale; // page pixels per window pixel
};
