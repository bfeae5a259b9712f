// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstddef>
#include <limits>

// A division worked in writing as plain values: which quotient digits stand
// where, and what each step writes under the dividend. Places count from the
// dividend's last written column, 0, leftwards: its ones for whole numbers,
// the last of its decimals or of the zeros written after it otherwise.
namespace hissan {

// How far a division is worked and how its answer is given.
enum class EQuotient {
    Remainder, // stops at the Places-th decimal place (0: the ones) and gives the remainder
    Exact, // goes on until it comes out, writing zeros after the dividend (わり切れるまで)
    Round, // rounded to Places decimal places, worked one place further
    Figures, // rounded to Places significant figures, worked one figure further
};

struct TQuotientRule {
    EQuotient Kind = EQuotient::Remainder;
    // Remainder and Round: decimal places, 0 to MaxPlaces; Figures: 1 to MaxFigures.
    int Places = 0;

    static constexpr int MaxPlaces = 2;
    static constexpr int MaxFigures = 3;
    // How far Exact goes on after the dividend's last digit, moved point aside.
    static constexpr int MaxDividingOn = 2;

    // 0 for the whole-number sheets' remainder in the ones, up to QuotientRuleCount - 1.
    constexpr int Index() const
    {
        switch (Kind) {
        case EQuotient::Remainder:
            return Places;
        case EQuotient::Exact:
            return MaxPlaces + 1;
        case EQuotient::Round:
            return MaxPlaces + 2 + Places;
        case EQuotient::Figures:
            return 2 * MaxPlaces + 2 + Places;
        }
        return 0;
    }
    static TQuotientRule FromIndex(int index);
    constexpr bool Rounds() const { return Kind == EQuotient::Round || Kind == EQuotient::Figures; }

    friend bool operator==(TQuotientRule a, TQuotientRule b) { return a.Index() == b.Index(); }
    friend bool operator!=(TQuotientRule a, TQuotientRule b) { return !(a == b); }
};

constexpr int QuotientRuleCount = 2 * TQuotientRule::MaxPlaces + 2 + TQuotientRule::MaxFigures + 1;

// One quotient digit other than 0: a 0 takes no step of its own, the next
// digit is brought down beside the last difference instead.
struct TDivisionStep {
    int Place; // the quotient digit's place, over the dividend column it is found at
    int Digit; // 1 to 9
    // What the digit is found for, ending at Place: the dividend's leading
    // part, or what was left with the digits brought down.
    int Minuend;
    int Product; // Digit × divisor, written under Minuend with its ones at Place
};

// The steps of one working, kept inside it: sheets work out every problem
// they might take, and a list of steps on the heap cost more than the
// working itself. A step is one of the worked digits, at most an int's.
class TDivisionSteps
{
public:
    static constexpr std::size_t MaxSteps = std::numeric_limits<int>::digits10 + 1;

    bool empty() const { return Count == 0; }
    std::size_t size() const { return Count; }
    const TDivisionStep &operator[](std::size_t index) const { return Items[index]; }
    const TDivisionStep &back() const { return Items[Count - 1]; }
    const TDivisionStep *begin() const { return Items.data(); }
    const TDivisionStep *end() const { return Items.data() + Count; }
    void push_back(const TDivisionStep &step) { Items[Count++] = step; }

private:
    std::array<TDivisionStep, MaxSteps> Items {};
    std::size_t Count = 0;
};

struct TLongDivision {
    // The numbers as written, each with its point aside: 74 and 3 with one
    // place each for 7.4 ÷ 0.3.
    int Dividend = 0;
    int Divisor = 1;
    int DividendPlaces = 0;
    int DivisorPlaces = 0;
    TQuotientRule Rule;
    // Zeros written after the dividend's digits: first those that move its
    // point as far as the divisor's, then those it is divided on with.
    int Added = 0;
    // The dividend's last columns the quotient stops short of: they are
    // brought down into the remainder.
    int Unworked = 0;
    // The quotient's digits as worked, the last over column Unworked, and
    // how many of them stand after its point.
    int Quotient = 0;
    int QuotientPlaces = 0;
    // The last difference with the unworked digits brought down, ending at
    // column 0, and its places: its point stands under the dividend's
    // original point (0.2 for 7.4 ÷ 0.3 = 24 あまり 0.2).
    int Remainder = 0;
    int RemainderPlaces = 0;
    // The answer of a rounding rule: the quotient rounded, and its places.
    int Rounded = 0;
    int RoundedPlaces = 0;
    // The first quotient digit's column: over the last digit of the worked
    // dividend's shortest leading part that the divisor goes into; -1 when
    // it goes into none.
    int FirstPlace = -1;
    TDivisionSteps Steps;

    // The rows written under the dividend: a product and a difference per step.
    int WorkingRows() const { return 2 * static_cast<int>(Steps.size()); }
    // The number written on the difference row of step `step` and the place
    // of its last digit: the next step's minuend, or after the last step the
    // remainder, ending at column 0.
    int DifferenceAfter(int step) const;
    int DifferencePlace(int step) const;

    // The dividend's columns as written: its digits, a 0 before the point
    // when it is below 1 (0.84), and the added zeros.
    int DividendColumns() const;
    // The divisor's, a 0 before the point when it is below 1 (0.3).
    int DivisorColumns() const;
    // The columns the points stand after: the dividend's own, the moved one
    // (the quotient's, over it) and the divisor's own. A point after column
    // 0 stands at the written number's end.
    int DividendPoint() const { return DividendPlaces + Added; }
    int MovedPoint() const { return DividendPlaces + Added - DivisorPlaces; }
    // The quotient's first written column: its first digit's, or its ones
    // when it is below 1 (a 0 stands there, and zeros up to the first digit).
    int QuotientColumn() const;
};

// The working of dividend ÷ divisor, both whole, a dividend of 0 or more
// and a divisor of 1 or more, with the remainder in the ones.
TLongDivision WorkLongDivision(int dividend, int divisor);

// The working of a division of numbers written with places, as the rule
// says: the points moved, the zeros added, the quotient worked as far as
// the rule goes, and for rounding the answer. Exact goes on at most
// MaxDividingOn places after the moved dividend's last digit, and stops
// there with the remainder when the division has not come out.
TLongDivision WorkDivision(
    int dividend, int dividendPlaces, int divisor, int divisorPlaces, TQuotientRule rule);

// The number of digits of a whole number, 1 for 0.
int Digits(int value);

} // namespace hissan
