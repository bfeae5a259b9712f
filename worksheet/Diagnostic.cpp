// SPDX-License-Identifier: MIT
#include "Diagnostic.h"

#include "DigitSource.h"
#include "figure/Carries.h"
#include "figure/LongDivision.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <mutex>

// Inside a namespace of its own: the library is compiled as unity sources,
// where the anonymous namespaces of several files meet.
namespace diagnostic {
namespace {

using C = EDiagnosticClass;

// Both classifiers ask this before they look at places, so a negative count or one above MaxPlaces
// gives no class instead of passing as a whole number or a decimal.
bool placesWritable(const TProblem &problem)
{
    return problem.FirstPlaces >= 0 && problem.FirstPlaces <= TDecimals::MaxPlaces
        && problem.SecondPlaces >= 0 && problem.SecondPlaces <= TDecimals::MaxPlaces;
}

// Whether a number of two digits or more has a 0 among them.
bool hasZeroDigit(int value)
{
    // Stops before the leading digit, which cannot be 0. 105 drops its 5 and finds the 0 of 10; a
    // single digit never enters the loop.
    for (; value >= 10; value /= 10) {
        if (value % 10 == 0)
            return true;
    }
    return false;
}

// Tests the marks from the latest taught to the earliest and returns at the first found, so a
// problem has at most one class however many marks it bears. Reordering the tests would move
// problems between classes: 23 × 50 counts for its 0 and its carries are never looked at.
std::optional<EDiagnosticClass> multiplicationClass(const TProblem &problem)
{
    const int a = problem.First;
    const int b = problem.Second;
    if (a < 1 || a > 999 || b < 1 || b > 999 || !placesWritable(problem))
        return std::nullopt;
    // The latest class whose mark the problem has: the places, then the 0s,
    // then the carries.
    if (problem.FirstPlaces > 0)
        return problem.SecondPlaces > 0 ? C::DecimalByDecimal : C::DecimalByWhole;
    // 7 × 2.3 is taught with 小数×小数 and is neither sheet's class.
    if (problem.SecondPlaces > 0)
        return std::nullopt;
    if (hasZeroDigit(b))
        return C::ZeroInMultiplier;
    // Tens are tested before ones, so 300, with a 0 in both, is ZeroInTens, while 230 falls
    // through to ZeroInOnes.
    if (a >= 100 && a / 10 % 10 == 0)
        return C::ZeroInTens;
    if (a >= 10 && a % 10 == 0)
        return C::ZeroInOnes;
    // Reached only by whole numbers without a 0 in the multiplier or in the multiplicand's ones or
    // tens. A carry in the addition outranks any number of carries in the multiplying.
    const hissan::TCarries carries = hissan::WorkCarries(a, b);
    if (carries.AnyAdd)
        return C::CarryWhileAdding;
    // Multiply[row][place] carries into the product's column row + place.
    int count = 0;
    // Holds the column of the last carry found, so it means something only when count ends at 1.
    int column = 0;
    for (size_t row = 0; row < carries.Multiply.size(); ++row) {
        // Starts at 1 because the lowest place of a row has no place below it to receive a carry
        // from.
        for (size_t place = 1; place < carries.Multiply[row].size(); ++place) {
            if (carries.Multiply[row][place] > 0) {
                ++count;
                column = static_cast<int>(row + place);
            }
        }
    }
    if (count == 0)
        return C::NoCarry;
    if (count >= 2)
        return C::TwoCarries;
    // In 24 × 3 the ones make 12 and carry 1 into row 0, place 1: one carry, column 1.
    if (column == 1)
        return C::CarryIntoTens;
    if (column == 2)
        return C::CarryIntoHundreds;
    // A lone carry into column 3 or higher belongs to no class.
    return std::nullopt;
}

// Decimal dividends are settled first and by their working; whole numbers follow, split by the
// size of the divisor. A problem that fits none of the classes gets nullopt, which listProblems
// uses to leave it out.
std::optional<EDiagnosticClass> divisionClass(const TProblem &problem)
{
    if (problem.First < 1 || problem.First > hissan::MaxDividend || problem.Second < 2
        || problem.Second > hissan::MaxDivisor || !placesWritable(problem))
        return std::nullopt;
    // The latest class whose mark the problem has: the places, then the
    // corrections, the 0, the start and the remainder.
    if (problem.FirstPlaces > 0) {
        const hissan::TLongDivision working = WorkingOf(problem);
        // A whole divisor needs all three: the Exact rule, a working that Added something, and
        // nothing left over. A division that comes out without adding gets no class.
        if (problem.SecondPlaces == 0)
            return problem.Quotient.Kind == hissan::EQuotient::Exact && working.Added > 0
                    && working.Remainder == 0
                ? std::optional(C::DecimalDividedOn)
                : std::nullopt;
        // A decimal divisor needs a quotient above 0 as well as a remainder, so a dividend smaller
        // than its divisor is not taken as an example of one.
        return problem.Quotient.Kind == hissan::EQuotient::Remainder && working.Quotient > 0
                && working.Remainder != 0
            ? std::optional(C::DecimalRemainder)
            : std::nullopt;
    }
    // From here on both numbers are whole. A divisor with places under a whole dividend, a
    // quotient rule other than the default, and a quotient of 0 have no class.
    if (problem.SecondPlaces > 0 || problem.Quotient != hissan::TQuotientRule {}
        || problem.First < problem.Second)
        return std::nullopt;
    // The estimate is fixed at Nearest, so the number of corrections, and with it the class,
    // depends on the two numbers alone.
    const TDivisionClass worked = ClassOf(problem.First, problem.Second, EEstimate::Nearest);
    // Divisors of 10 and more are classed by corrections only; a 0 in the quotient, its start and
    // the remainder do not count for them.
    if (problem.Second >= 10) {
        if (worked.Corrections == 0)
            return C::NoCorrection;
        // Everything above one correction lands in TwoCorrections, a count of three included.
        return worked.Corrections == 1 ? C::OneCorrection : C::TwoCorrections;
    }
    // For one-digit divisors the 0 comes before the start and the remainder: 618 ÷ 3 = 206 is
    // ZeroInQuotient although it also divides exactly.
    if (worked.QuotientZero)
        return C::ZeroInQuotient;
    // 156 ÷ 3 starts in the second place, since 1 is less than 3, and is classed so whatever its
    // remainder.
    if (!worked.Top)
        return C::QuotientStartsNext;
    return worked.Remainder == 0 ? C::DivideExact : C::DivideWithRemainder;
}

// Leaves the item's division lesson and form at their defaults; problemOf and listProblems read
// neither for a multiplication.
TDiagnosticItem multiplication(C diagnosticClass, int pattern, TLesson lesson, TDecimals decimals = {})
{
    TDiagnosticItem item;
    item.Class = diagnosticClass;
    item.Operation = EOperation::Multiply;
    item.Pattern = pattern;
    item.Lesson = lesson;
    item.Decimals = decimals;
    return item;
}

// The counterpart for division: places and quotient rule travel in the form, and the item's Lesson
// and Decimals stay unused.
TDiagnosticItem division(C diagnosticClass, int pattern, TDivisionLesson lesson, TDivisionForm form = {})
{
    TDiagnosticItem item;
    item.Class = diagnosticClass;
    item.Operation = EOperation::Divide;
    item.Pattern = pattern;
    item.DivisionLesson = lesson;
    item.Form = form;
    return item;
}

// Patterns() and DivisionPatterns() by their titles' shape.
// The multiplier's 0 as in 23 × 50: the sheet's ten figures then stand on five columns.
constexpr int TwoByTwoZeroOnes = 12; // 　？？×　？０
// These are positions in the pattern list, so they must change with its order; otherwise an item
// searches the wrong pattern and may find no problem of its class.
constexpr int ThreeByOne = 6; // ？？？×　　？
constexpr int TwoByTwo = 11; // 　？？×　？？
constexpr int TwoByOne = 13; // 　？？×　　？
// Positions in the separate list of division patterns, meaningful only for items whose Operation
// is Divide.
constexpr int TwoOverOne = 0; // 2/1
constexpr int ThreeOverOne = 1; // 3/1
constexpr int ThreeOverTwo = 4; // 3/2

// The operands of one problem of an item, small enough to keep every
// class's problems; the item gives the places and rule.
struct TOperands {
    uint16_t First;
    uint16_t Second;
};

// The operands stay whole and the places only say where the points go: 23 and 4 with places 1 and
// 0 read 2.3 × 4. For a division, Form.Places.Multiplicand is the dividend's places and
// Form.Places.Multiplier the divisor's.
TProblem problemOf(const TDiagnosticItem &item, TOperands operands)
{
    if (item.Operation == EOperation::Multiply)
        return {EOperation::Multiply, operands.First, operands.Second, item.Decimals.Multiplicand,
            item.Decimals.Multiplier, {}};
    return {EOperation::Divide, operands.First, operands.Second, item.Form.Places.Multiplicand,
        item.Form.Places.Multiplier, item.Form.Quotient};
}

// Goes through all problems of the item's pattern and lesson and keeps those the classifier puts
// in the item's class. The lesson alone is too broad: CarryIntoTens, CarryIntoHundreds and
// TwoCarries share one pattern and lesson, and only this filter tells them apart.
std::vector<TOperands> listProblems(const TDiagnosticItem &item)
{
    std::vector<TOperands> operands;
    const auto keep = [&item, &operands](TOperands candidate) {
        if (DiagnosticClassOf(problemOf(item, candidate)) == item.Class)
            operands.push_back(candidate);
    };
    if (item.Operation == EOperation::Multiply) {
        for (const TFactors &factors : LessonProblems(item.Pattern, item.Lesson))
            keep({factors.Multiplicand, factors.Multiplier});
    } else {
        for (const TDivision &division : LessonDivisions(item.Pattern, item.DivisionLesson, item.Form))
            keep({division.Dividend, division.Divisor});
    }
    // classProblems keeps the list until the program ends, so spare capacity is given back.
    operands.shrink_to_fit();
    return operands;
}

// The item's problems of its class, listed at the first ask and kept.
const std::vector<TOperands> &classProblems(const TDiagnosticItem &item)
{
    // The lock is held while a list is made, so a second thread asking at the same time waits
    // instead of listing again. The returned reference outlives the lock because a filled slot is
    // const and never replaced.
    static std::mutex guard;
    static std::array<std::unique_ptr<const std::vector<TOperands>>, DiagnosticClassCount> kept;
    const std::scoped_lock lock(guard);
    // The slot is chosen by class alone. Two items of one class with different patterns or lessons
    // would share the list of whichever was asked for first.
    auto &problems = kept[static_cast<size_t>(item.Class)];
    if (!problems)
        problems = std::make_unique<const std::vector<TOperands>>(listProblems(item));
    return *problems;
}

QString label(C diagnosticClass)
{
    switch (diagnosticClass) {
    case C::NoCarry:
        return QStringLiteral("くり上がりなし");
    case C::CarryIntoTens:
        return QStringLiteral("十の位へくり上がり");
    case C::CarryIntoHundreds:
        return QStringLiteral("百の位へくり上がり");
    case C::TwoCarries:
        return QStringLiteral("くり上がり2回");
    case C::CarryWhileAdding:
        return QStringLiteral("たし算でくり上がり");
    case C::ZeroInOnes:
        return QStringLiteral("一の位が0");
    case C::ZeroInTens:
        return QStringLiteral("十の位が0");
    case C::ZeroInMultiplier:
        return QStringLiteral("かける数に0");
    case C::DecimalByWhole:
        return QStringLiteral("小数×整数");
    case C::DecimalByDecimal:
        return QStringLiteral("小数×小数");
    case C::DivideExact:
        return QStringLiteral("あまりなし");
    case C::DivideWithRemainder:
        return QStringLiteral("あまりあり");
    case C::QuotientStartsNext:
        return QStringLiteral("商が2けた目から");
    case C::ZeroInQuotient:
        return QStringLiteral("商に0");
    case C::NoCorrection:
        return QStringLiteral("仮商の修正なし");
    case C::OneCorrection:
        return QStringLiteral("仮商の修正1回");
    case C::TwoCorrections:
        return QStringLiteral("仮商の修正2回");
    case C::DecimalDividedOn:
        return QStringLiteral("小数÷整数 わり進む");
    case C::DecimalRemainder:
        return QStringLiteral("小数÷小数 あまり");
    }
    // Reached only by a value outside the listed classes, which gets a null string.
    return {};
}

// Both lists are built once and live as long as the program, so callers may keep the reference.
// Their order is the order of the problems on the sheet.
const std::vector<TDiagnosticItem> &items(EOperation operation)
{
    using hissan::EQuotient;
    // Each pattern and lesson must be able to produce the class it stands beside, or draw leaves
    // that item out. ZeroInMultiplier needs no lesson choice, as its pattern already fixes the 0.
    static const std::vector<TDiagnosticItem> multiplications = {
        multiplication(C::NoCarry, TwoByOne, {ECarries::None, EZero::None}),
        multiplication(C::CarryIntoTens, TwoByOne, {ECarries::Multiply, EZero::None}),
        multiplication(C::CarryIntoHundreds, TwoByOne, {ECarries::Multiply, EZero::None}),
        multiplication(C::TwoCarries, TwoByOne, {ECarries::Multiply, EZero::None}),
        multiplication(C::CarryWhileAdding, TwoByTwo, {ECarries::Add, EZero::None}),
        multiplication(C::ZeroInOnes, ThreeByOne, {ECarries::Any, EZero::Ones}),
        multiplication(C::ZeroInTens, ThreeByOne, {ECarries::Any, EZero::Tens}),
        multiplication(C::ZeroInMultiplier, TwoByTwoZeroOnes, {}),
        multiplication(C::DecimalByWhole, TwoByOne, {}, {1, 0}),
        multiplication(C::DecimalByDecimal, TwoByTwo, {}, {1, 1}),
    };
    // The whole-number items keep the default form because divisionClass refuses any other rule
    // for them. The two decimal items name the very rule it asks for: Exact with places 1 and 0,
    // Remainder with 1 and 1.
    static const std::vector<TDiagnosticItem> divisions = {
        division(C::DivideExact, TwoOverOne, {ERemainder::None, EQuotientStart::Top, EQuotientZero::None}),
        division(
            C::DivideWithRemainder, TwoOverOne, {ERemainder::Some, EQuotientStart::Top, EQuotientZero::None}),
        division(C::QuotientStartsNext, ThreeOverOne,
            {ERemainder::Any, EQuotientStart::Next, EQuotientZero::None}),
        division(
            C::ZeroInQuotient, ThreeOverOne, {ERemainder::Any, EQuotientStart::Any, EQuotientZero::Some}),
        division(C::NoCorrection, ThreeOverTwo,
            {ERemainder::Any, EQuotientStart::Any, EQuotientZero::Any, ECorrections::Zero}),
        division(C::OneCorrection, ThreeOverTwo,
            {ERemainder::Any, EQuotientStart::Any, EQuotientZero::Any, ECorrections::One}),
        division(C::TwoCorrections, ThreeOverTwo,
            {ERemainder::Any, EQuotientStart::Any, EQuotientZero::Any, ECorrections::Two}),
        division(C::DecimalDividedOn, ThreeOverOne, {}, {{1, 0}, {EQuotient::Exact, 0}}),
        division(C::DecimalRemainder, TwoOverOne, {ERemainder::Some}, {{1, 1}, {EQuotient::Remainder, 0}}),
    };
    return operation == EOperation::Multiply ? multiplications : divisions;
}

// Takes one problem per item, in the items' order. The source is asked once for each item that has
// candidates, so a source that repeats its numbers repeats the sheet.
std::vector<TProblem> draw(EOperation operation, TDigitSource &source)
{
    const std::vector<TDiagnosticItem> &sheetItems = items(operation);
    std::vector<TProblem> problems;
    problems.reserve(sheetItems.size());
    for (const TDiagnosticItem &item : sheetItems) {
        const std::vector<TOperands> &candidates = classProblems(item);
        const auto count = static_cast<int>(candidates.size());
        // An item without candidates is passed over, making the sheet shorter. This must come
        // before the clamp, whose upper bound would otherwise be -1, below its lower one.
        if (count == 0)
            continue;
        // A source that strays out of the range still gives one of them.
        const int index = std::clamp(source.Uniform(count), 0, count - 1);
        problems.push_back(problemOf(item, candidates[static_cast<size_t>(index)]));
    }
    return problems;
}

} // namespace
} // namespace diagnostic

QString DiagnosticLabel(EDiagnosticClass diagnosticClass)
{
    return diagnostic::label(diagnosticClass);
}

// Relies on the enum listing every multiplication class before DivideExact and every division
// class from it on; a class added on the wrong side would report the wrong operation.
EOperation DiagnosticOperation(EDiagnosticClass diagnosticClass)
{
    return diagnosticClass < EDiagnosticClass::DivideExact ? EOperation::Multiply : EOperation::Divide;
}

// Depends only on the problem itself, so it can class one from any sheet as well as those drawn
// here; nullopt means it illustrates no class.
std::optional<EDiagnosticClass> DiagnosticClassOf(const TProblem &problem)
{
    return problem.Operation == EOperation::Multiply ? diagnostic::multiplicationClass(problem)
                                                     : diagnostic::divisionClass(problem);
}

const std::vector<TDiagnosticItem> &DiagnosticItems(EOperation operation)
{
    return diagnostic::items(operation);
}

// The first call for an operation lists the problems of all its classes and is the slow one; later
// calls only pick from the kept lists.
std::vector<TProblem> DrawDiagnostic(EOperation operation, TDigitSource &source)
{
    return diagnostic::draw(operation, source);
}
