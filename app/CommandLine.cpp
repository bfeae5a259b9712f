// SPDX-License-Identifier: MIT
#include "CommandLine.h"

#include "platform/Pages.h"
#include "platform/Printer.h"
#include "worksheet/DigitSource.h"
#include "worksheet/Sheet.h"
#include "worksheet/SheetPage.h"
#include "worksheet/UnitQuorvel.h"

#include <QCheckBox>
#include <QSpinBox>
#include <QCommandLineParser>

#include <cstdio>

namespace {

void printLine(FILE *stream, const QString &text)
{
    std::fprintf(stream, "%s\n", text.toLocal8Bit().constData());
    std::fflush(stream);
}

std::optional<TCommandLine> usageError(const QString &text)
{
    printLine(stderr, QStringLiteral("quorvel: ") + text);
    return std::nullopt;
}

// A whole number from low to high, or nothing.
std::optional<int> number(const QString &text, int low, int high)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok || value < low || value > high)
        return std::nullopt;
    return value;
}

} // namespace

std::optional<TCommandLine> ParseCommandLine(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Worksheets of long multiplication done in writing."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption pdf(
        QStringLiteral("pdf"), QStringLiteral("Write the pages to a PDF file."), QStringLiteral("FILE"));
    const QCommandLineOption print(QStringLiteral("print"), QStringLiteral("Print the pages."));
    const QCommandLineOption printer(
        QStringLiteral("printer"), QStringLiteral("The printer to print on."), QStringLiteral("NAME"));
    const QCommandLineOption pattern(QStringLiteral("pattern"),
        QStringLiteral("The pattern, 1 (3 by 3 digits) to 15 (1 by 1 digit); default 1."),
        QStringLiteral("1-15"));
    const QCommandLineOption sheets(QStringLiteral("sheets"),
        QStringLiteral("How many different sheets, 1 to 40; default 1."), QStringLiteral("1-40"));
    const QCommandLineOption code(QStringLiteral("code"),
        QStringLiteral("The sheet this code names instead of a random one; may be repeated."),
        QStringLiteral("CODE"));
    const QCommandLineOption noCells(
        QStringLiteral("no-cells"), QStringLiteral("Figures without place-value cells."));
    const QCommandLineOption noAnswers(QStringLiteral("no-answers"), QStringLiteral("No answer pages."));
    const QCommandLineOption noCode(QStringLiteral("no-code"), QStringLiteral("No sheet code on the pages."));
    parser.addOptions({pdf, print, printer, pattern, sheets, code, noCells, noAnswers, noCode});

    if (!parser.parse(arguments))
        return usageError(parser.errorText());
    if (parser.isSet(help)) {
        QString text = parser.helpText();
        text.replace(QStringLiteral("<executable_name>"), QStringLiteral("quorvel"));
        std::fputs(text.toLocal8Bit().constData(), stdout);
        std::exit(TCommandLine::Done);
    }
    if (parser.isSet(version)) {
        printLine(stdout, QStringLiteral("Quorvel ") + QCoreApplication::applicationVersion());
        std::exit(TCommandLine::Done);
    }
    if (!parser.positionalArguments().isEmpty())
        return usageError(
            QStringLiteral("unexpected argument: ") + parser.positionalArguments().constFirst());

    TCommandLine result;
    if (parser.isSet(pdf) && parser.isSet(print))
        return usageError(QStringLiteral("--pdf and --print cannot be used together"));
    if (parser.isSet(printer) && !parser.isSet(print))
        return usageError(QStringLiteral("--printer needs --print"));
    if (parser.isSet(pdf)) {
        result.Mode = TCommandLine::EMode::Pdf;
        result.PdfPath = parser.value(pdf);
        if (result.PdfPath.isEmpty())
            return usageError(QStringLiteral("--pdf needs a file name"));
    } else if (parser.isSet(print)) {
        result.Mode = TCommandLine::EMode::Print;
        result.Printer = parser.value(printer);
    }
    if (parser.isSet(pattern)) {
        const std::optional<int> p = number(parser.value(pattern), 1, sheetcode::PatternCount);
        if (!p)
            return usageError(QStringLiteral("--pattern must be a number from 1 to 15, not \"%1\"")
                                  .arg(parser.value(pattern)));
        result.Pattern = *p - 1;
    }
    if (parser.isSet(sheets)) {
        const std::optional<int> n = number(parser.value(sheets), 1, 40);
        if (!n)
            return usageError(QStringLiteral("--sheets must be a number from 1 to 40, not \"%1\"")
                                  .arg(parser.value(sheets)));
        result.Sheets = *n;
    }
    for (const QString &text : parser.values(code)) {
        const std::optional<sheetcode::TSheetId> id = sheetcode::Decode(text);
        if (!id)
            return usageError(QStringLiteral("not a sheet code: \"%1\"").arg(text));
        if (id->Version != TSeededDigitSource::Version)
            return usageError(QStringLiteral("the code \"%1\" is from another version of Quorvel").arg(text));
        result.Codes << *id;
    }
    if (result.Codes.size() > 40)
        return usageError(QStringLiteral("at most 40 sheets, not %1 codes").arg(result.Codes.size()));
    result.Cells = !parser.isSet(noCells);
    result.Answers = !parser.isSet(noAnswers);
    result.PrintCode = !parser.isSet(noCode);
    return result;
}

