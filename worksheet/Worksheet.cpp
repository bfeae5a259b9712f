// SPDX-License-Identifier: MIT
#include "Worksheet.h"

#include "DigitSource.h"
#include "SheetPage.h"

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
}

TWorksheet::~TWorksheet() = default;

void TWorksheet::SetDigitSource(std::unique_ptr<TDigitSource> digits)
{
    m_digits = std::move(digits);
}

void TWorksheet::SetOptions(const TOptions &options)
{
    const bool redraw = options.Pattern != m_options.Pattern || options.Cells != m_options.Cells;
    const bool resize = options.Sheets != m_options.Sheets;
    m_options = options;
    m_sheet.ShowRuledLine = options.Cells;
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
    m_options.Pattern = pattern;
    m_sheet.Pattern = pattern;
    m_digits->SetPattern(pattern);
    m_digits->Randomize();
    m_sheetId = {TSeededDigitSource::Version, pattern, m_digits->Seed()};
    int k = 0;
    for (const TProblemDigits &problem : DrawProblems(m_sheet.Layout(), m_sheet.Count(), *m_digits))
        WriteProblem(m_sheet.Table, ++k, problem);
    m_sheet.Table.SetColCount(k + 1);
    m_others.clear();
    drawClassSet();
}

void TWorksheet::ShowSheets(const QList<sheetcode::TSheetId> &ids)
{
    if (ids.isEmpty())
        return;
    const auto count = static_cast<int>(std::min<qsizetype>(ids.size(), MaxSheets));
    m_options.Sheets = count;
    m_digits->UseSeed(ids.constFirst().Seed);
    NewSheet(ids.constFirst().Pattern);
    m_others = ids.mid(1, count - 1);
}

void TWorksheet::drawClassSet()
{
    const int others = m_options.Sheets - 1;
    while (m_others.size() > others)
        m_others.removeLast();
    QSet<uint64_t> seeds {m_sheetId.Seed};
    for (const sheetcode::TSheetId &id : std::as_const(m_others))
        seeds.insert(id.Seed);
    while (m_others.size() < others) {
        const uint64_t seed = TSeededDigitSource::FreshSeed();
        if (seeds.contains(seed))
            continue;
        seeds.insert(seed);
        m_others << sheetcode::TSheetId {TSeededDigitSource::Version, m_sheetId.Pattern, seed};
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
        sheet.PrintedCode = m_options.PrintCode ? sheetcode::Encode(id) : QString();
        sheets << sheet;
    }
    return sheets;
}

TPages TWorksheet::Pages() const
{
    return sheetpage::Pages(ClassSet(), m_options.Answers);
}

QList<TPrintJob> TWorksheet::PrintJobs() const
{
    const TPages pages = Pages();
    const auto sheets = static_cast<int>(m_others.size()) + 1;
    QList<TPrintJob> jobs {{sheetpage::ProblemJobTitle, Slice(pages, 0, sheets)}};
    if (m_options.Answers)
        jobs << TPrintJob {sheetpage::AnswerJobTitle, Slice(pages, sheets, sheets)};
    return jobs;
}

QPageLayout TWorksheet::PaperLayout() const
{
    return QPageLayout(m_options.Paper.isValid() ? m_options.Paper : QPageSize(QPageSize::A4),
        QPageLayout::Landscape, QMarginsF());
}

void TWorksheet::WritePdf(const QString &path) const
{
    WritePdfFile(path, PaperLayout(), sheetpage::ProgramName, Pages());
}

std::optional<sheetcode::TSheetId> ReadCode(const QString &text, QString *why)
{
    std::optional<sheetcode::TSheetId> id = sheetcode::Decode(text, why);
    if (id && id->Version != TSeededDigitSource::Version) {
        if (why)
            *why = QStringLiteral("この番号は、別の版のQuorvelで作られたものです。");
        return std::nullopt;
    }
    return id;
}
