// SPDX-License-Identifier: MIT
#include "Problem.h"

#include "platform/Words.h"

#include <algorithm>

TProblem MultiplicationOf(const TProblemDigits &digits, TDecimals places)
{
    return {EOperation::Multiply, digits[2] * 100 + digits[1] * 10 + digits[0],
        digits[5] * 100 + digits[4] * 10 + digits[3], places.Multiplicand, places.Multiplier, {}};
}

TProblemDigits DigitsOf(const TProblem &problem)
{
    const auto digit = [](int value, int place) { return static_cast<int32_t>(value / place % 10); };
    return {digit(problem.First, 1), digit(problem.First, 10), digit(problem.First, 100),
        digit(problem.Second, 1), digit(problem.Second, 10), digit(problem.Second, 100)};
}

hissan::TLongDivision WorkingOf(const TProblem &problem)
{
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

namespace {

// A number of that many decimal places as it is written: 2.35, 0.06; a
// product's zeros at the end of its decimals struck off, 12.0 written 12.
QString written(long long digits, int places)
{
    QString text = QString::number(digits);
    if (places <= 0)
        return text;
    text = text.rightJustified(places + 1, u'0');
    text.insert(text.size() - places, u'.');
    while (text.endsWith(u'0'))
        text.chop(1);
    if (text.endsWith(u'.'))
        text.chop(1);
    return text;
}

} // namespace

QString AnswerLine(const TProblem &problem)
{
    const QString first = written(problem.First, problem.FirstPlaces);
    const QString second = written(problem.Second, problem.SecondPlaces);
    if (problem.Operation == EOperation::Divide) {
        const hissan::TLongDivision working = WorkingOf(problem);
        if (working.Rule.Rounds())
            return QStringLiteral("%1 ÷ %2 ≒ %3")
                .arg(first, second, hissan::WrittenNumber(working.Rounded, working.RoundedPlaces));
        const QString quotient = hissan::WrittenNumber(working.Quotient, working.QuotientPlaces);
        const QString answer = working.Remainder == 0
            ? quotient
            : TWords::tr("%1 r %2", "a quotient and its remainder")
                  .arg(quotient, written(working.Remainder, working.RemainderPlaces));
        return QStringLiteral("%1 ÷ %2 = %3").arg(first, second, answer);
    }
    const long long product = static_cast<long long>(problem.First) * problem.Second;
    return QStringLiteral("%1 × %2 = %3")
        .arg(first, second, written(product, problem.FirstPlaces + problem.SecondPlaces));
}