int RunWithoutWindow(const TCommandLine &commandLine)
{
    QList<sheetcode::TSheetId> ids = commandLine.Codes;
    if (ids.isEmpty()) {
        for (int i = 0; i < commandLine.Sheets.value_or(1); ++i)
            ids << sheetcode::TSheetId {TSeededDigitSource::Version, commandLine.Pattern.value_or(0),
                TSeededDigitSource::FreshSeed()};
    }
    QList<TSheet> sheets;
    QStringList codes;
    for (const sheetcode::TSheetId &id : ids) {
        TSheet sheet = SheetOf(id, commandLine.Cells);
        codes << sheetcode::Encode(id);
        if (commandLine.PrintCode)
            sheet.PrintedCode = codes.constLast();
        sheets << sheet;
    }
    const TPages pages = sheetpage::Pages(sheets, commandLine.Answers);
    const auto n = static_cast<int>(sheets.size());

    try {
        if (commandLine.Mode == TCommandLine::EMode::Pdf) {
            WritePdfFile(commandLine.PdfPath, TPrinter().LandscapeLayout(), sheetpage::ProgramName, pages);
        } else {
            TPrinter printer;
            if (!commandLine.Printer.isEmpty())
                printer.SelectPrinter(commandLine.Printer);
            printer.SetOrientationLandscape();
            printer.SetTitle(sheetpage::ProblemJobTitle);
            printer.Print(Slice(pages, 0, n));
            if (commandLine.Answers) {
                printer.SetTitle(sheetpage::AnswerJobTitle);
                printer.Print(Slice(pages, n, n));
            }
        }
    } catch (const EFileError &error) {
        printLine(stderr, QStringLiteral("quorvel: cannot write %1: %2").arg(error.Path, error.Reason));
        return TCommandLine::Failed;
    } catch (const EPrinterError &error) {
        printLine(stderr, QStringLiteral("quorvel: cannot print: ") + error.Message().replace(u'\n', u' '));
        return TCommandLine::Failed;
    }
    for (const QString &code : std::as_const(codes))
        printLine(stdout, code);
    return TCommandLine::Done;
}

void ApplyToWindow(const TCommandLine &commandLine, TFormQuorvel &form)
{
    if (!commandLine.Answers) {
        form.CheckBoxPrintAnswer->setChecked(false);
        form.CheckBoxPrintAnswerClick(form.CheckBoxPrintAnswer);
    }
    if (!commandLine.PrintCode)
        form.CheckBoxPrintCode->setChecked(false);
    if (!commandLine.Cells && form.CheckBoxRuledLine->isChecked()) {
        // As a click on the box: a new sheet without cells.
        form.CheckBoxRuledLine->setChecked(false);
        form.CheckBoxRuledLineClick(form.CheckBoxRuledLine);
    }
    if (!commandLine.Codes.isEmpty()) {
        form.ShowSheets(commandLine.Codes);
        return;
    }
    if (commandLine.Pattern)
        form.SelectPattern(*commandLine.Pattern);
    if (commandLine.Sheets)
        form.SpinEditSheets->setValue(*commandLine.Sheets);
}
