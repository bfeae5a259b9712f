// SPDX-License-Identifier: MIT
#include "Carries.h"

namespace hissan {

// Replays the written multiplication digit by digit: each non-zero multiplier digit fills one row
// of carries and adds its digits to shared column sums, then a second pass carries through those
// sums.
TCarries WorkCarries(int multiplicand, int multiplier)
{
    TCarries carries;
    const int a[3] = {multiplicand % 10, multiplicand / 10 % 10, multiplicand / 100 % 10};
    const int places = multiplicand >= 100 ? 3 : multiplicand >= 10 ? 2 : 1;
    // The partial products' digits by product column, for the adding.
    std::array<int, 7> columnSum {};
    for (int row = 0; row < 3; ++row) {
        const int b = multiplier / (row == 0 ? 1 : row == 1 ? 10 : 100) % 10;
        if (b == 0)
            continue;
        ++carries.Rows;
        int carry = 0;
        for (int place = 0; place < places; ++place) {
            const int t = a[place] * b + carry;
            carry = t / 10;
            carries.Multiply[row][place + 1] = static_cast<uint8_t>(carry);
            carries.AnyMultiply |= carry > 0;
            columnSum[row + place] += t % 10;
        }
        // The last carry is the row's leading digit, so it joins the sums: 52 x 3 leaves 6, 5 and
        // 1 in columns 0 to 2.
        columnSum[row + places] += carry;
    }
    if (carries.Rows < 2)
        return carries;
    int carry = 0;
    for (int column = 0; column + 1 < 7; ++column) {
        carry = (columnSum[column] + carry) / 10;
        carries.Add[column + 1] = static_cast<uint8_t>(carry);
        carries.AnyAdd |= carry > 0;
    }
    return carries;
}

} // namespace hissan
