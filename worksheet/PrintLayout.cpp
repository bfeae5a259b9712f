// SPDX-License-Identifier: MIT
#include "PrintLayout.h"

#include <algorithm>

namespace printlayout {

int PagesPerSheet(EPrintSize size)
{
    switch (size) {
    case EPrintSize::Normal:
        break;
    case EPrintSize::Large:
        return 2;
    case EPrintSize::Larger:
        return 4;
    }
    return 1;
}

double Enlargement(EPrintSize size)
{
    switch (size) {
    case EPrintSize::Normal:
        break;
    case EPrintSize::Large:
        return 1.4;
    case EPrintSize::Larger:
        return 2.0;
    }
    return 1.0;
}

namespace {

// The largest scale at which the figure fits a cell with the gap to spare.
double fittingScale(QSize cell, QSize largest)
{
    if (largest.width() <= 0 || largest.height() <= 0)
        return 0;
    return std::min(static_cast<double>(cell.width() - FigureGap) / largest.width(),
        static_cast<double>(cell.height() - FigureGap) / largest.height());
}

} // namespace

std::vector<TSheetPage> SheetPages(int cols, int rows, int problems, QSize largest, EPrintSize size)
{
    if (cols <= 0 || rows <= 0)
        return {};
    problems = std::clamp(problems, 0, cols * rows);
    if (size == EPrintSize::Normal) {
        const QSize cell = sheet::CellSize(PageSize, cols, rows);
        TSheetPage page {1, 1, 1.0, {}};
        for (int k = 1; k <= problems; ++k) {
            const int i = (k - 1) / cols;
            const int j = (k - 1) % cols;
            page.Figures.push_back(
                {k, {cell.width() * j + sheet::SheetLeft, cell.height() * i + sheet::SheetTop}});
        }
        return {page};
    }

    const int perPage = (cols * rows + PagesPerSheet(size) - 1) / PagesPerSheet(size);
    // The page grid whose cells take the largest figure at the largest
    // scale; of those as good, the one with the fewest empty places.
    int across = 1;
    int bestPlaces = 0;
    double best = -1;
    for (int c = 1; c <= perPage; ++c) {
        const int r = (perPage + c - 1) / c;
        const double scale
            = fittingScale(QSize(LargeFigureArea.width() / c, LargeFigureArea.height() / r), largest);
        if (scale > best + 1e-9 || (scale > best - 1e-9 && c * r < bestPlaces)) {
            best = scale;
            across = c;
            bestPlaces = c * r;
        }
    }
    const int down = (perPage + across - 1) / across;
    const QSize cell(LargeFigureArea.width() / across, LargeFigureArea.height() / down);
    const double scale = std::min(Enlargement(size), best);

    const int pages = std::max(1, (problems + perPage - 1) / perPage);
    std::vector<TSheetPage> result;
    for (int p = 0; p < pages; ++p) {
        TSheetPage page {p + 1, pages, scale, {}};
        for (int i = 0; i < perPage; ++i) {
            const int k = p * perPage + i + 1;
            if (k > problems)
                break;
            page.Figures.push_back({k,
                LargeFigureArea.topLeft()
                    + QPoint(cell.width() * (i % across), cell.height() * (i / across))});
        }
        result.push_back(page);
    }
    return result;
}

} // namespace printlayout
