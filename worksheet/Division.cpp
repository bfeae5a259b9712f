// SPDX-License-Identifier: MIT
#include "Division.h"

#include "DigitSource.h"
#include "figure/LongDivision.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <optional>

const std::array<TDivisionPattern, DivisionPatternCount> &DivisionPatterns()
{
    // Each grid holds as many figures as stand on the designed window at the
    // largest size they can (sheet::FigureFontSize): 24 points for a 2/1
    // sheet of 12, 22 for a 2/2 sheet of 18; one more column would cost more
    // than a point.
    static const std::array<TDivisionPattern, DivisionPatternCount> patterns = {{
        {QStringLiteral("2/1"), QStringLiteral("？？÷？"), QStringLiteral("８４÷３"), 2, 1, 6, 2},
        {QStringLiteral("3/1"), QStringLiteral("？？？÷？"), QStringLiteral("４１２÷４"), 3, 1, 6, 2},
        {QStringLiteral("4/1"), QStringLiteral("？？？？÷？"), QStringLiteral("７３５６÷６"), 4, 1, 5, 2},
        {QStringLiteral("2/2"), QStringLiteral("？？÷？？"), QStringLiteral("８７÷２５"), 2, 2, 6, 3},
        {QStringLiteral("3/2"), QStringLiteral("？？？÷？？"), QStringLiteral("４１３÷５９"), 3, 2, 5, 2},
        {QStringLiteral("4/2"), QStringLiteral("？？？？÷？？"), QStringLiteral("８４５６÷２４"), 4, 2, 5, 2},
    }};
    return patterns;
}

int WorkingRows(const TDivisionPattern &pattern)
{
    return 2 * (pattern.DividendDigits - pattern.DivisorDigits + 1);
}

TDivisionLesson TDivisionLesson::FromIndex(int index)
{
    index = std::clamp(index, 0, DivisionLessonCount - 1);
    TDivisionLesson lesson;
    lesson.Estimate = static_cast<EEstimate>(index % EstimateCount);
    index /= EstimateCount;
    lesson.Corrections = static_cast<ECorrections>(index % CorrectionsCount);
    index /= CorrectionsCount;
    lesson.Zero = static_cast<EQuotientZero>(index % QuotientZeroCount);
    index /= QuotientZeroCount;
    lesson.Start = static_cast<EQuotientStart>(index % QuotientStartCount);
    lesson.Remainder = static_cast<ERemainder>(index / QuotientStartCount);
    return lesson;
}

TDivisionClass ClassOf(int dividend, int divisor, EEstimate estimate)
{
    // The same steps as the figure's working (hissan::WorkLongDivision),
    // without keeping them: the lessons classify every problem of a pattern.
    const int divisorDigits = hissan::Digits(divisor);
    const int rounded = divisor < 10     ? 0
        : estimate == EEstimate::Nearest ? (divisor + 5) / 10 * 10
                                         : divisor / 10 * 10;
    int power = 1;
    while (power * 10 <= dividend)
        power *= 10;
    TDivisionClass result;
    int left = 0;
    int broughtDown = 0;
    for (; power > 0; power /= 10) {
        left = left * 10 + dividend / power % 10;
        ++broughtDown;
        const int digit = left / divisor;
        if (result.Quotient == 0 && digit > 0)
            result.Top = broughtDown == divisorDigits;
        else if (result.Quotient > 0 && digit == 0)
            result.QuotientZero = true;
        result.Quotient = result.Quotient * 10 + digit;
        if (digit == 0)
            continue;
        if (rounded > 0)
            result.Corrections += std::abs(std::min(9, left / rounded) - digit);
        left -= digit * divisor;
    }
    result.Remainder = left;
    return result;
}

