// SPDX-License-Identifier: MIT
#include "Problem.h"

#include "platform/Words.h"

#include <algorithm>

// Takes a problem from drawn digits to its working, its figure and its answer line. Operands stay
// whole numbers with their decimal places beside them, so the sums here are done on integers.
// Figure and answer line both take a division from WorkingOf, so they show the same result.
TProblem MultiplicationOf(const TProblemDigits &digits, TDecimals places)
{
    // Ones come first: {3, 2, 1, 6, 5, 4} makes 123 and 456.
    return {EOperation::Multiply, digits[2] * 100 + digits[1] * 10 + digits[0],
        digits[5] * 100 + digits[4] * 10 + digits[3], places.Multiplicand, places.Multiplier, {}};
}

TProblemDigits DigitsOf(const TProblem &problem)
{
    // For 456 at place 10, 456 / 10 is 45, and 45 % 10 gives 5; a place above the number's digits
    // gives 0.
    const auto digit = [](int value, int place) { return static_cast<int32_t>(value / place % 10); };
    return {digit(problem.First, 1), digit(problem.First, 10), digit(problem.First, 100),
        digit(problem.Second, 1), digit(problem.Second, 10), digit(problem.Second, 100)};
}

hissan::TLongDivision WorkingOf(const TProblem &problem)
{
    // The lower bound of 1 keeps a default problem's Second of 0 from becoming the divisor.
    return hissan::WorkDivision(std::clamp(problem.First, 0, hissan::MaxDividend), problem.FirstPlaces,
        std::clamp(problem.Second, 1, hissan::MaxDivisor), problem.SecondPlaces, problem.Quotient);
}

hissan::TAnyFigure FigureOf(
    const TProblem &problem, const hissan::TStyle &style, const hissan::TDivisionRoom &room)
{
    if (problem.Operation == EOperation::Divide)
        return hissan::TDivisionFigure(WorkingOf(problem), style, room);
    return hissan::TFigure(problem.First, problem.Second, problem.FirstPlaces, problem.SecondPlaces, style);
}

QString AnswerLine(const TProblem &problem)
{
    const QString first = hissan::PlainNumber(problem.First, problem.FirstPlaces);
    const QString second = hissan::PlainNumber(problem.Second, problem.SecondPlaces);
    if (problem.Operation == EOperation::Divide) {
        const hissan::TLongDivision working = WorkingOf(problem);
        // A rounded quotient returns here, with ≒ and without a remainder.
        if (working.Rule.Rounds())
            return QStringLiteral("%1 ÷ %2 ≒ %3")
                .arg(first, second, hissan::WrittenNumber(working.Rounded, working.RoundedPlaces));
        const QString quotient = hissan::WrittenNumber(working.Quotient, working.QuotientPlaces);
        const QString answer = working.Remainder == 0
            ? quotient
            : TWords::tr("%1 r %2", "a quotient and its remainder")
                  .arg(quotient, hissan::PlainNumber(working.Remainder, working.RemainderPlaces));
        return QStringLiteral("%1 ÷ %2 = %3").arg(first, second, answer);
    }
    // Widened before multiplying, so that the product cannot overflow an int. The places add up:
    // 235 and 7 with places 2 and 0 give 1645 with 2, so 16.45.
    const long long product = static_cast<long long>(problem.First) * problem.Second;
    return QStringLiteral("%1 × %2 = %3")
        .arg(first, second, hissan::PlainNumber(product, problem.FirstPlaces + problem.SecondPlaces));
}
