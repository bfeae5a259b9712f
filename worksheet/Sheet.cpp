// SPDX-License-Identifier: MIT
#include "Sheet.h"

#include "DigitSource.h"
#include "SheetLayout.h"

#include <algorithm>
#include <optional>

const TPattern &TSheet::Layout() const
{
    return Patterns()[static_cast<size_t>(std::clamp(Pattern, 0, PatternCount - 1))];
}

const TDivisionPattern &TSheet::DivisionLayout() const
{
    return DivisionPatterns()[static_cast<size_t>(std::clamp(Pattern, 0, DivisionPatternCount - 1))];
}

QString TSheet::Title() const
{
    return Operation == EOperation::Divide ? DivisionLayout().Title : Layout().Title;
}

int TSheet::GridCols() const
{
    return Operation == EOperation::Divide ? sheet::DivisionGridCols(Pattern, DivisionForm())
                                           : Layout().GridCols;
}

int TSheet::GridRows() const
{
    return Operation == EOperation::Divide ? sheet::DivisionGridRows(Pattern, DivisionForm())
                                           : Layout().GridRows;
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
    return DigitsOf(SheetOf(id));
}

TSheet DrawSheet(sheetcode::TSheetId id, TDigitSource &source)
{
    TSheet sheet;
    sheet.Pattern = id.Pattern;
    source.SetDivision(id.Version == sheetcode::DivisionVersion);
    source.SetPattern(id.Pattern);
    source.SetLesson(id.Lesson);
    source.SetDecimals(id.Decimals);
    source.SetQuotient(id.Quotient);
    source.Randomize();
    id.Seed = source.Seed();
    sheet.Id = id;
    if (id.Version == sheetcode::DivisionVersion) {
        sheet.Operation = EOperation::Divide;
        sheet.DivisionLesson = TDivisionLesson::FromIndex(id.Lesson);
        const TDivisionForm form = id.DivisionForm();
        sheet.Decimals = form.Places;
        sheet.Quotient = form.Quotient;
        for (const TDivision &division :
            DrawDivisions(id.Pattern, sheet.DivisionLesson, sheet.Count(), source, form))
            sheet.Problems.push_back({EOperation::Divide, division.Dividend, division.Divisor,
                form.Places.Multiplicand, form.Places.Multiplier, form.Quotient});
        sheet.Shortfall = sheet.Count() - sheet.ProblemCount();
        return sheet;
    }
    sheet.Lesson = TLesson::FromIndex(id.Lesson);
    sheet.Decimals = TDecimals::FromIndex(id.Decimals);
    FillSheet(sheet, DrawSheet(id.Pattern, sheet.Lesson, sheet.Count(), source));
    return sheet;
}

TSheet SheetOf(const sheetcode::TSheetId &id)
{
    TSeededDigitSource source;
    source.UseSeed(id.Seed);
    return DrawSheet(id, source);
}

hissan::TAnyFigure FigureOf(const TSheet &sheet, int k, const hissan::TStyle &style)
{
    const TProblem &problem = sheet.Problems.at(static_cast<size_t>(k));
    const hissan::TDivisionRoom room = sheet.Operation == EOperation::Divide
        ? DivisionRoom(sheet.Pattern, sheet.DivisionForm())
        : hissan::TDivisionRoom {};
    hissan::TStyle sized = style;
    sized.FontSize = static_cast<uint8_t>(sheet::FigureFontSize(sheet, style.FontSize));
    return FigureOf(problem, sized, room);
}
