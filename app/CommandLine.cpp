// SPDX-License-Identifier: MIT
#include "CommandLine.h"

#include "platform/Pages.h"
#include "platform/Printer.h"
#include "worksheet/Worksheet.h"

#include "platform/Japanese.h"
#include "platform/Words.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QLocale>

#include <QFile>

#include <cstdio>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Qt's own words, which Qt's translation says: none of the program's.
const char *const ParserContext = "QCommandLineParser";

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

void UseRunLanguage(const QLocale &locale)
{
    if (locale.language() != QLocale::Japanese)
        return;
    // Qt's own words first (the parser's), then the program's over them.
    japanese::InstallTranslations();
    japanese::UseJapaneseWords();
}

QString FailureLine(const EFileError &error)
{
    return TWords::tr("quorvel: cannot write %1: %2").arg(error.Path, error.Reason());
}

QString FailureLine(const EPrinterError &error)
{
    if (!error.AboutPrinter)
        return TWords::tr("quorvel: cannot print: %1").arg(error.Reason());
    return TWords::tr("quorvel: cannot print on printer %1: %2").arg(error.PrinterShown(), error.Reason());
}

TRequest ParseRequest(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(TWords::tr("Worksheets of long multiplication done in writing."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption pdf(
        QStringLiteral("pdf"), TWords::tr("Write the pages to a PDF file."), QStringLiteral("FILE"));
    const QCommandLineOption print(QStringLiteral("print"), TWords::tr("Print the pages."));
    const QCommandLineOption code(QStringLiteral("code"),
        TWords::tr("The sheet this code names instead of a random one; may be repeated."),
        QStringLiteral("CODE"));
    parser.addOptions({pdf, print, code});
    std::vector<std::pair<const TOption *, QCommandLineOption>> typed;
    for (const TOption &option : OptionTable()) {
        if (option.Flag.isEmpty())
            continue;
        typed.emplace_back(&option, QCommandLineOption(option.Flag, Words(option.Help), option.ValueName));
        parser.addOption(typed.back().second);
    }

    if (!parser.parse(arguments))
        return usageError(parser.errorText());
    TRequest request;
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
        request.Mode = TRequest::EMode::Help;
        // The usage line names the program as it was started (or not at all
        // without an application object): by its name instead.
        const QString usage = QCoreApplication::translate(ParserContext, "Usage: %1");
        const QString startedAs = usage.arg(
            QCoreApplication::instance() ? arguments.value(0) : QStringLiteral("<executable_name>"));
        request.Text = parser.helpText();
        if (request.Text.startsWith(startedAs))
            request.Text.replace(0, startedAs.size(), usage.arg(QStringLiteral("quorvel")));
        return request;
    }
    if (parser.isSet(version)) {
        request.Mode = TRequest::EMode::Version;
        request.Text = QStringLiteral("Quorvel ") + QCoreApplication::applicationVersion() + u'\n';
        return request;
    }
    if (!parser.positionalArguments().isEmpty())
        return usageError(
            TWords::tr("unexpected argument: %1").arg(parser.positionalArguments().constFirst()));
    if (parser.isSet(pdf) && parser.isSet(print))
        return usageError(TWords::tr("--pdf and --print cannot be used together"));
    if (parser.isSet(pdf)) {
        request.Mode = TRequest::EMode::Pdf;
        request.PdfPath = parser.value(pdf);
        if (request.PdfPath.isEmpty())
            return usageError(TWords::tr("--pdf needs a file name"));
    } else if (parser.isSet(print)) {
        request.Mode = TRequest::EMode::Print;
    }
    for (const auto &[option, flag] : typed) {
        if (!parser.isSet(flag))
            continue;
        if (option->Id == EOption::Printer && request.Mode != TRequest::EMode::Print)
            return usageError(TWords::tr("--printer needs --print"));
        const QString why = TakeTypedValue(*option, request.Options, parser.value(flag));
        if (!why.isEmpty())
            return usageError(why);
        request.Given << option->Id;
    }
    const TPattern &pattern = Patterns()[static_cast<size_t>(request.Options.Pattern)];
    const TLesson lesson = LessonOf(request.Options);
    if (!CarriesExist(pattern, lesson.Carries))
        return usageError(TWords::tr(
            "--carries add needs a pattern with two or more partial products to add, not pattern %1")
                              .arg(request.Options.Pattern + 1));
    if (!ZeroExists(pattern, lesson.Zero))
        return usageError(
            TWords::tr("--multiplicand-zero %1 needs a multiplicand of %2 digits, not pattern %3")
                .arg(Option(EOption::MultiplicandZero).Names.value(static_cast<int>(lesson.Zero)))
                .arg(lesson.Zero == EZero::Tens ? 3 : 2)
                .arg(request.Options.Pattern + 1));
    const TDecimals decimals = request.Options.Decimals;
    if (!DecimalsExist(pattern, decimals))
        return usageError(
            TWords::tr("--decimals %1,%2 needs more digits than pattern %3 has: a multiplicand of %4 and a "
                       "multiplier of %5")
                .arg(decimals.Multiplicand)
                .arg(decimals.Multiplier)
                .arg(request.Options.Pattern + 1)
                .arg(MultiplicandDigits(pattern))
                .arg(MultiplierDigits(pattern)));
    for (const QString &text : parser.values(code)) {
        QString why;
        const std::optional<sheetcode::TSheetId> id = ReadCode(text, &why);
        if (!id)
            return usageError(TWords::tr("\"%1\" is not a sheet code: %2").arg(text, why));
        request.Codes << *id;
    }
    const auto codes = static_cast<int>(request.Codes.size());
    if (codes > MaxSheets)
        return usageError(TWords::tr("at most %1 sheets, not %2 codes").arg(MaxSheets).arg(codes));
    if (codes > 0 && request.Given.contains(EOption::Sheets) && request.Options.Sheets < codes)
        return usageError(TWords::tr("--sheets %1 is fewer than the %2 codes given")
                              .arg(request.Options.Sheets)
                              .arg(codes));
    return request;
}

TOptions RequestedOptions(const TRequest &request, TOptions base)
{
    for (const EOption id : request.Given)
        Option(id).Copy(base, request.Options);
    // Codes make the class set: as many sheets as codes, or as asked for.
    if (!request.Codes.isEmpty() && !request.Given.contains(EOption::Sheets))
        base.Sheets = static_cast<int>(request.Codes.size());
    return base;
}

int RunWithoutWindow(const TRequest &request)
{
    TWorksheet worksheet;
    const TOptions options = RequestedOptions(request, {});
    // One sheet is drawn: the codes', the options' own, or a fresh one.
    if (!worksheet.SetOptions(options, request.Codes).NewSheet)
        worksheet.NewSheet();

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
        printLine(stderr, FailureLine(error));
        return TRequest::Failed;
    } catch (const EPrinterError &error) {
        printLine(stderr, FailureLine(error));
        return TRequest::Failed;
    }
    if (worksheet.Sheet().Shortfall > 0)
        printLine(stderr,
            TWords::tr(
                "quorvel: only %1 different problems fit these choices; %2 places of each sheet are left "
                "empty")
                .arg(worksheet.FittingCount())
                .arg(worksheet.Sheet().Shortfall));
    // A PDF sent to standard output (--pdf /dev/stdout | lpr) stays a PDF:
    // the codes go beside it, on standard error.
    FILE *codes = stdout;
    struct stat pdf {
    };
    struct stat out {
    };
    if (request.Mode == TRequest::EMode::Pdf
        && ::stat(QFile::encodeName(request.PdfPath).constData(), &pdf) == 0
        && ::fstat(STDOUT_FILENO, &out) == 0 && pdf.st_dev == out.st_dev && pdf.st_ino == out.st_ino)
        codes = stderr;
    for (const sheetcode::TSheetId &id : worksheet.SheetIds())
        printLine(codes, sheetcode::Encode(id));
    return TRequest::Done;
}
