// SPDX-License-Identifier: MIT
#include "SheetLayout.h"

#include "Sheet.h"

#include "figure/DivisionFigure.h"
#include "figure/FigureGeometry.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <map>
#include <mutex>
#include <tuple>

namespace sheet {

namespace {

// The controls at their designed places: the open settings panel, widened,
// reaches furthest right and down.
constexpr QSize ControlsExtent(WideSettingsPanel.right() + 1, WideSettingsPanel.bottom() + 1);

// The largest value this far that a window can sensibly have; the search for
// the minimum starts here.
constexpr int Largest = 8192;

// Whether n figures of extent figure fit across a client width, where the
// cells come from the outer width (client plus frame).
bool fitsAcross(int length, int frame, int n, int figure)
{
    const int cell = std::max(0, length + frame - SheetLeft) / n;
    return cell >= figure && SheetLeft + (n - 1) * cell + figure <= length;
}

// The same down a client height, the rows kept clear of the buttons.
bool fitsDown(int length, int frame, int n, int figure)
{
    const int cell = std::max(0, length + frame - SheetTop) / n;
    if (cell < figure)
        return false;
    for (int row = 1; row < n; ++row) {
        if (RowTop(row, n, cell, figure, length) - RowTop(row - 1, n, cell, figure, length) < figure)
            return false;
    }
    return RowTop(n - 1, n, cell, figure, length) + figure <= length;
}

// Lengths from which on n figures surely fit, whatever the grid's rounding
// and the buttons: cells of at least figure + 1 pixels whose rounding the
// frame cannot undo, and below the buttons room for every row.
int surelyAcross(int frame, int n, int figure)
{
    return SheetLeft + n * (figure + 1 + std::abs(frame));
}

int surelyDown(int frame, int n, int figure)
{
    return SheetTop + ButtonRow.bottom() + 1 + n * (figure + 1 + std::abs(frame));
}

// The smallest length from which on every longer length fits every pattern;
// every length from sure on fits, so the search starts there.
template <typename Fits> int smallestFromWhichOn(int sure, Fits fitsAll)
{
    int length = std::min(sure, Largest);
    while (length > 0 && fitsAll(length - 1))
        --length;
    return length;
}

// One pattern's grid and the largest figure it can give.
struct TGridFigures {
    int Cols;
    int Rows;
    QSize Largest;
};

QSize largestDivision(int pattern, const TDivisionForm &form, int fontSize)
{
    return hissan::DivisionFigureSize(fontSize, DivisionRoom(pattern, form));
}

// The largest size up to the designed one at which the figures of the
// pattern and form stand on a grid of cols × rows in the designed window,
// whatever frame a desktop gives it.
int designedDivisionFont(int pattern, const TDivisionForm &form, int cols, int rows)
{
    const QMargins frame(8, 40, 8, 8);
    const QSize client = DesignedOuterSize.shrunkBy(frame);
    const int frameWidth = frame.left() + frame.right();
    const int frameHeight = frame.top() + frame.bottom();
    int font = DesignedFontSize;
    for (; font > MinFontSize; --font) {
        const QSize largest = largestDivision(pattern, form, font);
        if (fitsAcross(client.width(), frameWidth, cols, largest.width())
            && fitsDown(client.height(), frameHeight, rows, largest.height()))
            break;
    }
    return font;
}

// A division sheet's grid and the size its figures have in the designed window.
struct TDivisionGrid {
    int Cols;
    int Rows;
    int Font;
};

// The smallest size a division sheet's figures are given in the designed
// window: a grid whose figures would be smaller holds fewer instead.
constexpr int LeastDivisionFont = 16;

TDivisionGrid divisionGrid(int pattern, const TDivisionForm &form)
{
    static std::mutex guard;
    static std::map<int, TDivisionGrid> known;
    pattern = std::clamp(pattern, 0, DivisionPatternCount - 1);
    const int key = pattern * DivisionFormCount + form.Index();
    const std::scoped_lock lock(guard);
    const auto found = known.find(key);
    if (found != known.end())
        return found->second;
    const TDivisionPattern &p = DivisionPatterns()[static_cast<size_t>(pattern)];
    TDivisionGrid grid {p.GridCols, p.GridRows, designedDivisionFont(pattern, form, p.GridCols, p.GridRows)};
    // The whole numbers' grids are chosen for their figures. A longer
    // working's sheet holds the most figures of its pattern's grid that
    // stand at LeastDivisionFont or larger, the largest of those grids.
    if (!form.IsWhole() && grid.Font < LeastDivisionFont) {
        // Readable first, then the most figures, then the largest; where
        // none is readable, the largest.
        const auto rank = [](const TDivisionGrid &g) {
            const bool readable = g.Font >= LeastDivisionFont;
            return std::make_tuple(readable, readable ? g.Cols * g.Rows : g.Font, g.Font);
        };
        for (int rows = p.GridRows; rows >= 1; --rows) {
            for (int cols = p.GridCols; cols >= 1; --cols) {
                const TDivisionGrid tried {cols, rows, designedDivisionFont(pattern, form, cols, rows)};
                if (rank(tried) > rank(grid))
                    grid = tried;
            }
        }
    }
    known.emplace(key, grid);
    return grid;
}

// The division figures' size where multiplication's are fontSize.
int divisionFont(int pattern, const TDivisionForm &form, int fontSize)
{
    return std::max(1, fontSize * divisionGrid(pattern, form).Font / DesignedFontSize);
}

QSize searchMinimumClientSize(
    int fontSize, QMargins frame, bool carryBoxes, TDecimals decimals, const TDivisionForm &divisionForm)
{
    const int frameWidth = frame.left() + frame.right();
    const int frameHeight = frame.top() + frame.bottom();
    // Each pattern's largest figure, of both operations, worked out once for
    // the whole search: the window holds a sheet of either.
    std::vector<TGridFigures> grids;
    for (const TPattern &p : Patterns())
        grids.push_back({p.GridCols, p.GridRows, LargestFigure(p, fontSize, carryBoxes, decimals)});
    for (int i = 0; i < DivisionPatternCount; ++i) {
        const TDivisionGrid grid = divisionGrid(i, divisionForm);
        grids.push_back({grid.Cols, grid.Rows,
            largestDivision(i, divisionForm, divisionFont(i, divisionForm, fontSize))});
    }
    int sureWidth = 0;
    int sureHeight = 0;
    for (const TGridFigures &grid : grids) {
        sureWidth = std::max(sureWidth, surelyAcross(frameWidth, grid.Cols, grid.Largest.width()));
        sureHeight = std::max(sureHeight, surelyDown(frameHeight, grid.Rows, grid.Largest.height()));
    }
    const auto allFit = [&grids](int length, int frameLength, bool across) {
        return std::all_of(grids.begin(), grids.end(), [=](const TGridFigures &grid) {
            return across ? fitsAcross(length, frameLength, grid.Cols, grid.Largest.width())
                          : fitsDown(length, frameLength, grid.Rows, grid.Largest.height());
        });
    };
    const int width = smallestFromWhichOn(sureWidth, [&](int w) { return allFit(w, frameWidth, true); });
    const int height = smallestFromWhichOn(sureHeight, [&](int h) { return allFit(h, frameHeight, false); });
    return QSize(width, height).expandedTo(ControlsExtent);
}

// Whether every pattern's figures at the font size fit a window of this outer size.
bool fitsOuter(QSize outer, int fontSize, QMargins frame, bool carryBoxes, TDecimals decimals,
    const TDivisionForm &divisionForm)
{
    const QSize needed
        = MinimumClientSize(fontSize, frame, carryBoxes, decimals, divisionForm).grownBy(frame);
    return needed.width() <= outer.width() && needed.height() <= outer.height();
}

} // namespace

int RowTop(int row, int rows, int cellHeight, int figureHeight, int clientHeight)
{
    const int belowButtons = ButtonRow.bottom() + 1;
    const auto gridTop = [cellHeight](int i) { return SheetTop + i * cellHeight; };
    int first = 0;
    while (
        first < rows && !(gridTop(first) < belowButtons && gridTop(first) + figureHeight > ButtonRow.top()))
        ++first;
    if (row < first)
        return gridTop(row);
    const int after = rows - 1 - first;
    const int spacing
        = after > 0 ? std::min(cellHeight, (clientHeight - belowButtons - figureHeight) / after) : cellHeight;
    return belowButtons + (row - first) * spacing;
}

QSize CellSize(QSize outer, int cols, int rows)
{
    if (cols <= 0 || rows <= 0)
        return {0, 0};
    return {std::max(0, outer.width() - SheetLeft) / cols, std::max(0, outer.height() - SheetTop) / rows};
}

QSize LargestFigure(const TPattern &pattern, int fontSize, bool carryBoxes, TDecimals decimals)
{
    // Every drawn digit a nine gives the longest product, and places give
    // every problem of the pattern as many zeros before the point; the
    // height depends only on which multiplier digits are zero.
    const auto digit = [&pattern](size_t d) -> uint8_t { return pattern.Drawn[d] ? 9 : 0; };
    const TProblemDigits nines {digit(0), digit(1), digit(2), digit(3), digit(4), digit(5)};
    const auto multiplicand = static_cast<uint16_t>(Multiplicand(nines));
    const auto multiplier = static_cast<uint16_t>(Multiplier(nines));
    const TDecimals places = FittedDecimals(pattern, decimals);
    const int width = hissan::FigureWidth(fontSize, static_cast<uint32_t>(multiplicand) * multiplier,
        multiplicand, multiplier, places.Multiplicand, places.Multiplier);
    const int height = hissan::FigureHeight(fontSize, digit(3), digit(4), digit(5), carryBoxes).value_or(0);
    return {width, height};
}

int DivisionGridCols(int pattern, const TDivisionForm &form)
{
    return divisionGrid(pattern, form).Cols;
}

int DivisionGridRows(int pattern, const TDivisionForm &form)
{
    return divisionGrid(pattern, form).Rows;
}

int FigureFontSize(const TSheetKind &kind, int fontSize)
{
    return kind.Operation == EOperation::Divide ? divisionFont(kind.Pattern, kind.DivisionForm(), fontSize)
                                                : fontSize;
}

QSize LargestFigure(const TSheet &sheet, int fontSize, bool carryBoxes)
{
    QSize largest(0, 0);
    for (const TSheetKind &kind : sheet.Kinds()) {
        largest = largest.expandedTo(kind.Operation == EOperation::Divide
                ? largestDivision(kind.Pattern, kind.DivisionForm(), FigureFontSize(kind, fontSize))
                : LargestFigure(kind.Layout(), fontSize, carryBoxes, kind.Decimals));
    }
    return largest;
}

QSize MinimumClientSize(
    int fontSize, QMargins frame, bool carryBoxes, TDecimals decimals, const TDivisionForm &divisionForm)
{
    // Asked again and again for the same screen, frame and choices: each
    // answer is worked out once. The keys are few (font sizes times frames
    // times choices).
    using TKey = std::tuple<int, int, int, int, int, bool, int, int>;
    static std::mutex guard;
    static std::map<TKey, QSize> known;
    const TKey key {fontSize, frame.left(), frame.top(), frame.right(), frame.bottom(), carryBoxes,
        decimals.Index(), divisionForm.Index()};
    const std::scoped_lock lock(guard);
    const auto found = known.find(key);
    if (found != known.end())
        return found->second;
    return known.emplace(key, searchMinimumClientSize(fontSize, frame, carryBoxes, decimals, divisionForm))
        .first->second;
}

int FittedFontSize(QSize outer, QMargins frame, int fontSize, bool carryBoxes, TDecimals decimals,
    const TDivisionForm &divisionForm)
{
    if (fontSize <= MinFontSize || fitsOuter(outer, fontSize, frame, carryBoxes, decimals, divisionForm))
        return fontSize;
    // Between a size taken to fit and one that does not, halved each time.
    int fits = MinFontSize;
    int fails = fontSize;
    while (fails - fits > 1) {
        const int middle = fits + (fails - fits) / 2;
        (fitsOuter(outer, middle, frame, carryBoxes, decimals, divisionForm) ? fits : fails) = middle;
    }
    return fits;
}

TPlacement PlaceWindow(QRect workArea, QMargins frame, int fontSize, bool carryBoxes, TDecimals decimals,
    const TDivisionForm &divisionForm)
{
    const QRect designed(QPoint(DesignedLeft, DesignedTop), DesignedOuterSize);
    if (workArea.contains(designed)
        && fitsOuter(designed.size(), fontSize, frame, carryBoxes, decimals, divisionForm))
        return {designed, fontSize};
    // The window may grow to the work area; the figures shrink only where
    // even that is too small for them.
    const int font = FittedFontSize(workArea.size(), frame, fontSize, carryBoxes, decimals, divisionForm);
    const QSize needed = MinimumClientSize(font, frame, carryBoxes, decimals, divisionForm).grownBy(frame);
    return {QRect(workArea.topLeft(), DesignedOuterSize.expandedTo(needed).boundedTo(workArea.size())), font};
}

} // namespace sheet
