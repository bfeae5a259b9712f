// SPDX-License-Identifier: MIT
#pragma once

#include "worksheet/Options.h"
#include "worksheet/SheetCode.h"

#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>

class EFileError;
class EPrinterError;

// What the command line asks for, read and checked but not yet acted on.
struct TRequest {
    // List: the sheets' problems and answers only, neither written nor printed.
    enum class EMode { Window, Pdf, Print, List, Help, Version };
    EMode Mode = EMode::Window;
    QString PdfPath;
    // Each sheet's code followed by its problems with their answers, beside a file or a print.
    bool List = false;
    // The options given, over the defaults; Given says which were.
    TOptions Options;
    QList<EOption> Given;
    QList<sheetcode::TSheetId> Codes;
    // The help or the version, for Help and Version.
    QString Text;
    // Why the arguments cannot be used, in one line; empty when they can.
    QString Error;

    // Exit statuses.
    static constexpr int Done = 0;
    static constexpr int Failed = 1;
    static constexpr int Usage = 2;
};

// Makes the command line speak the run's language: Japanese when the locale
// (LC_ALL, LC_MESSAGES or LANG) is Japanese and its encoding UTF-8, English
// otherwise. For each
// application object, once it exists: translations go through it.
void UseRunLanguage(const QLocale &locale = QLocale::system());

// The line the command line says when the sheets cannot be written or
// printed: the error's own reason, the one the window gives, in the
// language in use.
QString FailureLine(const EFileError &error);
QString FailureLine(const EPrinterError &error);

// Reads the arguments, the program's name first. Touches nothing: no
// application object, display or print service is needed.
TRequest ParseRequest(const QStringList &arguments);

// The options the request asks for over base: what it leaves out stays as in base.
TOptions RequestedOptions(const TRequest &request, TOptions base);

// Writes or prints the request's sheets without a window; an application
// object must exist. Prints each sheet's code on standard output, one a line,
// once all went well (with --list, each followed by its problems with their
// answers in reading order, one a line), and says on standard error what
// went wrong otherwise. Returns the exit status.
int RunWithoutWindow(const TRequest &request);
