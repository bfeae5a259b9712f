// SPDX-License-Identifier: MIT
#include "Sheet.h"

#include "Diagnostic.h"
#include "DigitSource.h"
#include "Options.h"
#include "SheetLayout.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <optional>
#include <tuple>

// Draws the problems of a worksheet from its id and answers questions about the finished sheet:
// title, grid, and the kind and figure of each problem. SheetOf seeds a source and hands it to
// DrawSheet, which sets the source up, starts it, then draws by one of three paths: review,
// division or multiplication. The seed stands for the sequence of draws, so changing the number or
// order of calls to the source changes the sheets that existing ids name. The grid decides how
// many problems are asked for, so a sheet's kinds must be set before Count is used.
const TPattern &TSheetKind::Layout() const
{
    return Patterns()[static_cast<size_t>(std::clamp(Pattern, 0, PatternCount - 1))];
}

const TDivisionPattern &TSheetKind::DivisionLayout() const
{
    // The clamp keeps the lookup inside the table even for a pattern number that names no division
    // pattern.
    return DivisionPatterns()[static_cast<size_t>(std::clamp(Pattern, 0, DivisionPatternCount - 1))];
}

QString TSheetKind::OwnTitle() const
{
    return Operation == EOperation::Divide ? DivisionLayout().Title : Layout().Title;
}

int TSheetKind::OwnGridCols() const
{
    return Operation == EOperation::Divide ? sheet::DivisionGridCols(Pattern, DivisionForm())
                                           : Layout().GridCols;
}

int TSheetKind::OwnGridRows() const
{
    return Operation == EOperation::Divide ? sheet::DivisionGridRows(Pattern, DivisionForm())
                                           : Layout().GridRows;
}

std::vector<TSheetKind> TSheet::Kinds() const
{
    // Without a Mix, the sheet's own TSheetKind part is copied out as the single entry.
    return Mix.empty() ? std::vector<TSheetKind> {*this} : Mix;
}

const TSheetKind &TSheet::KindOf(int k) const
{
    if (Mix.empty())
        return *this;
    // The kinds repeat in turn, so with 3 kinds problem 7 is of kind 1. A negative k counts as 0.
    return Mix[static_cast<size_t>(std::max(0, k)) % Mix.size()];
}

QString TSheet::Title() const
{
    // This has to come before the look at Mix, because a diagnostic sheet normally has a Mix too
    // and would otherwise be headed by its kinds' titles.
    if (Diagnostic != EDiagnostic::None)
        return Diagnostic == EDiagnostic::Divide ? QStringLiteral("わり算の診断")
                                                 : QStringLiteral("かけ算の診断");
    if (Mix.empty())
        return OwnTitle();
    std::vector<TKind> kinds;
    kinds.reserve(Mix.size());
    for (const TSheetKind &kind : Mix)
        kinds.push_back(kind.Kind());
    return MixedTitle(kinds);
}

int TSheet::GridCols() const
{
    // Starting from the sheet's own kind is sound for a mixed sheet because drawReview makes that
    // kind the first of the Mix. Columns and rows are minimised separately, so the grid may match
    // no single kind: 3 by 4 and 4 by 3 give 3 by 3.
    int cols = OwnGridCols();
    for (const TSheetKind &kind : Mix)
        cols = std::min(cols, kind.OwnGridCols());
    return cols;
}

