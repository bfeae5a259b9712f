// SPDX-License-Identifier: MIT
#pragma once

#include "Decimals.h"
#include "figure/DivisionFigure.h"

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

// One of the kinds of division a sheet can hold, named by the digits of its
// dividend and divisor.
struct TDivisionPattern {
    QString Name; // "2/1", as typed on the command line
    QString Title; // "？？÷？": one "？" per digit
    QString Example; // shown after the title in the pattern choice
    int DividendDigits;
    int DivisorDigits;
    int GridCols;
    int GridRows;

    QString ItemText() const { return Title + u'（' + Example + u'）'; }
};

constexpr int DivisionPatternCount = 6;

const std::array<TDivisionPattern, DivisionPatternCount> &DivisionPatterns();

// The most rows of working under the dividend any whole-number problem of
// the pattern needs: a product and a difference for each quotient digit.
int WorkingRows(const TDivisionPattern &pattern);

// How a division sheet's numbers are written and how far it is worked: the
// decimal places of the dividend (Multiplicand) and of the divisor
// (Multiplier), and the quotient's rule. The first form is the whole
// numbers with the remainder in the ones.
struct TDivisionForm {
    TDecimals Places;
    hissan::TQuotientRule Quotient;

    constexpr int Index() const { return Places.Index() * hissan::QuotientRuleCount + Quotient.Index(); }
    static TDivisionForm FromIndex(int index);
    constexpr bool IsWhole() const { return Index() == 0; }
    // The rule a sheet of these places has when none is chosen: the
    // remainder in the ones for whole numbers, dividing on until it comes
    // out for decimals.
    static hissan::TQuotientRule DefaultQuotient(TDecimals places);

    friend bool operator==(const TDivisionForm &a, const TDivisionForm &b) { return a.Index() == b.Index(); }
    friend bool operator!=(const TDivisionForm &a, const TDivisionForm &b) { return !(a == b); }
};

constexpr int DivisionFormCount = DecimalsCount * hissan::QuotientRuleCount;

// The working of a problem of the form.
hissan::TLongDivision WorkOf(int dividend, int divisor, const TDivisionForm &form);

// The room every figure of a sheet of the pattern and form keeps, for the
// longest working and answer any of its problems can have.
hissan::TDivisionRoom DivisionRoom(int pattern, const TDivisionForm &form = {});

// What a division sheet practises beyond its pattern's digits. The first
// value of each choice is no choice at all.
enum class ERemainder {
    Any,
    None, // divides exactly
    Some, // leaves a remainder
};
enum class EQuotientStart {
    Any,
    Top, // the divisor goes into the dividend's first digits, as many as its own (84 ÷ 3, 845 ÷ 24)
    Next, // it does not: the quotient starts one place further right (156 ÷ 3, 413 ÷ 59)
};
enum class EQuotientZero {
    Any,
    None,
    Some, // a 0 among the quotient's digits after its first (412 ÷ 4 = 103, 840 ÷ 4 = 210)
};
// How often the first guesses of a two-digit divisor's quotient digits are
// raised or lowered over the whole problem, each change by 1 counted once.
enum class ECorrections {
    Any,
    Zero,
    One,
    Two, // two or more
};
// How the class rounds a two-digit divisor to guess with.
enum class EEstimate {
    Nearest, // to its nearest ten, 5 up: 25 → 30, 24 → 20
    Down, // to its tens digit's ten: 29 → 20
};

constexpr int RemainderCount = 3;
constexpr int QuotientStartCount = 3;
constexpr int QuotientZeroCount = 3;
constexpr int CorrectionsCount = 4;
constexpr int EstimateCount = 2;

struct TDivisionLesson {
    ERemainder Remainder = ERemainder::Any;
    EQuotientStart Start = EQuotientStart::Any;
    EQuotientZero Zero = EQuotientZero::Any;
    ECorrections Corrections = ECorrections::Any;
    EEstimate Estimate = EEstimate::Nearest;

    // 0 for the plain sheets, up to DivisionLessonCount - 1.
    constexpr int Index() const
    {
        return (((static_cast<int>(Remainder) * QuotientStartCount + static_cast<int>(Start))
                        * QuotientZeroCount
                    + static_cast<int>(Zero))
                       * CorrectionsCount
                   + static_cast<int>(Corrections))
            * EstimateCount
            + static_cast<int>(Estimate);
    }
    static TDivisionLesson FromIndex(int index);
    constexpr bool IsPlain() const { return Index() == 0; }

