// SPDX-License-Identifier: MIT
#include "Worksheet.h"

#include "DigitSource.h"
#include "SheetPage.h"

#include "platform/Words.h"

#include <QSet>

#include <algorithm>

TWorksheet::TWorksheet(std::unique_ptr<TDigitSource> digits)
    : m_digits(digits ? std::move(digits) : std::make_unique<TSeededDigitSource>())
{
}

TWorksheet::~TWorksheet() = default;

void TWorksheet::SetDigitSource(std::unique_ptr<TDigitSource> digits)
{
    m_digits = std::move(digits);
}

TChange TWorksheet::take(const TOptions &options)
{
    TOptions fitted = options;
    fitted.Pattern = std::clamp(options.Pattern, 0, PatternCount - 1);
    const TPattern &pattern = Patterns()[static_cast<size_t>(fitted.Pattern)];
    ::SetLesson(fitted, FittedLesson(pattern, LessonOf(fitted)));
    fitted.Decimals = FittedDecimals(pattern, fitted.Decimals);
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
    change.NewSheet = changed(
        {EOption::Pattern, EOption::Carries, EOption::MultiplicandZero, EOption::Decimals, EOption::Cells});
    change.FigureSize = changed({EOption::Pattern, EOption::Decimals, EOption::CarryBoxes});
    change.Figures = !change.NewSheet && changed({EOption::CarryBoxes});
    change.Face = changed({EOption::Face});
    return change;
}

TChange TWorksheet::SetOptions(const TOptions &options, const QList<sheetcode::TSheetId> &codes)
{
    if (!codes.isEmpty()) {
        const TOptions before = m_options;
        take(options);
        ShowSheets(codes);
        TChange change = changeSince(before);
        change.NewSheet = true;
        change.Figures = false;
        return change;
    }
    TChange change = take(options);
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
    const sheetcode::TSheetId &first = ids.constFirst();
    const auto count = static_cast<int>(std::min<qsizetype>(ids.size(), MaxSheets));
    TOptions options = m_options;
    options.Pattern = first.Pattern;
    ::SetLesson(options, TLesson::FromIndex(first.Lesson));
    options.Decimals = TDecimals::FromIndex(first.Decimals);
    options.Sheets = std::max(options.Sheets, count);
    TChange change = take(options);
    m_digits->UseSeed(first.Seed);
    drawSheet();
    m_others = ids.mid(1, count - 1);
    drawClassSet();
    change.NewSheet = true;
    change.Figures = false;
    return change;
}

void TWorksheet::drawSheet()
{
    const int pattern = m_options.Pattern;
    const TLesson lesson = LessonOf(m_options);
    const TDecimals decimals = m_options.Decimals;
    m_sheet.Pattern = pattern;
    m_sheet.Lesson = lesson;
    m_sheet.Decimals = decimals;
    m_digits->SetPattern(pattern);
    m_digits->SetLesson(lesson.Index());
    m_digits->SetDecimals(decimals.Index());
    m_digits->Randomize();
    m_sheet.Id = {
        sheetcode::VersionFor(lesson, decimals), pattern, m_digits->Seed(), lesson.Index(), decimals.Index()};
    FillSheet(m_sheet, DrawSheet(pattern, lesson, m_sheet.Count(), *m_digits));
    m_others.clear();
    drawClassSet();
}

int TWorksheet::FittingCount() const
{
    if (m_sheet.Lesson.IsPlain()) {
        const std::array<bool, 6> &drawn = m_sheet.Layout().Drawn;
        int count = 1;
        for (const bool digit : drawn)
            count *= digit ? 9 : 1;
        return count;
    }
    return static_cast<int>(LessonProblems(m_sheet.Pattern, m_sheet.Lesson).size());
}

void TWorksheet::drawClassSet()
{
    const int others = m_options.Sheets - 1;
    while (m_others.size() > others)
        m_others.removeLast();
    QSet<QString> codes {sheetcode::Encode(m_sheet.Id)};
    for (const sheetcode::TSheetId &id : std::as_const(m_others))
        codes.insert(sheetcode::Encode(id));
    const uint64_t seeds = sheetcode::SeedsOf(m_sheet.Lesson, m_sheet.Decimals);
    while (m_others.size() < others) {
        const sheetcode::TSheetId id {m_sheet.Id.Version, m_sheet.Id.Pattern,
            TSeededDigitSource::FreshSeed(seeds), m_sheet.Id.Lesson, m_sheet.Id.Decimals};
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
    const TPages pages = Pages();
    // The answer pages are as many as the problem pages.
    const int problemPages = m_options.Answers ? pages.Count / 2 : pages.Count;
    QList<TPrintJob> jobs {{sheetpage::ProblemJobTitle, Slice(pages, 0, problemPages)}};
    if (m_options.Answers)
        jobs << TPrintJob {sheetpage::AnswerJobTitle, Slice(pages, problemPages, problemPages)};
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
    if (id && id->Version != sheetcode::PlainVersion && id->Version != sheetcode::LessonVersion
        && id->Version != sheetcode::DecimalVersion) {
        if (why)
            *why = TWords::tr("This code was made by another version of Quorvel.");
        return std::nullopt;
    }
    return id;
}