int TSheet::GridRows() const
{
    int rows = OwnGridRows();
    for (const TSheetKind &kind : Mix)
        rows = std::min(rows, kind.OwnGridRows());
    return rows;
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
        // When the last try is still a repeat, it is kept, so the result has count problems
        // whatever the source does. The places are drawn in index order, ones of the multiplicand
        // first, and a place that is not drawn takes nothing from the source.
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
    // The lesson can change which places are drawn, so its own list is used here in place of the
    // pattern's Drawn.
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
            // Three digits make at most 999, so the narrowing to 16 bits loses nothing.
            const TFactors factors {
                static_cast<uint16_t>(Multiplicand(d)), static_cast<uint16_t>(Multiplier(d))};
            // Problems are compared by their factors, and a draw that misses the lesson or repeats
            // a problem uses up a try.
            if (Fits(factors, lesson.Carries)
                && std::find(taken.begin(), taken.end(), factors) == taken.end())
                found = factors;
        }
        if (!found) {
            // The r-th fitting problem not yet on the sheet: the list is in
            // order, so each taken one is found by halving.
            const std::vector<TFactors> &fitting = LessonProblems(pattern, lesson);
            // Each taken problem fits the lesson and is in the list once, so the difference is the
            // number still free. At zero the sheet ends early, and the caller records the empty
            // places as its shortfall.
            const auto left = static_cast<int>(fitting.size() - taken.size());
            if (left <= 0)
                break;
            std::vector<size_t> takenAt;
            takenAt.reserve(taken.size());
            for (const TFactors &t : taken)
                takenAt.push_back(static_cast<size_t>(
                    std::lower_bound(fitting.begin(), fitting.end(), t) - fitting.begin()));
            // The step below needs the taken positions in ascending order, since each shift can
            // bring the index up to the next taken position.
            std::sort(takenAt.begin(), takenAt.end());
            // Draws a rank among the free problems, then moves it past the taken ones. With
            // positions 1 and 3 taken, rank 1 becomes 2 and stops there, while rank 2 becomes 3
            // and then 4.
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
    // The two draws take their digits from the source by different calls, Random and Uniform, so a
    // plain lesson sent down the other path could give different problems for the same seed.
    if (lesson.IsPlain())
        return DrawProblems(Patterns()[static_cast<size_t>(pattern)], count, source);
    return DrawLessonProblems(pattern, lesson, count, source);
}

// The sheet's pattern and Decimals must already be set: the first fixes the grid that Shortfall is
// measured against, the second is written into each problem. Problems from an earlier fill are
// dropped.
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
    // Draws the whole sheet again from the id, so the cost is that of a full draw on each call.
    return DigitsOf(SheetOf(id));
}

namespace {

// count problems of the kind, drawn from the source.
std::vector<TProblem> drawKind(const TSheetKind &kind, int count, TDigitSource &source)
{
    std::vector<TProblem> problems;
    if (kind.Operation == EOperation::Divide) {
        const TDivisionForm form = kind.DivisionForm();
        // The same form goes into the draw and into each problem, so the problem carries the
        // places and the quotient rule it was drawn for.
        for (const TDivision &division :
            DrawDivisions(kind.Pattern, kind.DivisionLesson, count, source, form))
            problems.push_back({EOperation::Divide, division.Dividend, division.Divisor,
                form.Places.Multiplicand, form.Places.Multiplier, form.Quotient});
        return problems;
    }
    for (const TProblemDigits &digits : DrawSheet(kind.Pattern, kind.Lesson, count, source))
        problems.push_back(MultiplicationOf(digits, kind.Decimals));
    return problems;
}

// A review sheet: its kinds take turns in reading order, each kind's
// problems drawn one kind after another from the one source.
void drawReview(TSheet &sheet, TDigitSource &source)
{
    // When the id's kinds cannot be made, the sheet stays without problems and the caller counts
    // the whole grid as shortfall.
    sheet.Mix = ReviewKinds(sheet.Id).value_or(std::vector<TSheetKind> {});
    if (sheet.Mix.empty())
        return;
    // Copies the first kind into the sheet's own fields, which the title and the grid read. It
    // must happen before Count is called and before a Mix of one is cleared. After that clearing,
    // a one-kind review sheet answers like an ordinary sheet of its kind.
    static_cast<TSheetKind &>(sheet) = sheet.Mix.front();
    if (sheet.Mix.size() == 1)
        sheet.Mix.clear();
    // A diagnostic sheet's problems come from its list of classes, not from turns among kinds, so
    // the grid's count plays no part in the draw.
    if (sheet.Diagnostic != EDiagnostic::None) {
        sheet.Problems = DrawDiagnostic(sheet.Operation, source);
        return;
    }
    const std::vector<TSheetKind> kinds = sheet.Kinds();
    const int count = sheet.Count();
    const auto turns = static_cast<int>(kinds.size());
    std::vector<std::vector<TProblem>> drawn;
    drawn.reserve(kinds.size());
    // Rounding up gives the earlier kinds the odd places: 10 places among 3 kinds are drawn as 4,
    // 3 and 3. Each kind's draws continue from where the source stood after the kind before it.
    for (int i = 0; i < turns; ++i)
        drawn.push_back(drawKind(kinds[static_cast<size_t>(i)], (count - i + turns - 1) / turns, source));
    // The places stop at the first kind that has no problem left for its turn.
    for (int k = 0; k < count; ++k) {
        const std::vector<TProblem> &own = drawn[static_cast<size_t>(k % turns)];
        const auto at = static_cast<size_t>(k / turns);
        // Skipping just this place would shift the later problems, and KindOf, which goes by k
        // modulo the number of kinds, would then name the wrong kind for them.
        if (at >= own.size())
            break;
        sheet.Problems.push_back(own[at]);
    }
}

} // namespace

