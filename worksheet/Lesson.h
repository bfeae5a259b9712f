// SPDX-License-Identifier: MIT
#pragma once

#include "Patterns.h"

#include <vector>

// What a sheet practises beyond its pattern's digits: carrying, and a zero
// inside the multiplicand. The first choice of each is no choice at all,
// the sheets every pattern always had.
enum class ECarries {
    Any, // 指定なし
    None, // なし: no carry of either kind
    Multiply, // かけ算で: a carry while multiplying, none while adding
    Add, // たし算でも: a carry while adding the partial products
};
enum class EZero {
    None, // the multiplicand's digits are 1 to 9
    Ones, // its ones digit is 0 (340)
    Tens, // its tens digit is 0 (305)
};

constexpr int CarriesCount = 4;
constexpr int ZeroCount = 3;

struct TLesson {
    ECarries Carries = ECarries::Any;
    EZero Zero = EZero::None;

    // 0 for the plain sheets, up to LessonCount - 1.
    constexpr int Index() const { return static_cast<int>(Carries) * ZeroCount + static_cast<int>(Zero); }
    static TLesson FromIndex(int index);
    constexpr bool IsPlain() const { return Index() == 0; }

    friend bool operator==(TLesson a, TLesson b) { return a.Index() == b.Index(); }
    friend bool operator!=(TLesson a, TLesson b) { return !(a == b); }
};

constexpr int LessonCount = CarriesCount * ZeroCount;

// The digits of the pattern's multiplicand, and the partial-product rows its
// problems are written with (one per non-zero multiplier digit).
int MultiplicandDigits(const TPattern &pattern);
int PartialProductRows(const TPattern &pattern);

// The places whose digit is drawn from 1 to 9 in a problem of the pattern
// and lesson, in TProblemDigits' order; the lesson's zero takes one of the
// multiplicand's. The other places hold 0.
std::array<bool, 6> DrawnPlaces(const TPattern &pattern, TLesson lesson);

// Whether a choice exists for the pattern: carrying while adding needs two
// rows to add, a zero in the ones needs a multiplicand of two digits or
// more, a zero in the tens one of three.
bool CarriesExist(const TPattern &pattern, ECarries carries);
bool ZeroExists(const TPattern &pattern, EZero zero);
bool LessonExists(const TPattern &pattern, TLesson lesson);

// The lesson with each choice that does not exist for the pattern put back
// to its first.
TLesson FittedLesson(const TPattern &pattern, TLesson lesson);

// One problem's factors, small enough that a pattern's half million fit in
// two megabytes.
struct TFactors {
    uint16_t Multiplicand;
    uint16_t Multiplier;
    TProblemDigits Digits() const;

    friend bool operator==(TFactors a, TFactors b)
    {
        return a.Multiplicand == b.Multiplicand && a.Multiplier == b.Multiplier;
    }
    // The order of the fitting problems: by multiplier, then multiplicand.
    friend bool operator<(TFactors a, TFactors b)
    {
        return a.Multiplier != b.Multiplier ? a.Multiplier < b.Multiplier : a.Multiplicand < b.Multiplicand;
    }
};

// Whether the problem's carries are what the choice asks for.
bool Fits(TFactors problem, ECarries carries);

// Every problem of the pattern that fits the lesson, once each, in
// ascending order.
std::vector<TFactors> FittingProblems(const TPattern &pattern, TLesson lesson);
// Whether any does: a lesson that exists for the pattern may still allow
// none (たし算でも where the zeros leave the rows nothing to carry).
bool AllowsProblems(int pattern, TLesson lesson);
// The same, worked out at the first ask and kept.
const std::vector<TFactors> &LessonProblems(int pattern, TLesson lesson);
