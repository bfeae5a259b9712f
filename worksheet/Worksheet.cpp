// SPDX-License-Identifier: MIT
#include "Worksheet.h"

#include "DigitSource.h"
#include "SheetPage.h"

#include "platform/Words.h"

#include <QSet>

#include <algorithm>

// Keeps one worksheet's options, the sheet on show and the codes of the rest of its class set in
// step, and turns them into pages, print jobs and a PDF. Option changes go through take, which
// fits and stores them, and changeSince, which compares old and new options to tell the view what
// to refresh. New problems come from drawSheet, which ends in drawClassSet. The other sheets are
// held as codes and turned into problems when ClassSet is called, so the page methods keep no
// state of their own.
TWorksheet::TWorksheet(std::unique_ptr<TDigitSource> digits)
    : m_digits(digits ? std::move(digits) : std::make_unique<TSeededDigitSource>())
{
}

TWorksheet::~TWorksheet() = default;

// The sheet on show stays as it is. Later draws dereference the new source, so it must not be
// null.
void TWorksheet::SetDigitSource(std::unique_ptr<TDigitSource> digits)
{
    m_digits = std::move(digits);
}

TChange TWorksheet::take(const TOptions &options)
{
    TOptions fitted = options;
    // The lower bound of 1 keeps the count of other sheets in drawClassSet from going negative.
    fitted.Sheets = std::clamp(options.Sheets, 1, MaxSheets);
    fitted.Face = japanese::UsableFace(options.Face);
    if (fitted.Face.isEmpty())
        fitted.Face = m_options.Face;
    const TOptions before = m_options;
    m_options = fitted;
    return changeSince(before);
}

TChange TWorksheet::changeSince(const TOptions &before) const
{
    TChange change;
    change.Changed = Differences(before, m_options);
    const auto changed = [&change](std::initializer_list<EOption> ids) {
        return std::any_of(
            ids.begin(), ids.end(), [&change](EOption id) { return change.Changed.contains(id); });
    };
    // Choices of the other operation's sheets, remembered for it, change nothing here.
    change.NewSheet = !(KindOf(before) == KindOf(m_options)) || changed({EOption::Cells});
    change.FigureSize = !(KindOf(before) == KindOf(m_options)) || changed({EOption::CarryBoxes});
    // A new sheet replaces the figures anyway, so this is set only when the same problems stay.
    change.Figures = !change.NewSheet && changed({EOption::CarryBoxes});
    change.Face = changed({EOption::Face});
    return change;
}

TChange TWorksheet::SetOptions(const TOptions &options, const QList<sheetcode::TSheetId> &codes)
{
    // Copied before take overwrites the options, so that showCodes can report the changes of both
    // steps together.
    const TOptions before = m_options;
    TChange change = take(Workable(options));
    if (!codes.isEmpty())
        return showCodes(codes, before);
    if (change.NewSheet)
        drawSheet();
    else if (change.Changed.contains(EOption::Sheets))
        drawClassSet();
    return change;
}

TChange TWorksheet::NewSheet()
{
    drawSheet();
    TChange change;
    change.NewSheet = true;
    return change;
}

TChange TWorksheet::ShowSheets(const QList<sheetcode::TSheetId> &ids)
{
    if (ids.isEmpty())
        return {};
    // A code brings back its sheet as it was made, even with choices that
    // are no longer offered together.
    TOptions options = m_options;
    SetKind(options, ids.constFirst());
    const TOptions before = m_options;
    take(options);
    return showCodes(ids, before);
}

TChange TWorksheet::showCodes(const QList<sheetcode::TSheetId> &ids, const TOptions &before)
{
    const sheetcode::TSheetId &first = ids.constFirst();
    // With three codes and Sheets at 5, count is 3: two codes follow the first and drawClassSet
    // adds two more sheets. With Sheets at 2, Sheets grows to 3 and none are added.
    const auto count = static_cast<int>(std::min<qsizetype>(ids.size(), MaxSheets));
    m_options.Sheets = std::max(m_options.Sheets, count);
    // The seed must be set before drawSheet, which takes its digits from this source.
    m_digits->UseSeed(first.Seed);
    drawSheet(first);
    // This replaces the random set that drawSheet has just drawn.
    m_others = ids.mid(1, count - 1);
    drawClassSet();
    // The sheet on the window names the choices from now on.
    SetKind(m_options, first);
    TChange change = changeSince(before);
    change.NewSheet = true;
    change.Figures = false;
    return change;
}

