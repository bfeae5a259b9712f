// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>

// The carries a pupil writes while working a problem out in writing. Places
// count from 0 for the ones.
namespace hissan {

struct TCarries {
    // Multiply[row][place]: the carry into that place of the multiplicand
    // while multiplying by the multiplier's digit in place row; 0 for none.
    // Place 3 is the carry out of a three-digit multiplicand.
    std::array<std::array<uint8_t, 4>, 3> Multiply {};
    // Add[place]: the carry into that column of the product while the
    // partial products are added; 0 for none.
    std::array<uint8_t, 7> Add {};
    // The rows the figure writes: one per non-zero multiplier digit.
    int Rows = 0;
    // Whether any digit product plus the carry coming in made 10 or more,
    // the leftmost digit's product included (52 x 3 carries into the hundreds).
    bool AnyMultiply = false;
    // Whether any column's sum plus the carry coming in made 10 or more while
    // adding; never with one row, which is not added.
    bool AnyAdd = false;
};

// The carries of multiplicand x multiplier, each from 0 to 999.
TCarries WorkCarries(int multiplicand, int multiplier);

} // namespace hissan
