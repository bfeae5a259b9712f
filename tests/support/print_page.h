// SPDX-License-Identifier: MIT
// Printed pages read back as a reader sees them: page size, and the page
// rendered to pixels, with the place where the window's image should land.
#pragma once

#include "ink.h"

#include <QImage>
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
QImage Render(const QString &pdf, int dpi, int page = 1);

// The numbers a page's text holds, in reading order. The figures write one
// digit a cell, a font size apart, so digits within a row read as one number.
// A sheet's code is no number.
QStringList Numbers(const QString &pdf, int page);
// The sheet codes printed on the page, in reading order.
QStringList Codes(const QString &pdf, int page);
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
    SheetOnPage(const QRectF &printableAreaInPoints, QSize image, int dpi);

    QRectF Map(const QRectF &windowRect) const;
    // The page pixels that lie wholly inside windowRect, less `inset` pixels on each side.
    QRect Inside(const QRectF &windowRect, int inset = 0) const;
    // The page that the window's image gives: white, with the image in its place.
    QImage ExpectedPage(const QImage &window, QSize pageSize) const;

private:
    QPointF m_origin; // page pixels
    double m_scale; // page pixels per window pixel
};