void TWorksheet::drawSheet()
{
    drawSheet(KindOf(m_options));
}

void TWorksheet::drawSheet(const sheetcode::TSheetId &kind)
{
    m_sheet = DrawSheet(kind, *m_digits);
    // drawClassSet keeps the codes it finds, so the old sheet's set has to go first.
    m_others.clear();
    drawClassSet();
}

namespace {

int fittingCount(const TSheetKind &kind)
{
    if (kind.Operation == EOperation::Divide)
        return static_cast<int>(
            LessonDivisions(kind.Pattern, kind.DivisionLesson, kind.DivisionForm()).size());
    if (kind.Lesson.IsPlain()) {
        const std::array<bool, 6> &drawn = kind.Layout().Drawn;
        // Each drawn place multiplies the count by 9, so three drawn places give 9 × 9 × 9 = 729.
        int count = 1;
        for (const bool digit : drawn)
            count *= digit ? 9 : 1;
        return count;
    }
    return static_cast<int>(LessonProblems(kind.Pattern, kind.Lesson).size());
}

} // namespace

int TWorksheet::FittingCount() const
{
    int count = 0;
    for (const TSheetKind &kind : m_sheet.Kinds())
        count += fittingCount(kind);
    return count;
}

void TWorksheet::drawClassSet()
{
    const int others = m_options.Sheets - 1;
    // Sheets are dropped from the end, so lowering the number keeps the earlier ones: going from 5
    // to 3 leaves the first two others.
    while (m_others.size() > others)
        m_others.removeLast();
    QSet<QString> codes {sheetcode::Encode(m_sheet.Id)};
    for (const sheetcode::TSheetId &id : std::as_const(m_others))
        codes.insert(sheetcode::Encode(id));
    // The sheets beyond those on hand follow the options, which codes of
    // other choices may have left behind.
    sheetcode::TSheetId id = KindOf(m_options);
    const uint64_t seeds = sheetcode::SeedsOf(id);
    while (m_others.size() < others) {
        id.Seed = TSeededDigitSource::FreshSeed(seeds);
        // A seed whose code is already in the set is passed over and another is tried.
        if (!codes.contains(sheetcode::Encode(id))) {
            codes.insert(sheetcode::Encode(id));
            m_others << id;
        }
    }
}

QList<TSheet> TWorksheet::ClassSet() const
{
    QList<TSheet> sheets {m_sheet};
    for (const sheetcode::TSheetId &id : m_others)
        sheets << SheetOf(id);
    return sheets;
}

TPages TWorksheet::Pages() const
{
    return sheetpage::Pages(ClassSet(), Print());
}

QList<TPrintJob> TWorksheet::PrintJobs() const
{
    // With answers and 6 pages, the problem job starts at page 0 and the answer job at page 3,
    // each taking 3.
    const TPages pages = Pages();
    // The answer pages are as many as the problem pages.
    const int problemPages = m_options.Answers ? pages.Count / 2 : pages.Count;
    const QString code = sheetcode::Encode(m_sheet.Id);
    const auto sheets = static_cast<int>(SheetIds().size());
    QList<TPrintJob> jobs {{sheetpage::JobTitle(code, sheets, false), Slice(pages, 0, problemPages)}};
    if (m_options.Answers)
        jobs << TPrintJob {sheetpage::JobTitle(code, sheets, true), Slice(pages, problemPages, problemPages)};
    return jobs;
}

QPageLayout TWorksheet::PaperLayout() const
{
    return QPageLayout(m_options.Paper.isValid() ? m_options.Paper : QPageSize(QPageSize::A4),
        QPageLayout::Landscape, ClearMargins(), QPageLayout::Millimeter);
}

void TWorksheet::WritePdf(const QString &path) const
{
    WritePdfFile(path, PaperLayout(), sheetpage::ProgramName, Pages());
}

std::optional<sheetcode::TSheetId> ReadCode(const QString &text, QString *why)
{
    std::optional<sheetcode::TSheetId> id = sheetcode::Decode(text, why);
    // A division code can decode well and still name a pattern beyond this program's count, so it
    // is refused here.
    if (id && id->Version == sheetcode::DivisionVersion && id->Pattern >= DivisionPatternCount) {
        if (why)
            *why = TWords::tr("This code was made by another version of Quorvel.");
        return std::nullopt;
    }
    return id;
}
