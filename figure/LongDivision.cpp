// SPDX-License-Identifier: MIT
#include "LongDivision.h"

#include <algorithm>
#include <cstddef>

namespace hissan {

namespace {

// Works a written division in whole numbers, with the decimal points kept aside as counts of
// places. WorkDivision first has workedPlaces turn the rule into a number of quotient places, then
// adds zeros to the dividend or sets its last columns apart to match. It brings the digits down
// one at a time, recording a step per non-zero quotient digit, and rounds at the end if the rule
// asks. The TLongDivision methods read columns off that result.
long long tenTo(int exponent)
{
    long long power = 1;
    for (int e = 0; e < exponent; ++e)
        power *= 10;
    return power;
}

// The power of ten of a quotient's first significant digit: 0 for 2.18,
// -1 for 0.125, for numerator / denominator above 0.
int leadingPower(long long numerator, long long denominator)
{
    int power = 0;
    while (numerator >= denominator * 10) {
        denominator *= 10;
        ++power;
    }
    // A numerator of 0 would never leave this loop, so workedPlaces tests for a dividend of 0
    // first.
    while (numerator < denominator) {
        numerator *= 10;
        --power;
    }
    return power;
}

// The decimal places the quotient is worked to.
int workedPlaces(int dividend, int dividendPlaces, int divisor, int divisorPlaces, TQuotientRule rule)
{
    // dividend ÷ divisor is numerator / denominator.
    const long long numerator = dividend * tenTo(divisorPlaces);
    // Each side is scaled by the other's places, so 7.4 ÷ 0.3 becomes 740 / 30.
    const long long denominator = divisor * tenTo(dividendPlaces);
    switch (rule.Kind) {
    case EQuotient::Remainder:
        return rule.Places;
    case EQuotient::Round:
        return rule.Places + 1;
    case EQuotient::Figures:
        // 10 ÷ 8 to two figures has leading power 0 and is worked to 2 places: 1.25, three
        // figures.
        return dividend == 0 ? rule.Places : std::max(0, rule.Places - leadingPower(numerator, denominator));
    case EQuotient::Exact:
        break;
    }
    // The places left in the dividend once its point has moved with the divisor's.
    const int first = std::max(0, dividendPlaces - divisorPlaces);
    for (int places = first; places < first + TQuotientRule::MaxDividingOn; ++places)
        if (numerator * tenTo(places) % denominator == 0)
            return places;
    // The last place is taken untested: 1 ÷ 4 comes out there as 0.25, while 1 ÷ 8 stops at 0.12
    // with a remainder.
    return first + TQuotientRule::MaxDividingOn;
}

} // namespace

TQuotientRule TQuotientRule::FromIndex(int index)
{
    index = std::clamp(index, 0, QuotientRuleCount - 1);
    // Undoes Index(): 0 to 2 are Remainder, 3 Exact, 4 to 6 Round and 7 to 9 Figures, whose Places
    // start at 1.
    if (index <= MaxPlaces)
        return {EQuotient::Remainder, index};
    if (index == MaxPlaces + 1)
        return {EQuotient::Exact, 0};
    if (index <= 2 * MaxPlaces + 2)
        return {EQuotient::Round, index - MaxPlaces - 2};
    return {EQuotient::Figures, index - 2 * MaxPlaces - 2};
}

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

int TLongDivision::DividendColumns() const
{
    return std::max(Digits(Dividend), DividendPlaces + 1) + Added;
}

int TLongDivision::DivisorColumns() const
{
    return std::max(Digits(Divisor), DivisorPlaces + 1);
}

int TLongDivision::QuotientColumn() const
{
    // 1 ÷ 8 worked to 2 places has its first digit over column 1 but its ones over column 2, so
    // writing starts at 2.
    return std::max(FirstPlace, Unworked + QuotientPlaces);
}

TLongDivision WorkLongDivision(int dividend, int divisor)
{
    return WorkDivision(dividend, 0, divisor, 0, {});
}

TLongDivision WorkDivision(
    int dividend, int dividendPlaces, int divisor, int divisorPlaces, TQuotientRule rule)
{
    TLongDivision working;
    working.Dividend = dividend;
    working.Divisor = divisor;
    working.DividendPlaces = dividendPlaces;
    working.DivisorPlaces = divisorPlaces;
    working.Rule = rule;
    const int places = workedPlaces(dividend, dividendPlaces, divisor, divisorPlaces, rule);
    working.QuotientPlaces = places;
    working.Added = std::max(0, places + divisorPlaces - dividendPlaces);
    // At most one of Added and Unworked is above 0. For 7.45 ÷ 0.3 to the ones, Unworked is 1: 74
    // is divided by 3 and the 5 waits.
    working.Unworked = std::max(0, dividendPlaces - divisorPlaces - places);
    working.RemainderPlaces = dividendPlaces + working.Added;

    const long long written = dividend * tenTo(working.Added);
    const long long unworkedPower = tenTo(working.Unworked);
    const long long worked = written / unworkedPower;
    int place = Digits(static_cast<int>(worked)) - 1;
    long long power = tenTo(place);
    // Brings the worked digits down one by one, highest first.
    int left = 0;
    for (; place >= 0; --place, power /= 10) {
        // The left carried over is below the divisor, so the digit found is at most 9.
        left = left * 10 + static_cast<int>(worked / power % 10);
        const int digit = left / divisor;
        working.Quotient = working.Quotient * 10 + digit;
        // The 0 is already in Quotient, and left carries on: 612 ÷ 6 gives 102 in two steps, the
        // second for 12.
        if (digit == 0)
            continue;
        const int column = place + working.Unworked;
        if (working.FirstPlace < 0)
            working.FirstPlace = column;
        working.Steps.push_back({column, digit, left, digit * divisor});
        left -= digit * divisor;
    }
    // Puts the unworked digits back behind the last difference: 2 and 5 make 25, which is 0.25,
    // for 7.45 ÷ 0.3.
    working.Remainder = static_cast<int>(left * unworkedPower + written % unworkedPower);

    if (rule.Rounds()) {
        // Round: one worked digit dropped; Figures: all but the first Places.
        int drop = rule.Kind == EQuotient::Round ? 1 : Digits(working.Quotient) - rule.Places;
        // A quotient with fewer digits than Places, such as 0, drops none.
        drop = std::max(0, drop);
        const long long dropped = tenTo(drop);
        // Rounds half up: 125 with one digit dropped becomes 13. With none dropped the half is 0
        // and the quotient stays.
        long long rounded = (working.Quotient + dropped / 2) / dropped;
        int roundedPlaces = places - drop;
        // 9.96 to two figures is 10, not 10.0.
        if (rule.Kind == EQuotient::Figures && Digits(static_cast<int>(rounded)) > rule.Places
            && rounded % 10 == 0 && roundedPlaces > 0) {
            rounded /= 10;
            --roundedPlaces;
        }
        // Negative places mean digits dropped before the point, refilled with zeros: 996 ÷ 1 to
        // two figures goes from 100 to 1000.
        for (; roundedPlaces < 0; ++roundedPlaces)
            rounded *= 10;
        working.Rounded = static_cast<int>(rounded);
        working.RoundedPlaces = roundedPlaces;
    }
    return working;
}

} // namespace hissan
