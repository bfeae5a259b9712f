// SPDX-License-Identifier: MIT
#include "Division.h"

#include "DigitSource.h"
#include "figure/LongDivision.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>
#include <optional>

namespace {

// Lists, classifies and draws the division problems of a worksheet, and bounds the room their
// written working needs. A pattern fixes the digits of both numbers, a form their decimal places
// and the quotient's rule, and a lesson the classes wanted. Fits works a problem out, classifies
// it with ClassOf and compares the result with the lesson; the lists and the draws both go through
// it. DrawDivisions first tries random problems of the pattern, then picks from those not yet
// taken, using the lists LessonDivisions keeps or, where every problem fits, plain counting over
// the domain. Problems are ordered by divisor, then dividend, and both this order and the order of
// calls to the source decide which sheet a seed gives.
int tenTo(int exponent)
{
    int power = 1;
    for (int e = 0; e < exponent; ++e)
        power *= 10;
    return power;
}

} // namespace

// The table is built at the first call and then shared. A pattern is named elsewhere by its
// position here, which also goes into the seeded source's stream, so moving an entry would change
// what existing indexes and seeds give.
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
    // Two rows, a product and what is left after it, for each digit the quotient can have: 4/1 has
    // up to 4 digits and so 8 rows, 2/2 one digit and 2 rows.
    return 2 * (pattern.DividendDigits - pattern.DivisorDigits + 1);
}

TDivisionForm TDivisionForm::FromIndex(int index)
{
    // The rule is the low digit of the index and the places the high one, the same composition the
    // seeded source uses for its form. Clamping makes an index out of range the nearest valid
    // form.
    index = std::clamp(index, 0, DivisionFormCount - 1);
    return {TDecimals::FromIndex(index / hissan::QuotientRuleCount),
        hissan::TQuotientRule::FromIndex(index % hissan::QuotientRuleCount)};
}

hissan::TQuotientRule TDivisionForm::DefaultQuotient(TDecimals places)
{
    return places.IsWhole() ? hissan::TQuotientRule {} : hissan::TQuotientRule {hissan::EQuotient::Exact, 0};
}

hissan::TLongDivision WorkOf(int dividend, int divisor, const TDivisionForm &form)
{
    return hissan::WorkDivision(
        dividend, form.Places.Multiplicand, divisor, form.Places.Multiplier, form.Quotient);
}

