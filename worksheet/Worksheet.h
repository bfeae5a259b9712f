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

// What a change of the worksheet needs of a view of it.
struct TChange {
    // The options whose values changed, those fitted to a new pattern
    // included: what a view remembers.
    QList<EOption> Changed;
    // Another sheet: other problems, title and code.
    bool NewSheet = false;
    // The same problems drawn otherwise: with or without their carry boxes.
    bool Figures = false;
    // The sheet's texts, its figures' digits among them, in another face.
    bool Face = false;
    // The largest figure of the sheet is another size.
    bool FigureSize = false;
    // Anything else changes only what prints.
};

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
    // The one way the options change. They are fitted first: the sheets to
    // their range, the pattern, lesson and places made Workable, and a face
    // that is not installed stays as it was. A new sheet is drawn when the
    // pattern, the lesson, the places or the cells change; another number of
    // sheets draws the rest of the class set. With codes, their sheets are
    // shown instead, as ShowSheets shows them: the class set's further
    // sheets follow the options given, and the options then take the first
    // code's pattern, lesson and places, as the window shows them.
    TChange SetOptions(const TOptions &options, const QList<sheetcode::TSheetId> &codes = {});
    // A new sheet of random problems with the same options, and a new class set.
    TChange NewSheet();
    // The sheets these codes name, the first on the window and the others
    // the rest of its class set; the pattern, lesson and places follow the
    // first. At most MaxSheets are taken; the class set keeps its number of
    // sheets, or grows to hold them all.
    TChange ShowSheets(const QList<sheetcode::TSheetId> &ids);

    // The size the figures are drawn at, on the window and on paper.
    int FontSize() const { return m_fontSize; }
    void SetFontSize(int pixels) { m_fontSize = pixels; }
    // How many different problems fit the sheet's pattern and lesson.
    int FittingCount() const;

    // The sheet on the window and its code.
    const TSheet &Sheet() const { return m_sheet; }
    sheetcode::TSheetId SheetId() const { return m_sheet.Id; }
    // The codes of the class set's sheets, the window's first.
    QList<sheetcode::TSheetId> SheetIds() const { return QList<sheetcode::TSheetId> {m_sheet.Id} + m_others; }
    // The sheets a print sends, the window's first.
    QList<TSheet> ClassSet() const;

    // Everything a print or a PDF file is made with beside the sheets.
    TPrintOptions Print() const { return PrintOptionsOf(m_options, m_fontSize); }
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
    // Takes the options, the sheets and face fitted, and says what changed;
    // draws nothing.
    TChange take(const TOptions &options);
    // Shows the codes' sheets, the first on the window, and says what
    // changed since the options were before.
    TChange showCodes(const QList<sheetcode::TSheetId> &ids, const TOptions &before);
    // What the options changed since they were before.
    TChange changeSince(const TOptions &before) const;
    // A fresh sheet of the options' kind, or of the kind these name.
    void drawSheet();
    void drawSheet(const sheetcode::TSheetId &kind);
    void drawClassSet();

    TOptions m_options;
    int m_fontSize = 30;
    std::unique_ptr<TDigitSource> m_digits;
    TSheet m_sheet;
    // The class set's sheets after the window's own, drawn with the sheet so
    // that a preview, a PDF file and a print give the same ones.
    QList<sheetcode::TSheetId> m_others;
};

// The sheet a code names, as the code is typed: nothing, and why in the
// window's language, when it names no sheet of this program.
std::optional<sheetcode::TSheetId> ReadCode(const QString &text, QString *why = nullptr);
