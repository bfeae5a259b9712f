// SPDX-License-Identifier: MIT
#include "Lesson.h"

#include <algorithm>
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

TProblemDigits digitsOf(int multiplicand, int multiplier)
{
    return {multiplicand % 10, multiplicand / 10 % 10, multiplicand / 100, multiplier % 10,
        multiplier / 10 % 10, multiplier / 100};
}

// What multiplying a by each one digit does, worked out once per multiplicand.
struct TRowFacts {
    std::array<bool, 10> Carries {}; // a digit product of 10 or more
    std::array<int, 10> DigitSum {}; // of the row a x b
};

TRowFacts rowFacts(int a)
{
    TRowFacts facts;
    for (int b = 1; b <= 9; ++b) {
        // With no carry coming in, each digit product must stay below 10,
        // and then none ever comes in.
        for (int rest = a; rest > 0; rest /= 10)
            facts.Carries[static_cast<size_t>(b)]
                = facts.Carries[static_cast<size_t>(b)] || rest % 10 * b >= 10;
        facts.DigitSum[static_cast<size_t>(b)] = digitSum(a * b);
    }
    return facts;
}

bool fits(const TRowFacts &facts, int multiplicand, int multiplier, ECarries carries)
{
    if (carries == ECarries::Any)
        return true;
    bool anyMultiply = false;
    int rows = 0;
    int rowDigits = 0;
    for (int rest = multiplier; rest > 0; rest /= 10) {
        const auto b = static_cast<size_t>(rest % 10);
        if (b == 0)
            continue;
        ++rows;
        anyMultiply = anyMultiply || facts.Carries[b];
        rowDigits += facts.DigitSum[b];
    }
    // Each carry while adding takes 9 off the digits' sum, so the rows add
    // without one exactly when the total's digits sum to theirs.
    const bool anyAdd = rows > 1 && digitSum(multiplicand * multiplier) != rowDigits;
    switch (carries) {
    case ECarries::Any:
        return true;
    case ECarries::None:
        return !anyMultiply && !anyAdd;
    case ECarries::Multiply:
        return anyMultiply && !anyAdd;
    case ECarries::Add:
        return anyAdd;
    }
    return false;
}

// In order of multiplier, then multiplicand: the order is part of what a
// code names, so it never changes.
std::vector<TProblemDigits> enumerate(const TPattern &pattern, TLesson lesson)
{
    std::array<int, 3> low {}, high {};
    for (size_t place = 0; place < 3; ++place) {
        low[place] = pattern.Drawn[place] ? 1 : 0;
        high[place] = pattern.Drawn[place] ? 9 : 0;
    }
    if (lesson.Zero == EZero::Ones)
        low[0] = high[0] = 0;
    if (lesson.Zero == EZero::Tens)
        low[1] = high[1] = 0;
    const std::vector<int> multiplicands = factors(low, high);
    for (size_t place = 0; place < 3; ++place) {
        low[place] = pattern.Drawn[place + 3] ? 1 : 0;
        high[place] = pattern.Drawn[place + 3] ? 9 : 0;
    }
    const std::vector<int> multipliers = factors(low, high);

    std::vector<TRowFacts> facts;
    facts.reserve(multiplicands.size());
    for (const int a : multiplicands)
        facts.push_back(rowFacts(a));
    std::vector<TProblemDigits> problems;
    for (const int m : multipliers) {
        for (size_t i = 0; i < multiplicands.size(); ++i) {
            if (fits(facts[i], multiplicands[i], m, lesson.Carries))
                problems.push_back(digitsOf(multiplicands[i], m));
        }
    }
    return problems;
}

} // namespace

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

const std::vector<TProblemDigits> &LessonProblems(int pattern, TLesson lesson)
{
    static std::mutex guard;
    static std::array<std::unique_ptr<const std::vector<TProblemDigits>>, PatternCount * LessonCount> kept;
    pattern = std::clamp(pattern, 0, PatternCount - 1);
    const std::lock_guard<std::mutex> lock(guard);
    auto &problems = kept[static_cast<size_t>(pattern * LessonCount + lesson.Index())];
    if (!problems)
        problems = std::make_unique<const std::vector<TProblemDigits>>(
            enumerate(Patterns()[static_cast<size_t>(pattern)], lesson));
    return *problems;
}