hissan::TDivisionRoom DivisionRoom(int pattern, const TDivisionForm &form)
{
    // A pattern out of range is clamped to the first or last, so the array is not read outside its
    // bounds.
    const TDivisionPattern &p
        = DivisionPatterns()[static_cast<size_t>(std::clamp(pattern, 0, DivisionPatternCount - 1))];
    if (form.IsWhole())
        return hissan::WholeDivisionRoom(p.DividendDigits, p.DivisorDigits, WorkingRows(p));
    // Bounds from the pattern's digits and the rule, not a search of its problems.
    const int m = form.Places.Multiplicand;
    const int n = form.Places.Multiplier;
    const hissan::TQuotientRule rule = form.Quotient;
    int mostPlaces = rule.Places; // the quotient's, worked
    switch (rule.Kind) {
    // Worked to exactly the places the rule asks for, as what is left over is written as the
    // remainder.
    case hissan::EQuotient::Remainder:
        break;
    case hissan::EQuotient::Round:
        // One place past those kept, whose digit decides the rounding.
        mostPlaces = rule.Places + 1;
        break;
    case hissan::EQuotient::Exact:
        // The places the dividend has beyond the divisor's, once the points are moved, and then as
        // many more as dividing on may add.
        mostPlaces = std::max(0, m - n) + hissan::TQuotientRule::MaxDividingOn;
        break;
    // Compares the smallest dividend with the largest divisor and counts how far the first figure
    // lies behind the point. With 2/1 and one place in the dividend this is 1.1 ÷ 9, or 11 against
    // 90: one step gives 110, so power is -1, and two figures need 2 + 1 = 3 places, 0.122 for
    // 0.12. The 1 added to a dividend with places is there because Fits refuses one ending in 0.
    case hissan::EQuotient::Figures: {
        // The smallest quotient has its first figure furthest right.
        long long numerator
            = (static_cast<long long>(tenTo(p.DividendDigits - 1)) + (m > 0 ? 1 : 0)) * tenTo(n);
        long long denominator = static_cast<long long>(tenTo(p.DivisorDigits) - 1) * tenTo(m);
        int power = 0;
        for (; numerator < denominator; numerator *= 10)
            --power;
        mostPlaces = std::max(0, rule.Places - power);
        break;
    }
    }
    // Moving both points by n leaves the dividend m - n places; a quotient with more needs 0s
    // written after the dividend, one with fewer leaves digits unworked. For 28.4 ÷ 8 to two
    // places, 2 + 0 - 1 gives one 0: 28.40.
    const int added = std::max(0, mostPlaces + n - m);
    const int leastUnworked = std::max(0, m - n - mostPlaces);
    // The m + 1 keeps a column for the 0 before the point when the dividend has no more digits
    // than places.
    const int columns = std::min(hissan::MaxDividendColumns, std::max(p.DividendDigits, m + 1) + added);
    // A quotient digit can stand over every worked dividend digit from the divisor's last digit
    // on; at least one is kept even where the worked digits are fewer than the divisor's.
    int quotientDigits
        = std::max(1, std::min(columns, p.DividendDigits + added - leastUnworked) - p.DivisorDigits + 1);
    // A rounded answer's figures before the point: 999 to two figures is 1000.
    int roundedDigits = 1;
    if (rule.Kind == hissan::EQuotient::Figures) {
        // Worked one figure past those kept, or to the ones where the
        // largest quotient has more figures before its point than that.
        const int largest
            = (tenTo(p.DividendDigits) - 1) * tenTo(n) / (std::max(2, tenTo(p.DivisorDigits - 1)) * tenTo(m));
        quotientDigits = std::min(quotientDigits, std::max(rule.Places + 1, hissan::Digits(largest)));
        // The unit is the value of the last figure kept. For 999 to two figures it is 10, and (999
        // + 5) / 10 * 10 is 1000, so four digits are needed where the quotient had three.
        const int unit = tenTo(std::max(0, hissan::Digits(largest) - rule.Places));
        roundedDigits = hissan::Digits((largest + unit / 2) / unit * unit);
    }
    const int rows = std::min(hissan::MaxWorkingRows, 2 * quotientDigits);
    // The longest answer: every quotient digit written, with a 0 before its
    // point; a remainder as long as the divisor and the digits left
    // unworked, or its places and a 0.
    const int quotientWritten = std::max({quotientDigits, mostPlaces + 1, roundedDigits});
    // Widths are counted in quarters: 3 for a digit and 2 for a point. For 2/1 with 1 and 1 places
    // and a remainder in the ones (7.4 ÷ 0.3) the quotient's two digits take 6, and the
    // remainder's part adds 2 + 15 + 2 + 6 + 2, 33 in all.
    int quarters = 3 * quotientWritten + (mostPlaces > 0 ? 2 : 0);
    if (rule.Kind == hissan::EQuotient::Remainder) {
        // The remainder keeps the dividend's own point, not the moved one, so it has the
        // dividend's places and those of the added 0s: 7.4 ÷ 0.3 leaves 0.2, not 2.
        const int remainderPlaces = m + added;
        const int remainderDigits
            = std::max(remainderPlaces + 1, p.DivisorDigits + std::max(0, m - n - rule.Places));
        quarters += 2 + 3 * 5 + 2 + 3 * remainderDigits + (remainderPlaces > 0 ? 2 : 0);
    } else if (rule.Rounds()) {
        quarters += 5 + 2;
    }
    // The divisor too may need a 0 before its point, as in 0.3, so its width is at least its
    // places and one.
    return {columns, std::max(p.DivisorDigits, n + 1), rows, quarters};
}

TDivisionLesson TDivisionLesson::FromIndex(int index)
{
    // Takes the index apart as a number of mixed bases, the estimate changing fastest and the
    // remainder slowest. The order of these steps is what an index means, so swapping two would
    // turn it into another lesson. The last quotient needs no modulo, since the clamp already
    // bounds it.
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

// Brings down one dividend digit at a time from the left. For 412 ÷ 4 the first digit gives 1 at
// once, so Top is true; the next leaves 1 with digit 0, which sets QuotientZero; then 12 gives 3,
// for 103 with remainder 0. A dividend below the divisor gives quotient 0 and itself as remainder.
// The divisor must not be 0.
TDivisionClass ClassOf(int dividend, int divisor, EEstimate estimate)
{
    // The same steps as the figure's working (hissan::WorkLongDivision),
    // without keeping them: the lessons classify every problem of a pattern.
    const int divisorDigits = hissan::Digits(divisor);
    // A one-digit divisor gets 0, which marks that no guess is made and also keeps the division by
    // rounded below from being reached.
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
        // While the quotient is still 0, a digit of 0 is only a place before its start and counts
        // as no 0 in it; this must be tested before the digit is appended.
        if (result.Quotient == 0 && digit > 0)
            result.Top = broughtDown == divisorDigits;
        else if (result.Quotient > 0 && digit == 0)
            result.QuotientZero = true;
        result.Quotient = result.Quotient * 10 + digit;
        if (digit == 0)
            continue;
        // The distance of the guess from the true digit is the number of corrections. For 413 ÷ 59
        // rounded to 60 the guess is 6 and the digit 7, one correction; for 98 ÷ 14 rounded to 10
        // it is 9 against 7, two. Steps with digit 0 were skipped above and count none.
        if (rounded > 0)
            result.Corrections += std::abs(std::min(9, left / rounded) - digit);
        left -= digit * divisor;
    }
    result.Remainder = left;
    return result;
}

