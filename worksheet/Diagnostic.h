// SPDX-License-Identifier: MIT
#pragma once

#include "Decimals.h"
#include "Division.h"
#include "Lesson.h"
#include "Problem.h"

#include <QString>

#include <optional>
#include <vector>

// The classes of a diagnostic sheet: one problem of each, in this order,
// from the easiest, so that the first wrong answer points at the step to
// teach again. The multiplication's come first, then the division's.
//
// A multiplication a × b is read with the points aside (2.3 × 7 is 23 and
// 7), a and b from 1 to 999. It is worked as the figure writes it: one row
// per non-zero digit of b, each row's digit products carrying from the
// multiplicand's ones leftwards, the leftmost one's carry included (52 × 3
// carries into the hundreds), then the rows added when there are two or
// more. A carry's place is the product's column it goes into: the ones
// digit of b's row carries from a's ones into the tens, its tens digit's
// row from a's ones into the hundreds.
//
// A division is whole when both numbers are written without places and
// worked with the remainder in the ones; its quotient's digits, start, 0s
// and corrections are those of ClassOf with EEstimate::Nearest: each guess
// of a two-digit divisor's quotient digit is the step's number over the
// divisor rounded to the nearest ten, at most 9, and a correction is each 1
// the guess is raised or lowered by.
enum class EDiagnosticClass {
    // Multiplication. The carries' classes are of whole factors without a 0.
    // くり上がりなし: no carry while multiplying or adding (23 × 3).
    NoCarry,
    // 十の位へくり上がり: one carry while multiplying, into the tens, none
    // while adding (26 × 3, 213 × 4).
    CarryIntoTens,
    // 百の位へくり上がり: the same into the hundreds (52 × 3, 131 × 4).
    CarryIntoHundreds,
    // くり上がり2回: two or more while multiplying, none while adding (48 × 7).
    TwoCarries,
    // たし算でくり上がり: a carry while adding the rows (19 × 11, 12 × 34).
    CarryWhileAdding,
    // 一の位が0: a of two or three digits ends in 0 (340 × 2).
    ZeroInOnes,
    // 十の位が0: a of three digits has a 0 in its tens (305 × 3).
    ZeroInTens,
    // かける数に0: b of two or three digits has a 0 among them (123 × 406, 23 × 50).
    ZeroInMultiplier,
    // 小数×整数: a is written with places, b without (2.3 × 7).
    DecimalByWhole,
    // 小数×小数: both are written with places (2.3 × 1.4).
    DecimalByDecimal,

    // Division. The first seven are whole.
    // あまりなし: a one-digit divisor, the quotient starting over the
    // dividend's first digit and without a 0, so that a quotient digit
    // stands over each of the dividend's digits, each found by one
    // times-table fact; no remainder (84 ÷ 3 = 28, 8 ÷ 2 = 4).
    DivideExact,
    // あまりあり: the same with a remainder (95 ÷ 7 = 13 あまり 4).
    DivideWithRemainder,
    // 商が2けた目から: a one-digit divisor, the first quotient digit over the
    // dividend's second digit (156 ÷ 3 = 52).
    QuotientStartsNext,
    // 商に0: a one-digit divisor, a 0 among the quotient's digits after its
    // first (412 ÷ 4 = 103, 840 ÷ 4 = 210).
    ZeroInQuotient,
    // 仮商の修正なし: a two-digit divisor, every guess right (84 ÷ 21).
    NoCorrection,
    // 仮商の修正1回: the guesses corrected by 1 in all (413 ÷ 59: 6 raised to 7).
    OneCorrection,
    // 仮商の修正2回: by 2 or more in all (98 ÷ 14: 9 lowered to 7).
    TwoCorrections,
    // 小数÷整数 わり進む: a dividend with places, a whole divisor, worked until
    // it comes out (EQuotient::Exact), with at least one 0 written after the
    // dividend's digits to get there (28.4 ÷ 8 = 3.55).
    DecimalDividedOn,
    // 小数÷小数 あまり: both with places, worked to a remainder
    // (EQuotient::Remainder, any places) that is not 0, the quotient's
    // digits not all 0 (7.4 ÷ 0.3 = 24 あまり 0.2).
    DecimalRemainder,
};

constexpr int DiagnosticClassCount = static_cast<int>(EDiagnosticClass::DecimalRemainder) + 1;

// The class's short name, always in Japanese like the figures' words.
QString DiagnosticLabel(EDiagnosticClass diagnosticClass);

// Whether the class is a multiplication's or a division's.
EOperation DiagnosticOperation(EDiagnosticClass diagnosticClass);

// The class of a problem, read from the problem alone; none when it has no
// class (a multiplication of a whole number by a decimal, one whose only
// carry goes into the thousands or beyond, a division by 1 or with a
// quotient of 0, a whole division worked on past the ones, a decimal
// division of another rule). Where a problem has the marks of several, the
// latest of them in the order above is its class: for a multiplication the
// decimals first, then the 0s (in b, then in a's tens, then in a's ones),
// then the carries (while adding, then two or more, then one); for a
// division the decimals first, then a two-digit divisor's corrections,
// then a 0 in the quotient, then the start, then the remainder.
std::optional<EDiagnosticClass> DiagnosticClassOf(const TProblem &problem);

// Where a class's problem is drawn from: the problems of a pattern, lesson
// and places a sheet of the unit would hold, as LessonProblems or
// LessonDivisions lists them, whose class is the item's.
struct TDiagnosticItem {
    EDiagnosticClass Class = EDiagnosticClass::NoCarry;
    EOperation Operation = EOperation::Multiply;
    int Pattern = 0; // into Patterns(), or DivisionPatterns() for a division
    // A multiplication's.
    TLesson Lesson;
    TDecimals Decimals;
    // A division's.
    TDivisionLesson DivisionLesson;
    TDivisionForm Form;
};

// The operation's classes in the sheet's order, one item each:
// multiplication
//   NoCarry, CarryIntoTens, CarryIntoHundreds, TwoCarries: 　？？×　　？;
//   CarryWhileAdding: 　？？×　？？, たし算でも;
//   ZeroInOnes, ZeroInTens: ？？？×　　？ with the zero;
//   ZeroInMultiplier: 　？？×　？０ (23 × 50);
//   DecimalByWhole: 　？？×　　？ with 1 and 0 places (2.3 × 7);
//   DecimalByDecimal: 　？？×　？？ with 1 and 1 places (2.3 × 1.4);
// division
//   DivideExact, DivideWithRemainder: 2/1, starting over the first digit;
//   QuotientStartsNext: 3/1, starting over the second digit, no 0;
//   ZeroInQuotient: 3/1 with a 0 in the quotient;
//   NoCorrection, OneCorrection, TwoCorrections: 3/2 with the corrections;
//   DecimalDividedOn: 3/1 with 1 and 0 places, divided on (28.4 ÷ 8);
//   DecimalRemainder: 2/1 with 1 and 1 places, the remainder in the ones (7.4 ÷ 0.3).
const std::vector<TDiagnosticItem> &DiagnosticItems(EOperation operation);

class TDigitSource;

// A diagnostic sheet of the operation from a started source: one problem
// per item, in the items' order, each as likely as any other problem of its
// item whose class is the item's. Each takes one number, Uniform(n) for the
// n such problems, and is the one at that index in the order LessonProblems
// or LessonDivisions gives: the sheet follows from the source's numbers
// alone. The problems of each class are listed at its first sheet and kept.
std::vector<TProblem> DrawDiagnostic(EOperation operation, TDigitSource &source);
