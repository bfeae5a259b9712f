// SPDX-License-Identifier: MIT
#pragma once

#include "DigitSource.h"
#include "Options.h"
#include "Sheet.h"
#include "SheetCode.h"
#include "platform/Pages.h"

#include <QList>
#include <QPageLayout>

#include <memory>
#include <optional>

// The worksheet a person is making: its options, the sheet on the window
// and the rest of its class set, and the pages they print as. The window
// shows it, the command line drives it, and both print and save through it.
class TWorksheet
{
public:
    // Where new sheets' random digits come from; by default the seeded
    // generator that codes name.
    explicit TWorksheet(std::unique_ptr<TDigitSource> digits = nullptr);
    ~TWorksheet();
    TWorksheet(const TWorksheet &) = delete;
    TWorksheet &operator=(const TWorksheet &) = delete;

    void SetDigitSource(std::unique_ptr<TDigitSource> digits);

    const TOptions &Options() const { return m_options; }
    // Takes every option at once; a new sheet is drawn only when the
    // pattern, the lesson, the places or the cells change what the sheet shows.
    void SetOptions(const TOptions &options);
    // The options of the class set; switches that only decide what prints
    // take effect at the next print.
    void SetCells(bool on);
    void SetAnswers(bool on) { m_options.Answers = on; }
    void SetPrintCode(bool on) { m_options.PrintCode = on; }
    void SetCarryBoxes(bool on);
    void SetScore(bool on);
    // How large the pages print; the window's sheet stays as it is.
    void SetPrintSize(EPrintSize size) { m_options.Size = static_cast<int>(size); }
    // The face of the sheet's texts, on the window and on paper: one of
    // japanese::UsableFaces(); any other name changes nothing.
    void SetFace(const QString &face);
    // Keeps the class set's first sheets and draws new ones to make up the number.
    void SetSheets(int count);
    void SetPrinter(const QString &name, const QPageSize &paper);

    // The size the figures are drawn at, on the window and on paper.
    int FontSize() const { return m_sheet.FontSize; }
    void SetFontSize(int pixels);

    // A new sheet of random problems of the pattern, and a new class set.
    // The lesson and the places stay, less what does not exist for the pattern.
    void NewSheet(int pattern);
    // The same with another lesson, fitted to the pattern.
    void SetLesson(TLesson lesson);
    // The same with other decimal places, fitted to the pattern: a sheet
    // of decimals is named by codes of its own.
    void SetDecimals(TDecimals decimals);
    // How many different problems fit the sheet's pattern and lesson.
    int FittingCount() const;
    // The sheets these codes name, the first on the window and the others
    // the rest of its class set; the pattern follows the first. At most
    // MaxSheets are taken.
    void ShowSheets(const QList<sheetcode::TSheetId> &ids);

    // The sheet on the window and its code.
    const TSheet &Sheet() const { return m_sheet; }
    // Its problem table, open to the hidden text grid that mirrors it.
    TTextTable &Table() { return m_sheet.Table; }
    sheetcode::TSheetId SheetId() const { return m_sheetId; }
    // The codes of the class set's sheets, the window's first.
    QList<sheetcode::TSheetId> SheetIds() const { return QList<sheetcode::TSheetId> {m_sheetId} + m_others; }
    // The sheets a print sends, the window's first, each with its code when
    // codes are printed.
    QList<TSheet> ClassSet() const;

    // Every problem page, then every answer page when answers are wanted, at
    // the print size.
    TPages Pages() const;
    // The print jobs: the problem pages, then the answer pages when wanted,
    // each under its title.
    QList<TPrintJob> PrintJobs() const;
    // The chosen paper (A4 until one is chosen), landscape, with ClearMargins,
    // as PDF files and previews lay the pages out. It depends on the options
    // alone, never on a printer used before.
    QPageLayout PaperLayout() const;
    // Writes Pages() to a PDF file, whole or not at all; raises EFileError.
    void WritePdf(const QString &path) const;

private:
    void drawClassSet();

    TOptions m_options;
    std::unique_ptr<TDigitSource> m_digits;
    TSheet m_sheet;
    sheetcode::TSheetId m_sheetId;
    // The class set's sheets after the window's own, drawn with the sheet so
    // that a preview, a PDF file and a print give the same ones.
    QList<sheetcode::TSheetId> m_others;
};

// The sheet a code names, as the code is typed: nothing, and why in the
// window's language, when it names no sheet of this program.
std::optional<sheetcode::TSheetId> ReadCode(const QString &text, QString *why = nullptr);