    friend bool operator==(const TDivisionLesson &a, const TDivisionLesson &b)
    {
        return a.Index() == b.Index();
    }
    friend bool operator!=(const TDivisionLesson &a, const TDivisionLesson &b) { return !(a == b); }
};

constexpr int DivisionLessonCount
    = RemainderCount * QuotientStartCount * QuotientZeroCount * CorrectionsCount * EstimateCount;

// What a pupil meets working one problem in writing.
struct TDivisionClass {
    int Quotient = 0;
    int Remainder = 0;
    // The first quotient digit stands over the last of the dividend's first
    // digits, as many as the divisor has.
    bool Top = false;
    // A 0 among the quotient's digits after its first.
    bool QuotientZero = false;
    // Each guess, the step's minuend over the rounded divisor (at most 9),
    // off by this much from the digits in all. Always 0 for a one-digit
    // divisor, whose digits come from the times tables.
    int Corrections = 0;
};

TDivisionClass ClassOf(int dividend, int divisor, EEstimate estimate);
// The same, read from a working of any form: the quotient and remainder
// as worked, the classes of its steps.
TDivisionClass ClassOf(const hissan::TLongDivision &working, EEstimate estimate);
// Whether the problem is one the lesson asks for. A choice of corrections
// asks for a two-digit divisor.
bool Fits(int dividend, int divisor, const TDivisionLesson &lesson);
// Whether the problem of a pattern's digits is one of the form's, and one
// the lesson asks for. Beside the lesson, a problem of the form:
// - has no number ending in a 0 after its point (1.20);
// - keeps its working within the figure's room (MaxDividendColumns and MaxWorkingRows);
// - with a remainder, has a quotient of 1 or more where it stops;
// - divided on, comes out exactly within MaxDividingOn places;
// - rounded, needs the rounding, and does not round to 0.
bool Fits(int dividend, int divisor, const TDivisionLesson &lesson, const TDivisionForm &form);

// Whether each choice of the lesson can apply to the pattern at all: the
// corrections and the estimate rule need a two-digit divisor (with one digit
// only Nearest exists), a Next start needs a dividend longer than the
// divisor, and a zero in the quotient a quotient of two digits or more; a
// remainder choice needs a quotient that stops with a remainder.
bool DivisionLessonExists(
    const TDivisionPattern &pattern, const TDivisionLesson &lesson, const TDivisionForm &form = {});
// Whether the lesson exists for the pattern and any problem of the pattern
// and form fits it.
bool AllowsDivisions(int pattern, const TDivisionLesson &lesson, const TDivisionForm &form = {});

// One problem, small enough that a pattern's 810,000 fit in a few megabytes.
struct TDivision {
    uint16_t Dividend;
    uint8_t Divisor;

    friend bool operator==(TDivision a, TDivision b)
    {
        return a.Dividend == b.Dividend && a.Divisor == b.Divisor;
    }
    friend bool operator!=(TDivision a, TDivision b) { return !(a == b); }
    // The order of the fitting problems: by divisor, then dividend.
    friend bool operator<(TDivision a, TDivision b)
    {
        return a.Divisor != b.Divisor ? a.Divisor < b.Divisor : a.Dividend < b.Dividend;
    }
};

// Every problem of the pattern, a dividend of its digits (at least the
// divisor for the whole numbers) and a divisor of its digits at least 2,
// that fits the lesson and form, once each, in ascending order.
std::vector<TDivision> FittingDivisions(
    int pattern, const TDivisionLesson &lesson, const TDivisionForm &form = {});
// The same, worked out at the first ask and kept.
const std::vector<TDivision> &LessonDivisions(
    int pattern, const TDivisionLesson &lesson, const TDivisionForm &form = {});

class TDigitSource;

// Up to count different problems of the pattern that fit the lesson, each as
// likely as any other; all of them, in a drawn order, when fewer fit. The
// problems follow from the source's numbers alone.
std::vector<TDivision> DrawDivisions(int pattern, const TDivisionLesson &lesson, int count,
    TDigitSource &source, const TDivisionForm &form = {});