// Reads the same classes from a finished working, needed where 0s are added or digits left
// unworked, which the version for whole numbers does not know.
TDivisionClass ClassOf(const hissan::TLongDivision &working, EEstimate estimate)
{
    const int divisor = working.Divisor;
    const int rounded = divisor < 10     ? 0
        : estimate == EEstimate::Nearest ? (divisor + 5) / 10 * 10
                                         : divisor / 10 * 10;
    TDivisionClass result;
    result.Quotient = working.Quotient;
    result.Remainder = working.Remainder;
    // Without a step there is no first quotient digit, so the start, the 0s and the corrections
    // keep their defaults.
    if (working.Steps.empty())
        return result;
    const int writtenDigits = hissan::Digits(working.Dividend) + working.Added;
    // Places count from the right end of the written dividend, added 0s included. 28.4 ÷ 8 is
    // written with 4 digits, so a quotient starting at the top would have its first digit at place
    // 3; 2840 ÷ 8 = 355 starts at place 2, one later.
    result.Top = working.FirstPlace == writtenDigits - hissan::Digits(divisor);
    // A quotient digit of 0 has no step of its own, so fewer steps than places from the first
    // digit to the last worked one means a 0 among them. 412 ÷ 4 has three places and two steps.
    result.QuotientZero = static_cast<int>(working.Steps.size()) < working.FirstPlace - working.Unworked + 1;
    if (rounded > 0)
        for (const hissan::TDivisionStep &step : working.Steps)
            result.Corrections += std::abs(std::min(9, step.Minuend / rounded) - step.Digit);
    return result;
}

namespace {

// Whether every problem fits the lesson, whatever its classes.
bool choosesAll(const TDivisionLesson &lesson)
{
    // The estimate is left out on purpose: it only changes the count of corrections, which does
    // not matter when any count is accepted.
    return lesson.Remainder == ERemainder::Any && lesson.Start == EQuotientStart::Any
        && lesson.Zero == EQuotientZero::Any && lesson.Corrections == ECorrections::Any;
}

// Each wish other than Any must match. A wish about corrections, even for none, also needs a
// two-digit divisor, because a one-digit one has a count of 0 without any guess having been made.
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

// A pattern's problems: every dividend and divisor of its digits with the
// divisor at least 2, and for whole numbers the dividend at least the
// divisor, ordered by divisor, then dividend, as TDivision orders them.
struct TDomain {
    int DividendLow;
    int DividendHigh;
    int DivisorLow;
    int DivisorHigh;
    bool Whole;

    explicit TDomain(const TDivisionPattern &pattern, bool whole = true)
        : DividendLow(tenTo(pattern.DividendDigits - 1))
        , DividendHigh(tenTo(pattern.DividendDigits) - 1)
        , DivisorLow(std::max(2, tenTo(pattern.DivisorDigits - 1)))
        , DivisorHigh(tenTo(pattern.DivisorDigits) - 1)
        , Whole(whole)
    {
    }