// The id is taken by value because its seed is replaced by the one the source really started from.
// On each path the source gets its settings before Randomize, and Seed is read after it and before
// any digit is drawn.
TSheet DrawSheet(sheetcode::TSheetId id, TDigitSource &source)
{
    TSheet sheet;
    if (id.Version == sheetcode::ReviewVersion) {
        // The key covers the kinds, their choices and the fading, so the source is set up with all
        // that tells this sheet from others except its seed.
        source.SetReview(sheetcode::ReviewKey(id));
        source.Randomize();
        id.Seed = source.Seed();
        sheet.Id = id;
        sheet.Fade = id.Fade;
        sheet.Diagnostic = id.Diagnostic;
        drawReview(sheet, source);
        // A diagnostic sheet has as many problems as classes: a place left over is no shortfall.
        sheet.Shortfall = sheet.Diagnostic != EDiagnostic::None ? 0 : sheet.Count() - sheet.ProblemCount();
        return sheet;
    }
    sheet.Pattern = id.Pattern;
    // Drops a review key that an earlier sheet may have left in a source used again.
    source.SetReview(std::nullopt);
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
        // drawKind reads the sheet through its TSheetKind part, so the operation, lesson, places
        // and quotient rule above must be filled in first.
        sheet.Problems = drawKind(sheet, sheet.Count(), source);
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

namespace {

std::optional<TSheetKind> workOutReviewKind(const sheetcode::TSheetId &id, TKind kind)
{
    TOptions options;
    options.Operation = kind.Operation;
    (kind.Operation == EOperation::Divide ? options.Division : options.Pattern) = kind.Pattern;
    // The id's choices for both operations are put in; which of them apply to this kind is settled
    // below.
    SetLesson(options, TLesson::FromIndex(id.Lesson));
    options.Decimals = TDecimals::FromIndex(id.Decimals);
    SetDivisionLesson(options, TDivisionLesson::FromIndex(id.DivisionLesson));
    const TDivisionForm form = id.DivisionForm();
    options.DivisionDecimals = form.Places;
    // In the options 0 stands for the form's default quotient rule, so the explicit rules are
    // numbered from 1.
    options.Quotient
        = form.Quotient == TDivisionForm::DefaultQuotient(form.Places) ? 0 : form.Quotient.Index() + 1;
    // A choice the kind cannot take at all is not for it; one it can take
    // but no problem of it fits leaves the kind without a sheet.
    if (Unworkable(options) == EUnworkable::NoProblem)
        return std::nullopt;
    // Workable adjusts the options, so they are tested again: a kind that still cannot be worked
    // is refused.
    options = Workable(options);
    if (Unworkable(options) != EUnworkable::None)
        return std::nullopt;
    // Reads the choices back from the id these options make, so the kind holds what a sheet of its
    // own would have, not what the review id asked for.
    const sheetcode::TSheetId own = KindOf(options);
    TSheetKind made;
    made.Operation = kind.Operation;
    made.Pattern = kind.Pattern;
    if (kind.Operation == EOperation::Divide) {
        made.DivisionLesson = TDivisionLesson::FromIndex(own.Lesson);
        made.Decimals = own.DivisionForm().Places;
        made.Quotient = own.DivisionForm().Quotient;
    } else {
        made.Lesson = TLesson::FromIndex(own.Lesson);
        made.Decimals = TDecimals::FromIndex(own.Decimals);
    }
    return made;
}

} // namespace

std::optional<TSheetKind> ReviewKind(const sheetcode::TSheetId &id, TKind kind)
{
    // Asked for each kind of every review sheet drawn or read: whether a
    // rare lesson allows any problem takes a search through the pattern.
    // The few choices a run meets are kept, up to a bound.
    using TKey = std::tuple<int, int, int, int, int>;
    static std::mutex guard;
    static std::map<TKey, std::optional<TSheetKind>> known;
    constexpr size_t MostKept = 4096;
    // The key must hold every part of the id that workOutReviewKind reads. A new choice used there
    // but left out here would return answers worked out for another id. The seed and the fading do
    // not affect the result.
    const TKey key {kind.Index(), id.Lesson, id.Decimals, id.DivisionLesson, id.DivisionForm().Index()};
    {
        const std::scoped_lock lock(guard);
        const auto found = known.find(key);
        if (found != known.end())
            return found->second;
    }
    // Worked out with the lock released, so a slow search does not hold up other threads. Two
    // threads may work out the same key; emplace then keeps the entry already there.
    const std::optional<TSheetKind> made = workOutReviewKind(id, kind);
    const std::scoped_lock lock(guard);
    // The whole table is emptied at the bound, which costs repeated work but changes no answer.
    // Results are returned by value, so no caller holds a reference into it.
    if (known.size() >= MostKept)
        known.clear();
    known.emplace(key, made);
    return made;
}

std::optional<std::vector<TSheetKind>> ReviewKinds(const sheetcode::TSheetId &id)
{
    std::vector<TSheetKind> kinds;
    if (id.Diagnostic != EDiagnostic::None) {
        // The kinds follow the order of the items, one per problem, which lets KindOf find the
        // kind of problem k by position.
        for (const TDiagnosticItem &item : DiagnosticItems(
                 id.Diagnostic == EDiagnostic::Divide ? EOperation::Divide : EOperation::Multiply)) {
            TSheetKind kind;
            kind.Operation = item.Operation;
            kind.Pattern = item.Pattern;
            kind.Lesson = item.Lesson;
            kind.DivisionLesson = item.DivisionLesson;
            kind.Decimals = item.Operation == EOperation::Divide ? item.Form.Places : item.Decimals;
            kind.Quotient = item.Form.Quotient;
            kinds.push_back(kind);
        }
        return kinds;
    }
    for (const int index : id.Kinds) {
        // One kind that cannot be made refuses the whole list, and so does an id with no kinds.
        // reviewId relies on this to turn down codes whose choices leave a kind without problems.
        const std::optional<TSheetKind> kind = ReviewKind(id, TKind::FromIndex(index));
        if (!kind)
            return std::nullopt;
        kinds.push_back(*kind);
    }
    if (kinds.empty())
        return std::nullopt;
    return kinds;
}

hissan::TAnyFigure FigureOf(const TSheet &sheet, int k, const hissan::TStyle &style)
{
    // at() throws for a k that has no problem, including the empty places at the sheet's end.
    const TProblem &problem = sheet.Problems.at(static_cast<size_t>(k));
    const TSheetKind &kind = sheet.KindOf(k);
    const hissan::TDivisionRoom room = kind.Operation == EOperation::Divide
        ? DivisionRoom(kind.Pattern, kind.DivisionForm())
        : hissan::TDivisionRoom {};
    hissan::TStyle sized = style;
    // The size comes from this problem's kind, so figures on a mixed sheet can differ in size for
    // the same chosen style.
    sized.FontSize = static_cast<uint8_t>(sheet::FigureFontSize(kind, style.FontSize));
    return FigureOf(problem, sized, room);
}
