// SPDX-License-Identifier: MIT
#include "CommandLine.h"

#include "platform/Pages.h"
#include "platform/Printer.h"
#include "worksheet/Worksheet.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>

namespace {

void printLine(FILE *stream, const QString &text)
{
    std::fprintf(stream, "%s\n", text.toLocal8Bit().constData());
    std::fflush(stream);
}

TRequest usageError(const QString &text)
{
    TRequest request;
    request.Error = text;
    return request;
}

} // namespace

TRequest ParseRequest(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Worksheets of long multiplication done in writing."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption pdf(
        QStringLiteral("pdf"), QStringLiteral("Write the pages to a PDF file."), QStringLiteral("FILE"));
    const QCommandLineOption print(QStringLiteral("print"), QStringLiteral("Print the pages."));
    const QCommandLineOption code(QStringLiteral("code"),
        QStringLiteral("The sheet this code names instead of a random one; may be repeated."),
        QStringLiteral("CODE"));
    parser.addOptions({pdf, print, code});
    std::vector<std::pair<const TOption *, QCommandLineOption>> typed;
    for (const TOption &option : OptionTable()) {
        if (option.Flag.isEmpty())
            continue;
        typed.emplace_back(&option, QCommandLineOption(option.Flag, option.Help, option.ValueName));
        parser.addOption(typed.back().second);
    }

    if (!parser.parse(arguments))
        return usageError(parser.errorText());
    TRequest request;
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
        request.Mode = TRequest::EMode::Help;
        request.Text
            = parser.helpText().replace(QStringLiteral("<executable_name>"), QStringLiteral("quorvel"));
        return request;
    }
    if (parser.isSet(version)) {
        request.Mode = TRequest::EMode::Version;
        request.Text = QStringLiteral("Quorvel ") + QCoreApplication::applicationVersion() + u'\n';
        return request;
    }
    if (!parser.positionalArguments().isEmpty())
        return usageError(
            QStringLiteral("unexpected argument: ") + parser.positionalArguments().constFirst());
    if (parser.isSet(pdf) && parser.isSet(print))
        return usageError(QStringLiteral("--pdf and --print cannot be used together"));
    if (parser.isSet(pdf)) {
        request.Mode = TRequest::EMode::Pdf;
        request.PdfPath = parser.value(pdf);
        if (request.PdfPath.isEmpty())
            return usageError(QStringLiteral("--pdf needs a file name"));
    } else if (parser.isSet(print)) {
        request.Mode = TRequest::EMode::Print;
    }
    for (const auto &[option, flag] : typed) {
        if (!parser.isSet(flag))
            continue;
        if (option->Id == EOption::Printer && request.Mode != TRequest::EMode::Print)
            return usageError(QStringLiteral("--printer needs --print"));
        const QString why = TakeTypedValue(*option, request.Options, parser.value(flag));
        if (!why.isEmpty())
            return usageError(why);
        request.Given << option->Id;
    }
    const TPattern &pattern = Patterns()[static_cast<size_t>(request.Options.Pattern)];
    const TLesson lesson = LessonOf(request.Options);
    if (!CarriesExist(pattern, lesson.Carries))
        return usageError(
            QStringLiteral("--carries add needs a pattern with two or more partial products to add, "
                           "not pattern %1")
                .arg(request.Options.Pattern + 1));
    if (!ZeroExists(pattern, lesson.Zero))
        return usageError(
            QStringLiteral("--multiplicand-zero %1 needs a multiplicand of %2 digits, not pattern %3")
                .arg(Option(EOption::MultiplicandZero).Names.value(request.Options.MultiplicandZero))
                .arg(lesson.Zero == EZero::Tens ? 3 : 2)
                .arg(request.Options.Pattern + 1));
    for (const QString &text : parser.values(code)) {
        QString why;
        const std::optional<sheetcode::TSheetId> id = ReadCode(text, &why);
        if (!id)
            return usageError(QStringLiteral("not a sheet code: \"%1\"").arg(text));
        request.Codes << *id;
    }
    const auto codes = static_cast<int>(request.Codes.size());
    if (codes > MaxSheets)
        return usageError(QStringLiteral("at most %1 sheets, not %2 codes").arg(MaxSheets).arg(codes));
    if (codes > 0 && request.Given.contains(EOption::Sheets) && request.Options.Sheets < codes)
        return usageError(QStringLiteral("--sheets %1 is fewer than the %2 codes given")
                              .arg(request.Options.Sheets)
                              .arg(codes));
    return request;
}

TOptions RequestedOptions(const TRequest &request, TOptions base)
{
    for (const EOption id : request.Given)
        CopyOption(Option(id), base, request.Options);
    // Codes make the class set: as many sheets as codes, or as asked for.
    if (!request.Codes.isEmpty() && !request.Given.contains(EOption::Sheets))
        base.Sheets = static_cast<int>(request.Codes.size());
    return base;
}

int RunWithoutWindow(const TRequest &request)
{
    TWorksheet worksheet;
    const TOptions options = RequestedOptions(request, {});
    worksheet.SetOptions(options);
    if (request.Codes.isEmpty())
        worksheet.NewSheet(options.Pattern);
    else
        worksheet.ShowSheets(request.Codes);
    worksheet.SetSheets(options.Sheets);

    try {
        if (request.Mode == TRequest::EMode::Pdf) {
            worksheet.WritePdf(request.PdfPath);
        } else {
            TPrinter printer;
            if (!options.Printer.isEmpty())
                printer.SelectPrinter(options.Printer);
            printer.PrintJobs(worksheet.PrintJobs());
        }
    } catch (const EFileError &error) {
        printLine(stderr, QStringLiteral("quorvel: cannot write %1: %2").arg(error.Path, error.Reason));
        return TRequest::Failed;
    } catch (const EPrinterError &error) {
        printLine(stderr, QStringLiteral("quorvel: cannot print: ") + error.Message().replace(u'\n', u' '));
        return TRequest::Failed;
    }
    if (worksheet.Sheet().Shortfall > 0)
        printLine(stderr,
            QStringLiteral(
                "quorvel: only %1 different problems fit these choices; %2 places of each sheet are left "
                "empty")
                .arg(worksheet.FittingProblems())
                .arg(worksheet.Sheet().Shortfall));
    for (const sheetcode::TSheetId &id : worksheet.SheetIds())
        printLine(stdout, sheetcode::Encode(id));
    return TRequest::Done;
}