    // For whole numbers this keeps the quotient from being 0, which matters for 2/2, where the
    // ranges overlap. With places a smaller dividend is allowed, as in 1.2 ÷ 8.
    int LowestDividend(int divisor) const { return Whole ? std::max(DividendLow, divisor) : DividendLow; }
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
    // Skips whole divisors until the index falls within one. In whole 2/2 divisor 10 has 90
    // dividends, so index 90 is 11 ÷ 11, and IndexOf gives 90 back. The index must be from 0 to
    // Size() - 1, or the loop runs past the last divisor.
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
std::vector<TDivision> fittingDivisions(
    int pattern, const TDivisionLesson &lesson, const TDivisionForm &form, size_t most)
{
    const TDomain domain(patternAt(pattern), form.IsWhole());
    // Only whole numbers can skip Fits: with places it refuses some problems whatever the lesson.
    const bool all = choosesAll(lesson) && form.IsWhole();
    std::vector<TDivision> problems;
    if (most == 0 && all)
        problems.reserve(static_cast<size_t>(domain.Size()));
    for (int divisor = domain.DivisorLow; divisor <= domain.DivisorHigh; ++divisor) {
        for (int dividend = domain.LowestDividend(divisor); dividend <= domain.DividendHigh; ++dividend) {
            if (!all && !Fits(dividend, divisor, lesson, form))
                continue;
            problems.push_back({static_cast<uint16_t>(dividend), static_cast<uint8_t>(divisor)});
            // With most at 0 this is never true, since the list holds at least one problem here,
            // so 0 means no limit.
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
    // Holds only if the taken problems are distinct; a repeated one would be subtracted twice.
    const int left = size - static_cast<int>(taken.size());
    if (left <= 0)
        return std::nullopt;
    std::vector<int> takenAt;
    takenAt.reserve(taken.size());
    for (const TDivision &t : taken)
        takenAt.push_back(indexOf(t));
    std::sort(takenAt.begin(), takenAt.end());
    int index = source.Uniform(left);
    // Moves the drawn index past each taken one, which works only in ascending order. With 5
    // problems and 1 and 3 taken, draws of 0, 1 and 2 become 0, 2 and 4, so each free problem is
    // equally likely.
    for (const int t : takenAt)
        index += t <= index ? 1 : 0;
    return at(index);
}

} // namespace

bool Fits(int dividend, int divisor, const TDivisionLesson &lesson)
{
    return choosesAll(lesson) || classFits(ClassOf(dividend, divisor, lesson.Estimate), divisor, lesson);
}

bool Fits(int dividend, int divisor, const TDivisionLesson &lesson, const TDivisionForm &form)
{
    // The order of the two numbers is not tested here: callers that need the dividend to be at
    // least the divisor get that from TDomain.
    if (form.IsWhole())
        return Fits(dividend, divisor, lesson);
    // A last digit of 0 after the point would be a place written for nothing, as in 2.0.
    if ((form.Places.Multiplicand > 0 && dividend % 10 == 0)
        || (form.Places.Multiplier > 0 && divisor % 10 == 0))
        return false;
    const hissan::TLongDivision working = WorkOf(dividend, divisor, form);
    if (working.DividendColumns() > hissan::MaxDividendColumns
        || working.WorkingRows() > hissan::MaxWorkingRows)
        return false;
    switch (form.Quotient.Kind) {
    case hissan::EQuotient::Remainder:
        if (working.Quotient == 0)
            return false;
        break;
    case hissan::EQuotient::Exact:
        // A remainder here means the division did not come out within the places it may be worked
        // to.
        if (working.Remainder != 0)
            return false;
        break;
    case hissan::EQuotient::Round:
    case hissan::EQuotient::Figures: {
        if (working.Rounded == 0)
            return false;
        // Rounded / 10^RoundedPlaces against Quotient / 10^QuotientPlaces, the remainder aside.
        const long long rounded = working.Rounded * static_cast<long long>(tenTo(working.QuotientPlaces));
        const long long quotient = working.Quotient * static_cast<long long>(tenTo(working.RoundedPlaces));
        if (working.Remainder == 0 && rounded == quotient)
            return false;
        break;
    }
    }
    return choosesAll(lesson) || classFits(ClassOf(working, lesson.Estimate), divisor, lesson);
}

// A quick test from the digit counts alone, without trying a problem. Passing it does not prove
// that a fitting problem exists; AllowsDivisions goes on to look for one.
bool DivisionLessonExists(
    const TDivisionPattern &pattern, const TDivisionLesson &lesson, const TDivisionForm &form)
{
    if (lesson.Remainder != ERemainder::Any && form.Quotient.Kind != hissan::EQuotient::Remainder)
        return false;
    const bool twoDigitDivisor = pattern.DivisorDigits == 2;
    // Estimates mean nothing for a one-digit divisor, so only the Nearest form of such a lesson
    // exists, not a second one with the same problems.
    if (!twoDigitDivisor
        && (lesson.Corrections != ECorrections::Any || lesson.Estimate != EEstimate::Nearest))
        return false;
    const int extraDigits = pattern.DividendDigits - pattern.DivisorDigits;
    if (lesson.Start == EQuotientStart::Next && extraDigits == 0)
        return false;
    // A Top start gives a quotient of one digit more than the extra digits, a Next one of as many.
    const int mostQuotientDigits = extraDigits + (lesson.Start == EQuotientStart::Next ? 0 : 1);
    // A 0 can only follow the first digit, so two digits are needed: 2/2 never has them, and 3/2
    // only when the quotient starts at the top.
    return lesson.Zero != EQuotientZero::Some || mostQuotientDigits >= 2;
}

bool AllowsDivisions(int pattern, const TDivisionLesson &lesson, const TDivisionForm &form)
{
    return DivisionLessonExists(patternAt(pattern), lesson, form)
        && !fittingDivisions(pattern, lesson, form, 1).empty();
}

std::vector<TDivision> FittingDivisions(int pattern, const TDivisionLesson &lesson, const TDivisionForm &form)
{
    return fittingDivisions(pattern, lesson, form, 0);
}

// The reference stays valid as entries are never removed and each list is owned through its own
// pointer. The lock is held while a list is made, so threads asking for the same one do not build
// it twice, and others wait meanwhile.
const std::vector<TDivision> &LessonDivisions(
    int pattern, const TDivisionLesson &lesson, const TDivisionForm &form)
{
    static std::mutex guard;
    static std::map<long long, std::unique_ptr<const std::vector<TDivision>>> kept;
    pattern = std::clamp(pattern, 0, DivisionPatternCount - 1);
    // Pattern, form and lesson packed into one number, distinct as long as each index is below its
    // count. The pattern is clamped first so that one out of range shares the list of its nearest.
    const long long key
        = (static_cast<long long>(pattern) * DivisionFormCount + form.Index()) * DivisionLessonCount
        + lesson.Index();
    const std::scoped_lock lock(guard);
    auto &problems = kept[key];
    if (!problems)
        problems = std::make_unique<const std::vector<TDivision>>(FittingDivisions(pattern, lesson, form));
    return *problems;
}

// The problems are distinct and in the order drawn. There are fewer than count when the lesson
// runs out, and none for a count of 0 or less.
std::vector<TDivision> DrawDivisions(
    int pattern, const TDivisionLesson &lesson, int count, TDigitSource &source, const TDivisionForm &form)
{
    const TDomain domain(patternAt(pattern), form.IsWhole());
    // Draws over the pattern's ranges find a problem of most lessons in a few
    // tries; the rare lessons fall back to the list of every fitting problem.
    // A lesson that every problem fits never needs the list: the domain is
    // counted out instead, for a source that keeps repeating itself.
    constexpr int MaxDrawsPerProblem = 200;
    const bool all = choosesAll(lesson) && form.IsWhole();
    std::vector<TDivision> taken;
    taken.reserve(static_cast<size_t>(std::max(0, count)));
    for (int k = 0; k < count; ++k) {
        std::optional<TDivision> found;
        for (int attempt = 0; attempt < MaxDrawsPerProblem && !found; ++attempt) {
            // Each try takes two numbers from the source, the dividend's first, even when the
            // problem is then refused. Changing their order, their ranges or the limit of tries
            // would give other sheets for the same seed.
            const int dividend
                = domain.DividendLow + source.Uniform(domain.DividendHigh - domain.DividendLow + 1);
            const int divisor
                = domain.DivisorLow + source.Uniform(domain.DivisorHigh - domain.DivisorLow + 1);
            const TDivision problem {static_cast<uint16_t>(dividend), static_cast<uint8_t>(divisor)};
            // The cheap range test comes first, then the working. Refused draws are simply
            // repeated, so the remaining problems stay equally likely.
            if (domain.Holds(dividend, divisor) && Fits(dividend, divisor, lesson, form)
                && std::find(taken.begin(), taken.end(), problem) == taken.end())
                found = problem;
        }
        if (!found && all) {
            found = drawUntaken(
                domain.Size(), [&domain](int index) { return domain.At(index); },
                [&domain](TDivision problem) { return domain.IndexOf(problem); }, taken, source);
        } else if (!found) {
            const std::vector<TDivision> &fitting = LessonDivisions(pattern, lesson, form);
            found = drawUntaken(
                static_cast<int>(fitting.size()),
                [&fitting](int index) { return fitting[static_cast<size_t>(index)]; },
                [&fitting](TDivision problem) {
                    // A binary search, which relies on the list being in ascending order. The
                    // problem is surely in it, having passed the same Fits or come from the list
                    // itself.
                    return static_cast<int>(
                        std::lower_bound(fitting.begin(), fitting.end(), problem) - fitting.begin());
                },
                taken, source);
        }
        // Nothing is left to take, and later rounds would find the same, so the sheet ends short.
        if (!found)
            break;
        taken.push_back(*found);
    }
    return taken;
}
