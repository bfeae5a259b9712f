// SPDX-License-Identifier: MIT
#pragma once

#include "Options.h"
#include "SheetLayout.h"

#include <QPoint>
#include <QRect>
#include <QSize>

#include <vector>

// Which of a sheet's figures go on which of its paper pages, where, and how
// large, as plain functions: a sheet prints on one page as the designed
// window shows it, or in large print over several pages, each holding whole
// figures only, in the sheet's order.
namespace printlayout {

// A page in its own pixels: the designed window.
constexpr QSize PageSize = sheet::DesignedOuterSize;

// The pages a sheet spreads over at a size, unless its figures need more to
// be LeastEnlargement times as large, and how many times as large at least
// its figures are there wherever a figure that large fits a page.
int PagesPerSheet(EPrintSize size);
double LeastEnlargement(EPrintSize size);

// Where a large-print page's figures may lie: below the heading, above the
// line at the bottom that holds the sheet's code and the page's number.
constexpr int FooterHeight = 24;
constexpr QRect LargeFigureArea(QPoint(sheet::SheetLeft, sheet::SheetTop),
    QPoint(PageSize.width() - 9, PageSize.height() - FooterHeight - 1));
// The room kept between large-print figures, in the figures' own pixels,
// growing with them: at twice the size about 1.5 cm on A4, so that
// neighbours' rules and products do not run into one line.
constexpr int FigureGap = 24;

// One figure on a page: problem Problem (from 1) of the sheet, its top-left
// corner in page pixels.
struct TPlace {
    int Problem;
    QPoint Corner;
};

// One of a sheet's pages: its number within the sheet (from 1) and how many
// the sheet has, how many times as large its figures are drawn, and where.
struct TSheetPage {
    int Number;
    int Of;
    double Scale;
    std::vector<TPlace> Figures;
};

// The pages of a sheet whose pattern has a grid of cols x rows places, the
// first `problems` of them holding a problem, whose largest figure is
// `largest` (at the sheet's font size), at a print size. Normal: one page,
// each figure at its grid cell's corner as on the window. Larger sizes: as
// many places on each page, the last taking the rest, each page a grid of
// its own over LargeFigureArea with FigureGap (scaled) between figures,
// spread out to the area's edges. The fewest pages, no fewer than
// PagesPerSheet, on which the largest figure is LeastEnlargement times as
// large (or as large as it can be alone on a page, where that is less), and
// on them the largest scale at which it fits; pages left without a problem
// are left out.
std::vector<TSheetPage> SheetPages(int cols, int rows, int problems, QSize largest, EPrintSize size);

} // namespace printlayout