namespace {

// Whether every problem fits the lesson, whatever its classes.
bool choosesAll(const TDivisionLesson &lesson)
{
    return lesson.Remainder == ERemainder::Any && lesson.Start == EQuotientStart::Any
        && lesson.Zero == EQuotientZero::Any && lesson.Corrections == ECorrections::Any;
}

bool classFits(const TDivisionClass &problem, int divisor, const TDivisionLesson &lesson)
{
    if (lesson.Remainder != ERemainder::Any
        && (problem.Remainder > 0) != (lesson.Remainder == ERemainder::Some))
        return false;
    if (lesson.Start != EQuotientStart::Any && problem.Top != (lesson.Start == EQuotientStart::Top))
        return false;
    if (lesson.Zero != EQuotientZero::Any && problem.QuotientZero != (lesson.Zero == EQuotientZero::Some))
        return false;
    switch (lesson.Corrections) {
    case ECorrections::Any:
        return true;
    case ECorrections::Zero:
        return divisor >= 10 && problem.Corrections == 0;
    case ECorrections::One:
        return divisor >= 10 && problem.Corrections == 1;
    case ECorrections::Two:
        return divisor >= 10 && problem.Corrections >= 2;
    }
    return false;
}

int tenTo(int exponent)
{
    int power = 1;
    for (int e = 0; e < exponent; ++e)
        power *= 10;
    return power;
}

// A pattern's problems: every dividend and divisor of its digits with the
// dividend at least the divisor and the divisor at least 2, ordered by
// divisor, then dividend, as TDivision orders them.
struct TDomain {
    int DividendLow;
    int DividendHigh;
    int DivisorLow;
    int DivisorHigh;

    explicit TDomain(const TDivisionPattern &pattern)
        : DividendLow(tenTo(pattern.DividendDigits - 1))
        , DividendHigh(tenTo(pattern.DividendDigits) - 1)
        , DivisorLow(std::max(2, tenTo(pattern.DivisorDigits - 1)))
        , DivisorHigh(tenTo(pattern.DivisorDigits) - 1)
    {
    }

    int LowestDividend(int divisor) const { return std::max(DividendLow, divisor); }
    int DividendsOf(int divisor) const { return std::max(0, DividendHigh - LowestDividend(divisor) + 1); }
    bool Holds(int dividend, int divisor) const
    {
        return divisor >= DivisorLow && divisor <= DivisorHigh && dividend >= LowestDividend(divisor)
            && dividend <= DividendHigh;
    }
    int Size() const
    {
        int size = 0;
        for (int divisor = DivisorLow; divisor <= DivisorHigh; ++divisor)
            size += DividendsOf(divisor);
        return size;
    }
    TDivision At(int index) const
    {
        int divisor = DivisorLow;
        for (; index >= DividendsOf(divisor); ++divisor)
            index -= DividendsOf(divisor);
        return {static_cast<uint16_t>(LowestDividend(divisor) + index), static_cast<uint8_t>(divisor)};
    }
    int IndexOf(TDivision problem) const
    {
        int index = problem.Dividend - LowestDividend(problem.Divisor);
        for (int divisor = DivisorLow; divisor < problem.Divisor; ++divisor)
            index += DividendsOf(divisor);
        return index;
    }
};

const TDivisionPattern &patternAt(int pattern)
{
    return DivisionPatterns()[static_cast<size_t>(std::clamp(pattern, 0, DivisionPatternCount - 1))];
}

// In the problems' order, which is part of what a code names, so it never
// changes. Stops once most are found.
std::vector<TDivision> fittingDivisions(int pattern, const TDivisionLesson &lesson, size_t most)
{
    const TDomain domain(patternAt(pattern));
    const bool all = choosesAll(lesson);
    std::vector<TDivision> problems;
    if (most == 0 && all)
        problems.reserve(static_cast<size_t>(domain.Size()));
    for (int divisor = domain.DivisorLow; divisor <= domain.DivisorHigh; ++divisor) {
        for (int dividend = domain.LowestDividend(divisor); dividend <= domain.DividendHigh; ++dividend) {
            if (!all && !classFits(ClassOf(dividend, divisor, lesson.Estimate), divisor, lesson))
                continue;
            problems.push_back({static_cast<uint16_t>(dividend), static_cast<uint8_t>(divisor)});
            if (problems.size() == most)
                return problems;
        }
    }
    problems.shrink_to_fit();
    return problems;
}

// The r-th of size ordered problems not yet taken, r drawn from the source;
// none when all are taken. Every taken problem is among the size.
template <typename At, typename IndexOf>
std::optional<TDivision> drawUntaken(
    int size, At at, IndexOf indexOf, const std::vector<TDivision> &taken, TDigitSource &source)
{
    const int left = size - static_cast<int>(taken.size());
    if (left <= 0)
        return std::nullopt;
    std::vector<int> takenAt;
    takenAt.reserve(taken.size());
    for (const TDivision &t : taken)
        takenAt.push_back(indexOf(t));
    std::sort(takenAt.begin(), takenAt.end());
    int index = source.Uniform(left);
    for (const int t : takenAt)
        index += t <= index ? 1 : 0;
    return at(index);
}

} // namespace

