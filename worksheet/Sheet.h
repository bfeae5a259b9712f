// SPDX-License-Identifier: MIT
#pragma once

#include "Patterns.h"
#include "SheetCode.h"
#include "platform/TextTable.h"

#include <array>
#include <cstdint>
#include <vector>

// The worksheet as one value: the pattern and its grid, the cell size, the
// six digits of the problem being built, the problem table and the switches
// that figures are made with. The window owns one; a printed page is drawn
// from it.
struct TSheet {
    // The digits of the problem being built, handed from one builder step to the next.
    int32_t Upper1 = 0, Upper10 = 0, Upper100 = 0;
    int32_t Lower1 = 0, Lower10 = 0, Lower100 = 0;
    int32_t GridRows = 0, GridCols = 0;
    uint16_t CellWidth = 0, CellHeight = 0;
    // The ShowAnswer value that figures made from now on receive.
    bool ShowAnswerFlag = false;

    int Pattern = 0;
    bool ShowRuledLine = true;
    int FontSize = 30;
    // Printed in the page's bottom-right corner, so that a key matches its
    // sheet; nothing when empty.
    QString PrintedCode;

    // Column k holds problem k's multiplicand, multiplier and product as
    // decimal text; row 0 and column 0 hold the table's headings.
    TTextTable Table;
};

// The six digits of one problem, in the order the builder hands them on:
// multiplicand ones, tens, hundreds, then multiplier ones, tens, hundreds.
using TProblemDigits = std::array<int32_t, 6>;

// The factors a problem's digits make.
inline int32_t Multiplicand(const TProblemDigits &d)
{
    return d[2] * 100 + d[1] * 10 + d[0];
}
inline int32_t Multiplier(const TProblemDigits &d)
{
    return d[5] * 100 + d[4] * 10 + d[3];
}

// Writes problem k (from 1) into the table's column k: multiplicand,
// multiplier and product as decimal text.
void WriteProblem(TTextTable &table, int k, const TProblemDigits &problem);

class TDigitSource;

// Draws count problems of the pattern from a started source, problem 1 first:
// each drawn digit from 1 to 9, the pattern's zeros 0. A problem that is
// already on the sheet is drawn again, so no sheet shows one twice.
std::vector<TProblemDigits> DrawProblems(const TPattern &pattern, int count, TDigitSource &source);

// The problems of the sheet a code names.
std::vector<TProblemDigits> ProblemsOf(const sheetcode::TSheetId &id);

// The whole sheet a code names: its pattern's grid and title, and its
// problems in the table, with the given cells switch.
TSheet SheetOf(const sheetcode::TSheetId &id, bool ruledLine);

// The digits each problem of the sheet's grid is built with, problem 1 first,
// read from the table as a rebuild reads them: a text that is not a number
// from 1 to 999 keeps the digits of the problem before it (or the sheet's
// current digits, for the first problem).
std::vector<TProblemDigits> TableProblems(const TSheet &sheet);
