// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <array>
#include <cstdint>

// One of the fifteen kinds of problem a sheet can hold.
struct TPattern {
    QString Title; // seven characters: "？" drawn digit, "０" fixed zero, "　" no such place
    QString Example; // shown after the title in the pattern choice
    int GridCols;
    int GridRows;
    // Whether each digit is drawn (else fixed at 0), in drawing order:
    // multiplicand ones, tens, hundreds, then multiplier ones, tens, hundreds.
    std::array<bool, 6> Drawn;

    QString ItemText() const { return Title + u'（' + Example + u'）'; }
};

constexpr int PatternCount = 15;

// The six digits of one problem, in the order the builder hands them on:
// multiplicand ones, tens, hundreds, then multiplier ones, tens, hundreds.
using TProblemDigits = std::array<int32_t, 6>;

const std::array<TPattern, PatternCount> &Patterns();
