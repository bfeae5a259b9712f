// SPDX-License-Identifier: MIT
#pragma once

#include "Lesson.h"

// How many decimal places each factor of a sheet's problems is written
// with: the drawn digits stay the same problems, only the points move.
// 0 and 0 is a sheet of whole numbers; a multiplicand with places and a
// whole multiplier is 小数×整数, places in both 小数×小数.
struct TDecimals {
    int Multiplicand = 0;
    int Multiplier = 0;

    static constexpr int MaxPlaces = 2;
    // 0 for whole numbers, up to DecimalsCount - 1.
    constexpr int Index() const { return Multiplicand * (MaxPlaces + 1) + Multiplier; }
    static TDecimals FromIndex(int index);
    constexpr bool IsWhole() const { return Index() == 0; }

    friend bool operator==(TDecimals a, TDecimals b) { return a.Index() == b.Index(); }
    friend bool operator!=(TDecimals a, TDecimals b) { return !(a == b); }
};

constexpr int DecimalsCount = (TDecimals::MaxPlaces + 1) * (TDecimals::MaxPlaces + 1);

// The digits of the pattern's multiplier, as MultiplicandDigits counts the multiplicand's.
int MultiplierDigits(const TPattern &pattern);

// Whether the pattern's factors have digits for the places: a factor has no
// more places than digits, and a one-digit factor with one reads 0.3.
bool DecimalsExist(const TPattern &pattern, TDecimals decimals);

// The places with each factor's cut to the digits it has.
TDecimals FittedDecimals(const TPattern &pattern, TDecimals decimals);

// Whether each factor with places ends in a drawn digit, 1 to 9, as a
// textbook writes 1.2 and never 1.20: a factor whose ones are a fixed 0, the
// pattern's or the lesson's, is written without places.
bool PlacesEndInDigits(const TPattern &pattern, TLesson lesson, TDecimals decimals);
