// SPDX-License-Identifier: MIT
#include "Sheet.h"

#include "DigitSource.h"

#include <algorithm>
#include <optional>

const TPattern &TSheet::Layout() const
{
    return Patterns()[static_cast<size_t>(std::clamp(Pattern, 0, PatternCount - 1))];
}

std::vector<TProblemDigits> DrawProblems(const TPattern &pattern, int count, TDigitSource &source)
{
    // Every pattern has far more problems than its grid has places; a source
    // that keeps repeating itself (a test's) still ends after this many tries.
    constexpr int MaxDrawsPerProblem = 100;
    std::vector<TProblemDigits> problems;
    problems.reserve(static_cast<size_t>(std::max(0, count)));
    for (int k = 0; k < count; ++k) {
        TProblemDigits digits {};
        for (int attempt = 0; attempt < MaxDrawsPerProblem; ++attempt) {
            for (size_t d = 0; d < pattern.Drawn.size(); ++d)
                digits[d] = pattern.Drawn[d] ? source.Random(9) + 1 : 0;
            if (std::find(problems.begin(), problems.end(), digits) == problems.end())
                break;
        }
        problems.push_back(digits);
    }
    return problems;
}

std::vector<TProblemDigits> DrawLessonProblems(int pattern, TLesson lesson, int count, TDigitSource &source)
{
    pattern = std::clamp(pattern, 0, PatternCount - 1);
    const std::array<bool, 6> drawn = DrawnPlaces(Patterns()[static_cast<size_t>(pattern)], lesson);
    // Draws of the whole pattern find a problem of most lessons in a few
    // tries; the rare lessons fall back to the list of every fitting problem.
    constexpr int MaxDrawsPerProblem = 200;
    std::vector<TFactors> taken;
    std::vector<TProblemDigits> problems;
    for (int k = 0; k < count; ++k) {
        std::optional<TFactors> found;
        for (int attempt = 0; attempt < MaxDrawsPerProblem && !found; ++attempt) {
            TProblemDigits d {};
            for (size_t place = 0; place < d.size(); ++place)
                d[place] = drawn[place] ? source.Uniform(9) + 1 : 0;
            const TFactors factors {
                static_cast<uint16_t>(Multiplicand(d)), static_cast<uint16_t>(Multiplier(d))};
            if (Fits(factors, lesson.Carries)
                && std::find(taken.begin(), taken.end(), factors) == taken.end())
                found = factors;
        }
        if (!found) {
            // The r-th fitting problem not yet on the sheet: the list is in
            // order, so each taken one is found by halving.
            const std::vector<TFactors> &fitting = LessonProblems(pattern, lesson);
            const auto left = static_cast<int>(fitting.size() - taken.size());
            if (left <= 0)
                break;
            std::vector<size_t> takenAt;
            takenAt.reserve(taken.size());
            for (const TFactors &t : taken)
                takenAt.push_back(static_cast<size_t>(
                    std::lower_bound(fitting.begin(), fitting.end(), t) - fitting.begin()));
            std::sort(takenAt.begin(), takenAt.end());
            auto index = static_cast<size_t>(source.Uniform(left));
            for (const size_t at : takenAt)
                index += at <= index ? 1 : 0;
            found = fitting[index];
        }
        taken.push_back(*found);
        problems.push_back(found->Digits());
    }
    return problems;
}

std::vector<TProblemDigits> DrawSheet(int pattern, TLesson lesson, int count, TDigitSource &source)
{
    pattern = std::clamp(pattern, 0, PatternCount - 1);
    if (lesson.IsPlain())
        return DrawProblems(Patterns()[static_cast<size_t>(pattern)], count, source);
    return DrawLessonProblems(pattern, lesson, count, source);
}

void FillSheet(TSheet &sheet, const std::vector<TProblemDigits> &problems)
{
    sheet.Problems.clear();
    sheet.Problems.reserve(problems.size());
    for (const TProblemDigits &digits : problems)
        sheet.Problems.push_back(MultiplicationOf(digits, sheet.Decimals));
    sheet.Shortfall = sheet.Count() - sheet.ProblemCount();
}

std::vector<TProblemDigits> DigitsOf(const TSheet &sheet)
{
    std::vector<TProblemDigits> digits;
    digits.reserve(sheet.Problems.size());
    for (const TProblem &problem : sheet.Problems)
        digits.push_back(DigitsOf(problem));
    return digits;
}

std::vector<TProblemDigits> ProblemsOf(const sheetcode::TSheetId &id)
{
    const TPattern &pattern = Patterns()[static_cast<size_t>(std::clamp(id.Pattern, 0, PatternCount - 1))];
    TSeededDigitSource source;
    source.SetPattern(id.Pattern);
    source.SetLesson(id.Lesson);
    source.UseSeed(id.Seed);
    source.Randomize();
    return DrawSheet(id.Pattern, TLesson::FromIndex(id.Lesson), pattern.GridCols * pattern.GridRows, source);
}

TSheet SheetOf(const sheetcode::TSheetId &id)
{
    TSheet sheet;
    sheet.Id = id;
    sheet.Pattern = id.Pattern;
    sheet.Lesson = TLesson::FromIndex(id.Lesson);
    sheet.Decimals = TDecimals::FromIndex(id.Decimals);
    FillSheet(sheet, ProblemsOf(id));
    return sheet;
}
