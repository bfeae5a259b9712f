// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

// A division worked in writing as plain values: which quotient digits stand
// where, and what each step writes under the dividend. Places count from the
// dividend's ones, 0, leftwards.
namespace hissan {

// One quotient digit other than 0: a 0 takes no step of its own, the next
// digit is brought down beside the last difference instead.
struct TDivisionStep {
    int Place; // the quotient digit's place, over the dividend digit it is found at
    int Digit; // 1 to 9
    // What the digit is found for, ending at Place: the dividend's leading
    // part, or what was left with the digits brought down.
    int Minuend;
    int Product; // Digit × divisor, written under Minuend with its ones at Place
};

struct TLongDivision {
    int Dividend = 0;
    int Divisor = 1;
    int Quotient = 0;
    int Remainder = 0;
    // The first quotient digit's place: over the last digit of the dividend's
    // shortest leading part that the divisor goes into; -1 when it goes into
    // none (a quotient of 0).
    int FirstPlace = -1;
    std::vector<TDivisionStep> Steps;

    // The rows written under the dividend: a product and a difference per step.
    int WorkingRows() const { return 2 * static_cast<int>(Steps.size()); }
    // The number written on the difference row of step `step` and the place
    // of its ones: the next step's minuend, or after the last step the
    // remainder, ending at the dividend's ones.
    int DifferenceAfter(int step) const;
    int DifferencePlace(int step) const;
};

// The working of dividend ÷ divisor, for a dividend of 0 or more and a divisor of 1 or more.
TLongDivision WorkLongDivision(int dividend, int divisor);

// The number of digits of a whole number, 1 for 0.
int Digits(int value);

} // namespace hissan
