// SPDX-License-Identifier: MIT
#pragma once

#include "Decimals.h"
#include "Division.h"
#include "Lesson.h"
#include "Patterns.h"
#include "Problem.h"
#include "Review.h"
#include "SheetCode.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

// One kind of problem with the choices its problems are drawn with.
struct TSheetKind {
    EOperation Operation = EOperation::Multiply;
    int Pattern = 0; // into Patterns(), or DivisionPatterns() for division
    TLesson Lesson;
    TDivisionLesson DivisionLesson;
    TDecimals Decimals; // a multiplication's factors' places, or a division's dividend's and divisor's
    hissan::TQuotientRule Quotient; // how far a division's problems are worked

    // A multiplication's pattern.
    const TPattern &Layout() const;
    // A division's pattern and form.
    const TDivisionPattern &DivisionLayout() const;
    TDivisionForm DivisionForm() const { return {Decimals, Quotient}; }
    TKind Kind() const { return {Operation, Pattern}; }
    // The pattern's title and grid, as a sheet of this kind alone has them.
    QString OwnTitle() const;
    int OwnGridCols() const;
    int OwnGridRows() const;
};

// One sheet, as its code names it: its kind, or a review sheet's kinds, and
// its problems. How it is drawn (cells, carry boxes, face, size) is the
// options'.
struct TSheet : TSheetKind {
    sheetcode::TSheetId Id;
    // A review sheet's kinds, problem k of the k % size()-th; empty when
    // every problem is of the sheet's own kind. A diagnostic sheet has one
    // for each of its problems.
    std::vector<TSheetKind> Mix;
    // Help that fades down its problem pages (FadedStyle).
    bool Fade = false;
    EDiagnostic Diagnostic = EDiagnostic::None;
    // Places left empty at the end because fewer different problems fit
    // the lesson than the grid has places.
    int Shortfall = 0;
    // The problems in reading order, from the grid's first place.
    std::vector<TProblem> Problems;

    // The kinds of the sheet's problems: the Mix, or its own.
    std::vector<TSheetKind> Kinds() const;
    // The kind of problem k (from 0).
    const TSheetKind &KindOf(int k) const;
    // The heading: the pattern's title, the mixed kinds' (MixedTitle), or a
    // diagnostic sheet's.
    QString Title() const;
    // The grid: a sheet of one kind has its pattern's; a review sheet's
    // holds its largest kind's figures, the fewest columns and rows of its kinds.
    int GridCols() const;
    int GridRows() const;
    // How many places the sheet has: its grid.
    int Count() const { return GridCols() * GridRows(); }
    // How many of them, from the first, hold a problem.
    int ProblemCount() const { return static_cast<int>(Problems.size()); }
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

// The sheet of these problems' digits, written with its places, and the
// places after them left empty.
void FillSheet(TSheet &sheet, const std::vector<TProblemDigits> &problems);

// The digits of the sheet's problems, as codes name them.
std::vector<TProblemDigits> DigitsOf(const TSheet &sheet);

// The drawn digits of the problems of the multiplication sheet a code names.
std::vector<TProblemDigits> ProblemsOf(const sheetcode::TSheetId &id);

// The sheet of the id's operation, pattern, lesson and places, its problems
// drawn from the source, started here for it: from a seed UseSeed gave it,
// or a fresh one. The id's seed is the one it started from.
TSheet DrawSheet(sheetcode::TSheetId id, TDigitSource &source);

// The whole sheet a code names.
TSheet SheetOf(const sheetcode::TSheetId &id);

// The kinds of a review sheet's id, each with the choices that apply to it:
// each lesson choice and the places go to the kinds they fit, and are put
// back to their first for the others. Nothing when a kind makes no sheet
// with the choices that fit it.
std::optional<std::vector<TSheetKind>> ReviewKinds(const sheetcode::TSheetId &id);
// The kind a review sheet's kind index makes with its id's choices:
// nothing when no problem of it fits them.
std::optional<TSheetKind> ReviewKind(const sheetcode::TSheetId &id, TKind kind);

// Figure k (from 0) of the sheet, drawn as the style says at the sheet's
// sheet::FigureFontSize. The figures of a division kind all keep the room
// its pattern's longest working needs.
hissan::TAnyFigure FigureOf(const TSheet &sheet, int k, const hissan::TStyle &style);
