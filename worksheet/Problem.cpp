// SPDX-License-Identifier: MIT
#include "Problem.h"

TProblem MultiplicationOf(const TProblemDigits &digits, TDecimals places)
{
    return {EOperation::Multiply, digits[2] * 100 + digits[1] * 10 + digits[0],
        digits[5] * 100 + digits[4] * 10 + digits[3], places.Multiplicand, places.Multiplier};
}

TProblemDigits DigitsOf(const TProblem &problem)
{
    const auto digit = [](int value, int place) { return static_cast<int32_t>(value / place % 10); };
    return {digit(problem.First, 1), digit(problem.First, 10), digit(problem.First, 100),
        digit(problem.Second, 1), digit(problem.Second, 10), digit(problem.Second, 100)};
}

hissan::TFigure FigureOf(const TProblem &problem, const hissan::TStyle &style)
{
    return {problem.First, problem.Second, problem.FirstPlaces, problem.SecondPlaces, style};
}
