// SPDX-License-Identifier: MIT
#include "LongDivision.h"

#include <cstddef>

namespace hissan {

int Digits(int value)
{
    int digits = 1;
    for (; value >= 10; value /= 10)
        ++digits;
    return digits;
}

int TLongDivision::DifferenceAfter(int step) const
{
    return step + 1 < static_cast<int>(Steps.size()) ? Steps[static_cast<std::size_t>(step) + 1].Minuend
                                                     : Remainder;
}

int TLongDivision::DifferencePlace(int step) const
{
    return step + 1 < static_cast<int>(Steps.size()) ? Steps[static_cast<std::size_t>(step) + 1].Place : 0;
}

TLongDivision WorkLongDivision(int dividend, int divisor)
{
    TLongDivision working;
    working.Dividend = dividend;
    working.Divisor = divisor;
    int place = Digits(dividend) - 1;
    int power = 1;
    for (int p = 0; p < place; ++p)
        power *= 10;
    // Brings the dividend's digits down one by one, highest first.
    int left = 0;
    for (; place >= 0; --place, power /= 10) {
        left = left * 10 + dividend / power % 10;
        const int digit = left / divisor;
        working.Quotient = working.Quotient * 10 + digit;
        if (digit == 0)
            continue;
        if (working.FirstPlace < 0)
            working.FirstPlace = place;
        working.Steps.push_back({place, digit, left, digit * divisor});
        left -= digit * divisor;
    }
    working.Remainder = left;
    return working;
}

} // namespace hissan
