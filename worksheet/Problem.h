// SPDX-License-Identifier: MIT
#pragma once

#include "Decimals.h"
#include "Patterns.h"
#include "figure/AnyFigure.h"

#include <QString>

// What a problem asks a pupil to work in writing.
enum class EOperation {
    Multiply, // First × Second
    Divide, // First ÷ Second
};

// One problem of a sheet as a value: its operation and its two operands,
// each as the digits are written, the point aside, with how many of them
// stand after the point (235 and 7 with places 2 and 0 for 2.35 × 7); a
// division with how far it is worked.
struct TProblem {
    EOperation Operation = EOperation::Multiply;
    int First = 0;
    int Second = 0;
    int FirstPlaces = 0;
    int SecondPlaces = 0;
    hissan::TQuotientRule Quotient;

    friend bool operator==(const TProblem &a, const TProblem &b)
    {
        return a.Operation == b.Operation && a.First == b.First && a.Second == b.Second
            && a.FirstPlaces == b.FirstPlaces && a.SecondPlaces == b.SecondPlaces && a.Quotient == b.Quotient;
    }
    friend bool operator!=(const TProblem &a, const TProblem &b) { return !(a == b); }
};

// The multiplication a problem's drawn digits make, written with the places.
TProblem MultiplicationOf(const TProblemDigits &digits, TDecimals places = {});

// Its operands' digits, ones first: the first operand's three, then the second's.
TProblemDigits DigitsOf(const TProblem &problem);

// A division problem's working.
hissan::TLongDivision WorkingOf(const TProblem &problem);

// The problem's figure, drawn as the style says: on the window, on the
// pages and in tests alike. A division keeps the room given, or its own
// where it needs more.
hissan::TAnyFigure FigureOf(
    const TProblem &problem, const hissan::TStyle &style, const hissan::TDivisionRoom &room = {});

// The problem with its answer, one line as a reader checks it or a
// teacher reads it out: "123 × 456 = 56088", "95 ÷ 7 = 13 あまり 4",
// "8.1 ÷ 3.7 ≒ 2.2"; the remainder's word in the program's language.
QString AnswerLine(const TProblem &problem);
