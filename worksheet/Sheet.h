// SPDX-License-Identifier: MIT
#pragma once

#include "Decimals.h"
#include "Lesson.h"
#include "Patterns.h"
#include "SheetCode.h"
#include "platform/TextTable.h"

#include <array>
#include <cstdint>
#include <vector>

// One sheet as it is shown and printed: its pattern, its problems in the
// problem table, and the switches its figures are drawn with.
struct TSheet {
    int Pattern = 0;
    TLesson Lesson;
    // Where the points stand in every problem's factors; the table holds the digits.
    TDecimals Decimals;
    // Places left empty at the end because fewer different problems fit
    // the lesson than the grid has places.
    int Shortfall = 0;
    bool ShowRuledLine = true;
    int FontSize = 30;
    bool CarryBoxes = false; // small boxes in each figure for the carries
    bool ScoreBox = false; // a box for the score in the problem page's heading
    QString Face; // the face of its texts (see japanese::OfferedFaces); empty: the default
    // Printed in the page's bottom-right corner, so that a key matches its
    // sheet; nothing when empty.
    QString PrintedCode;

    // Column k holds problem k's multiplicand, multiplier and product as
    // decimal text; row 0 and column 0 hold the table's headings.
    TTextTable Table;

    const TPattern &Layout() const;
    // How many places the sheet has: its pattern's grid.
    int Count() const { return Layout().GridCols * Layout().GridRows; }
    // How many of them, from the first, hold a problem.
    int Problems() const { return Count() - Shortfall; }
};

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

// Draws up to count different problems of the pattern that fit a lesson
// that is not plain, each as likely as any other; all of them, in a drawn
// order, when fewer fit.
std::vector<TProblemDigits> DrawLessonProblems(int pattern, TLesson lesson, int count, TDigitSource &source);

// The problems of a sheet of the pattern and lesson from a started source:
// the plain sheets' draw or the lesson's.
std::vector<TProblemDigits> DrawSheet(int pattern, TLesson lesson, int count, TDigitSource &source);

// Puts the problems into the sheet's table from its first place, and leaves
// the places after them empty.
void FillSheet(TSheet &sheet, const std::vector<TProblemDigits> &problems);

// The problems of the sheet a code names.
std::vector<TProblemDigits> ProblemsOf(const sheetcode::TSheetId &id);

// The whole sheet a code names: its pattern, places and problems in the
// table, with the given cells switch.
TSheet SheetOf(const sheetcode::TSheetId &id, bool ruledLine);

// The digits of problems 1 to count as the table holds them, as a rebuild
// reads them: a text that is not a number from 1 to 999 keeps the digits of
// the problem before it (start, for the first problem).
std::vector<TProblemDigits> TableProblems(const TTextTable &table, int count, TProblemDigits start = {});
