// SPDX-License-Identifier: MIT
#include "PrintLayout.h"

#include <algorithm>
#include <cmath>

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

double LeastEnlargement(EPrintSize size)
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

// A large-print page's grid and the scale its figures get.
struct TGrid {
    int Across = 1;
    int Down = 1;
    double Scale = 0;
};

// The largest scale at which across x down figures fit LargeFigureArea with
// FigureGap, scaled as they are, between them; the gap is not needed along
// the area's edges, which the page's margins already keep clear.
double fittingScale(int across, int down, QSize largest)
{
    return std::min(
        static_cast<double>(LargeFigureArea.width()) / (across * largest.width() + (across - 1) * FigureGap),
        static_cast<double>(LargeFigureArea.height()) / (down * largest.height() + (down - 1) * FigureGap));
}

// The grid for n figures a page at the largest scale; of those as good, the
// one with the fewest empty places.
TGrid bestGrid(int n, QSize largest)
{
    TGrid best;
    int bestPlaces = 0;
    for (int across = 1; across <= n; ++across) {
        const int down = (n + across - 1) / across;
        const double scale = fittingScale(across, down, largest);
        if (best.Scale == 0 || scale > best.Scale + 1e-9
            || (scale > best.Scale - 1e-9 && across * down < bestPlaces)) {
            best = {across, down, scale};
            bestPlaces = across * down;
        }
    }
    return best;
}

// Where figure i (from 0) of a page goes: the grid's first column and row
// along the area's top-left edges, its last along the right and bottom, the
// room to spare shared out between them.
QPoint cornerAt(int i, const TGrid &grid, QSize largest)
{
    const auto offset = [](int index, int count, int length, double figure) {
        if (count <= 1)
            return 0;
        // Down to whole pixels, as the exact sum would give.
        return static_cast<int>(std::floor(index * (length - figure) / (count - 1) + 1e-6));
    };
    return LargeFigureArea.topLeft()
        + QPoint(offset(i % grid.Across, grid.Across, LargeFigureArea.width(), largest.width() * grid.Scale),
            offset(i / grid.Across, grid.Down, LargeFigureArea.height(), largest.height() * grid.Scale));
}

} // namespace

std::vector<TSheetPage> SheetPages(int cols, int rows, int problems, QSize largest, EPrintSize size)
{
    if (cols <= 0 || rows <= 0)
        return {};
    const int places = cols * rows;
    problems = std::clamp(problems, 0, places);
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

    // Pages are added, each taking some of the others' figures, until the
    // figures are as large as the size asks, or as large as one alone on a
    // page can be.
    int perPage = (places + PagesPerSheet(size) - 1) / PagesPerSheet(size);
    TGrid grid;
    if (largest.isEmpty()) {
        // No figure to fit: the places a grid of their own, at the size's scale.
        grid = bestGrid(perPage, QSize(1, 1));
        grid.Scale = LeastEnlargement(size);
        largest = QSize(0, 0);
    } else {
        const double wanted = std::min(LeastEnlargement(size), fittingScale(1, 1, largest));
        grid = bestGrid(perPage, largest);
        for (int pages = PagesPerSheet(size) + 1; grid.Scale < wanted - 1e-9 && perPage > 1; ++pages) {
            perPage = (places + pages - 1) / pages;
            grid = bestGrid(perPage, largest);
        }
    }

    const int pages = std::max(1, (problems + perPage - 1) / perPage);
    std::vector<TSheetPage> result;
    for (int p = 0; p < pages; ++p) {
        TSheetPage page {p + 1, pages, grid.Scale, {}};
        for (int i = 0; i < perPage; ++i) {
            const int k = p * perPage + i + 1;
            if (k > problems)
                break;
            page.Figures.push_back({k, cornerAt(i, grid, largest)});
        }
        result.push_back(page);
    }
    return result;
}

} // namespace printlayout
