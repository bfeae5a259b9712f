// SPDX-License-Identifier: MIT
#include "Lesson.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <mutex>

namespace {

// The sum of the decimal digits of n.
int digitSum(int n)
{
    int sum = 0;
    for (; n > 0; n /= 10)
        sum += n % 10;
    return sum;
}

// The factors a pattern's place range gives, ascending: each place from low
// to high, places 0 to 2 the ones to the hundreds.
std::vector<int> factors(const std::array<int, 3> &low, const std::array<int, 3> &high)
{
    std::vector<int> values;
    for (int h = low[2]; h <= high[2]; ++h) {
        for (int t = low[1]; t <= high[1]; ++t) {
            for (int o = low[0]; o <= high[0]; ++o)
                values.push_back(h * 100 + t * 10 + o);
        }
    }
    return values;
}

// What multiplying a by each one digit does, worked out once per multiplicand.
struct TRowFacts {
    unsigned Carries = 0; // bit b: a digit product of a x b makes 10 or more
    std::array<int, 10> DigitSum {}; // of the row a x b
};

// The digit sums of 0 to 999; larger numbers add those of their thousands.
const std::array<int, 1000> &digitSums()
{
    static const std::array<int, 1000> sums = [] {
        std::array<int, 1000> table {};
        for (int n = 0; n < 1000; ++n)
            table[static_cast<size_t>(n)] = digitSum(n);
        return table;
    }();
    return sums;
}

int bigDigitSum(int n)
{
    const std::array<int, 1000> &sums = digitSums();
    return sums[static_cast<size_t>(n % 1000)] + sums[static_cast<size_t>(n / 1000 % 1000)];
}

TRowFacts rowFacts(int a)
{
    TRowFacts facts;
    for (int b = 1; b <= 9; ++b) {
        // With no carry coming in, each digit product must stay below 10,
        // and then none ever comes in.
        for (int rest = a; rest > 0; rest /= 10) {
            if (rest % 10 * b >= 10)
                facts.Carries |= 1U << b;
        }
        facts.DigitSum[static_cast<size_t>(b)] = bigDigitSum(a * b);
    }
    return facts;
}

// A multiplier's non-zero digits: one row each.
struct TMultiplierFacts {
    int Value = 0;
    unsigned Digits = 0; // bit b for each digit b
    std::array<int, 3> Rows {};
    int RowCount = 0;
};

TMultiplierFacts multiplierFacts(int m)
{
    TMultiplierFacts facts;
    facts.Value = m;
    for (int rest = m; rest > 0; rest /= 10) {
        if (rest % 10 == 0)
            continue;
        facts.Digits |= 1U << (rest % 10);
        facts.Rows[static_cast<size_t>(facts.RowCount++)] = rest % 10;
    }
    return facts;
}

bool fits(const TRowFacts &a, int multiplicand, const TMultiplierFacts &m, ECarries carries)
{
    if (carries == ECarries::Any)
        return true;
    const bool anyMultiply = (a.Carries & m.Digits) != 0;
    if (carries == ECarries::None && anyMultiply)
        return false;
    if (carries == ECarries::Multiply && !anyMultiply)
        return false;
    // Each carry while adding takes 9 off the digits' sum, so the rows add
    // without one exactly when the total's digits sum to theirs.
    int rowDigits = 0;
    for (int row = 0; row < m.RowCount; ++row)
        rowDigits += a.DigitSum[static_cast<size_t>(m.Rows[static_cast<size_t>(row)])];
    const bool anyAdd = m.RowCount > 1 && bigDigitSum(multiplicand * m.Value) != rowDigits;
    return carries == ECarries::Add ? anyAdd : !anyAdd;
}

} // namespace

bool Fits(TFactors problem, ECarries carries)
{
    return fits(
        rowFacts(problem.Multiplicand), problem.Multiplicand, multiplierFacts(problem.Multiplier), carries);
}

TProblemDigits TFactors::Digits() const
{
    return {Multiplicand % 10, Multiplicand / 10 % 10, Multiplicand / 100, Multiplier % 10,
        Multiplier / 10 % 10, Multiplier / 100};
}

std::array<bool, 6> DrawnPlaces(const TPattern &pattern, TLesson lesson)
{
    std::array<bool, 6> drawn = pattern.Drawn;
    if (lesson.Zero == EZero::Ones)
        drawn[0] = false;
    if (lesson.Zero == EZero::Tens)
        drawn[1] = false;
    return drawn;
}

