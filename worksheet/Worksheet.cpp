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
    // The problem table's headings, as the hidden grid shows them.
    m_sheet.Table.SetCell(0, 1, QStringLiteral("上"));
    m_sheet.Table.SetCell(0, 2, QStringLiteral("下"));
    m_sheet.Table.SetCell(0, 3, QStringLiteral("答"));
    for (int n = 1; n <= 30; ++n)
        m_sheet.Table.SetCell(n, 0, QString::number(n));
    m_sheet.Table.SetRowCount(4);
    m_sheet.Face = m_options.Face;
}

TWorksheet::~TWorksheet() = default;

void TWorksheet::SetDigitSource(std::unique_ptr<TDigitSource> digits)
{
    m_digits = std::move(digits);
}

void TWorksheet::SetOptions(const TOptions &options)
{
    const bool redraw = options.Pattern != m_options.Pattern || LessonOf(options) != LessonOf(m_options)
        || options.Decimals != m_options.Decimals || options.Cells != m_options.Cells;
    const bool resize = options.Sheets != m_options.Sheets;
    m_options = options;
    m_sheet.ShowRuledLine = options.Cells;
    m_sheet.CarryBoxes = options.CarryBoxes;
    m_sheet.ScoreBox = options.Score;
    m_sheet.Face = options.Face;
    if (redraw)
        NewSheet(options.Pattern);
    else if (resize)
        drawClassSet();
}

void TWorksheet::SetCells(bool on)
{
    m_options.Cells = on;
    m_sheet.ShowRuledLine = on;
}

void TWorksheet::SetCarryBoxes(bool on)
{
    m_options.CarryBoxes = on;
    m_sheet.CarryBoxes = on;
}

void TWorksheet::SetScore(bool on)
{
    m_options.Score = on;
    m_sheet.ScoreBox = on;
}

void TWorksheet::SetFace(const QString &face)
{
    const QString usable = japanese::UsableFace(face);
    if (usable.isEmpty())
        return;
    m_options.Face = usable;
    m_sheet.Face = usable;
}

void TWorksheet::SetSheets(int count)
{
    m_options.Sheets = std::clamp(count, 1, MaxSheets);
    drawClassSet();
}

void TWorksheet::SetPrinter(const QString &name, const QPageSize &paper)
{
    m_options.Printer = name;
    m_options.Paper = paper;
}

void TWorksheet::SetFontSize(int pixels)
{
    m_sheet.FontSize = pixels;
}

void TWorksheet::NewSheet(int pattern)
{
    pattern = std::clamp(pattern, 0, PatternCount - 1);
    const TPattern &layout = Patterns()[static_cast<size_t>(pattern)];
    const TLesson lesson = FittedLesson(layout, LessonOf(m_options));
    const TDecimals decimals = FittedDecimals(layout, m_options.Decimals);
    m_options.Pattern = pattern;
    ::SetLesson(m_options, lesson);
    m_options.Decimals = decimals;
    m_sheet.Pattern = pattern;
    m_sheet.Lesson = lesson;
    m_sheet.Decimals = decimals;
    m_digits->SetPattern(pattern);
    m_digits->SetLesson(lesson.Index());
    m_digits->SetDecimals(decimals.Index());
    m_digits->Randomize();
    m_sheetId = {
        sheetcode::VersionFor(lesson, decimals), pattern, m_digits->Seed(), lesson.Index(), decimals.Index()};
    FillSheet(m_sheet, DrawSheet(pattern, lesson, m_sheet.Count(), *m_digits));
    m_others.clear();
    drawClassSet();
}

void TWorksheet::SetLesson(TLesson lesson)
{
    ::SetLesson(m_options, lesson);
    NewSheet(m_options.Pattern);
}

void TWorksheet::SetDecimals(TDecimals decimals)
{
    m_options.Decimals = decimals;
    NewSheet(m_options.Pattern);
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

void TWorksheet::ShowSheets(const QList<sheetcode::TSheetId> &ids)
{
    if (ids.isEmpty())
        return;
    const auto count = static_cast<int>(std::min<qsizetype>(ids.size(), MaxSheets));
    m_options.Sheets = count;
    ::SetLesson(m_options, TLesson::FromIndex(ids.constFirst().Lesson));
    m_options.Decimals = TDecimals::FromIndex(ids.constFirst().Decimals);
    m_digits->UseSeed(ids.constFirst().Seed);
    NewSheet(ids.constFirst().Pattern);
    m_others = ids.mid(1, count - 1);
}

void TWorksheet::drawClassSet()
{
    const int others = m_options.Sheets - 1;
    while (m_others.size() > others)
        m_others.removeLast();
    QSet<QString> codes {sheetcode::Encode(m_sheetId)};
    for (const sheetcode::TSheetId &id : std::as_const(m_others))
        codes.insert(sheetcode::Encode(id));
    const uint64_t seeds
        = sheetcode::SeedsOf(TLesson::FromIndex(m_sheetId.Lesson), TDecimals::FromIndex(m_sheetId.Decimals));
    while (m_others.size() < others) {
        const sheetcode::TSheetId id {m_sheetId.Version, m_sheetId.Pattern,
            TSeededDigitSource::FreshSeed(seeds), m_sheetId.Lesson, m_sheetId.Decimals};
        if (!codes.contains(sheetcode::Encode(id))) {
            codes.insert(sheetcode::Encode(id));
            m_others << id;
        }
    }
}

QList<TSheet> TWorksheet::ClassSet() const
{
    TSheet first = m_sheet;
    first.PrintedCode = m_options.PrintCode ? sheetcode::Encode(m_sheetId) : QString();
    QList<TSheet> sheets {first};
    for (const sheetcode::TSheetId &id : m_others) {
        TSheet sheet = SheetOf(id, m_options.Cells);
        sheet.FontSize = m_sheet.FontSize;
        sheet.CarryBoxes = m_sheet.CarryBoxes;
        sheet.ScoreBox = m_sheet.ScoreBox;
        sheet.Face = m_sheet.Face;
        sheet.PrintedCode = m_options.PrintCode ? sheetcode::Encode(id) : QString();
        sheets << sheet;
    }
    return sheets;
}

TPages TWorksheet::Pages() const
{
    return sheetpage::Pages(ClassSet(), m_options.Answers, PrintSizeOf(m_options));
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
