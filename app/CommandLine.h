// SPDX-License-Identifier: MIT
#pragma once

#include "worksheet/SheetCode.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class TFormQuorvel;

// What the command line asks for: the window, or sheets written to a PDF
// file or sent to a printer without any window.
struct TCommandLine {
    enum class EMode { Window, Pdf, Print };
    EMode Mode = EMode::Window;
    QString PdfPath;
    QString Printer; // empty: the default printer
    // Unset: the window keeps what it remembers; without a window, the first
    // pattern and one sheet.
    std::optional<int> Pattern; // the radio group's index, from 0
    std::optional<int> Sheets;
    QList<sheetcode::TSheetId> Codes;
    // Each switched off by its option.
    bool Cells = true;
    bool Answers = true;
    bool PrintCode = true;

    // Exit statuses.
    static constexpr int Done = 0;
    static constexpr int Failed = 1;
    static constexpr int Usage = 2;
};

// Reads the arguments (the program's name first). --help and --version are
// answered here, on standard output, ending the program. A usage error is
// one line on standard error and no value.
std::optional<TCommandLine> ParseCommandLine(const QStringList &arguments);

// Writes or prints the sheets without a window; an application object must
// exist. Prints each sheet's code on standard output, one a line, once all
// went well. Returns the exit status.
int RunWithoutWindow(const TCommandLine &commandLine);

// Sets the window up as the command line says; what it leaves out stays as
// the window has it.
void ApplyToWindow(const TCommandLine &commandLine, TFormQuorvel &form);