namespace {

// In order of multiplier, then multiplicand: the order is part of what a
// code names, so it never changes. Stops once most are found.
std::vector<TFactors> fittingProblems(const TPattern &pattern, TLesson lesson, size_t most)
{
    const std::array<bool, 6> drawn = DrawnPlaces(pattern, lesson);
    const auto factorsFrom = [&drawn](size_t first) {
        std::array<int, 3> low {}, high {};
        for (size_t place = 0; place < 3; ++place) {
            low[place] = drawn[first + place] ? 1 : 0;
            high[place] = drawn[first + place] ? 9 : 0;
        }
        return factors(low, high);
    };
    const std::vector<int> multiplicands = factorsFrom(0);
    const std::vector<int> multipliers = factorsFrom(3);

    // Each multiplicand's facts at its first visit: a search for one problem
    // often ends before the first multiplier's row is through.
    std::vector<TRowFacts> facts;
    facts.reserve(multiplicands.size());
    std::vector<TFactors> problems;
    problems.reserve(most > 0 ? most : multiplicands.size() * multipliers.size());
    for (const int value : multipliers) {
        const TMultiplierFacts m = multiplierFacts(value);
        for (size_t i = 0; i < multiplicands.size(); ++i) {
            if (i == facts.size())
                facts.push_back(rowFacts(multiplicands[i]));
            if (!fits(facts[i], multiplicands[i], m, lesson.Carries))
                continue;
            problems.push_back({static_cast<uint16_t>(multiplicands[i]), static_cast<uint16_t>(value)});
            if (problems.size() == most)
                return problems;
        }
    }
    problems.shrink_to_fit();
    return problems;
}

} // namespace

std::vector<TFactors> FittingProblems(const TPattern &pattern, TLesson lesson)
{
    return fittingProblems(pattern, lesson, 0);
}

bool AllowsProblems(int pattern, TLesson lesson)
{
    // Asked for each kind and choice at every change of the choices; the
    // answer for a rare lesson takes a search through the whole pattern.
    static std::array<std::atomic<signed char>, size_t {PatternCount} * LessonCount> known {};
    pattern = std::clamp(pattern, 0, PatternCount - 1);
    std::atomic<signed char> &answer
        = known[static_cast<size_t>(pattern) * LessonCount + static_cast<size_t>(lesson.Index())];
    if (answer == 0) {
        const TPattern &shape = Patterns()[static_cast<size_t>(pattern)];
        answer = LessonExists(shape, lesson) && !fittingProblems(shape, lesson, 1).empty() ? 1 : -1;
    }
    return answer > 0;
}

TLesson TLesson::FromIndex(int index)
{
    index = std::clamp(index, 0, LessonCount - 1);
    return {static_cast<ECarries>(index / ZeroCount), static_cast<EZero>(index % ZeroCount)};
}

int MultiplicandDigits(const TPattern &pattern)
{
    return pattern.Drawn[2] ? 3 : pattern.Drawn[1] ? 2 : 1;
}

int PartialProductRows(const TPattern &pattern)
{
    return static_cast<int>(std::count(pattern.Drawn.begin() + 3, pattern.Drawn.end(), true));
}

bool CarriesExist(const TPattern &pattern, ECarries carries)
{
    return carries != ECarries::Add || PartialProductRows(pattern) > 1;
}

bool ZeroExists(const TPattern &pattern, EZero zero)
{
    switch (zero) {
    case EZero::None:
        return true;
    case EZero::Ones:
        return MultiplicandDigits(pattern) >= 2;
    case EZero::Tens:
        return MultiplicandDigits(pattern) == 3;
    }
    return false;
}

bool LessonExists(const TPattern &pattern, TLesson lesson)
{
    return CarriesExist(pattern, lesson.Carries) && ZeroExists(pattern, lesson.Zero);
}

TLesson FittedLesson(const TPattern &pattern, TLesson lesson)
{
    if (!CarriesExist(pattern, lesson.Carries))
        lesson.Carries = ECarries::Any;
    if (!ZeroExists(pattern, lesson.Zero))
        lesson.Zero = EZero::None;
    return lesson;
}

const std::vector<TFactors> &LessonProblems(int pattern, TLesson lesson)
{
    static std::mutex guard;
    static std::array<std::unique_ptr<const std::vector<TFactors>>, size_t {PatternCount} * LessonCount> kept;
    pattern = std::clamp(pattern, 0, PatternCount - 1);
    const std::scoped_lock lock(guard);
    auto &problems = kept[static_cast<size_t>(pattern) * LessonCount + static_cast<size_t>(lesson.Index())];
    if (!problems)
        problems = std::make_unique<const std::vector<TFactors>>(
            FittingProblems(Patterns()[static_cast<size_t>(pattern)], lesson));
    return *problems;
}
