// SPDX-License-Identifier: MIT
#pragma once

#include "Decimals.h"
#include "Division.h"
#include "Patterns.h"

#include <QMargins>
#include <QRect>
#include <QSize>

struct TSheet;
struct TSheetKind;

// Where the sheet's figures go for a window of a given size, as plain functions.
namespace sheet {

// The window's designed place and size, frame and caption included.
constexpr int DesignedLeft = 1;
constexpr int DesignedTop = 1;
constexpr QSize DesignedOuterSize(1036, 766);

// The settings panel as designed, open at start over the sheet: its first
// columns, clear of the top row's fourth figure.
constexpr QRect SettingsPanel(264, 56, 377, 347);
// The panel widened by a person to its third column, the lesson's choices,
// and its fourth, the paper's print size and face.
constexpr QRect WideSettingsPanel(264, 56, 697, 347);

// The buttons along the sheet's left edge, at their designed places: no
// figure of the window may lie under them.
constexpr QRect ButtonRow(16, 376, 325, 25);

// Figures start this far from the window's left and top edges.
constexpr int SheetLeft = 32;
constexpr int SheetTop = 48;

// One grid cell of a window whose outer size is outer; never negative.
QSize CellSize(QSize outer, int cols, int rows);

// The top of the window's figures in grid row row (from 0) of rows, in a
// client area clientHeight high: the grid's row; or, from the first row whose
// figures would reach under the buttons on, below the buttons, the rows
// closing up so that the last still ends inside the client area.
int RowTop(int row, int rows, int cellHeight, int figureHeight, int clientHeight);

// The largest figure that a problem of the pattern can give at a font size,
// with or without carry boxes, with the decimal places the pattern has of
// those asked for: a 0 before the point can widen it.
QSize LargestFigure(const TPattern &pattern, int fontSize, bool carryBoxes = false, TDecimals decimals = {});

// A division sheet's grid: its pattern's, less where a form's longer
// working would make its figures too small in the designed window.
int DivisionGridCols(int pattern, const TDivisionForm &form);
int DivisionGridRows(int pattern, const TDivisionForm &form);

// The size a kind's figures are drawn at where multiplication's are
// fontSize: a division pattern and form whose figures, as tall as its
// longest working, would not stand on its grid in the designed window at
// the designed size gets them smaller by as much, at every size.
int FigureFontSize(const TSheetKind &kind, int fontSize);
constexpr int DesignedFontSize = 30;
// The largest figure a problem of the sheet's kinds can give, each at its
// FigureFontSize: the widest and the tallest.
QSize LargestFigure(const TSheet &sheet, int fontSize, bool carryBoxes = false);

// The smallest client area in which every pattern's figures, of either
// operation (multiplication's with the places, division's of the form at
// FigureFontSize), stand side by
// side without overlapping and inside the window, with the window's frame
// as it is, and the settings panel and the buttons fit in.
QSize MinimumClientSize(int fontSize, QMargins frame, bool carryBoxes = false, TDecimals decimals = {},
    const TDivisionForm &divisionForm = {});

constexpr int MinFontSize = 12;

// The largest figure size from MinFontSize up to fontSize at which every
// pattern's figures fit a window of outer size outer, the frame included;
// MinFontSize when none does.
int FittedFontSize(QSize outer, QMargins frame, int fontSize, bool carryBoxes, TDecimals decimals = {},
    const TDivisionForm &divisionForm = {});

// Where the window opens and the figure size its sheet gets on a screen
// whose work area (the screen less its panels) is workArea: the designed
// place, size and font where the sheet fits them; otherwise the work area's
// top-left corner, the largest font up to fontSize at which every pattern
// fits the work area (FittedFontSize), and the designed size grown to what
// the figures need at that font, cut to the work area.
struct TPlacement {
    QRect Outer;
    int FontSize;
};
TPlacement PlaceWindow(QRect workArea, QMargins frame, int fontSize, bool carryBoxes, TDecimals decimals = {},
    const TDivisionForm &divisionForm = {});

} // namespace sheet
