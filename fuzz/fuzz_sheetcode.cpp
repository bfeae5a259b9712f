// SPDX-License-Identifier: MIT
// A typed sheet code: any text is refused with a reason or names a sheet
// whose own code reads back as the same sheet.
#include "worksheet/Diagnostic.h"
#include "worksheet/Worksheet.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text
        = QString::fromUtf8(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    QString why;
    const std::optional<sheetcode::TSheetId> id = ReadCode(text, &why);
    if (!id) {
        if (why.isEmpty())
            std::abort();
        return 0;
    }
    const std::optional<sheetcode::TSheetId> again = ReadCode(sheetcode::Encode(*id));
    if (!again || !(*again == *id))
        std::abort();
    if (id->Version == sheetcode::ReviewVersion) {
        if (id->Seed >= sheetcode::ReviewSeedCount)
            std::abort();
        // A diagnostic sheet: one problem of each class, in order; a mixed
        // sheet: its kinds in turn, none twice, each with its own places.
        const TSheet sheet = SheetOf(*id);
        if (sheet.ProblemCount() > sheet.Count() || sheet.Fade != id->Fade)
            std::abort();
        if (id->Diagnostic != EDiagnostic::None) {
            const std::vector<TDiagnosticItem> &items = DiagnosticItems(
                id->Diagnostic == EDiagnostic::Divide ? EOperation::Divide : EOperation::Multiply);
            if (sheet.Problems.size() != items.size())
                std::abort();
            for (size_t k = 0; k < items.size(); ++k) {
                if (DiagnosticClassOf(sheet.Problems[k]) != items[k].Class)
                    std::abort();
            }
            return 0;
        }
        const std::vector<int> &kinds = id->Kinds;
        if (kinds.empty() || (kinds.size() < 2 && !id->Fade))
            std::abort();
        for (size_t k = 0; k < sheet.Problems.size(); ++k) {
            const TProblem &problem = sheet.Problems[k];
            const TSheetKind &kind = sheet.KindOf(static_cast<int>(k));
            if (kind.Kind().Index() != kinds[k % kinds.size()] || problem.Operation != kind.Operation
                || problem.FirstPlaces != kind.Decimals.Multiplicand
                || problem.SecondPlaces != kind.Decimals.Multiplier
                || std::find(sheet.Problems.begin(), sheet.Problems.begin() + static_cast<std::ptrdiff_t>(k),
                       problem)
                    != sheet.Problems.begin() + static_cast<std::ptrdiff_t>(k))
                std::abort();
        }
        return 0;
    }
    if (id->Version == sheetcode::DivisionVersion) {
        const TDivisionLesson lesson = TDivisionLesson::FromIndex(id->Lesson);
        const TDivisionForm form = id->DivisionForm();
        if (id->Pattern < 0 || id->Pattern >= DivisionPatternCount || id->Seed >= sheetcode::SeedsOf(*id)
            || !DivisionLessonExists(DivisionPatterns()[static_cast<size_t>(id->Pattern)], lesson, form))
            std::abort();
        // Every place filled, or all the problems that fit where fewer do,
        // each a division of the form that fits the lesson and none twice.
        const TSheet sheet = SheetOf(*id);
        if (sheet.Operation != EOperation::Divide || sheet.DivisionForm() != form
            || sheet.ProblemCount() > sheet.Count()
            || (sheet.ProblemCount() < sheet.Count()
                && static_cast<int>(LessonDivisions(id->Pattern, lesson, form).size())
                    != sheet.ProblemCount()))
            std::abort();
        for (size_t k = 0; k < sheet.Problems.size(); ++k) {
            const TProblem &problem = sheet.Problems[k];
            if (!Fits(problem.First, problem.Second, lesson, form)
                || problem.FirstPlaces != form.Places.Multiplicand
                || problem.SecondPlaces != form.Places.Multiplier || problem.Quotient != form.Quotient
                || std::find(sheet.Problems.begin(), sheet.Problems.begin() + static_cast<std::ptrdiff_t>(k),
                       problem)
                    != sheet.Problems.begin() + static_cast<std::ptrdiff_t>(k))
                std::abort();
        }
        return 0;
    }
    const TDecimals decimals = TDecimals::FromIndex(id->Decimals);
    if (id->Pattern < 0 || id->Pattern >= PatternCount
        || id->Seed >= sheetcode::SeedsOf(TLesson::FromIndex(id->Lesson), decimals)
        || id->Version != sheetcode::VersionFor(TLesson::FromIndex(id->Lesson), decimals)
        || !DecimalsExist(Patterns()[static_cast<size_t>(id->Pattern)], decimals))
        std::abort();
    // A sheet that is named can be drawn: every place filled, or as many as
    // fit its lesson, with its places.
    const TSheet sheet = SheetOf(*id);
    if (static_cast<int>(ProblemsOf(*id).size()) != sheet.ProblemCount()
        || sheet.ProblemCount() > sheet.Count()
        || (sheet.ProblemCount() < sheet.Count() && TLesson::FromIndex(id->Lesson).IsPlain())
        || sheet.Decimals != decimals)
        std::abort();
    return 0;
}