bool Fits(int dividend, int divisor, const TDivisionLesson &lesson)
{
    return choosesAll(lesson) || classFits(ClassOf(dividend, divisor, lesson.Estimate), divisor, lesson);
}

bool DivisionLessonExists(const TDivisionPattern &pattern, const TDivisionLesson &lesson)
{
    const bool twoDigitDivisor = pattern.DivisorDigits == 2;
    if (!twoDigitDivisor
        && (lesson.Corrections != ECorrections::Any || lesson.Estimate != EEstimate::Nearest))
        return false;
    const int extraDigits = pattern.DividendDigits - pattern.DivisorDigits;
    if (lesson.Start == EQuotientStart::Next && extraDigits == 0)
        return false;
    // A Top start gives a quotient of one digit more than the extra digits, a Next one of as many.
    const int mostQuotientDigits = extraDigits + (lesson.Start == EQuotientStart::Next ? 0 : 1);
    return lesson.Zero != EQuotientZero::Some || mostQuotientDigits >= 2;
}

bool AllowsDivisions(int pattern, const TDivisionLesson &lesson)
{
    return DivisionLessonExists(patternAt(pattern), lesson) && !fittingDivisions(pattern, lesson, 1).empty();
}

std::vector<TDivision> FittingDivisions(int pattern, const TDivisionLesson &lesson)
{
    return fittingDivisions(pattern, lesson, 0);
}

const std::vector<TDivision> &LessonDivisions(int pattern, const TDivisionLesson &lesson)
{
    static std::mutex guard;
    static std::array<std::unique_ptr<const std::vector<TDivision>>,
        size_t {DivisionPatternCount} * DivisionLessonCount>
        kept;
    pattern = std::clamp(pattern, 0, DivisionPatternCount - 1);
    const std::lock_guard<std::mutex> lock(guard);
    auto &problems
        = kept[static_cast<size_t>(pattern) * DivisionLessonCount + static_cast<size_t>(lesson.Index())];
    if (!problems)
        problems = std::make_unique<const std::vector<TDivision>>(FittingDivisions(pattern, lesson));
    return *problems;
}

std::vector<TDivision> DrawDivisions(
    int pattern, const TDivisionLesson &lesson, int count, TDigitSource &source)
{
    const TDomain domain(patternAt(pattern));
    // Draws over the pattern's ranges find a problem of most lessons in a few
    // tries; the rare lessons fall back to the list of every fitting problem.
    // A lesson that every problem fits never needs the list: the domain is
    // counted out instead, for a source that keeps repeating itself.
    constexpr int MaxDrawsPerProblem = 200;
    const bool all = choosesAll(lesson);
    std::vector<TDivision> taken;
    taken.reserve(static_cast<size_t>(std::max(0, count)));
    for (int k = 0; k < count; ++k) {
        std::optional<TDivision> found;
        for (int attempt = 0; attempt < MaxDrawsPerProblem && !found; ++attempt) {
            const int dividend
                = domain.DividendLow + source.Uniform(domain.DividendHigh - domain.DividendLow + 1);
            const int divisor
                = domain.DivisorLow + source.Uniform(domain.DivisorHigh - domain.DivisorLow + 1);
            const TDivision problem {static_cast<uint16_t>(dividend), static_cast<uint8_t>(divisor)};
            if (domain.Holds(dividend, divisor) && Fits(dividend, divisor, lesson)
                && std::find(taken.begin(), taken.end(), problem) == taken.end())
                found = problem;
        }
        if (!found && all) {
            found = drawUntaken(
                domain.Size(), [&domain](int index) { return domain.At(index); },
                [&domain](TDivision problem) { return domain.IndexOf(problem); }, taken, source);
        } else if (!found) {
            const std::vector<TDivision> &fitting = LessonDivisions(pattern, lesson);
            found = drawUntaken(
                static_cast<int>(fitting.size()),
                [&fitting](int index) { return fitting[static_cast<size_t>(index)]; },
                [&fitting](TDivision problem) {
                    return static_cast<int>(
                        std::lower_bound(fitting.begin(), fitting.end(), problem) - fitting.begin());
                },
                taken, source);
        }
        if (!found)
            break;
        taken.push_back(*found);
    }
    return taken;
}
