// SPDX-License-Identifier: MIT
#include "CommandLine.h"

#include "platform/Pages.h"
#include "platform/Printer.h"
#include "worksheet/Diagnostic.h"
#include "worksheet/Worksheet.h"

#include "platform/Japanese.h"
#include "platform/Words.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QLocale>
#include <QTextBoundaryFinder>

#include <QFile>

#include <algorithm>
#include <cstdio>
#include <utility>

#include <langinfo.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Qt's own words, which Qt's translation says: none of the program's.
const char *const ParserContext = "QCommandLineParser";

// The text leaves in the locale's own encoding, and the flush after each line keeps lines on
// standard output and standard error in order when both go to the same place.
void printLine(FILE *stream, const QString &text)
{
    std::fprintf(stream, "%s\n", text.toLocal8Bit().constData());
    std::fflush(stream);
}

// Builds a fresh request that holds nothing but the error, so whatever ParseRequest had gathered
// up to then is dropped. A caller must look at Error before Mode, since Mode is then just the
// default, Window.
TRequest usageError(const QString &text)
{
    TRequest request;
    request.Error = text;
    return request;
}

// Why the options' division pattern and lesson make no sheet, as the flags
// name them.
QString unworkableDivisionLine(const TOptions &options, EUnworkable why)
{
    const QString pattern = DivisionPatterns()[static_cast<size_t>(options.Division)].Name;
    // Spells a choice as it is typed, flag and value, by looking up the option's current number in
    // its list of names.
    const auto typed = [&options](EOption id) {
        const TOption &option = Option(id);
        return QStringLiteral("--%1 %2").arg(option.Flag, option.Names.value(option.Get(options)));
    };
    switch (why) {
    case EUnworkable::CorrectionsWithOneDigit:
        // Two choices can lead to this reason. Corrections is named when it was chosen; failing
        // that, the estimate is.
        return TWords::tr("%1 needs a divisor of two digits, not pattern %2")
            .arg(options.Corrections != ECorrections::Any ? typed(EOption::Corrections)
                                                          : typed(EOption::Estimate),
                pattern);
    case EUnworkable::StartWithoutDigits:
        return TWords::tr("%1 needs a dividend of more digits than the divisor, not pattern %2")
            .arg(typed(EOption::QuotientStart), pattern);
    case EUnworkable::QuotientZeroWithoutDigits:
        return TWords::tr("%1 needs a quotient of two digits or more, which pattern %2 does not have")
            .arg(typed(EOption::QuotientZero), pattern);
    case EUnworkable::RemainderWithoutRemainder:
        // The names are offset by one from the form's index, so a quotient kind of index 0 is
        // called by the name at 1.
        return TWords::tr("%1 needs --quotient remainder:P, not %2")
            .arg(typed(EOption::Remainder),
                Option(EOption::Quotient).Names.value(DivisionFormOf(options).Quotient.Index() + 1));
    // Any other reason has no single choice to blame: the code after the switch lists every choice
    // that narrows the problems.
    default:
        break;
    }
    QStringList choices;
    // The decimal places are a pair of numbers, not one named value, so they are spelled here and
    // not by the lambda: places 2 and 1 give "--decimals 2,1".
    if (!options.DivisionDecimals.IsWhole())
        choices << QStringLiteral("--decimals %1,%2")
                       .arg(options.DivisionDecimals.Multiplicand)
                       .arg(options.DivisionDecimals.Multiplier);
    for (const EOption id : {EOption::Quotient, EOption::Remainder, EOption::QuotientStart,
             EOption::QuotientZero, EOption::Corrections, EOption::Estimate}) {
        // The value 0 stands for no choice made, so such an option is left out of the line.
        if (Option(id).Get(options) != 0)
            choices << typed(id);
    }
    return TWords::tr("no problem of pattern %1 fits %2").arg(pattern, choices.join(u' '));
}

// Why the options' pattern, lesson and places make no sheet, as the flags
// name them; empty when they make one.
QString unworkableLine(const TOptions &options)
{
    // The two checks on kinds come first, since they also cover a mix. What follows them looks at
    // the one pattern or division of the options.
    if (const std::optional<TKind> kind = KindWithoutProblem(options))
        return TWords::tr("no problem of pattern %1 fits the choices given for it").arg(kind->Name());
    if (const std::optional<EOption> choice = ChoiceForNoKind(options)) {
        const TOption &option = Option(*choice);
        // An option may have no flag of its own, as when ParseRequest fills it from --decimals.
        // The message then names that flag, the one the user typed.
        return TWords::tr("--%1 %2 fits none of the patterns %3")
            .arg(option.Flag.isEmpty() ? Option(EOption::Decimals).Flag : option.Flag,
                StoredValue(option, options), KindListText(options.Mix));
    }
    // Worked out once for both operations; a division goes to its own wording, because the code
    // below reads multiplication's patterns and lesson.
    const EUnworkable why = Unworkable(options);
    if (why != EUnworkable::None && options.Operation == EOperation::Divide)
        return unworkableDivisionLine(options, why);
    const TPattern &pattern = Patterns()[static_cast<size_t>(options.Pattern)];
    // Patterns are stored from 0 and shown from 1: a stored 14 is pattern 15 in the messages.
    const int number = options.Pattern + 1;
    const TLesson lesson = LessonOf(options);
    // The enum's value is the index into the option's names, so the order of the enum and that of
    // the names must stay the same.
    const QString carries = Option(EOption::Carries).Names.value(static_cast<int>(lesson.Carries));
    const QString zero = Option(EOption::MultiplicandZero).Names.value(static_cast<int>(lesson.Zero));
    const TDecimals places = options.Decimals;
    switch (why) {
    // None means the options make a sheet. The other reasons grouped here belong to divisions or
    // to the checks on kinds, which have had their say above.
    case EUnworkable::None:
    case EUnworkable::CorrectionsWithOneDigit:
    case EUnworkable::StartWithoutDigits:
    case EUnworkable::QuotientZeroWithoutDigits:
    case EUnworkable::RemainderWithoutRemainder:
    case EUnworkable::KindWithoutProblem:
    case EUnworkable::ChoiceForNoKind:
        return {};
    case EUnworkable::CarriesWithoutRows:
        return TWords::tr(
            "--carries add needs a pattern with two or more partial products to add, not pattern %1")
            .arg(number);
    case EUnworkable::ZeroWithoutDigits:
        // A 0 in the tens needs a digit on both sides, as in 305, hence three digits; a 0 in the
        // ones needs just one before it, as in 30, hence two.
        return TWords::tr("--multiplicand-zero %1 needs a multiplicand of %2 digits, not pattern %3")
            .arg(zero)
            .arg(lesson.Zero == EZero::Tens ? 3 : 2)
            .arg(number);
    case EUnworkable::PlacesWithoutDigits:
        return TWords::tr(
            "--decimals %1,%2 needs more digits than pattern %3 has: a multiplicand of %4 and a "
            "multiplier of %5")
            .arg(places.Multiplicand)
            .arg(places.Multiplier)
            .arg(number)
            .arg(MultiplicandDigits(pattern))
            .arg(MultiplierDigits(pattern));
    case EUnworkable::PlacesEndInZero:
        // The 0 at the end can come from the lesson or from the pattern. The lesson is tried
        // first, so that the message names the flag to change; otherwise the pattern is given as
        // the cause.
        if (places.Multiplicand > 0 && lesson.Zero == EZero::Ones)
            return TWords::tr("--decimals %1,%2 would write the multiplicand with a 0 as its last decimal "
                              "place, as 13.0: --multiplicand-zero ones puts a 0 in its ones")
                .arg(places.Multiplicand)
                .arg(places.Multiplier);
        return TWords::tr("--decimals %1,%2 would write the %3 with a 0 as its last decimal place, as 2.00: "
                          "pattern %4 has a 0 in its ones")
            .arg(places.Multiplicand)
            .arg(places.Multiplier)
            .arg(places.Multiplicand > 0 && !pattern.Drawn[0] ? TWords::tr("multiplicand")
                                                              : TWords::tr("multiplier"))
            .arg(number);
    case EUnworkable::NoProblem:
        return TWords::tr("no problem of pattern %1 has --carries %2 with --multiplicand-zero %3")
            .arg(number)
            .arg(carries, zero);
    }
    // Reached by a reason that has no case above. Callers take the empty text to mean that the
    // options work, so a new EUnworkable value needs a case of its own.
    return {};
}

// The columns a terminal gives the text: two for each of the wide
// characters Japanese is written in, one for the others.
int columns(QStringView text)
{
    // Counts UTF-16 units, not whole characters. "印刷 A" comes to 2 + 2 + 1 + 1 = 6 columns.
    int width = 0;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        const bool wide = (u >= 0x1100 && u <= 0x115F) || (u >= 0x2E80 && u <= 0xA4CF)
            || (u >= 0xAC00 && u <= 0xD7A3) || (u >= 0xF900 && u <= 0xFAFF) || (u >= 0xFE30 && u <= 0xFE4F)
            || (u >= 0xFF00 && u <= 0xFF60) || (u >= 0xFFE0 && u <= 0xFFE6);
        // A character outside the basic plane is two units: the high surrogate lies in none of the
        // wide ranges and counts 1, the low one counts 0, so the pair takes one column.
        width += c.isLowSurrogate() ? 0 : wide ? 2 : 1;
    }
    return width;
}

// The text in lines of at most width columns, broken only where a line may
// break: between words, or between Japanese characters.
QStringList wrapped(const QString &text, int width)
{
    QStringList lines;
    QString line;
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
    qsizetype from = 0;
    // Each piece runs from one allowed break to the next and keeps its trailing space, so joining
    // pieces needs no separator.
    while (breaks.toNextBoundary() != -1) {
        const QString piece = text.mid(from, breaks.position() - from);
        from = breaks.position();
        // Measured without the spaces at the ends, which are trimmed off anyway. With a width of
        // 10, "Print the pages." gives "Print the" (9 columns) and then "pages.". A single piece
        // wider than the width is not cut: it stands on a line of its own and runs over.
        if (!line.isEmpty() && columns(QString(line + piece).trimmed()) > width) {
            lines << line.trimmed();
            line.clear();
        }
        line += piece;
    }
    // What is left after the last break. An empty text gives no lines, and helpText then shows
    // nothing for that option, not even its names: every listed option needs a description.
    if (!line.trimmed().isEmpty())
        lines << line.trimmed();
    return lines;
}

// --help as a terminal of 80 columns shows it: each option's names, then
// its words wrapped beside them.
QString helpText(const QString &description, const QList<QCommandLineOption> &options)
{
    // One column less than the terminal has, so that a full line does not reach its edge.
    constexpr int Width = 79;
    constexpr int MostNameColumns = 28;
    QStringList names;
    int nameColumns = 0;
    for (const QCommandLineOption &option : options) {
        QStringList dashed;
        // One letter takes one dash and a longer name two, as in "-h, --help".
        for (const QString &name : option.names())
            dashed << (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
        QString shown = dashed.join(QStringLiteral(", "));
        if (!option.valueName().isEmpty())
            shown += QStringLiteral(" <") + option.valueName() + u'>';
        names << shown;
        // Names wider than the limit do not widen the column, or one long option would squeeze the
        // words of all the others.
        if (columns(shown) <= MostNameColumns)
            nameColumns = std::max(nameColumns, columns(shown));
    }
    // Two spaces before the names and two after them. With names of 20 columns the words start
    // after column 24 and have 79 - 24 = 55 columns.
    const int indent = 2 + nameColumns + 2;
    QString text = QCoreApplication::translate(ParserContext, "Usage: %1").arg(QStringLiteral("quorvel"))
        + u' ' + QCoreApplication::translate(ParserContext, "[options]");
    text += u'\n' + description + QStringLiteral("\n\n")
        + QCoreApplication::translate(ParserContext, "Options:") + u'\n';
    for (qsizetype i = 0; i < options.size(); ++i) {
        // Names too long for their column push their words further right.
        QString line = QStringLiteral("  ") + names.at(i);
        // Names of 35 columns make a line of 37, so their words start after 39 columns and wrap at
        // 40.
        const int at = std::max(indent, columns(line) + 2);
        for (const QString &part : wrapped(options.at(i).description(), Width - at)) {
            // The first part follows the names; clearing the line afterwards makes the padding of
            // the later parts the full indent.
            text += line + QString(at - columns(line), u' ') + part + u'\n';
            line.clear();
        }
    }
    return text;
}

} // namespace

// nl_langinfo reports the encoding of the C locale, which Qt sets from the environment when the
// application object is made. Called earlier, it would report that of the plain "C" locale, and
// the lines would stay English.
void UseRunLanguage(const QLocale &locale)
{
    // The lines go out as UTF-8: a terminal of another encoding (ja_JP.eucJP)
    // would show Japanese as garbage, and reads English as it is.
    const char *codeset = ::nl_langinfo(CODESET);
    // The name of the encoding is compared without regard to case and with or without the hyphen,
    // since systems spell it differently.
    const bool utf8 = codeset && (qstricmp(codeset, "UTF-8") == 0 || qstricmp(codeset, "utf8") == 0);
    if (locale.language() != QLocale::Japanese || !utf8)
        return;
    // Qt's own words first (the parser's), then the program's over them.
    japanese::InstallTranslations();
    japanese::UseJapaneseWords();
}

QString FailureLine(const EFileError &error)
{
    // Both values go in with one call to arg, which does not look for markers inside them: a path
    // such as "50%2.pdf" is shown as it is, where chained calls would put the reason into it.
    return TWords::tr("quorvel: cannot write %1: %2").arg(error.Path, error.Reason());
}

QString FailureLine(const EPrinterError &error)
{
    // When the printer is not the cause, its name is left out of the line.
    if (!error.AboutPrinter)
        return TWords::tr("quorvel: cannot print: %1").arg(error.Reason());
    return TWords::tr("quorvel: cannot print on printer %1: %2").arg(error.PrinterShown(), error.Reason());
}

// Works in stages, each relying on those before: declare the options, parse, settle the mode,
// collect the kinds, take the other values, check them against the operations, read the codes, and
// last see whether it all makes a sheet. The first problem found ends the reading with usageError.
TRequest ParseRequest(const QStringList &arguments)
{
    QCommandLineParser parser;
    const QString description = TWords::tr("Worksheets of long multiplication and division done in writing.");
    // --help is the program's own, wrapped for Japanese as well as English.
    const QCommandLineOption help(
        {QStringLiteral("h"), QStringLiteral("help")}, TWords::tr("Show this help."));
    const QCommandLineOption version(
        {QStringLiteral("v"), QStringLiteral("version")}, TWords::tr("Show the version."));
    const QCommandLineOption pdf(
        QStringLiteral("pdf"), TWords::tr("Write the pages to a PDF file."), QStringLiteral("FILE"));
    const QCommandLineOption print(QStringLiteral("print"), TWords::tr("Print the pages."));
    const QCommandLineOption list(QStringLiteral("list"),
        TWords::tr("Write each sheet's code and then its problems with their answers, one a line, to "
                   "standard output; alone, or with --pdf or --print."));
    const QCommandLineOption code(QStringLiteral("code"),
        TWords::tr("The sheet this code names instead of a random one; may be repeated."),
        QStringLiteral("CODE"));
    // The order here is the order in --help; the options of the table follow in the table's order.
    QList<QCommandLineOption> listed {help, version, pdf, print, list, code};
    std::vector<std::pair<const TOption *, QCommandLineOption>> typed;
    for (const TOption &option : OptionTable()) {
        // An option without a flag cannot be typed. Some of these are filled further down from the
        // flags that stand for them.
        if (option.Flag.isEmpty())
            continue;
        // Each table entry is kept beside its parser option, so that the loops below can go from a
        // typed flag to the option it sets.
        typed.emplace_back(&option, QCommandLineOption(option.Flag, Words(option.Help), option.ValueName));
        listed << typed.back().second;
    }
    parser.addOptions(listed);

    // parse() reports a failure through its result, where process() would print a message and end
    // the program itself.
    if (!parser.parse(arguments))
        return usageError(parser.errorText());
    // One value an option: "the last one wins" would print a sheet nobody asked for.
    const QStringList names = parser.optionNames();
    // The parser lists a name once for each time it was typed, so counting finds repeats. --code
    // is exempt, as each one names a further sheet.
    for (const QString &name : names) {
        if (name != code.names().constFirst() && names.count(name) > 1)
            return usageError(TWords::tr("--%1 is given more than once").arg(name));
    }
    TRequest request;
    // Help and version are answered before the remaining checks, so "--help --pdf x --print" shows
    // the help and not a complaint.
    if (parser.isSet(help)) {
        request.Mode = TRequest::EMode::Help;
        request.Text = helpText(description, listed);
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
    // --list is a mode of its own only without --pdf and --print; beside them it just sets the
    // flag List. With none of the three, Mode stays Window.
    if (parser.isSet(pdf)) {
        request.Mode = TRequest::EMode::Pdf;
        request.PdfPath = parser.value(pdf);
        // An empty name can be typed, as in "--pdf=".
        if (request.PdfPath.isEmpty())
            return usageError(TWords::tr("--pdf needs a file name"));
    } else if (parser.isSet(print)) {
        request.Mode = TRequest::EMode::Print;
    } else if (parser.isSet(list)) {
        request.Mode = TRequest::EMode::List;
    }
    request.List = parser.isSet(list);
    // --pattern and --divide take lists of kinds, and may be given together:
    // a sheet of the kinds in turn.
    std::vector<TKind> kinds;
    bool inList = false;
    std::vector<std::pair<const TOption *, QCommandLineOption>> kindFlags;
    for (const auto &entry : typed) {
        // Both kinds of flag must be in the option table: the swap below takes the front and back
        // of this list without looking whether it is empty.
        if (entry.first->Id == EOption::Pattern || entry.first->Id == EOption::Division)
            kindFlags.push_back(entry);
    }
    // In the order typed.
    if (names.indexOf(kindFlags.back().second.names().constFirst())
        < names.indexOf(kindFlags.front().second.names().constFirst()))
        std::swap(kindFlags.front(), kindFlags.back());
    // A flag that was not typed has the index -1 and may be swapped to the front; it is skipped
    // here, so the swap does no harm.
    for (const auto &[option, flag] : kindFlags) {
        if (!parser.isSet(flag))
            continue;
        const QStringList kindNames = parser.value(flag).split(u',');
        inList = inList || kindNames.size() > 1;
        for (const QString &name : kindNames) {
            // Each name is read into options of its own, so that a list leaves no trace in the
            // request's options until all its kinds are known.
            TOptions one;
            const QString why = TakeTypedValue(*option, one, name.trimmed());
            if (!why.isEmpty())
                return usageError(why);
            const TKind kind = option->Id == EOption::Pattern ? TKind {EOperation::Multiply, one.Pattern}
                                                              : TKind {EOperation::Divide, one.Division};
            // A kind is the operation and the pattern together, and the search runs over both
            // flags' lists: "--pattern 1,7,1" is refused.
            if (std::find(kinds.begin(), kinds.end(), kind) != kinds.end())
                return usageError(TWords::tr("--%1 %2 names pattern %3 twice")
                                      .arg(option->Flag, parser.value(flag), kind.Name()));
            kinds.push_back(kind);
        }
    }
    // "--pattern 1,7 --divide 3/1" makes a mix of three kinds. One name under one flag is no mix
    // and is read in the loop below like any other option.
    const bool mixed = inList || kinds.size() > 1;
    if (mixed && kinds.size() > static_cast<size_t>(MaxMixedKinds))
        return usageError(TWords::tr("--pattern and --divide mix at most %1 patterns on a sheet, not %2")
                              .arg(MaxMixedKinds)
                              .arg(kinds.size()));
    if (mixed && kinds.size() > 1) {
        request.Options.Mix = kinds;
        // RequestedOptions copies just what Given lists, so each value set in the request's
        // options has to be recorded there too.
        request.Given << EOption::Mix;
    }
    for (const auto &[option, flag] : typed) {
        if (!parser.isSet(flag))
            continue;
        // The flags of a mix were read above, and their lists are not single values that
        // TakeTypedValue could be given here.
        if (mixed && (option->Id == EOption::Pattern || option->Id == EOption::Division)) {
            // One kind in a list is a sheet of that kind alone.
            if (kinds.size() == 1) {
                TakeTypedValue(*option, request.Options, kinds.front().Name());
                request.Given << option->Id;
            }
            continue;
        }
        if (option->Id == EOption::Printer && request.Mode != TRequest::EMode::Print)
            return usageError(TWords::tr("--printer needs --print"));
        // The result is the reason for refusing the value, empty when it was taken.
        const QString why = TakeTypedValue(*option, request.Options, parser.value(flag));
        if (!why.isEmpty())
            return usageError(why);
        request.Given << option->Id;
    }
    // --decimals gives the places of whichever operations the sheet has.
    const EOperation operation = request.Options.Operation;
    const std::vector<TKind> &mix = request.Options.Mix;
    const auto has
        = [&mix, operation](EOperation op) { return mix.empty() ? operation == op : HasOperation(mix, op); };
    // "--divide 4/2 --decimals 2,1" moves the places 2 and 1 to DivisionDecimals and clears
    // Decimals. A mix of both operations keeps them in both. It has to come before the next loop,
    // which checks everything in Given against the operations of the sheet.
    if (has(EOperation::Divide) && request.Given.contains(EOption::Decimals)) {
        request.Options.DivisionDecimals = request.Options.Decimals;
        request.Given << EOption::DivisionDecimals;
        if (!has(EOperation::Multiply)) {
            request.Options.Decimals = {};
            request.Given.removeAll(EOption::Decimals);
        }
    }
    // Each choice is for the sheets of one operation, or of both.
    for (const EOption id : std::as_const(request.Given)) {
        const TOption &option = Option(id);
        // An option with no operation set in Only suits both. In a mix, one kind of the right
        // operation is enough.
        if (!option.Only || has(*option.Only))
            continue;
        if (operation == EOperation::Divide)
            return usageError(
                TWords::tr("--%1 is for multiplication sheets, not with --divide").arg(option.Flag));
        return usageError(TWords::tr("--%1 is for division sheets: it needs --divide").arg(option.Flag));
    }
    // A diagnostic sheet's problems are its own.
    if (request.Options.Diagnostic != EDiagnostic::None) {
        for (const EOption id : std::as_const(request.Given)) {
            // HelpFade may go with a diagnostic sheet. Mix and DivisionDecimals were filled from
            // other flags, so the message names the flags for the pattern and the decimals in
            // their place.
            if (ChoosesProblems(id) && id != EOption::Diagnostic && id != EOption::HelpFade)
                return usageError(
                    TWords::tr("--diagnostic chooses its own problems, not with --%1")
                        .arg(id == EOption::Mix || id == EOption::DivisionDecimals
                                ? Option(id == EOption::Mix ? EOption::Pattern : EOption::Decimals).Flag
                                : Option(id).Flag));
        }
    }
    for (const QString &text : parser.values(code)) {
        QString why;
        const std::optional<sheetcode::TSheetId> id = ReadCode(text, &why);
        if (!id)
            return usageError(TWords::tr("\"%1\" is not a sheet code: %2").arg(text, why));
        request.Codes << *id;
    }
    // A code's own choices stand as they were made; those typed must make a sheet.
    const bool choicesGiven = std::any_of(request.Given.begin(), request.Given.end(), ChoosesProblems);
    // With codes, the typed choices are checked on top of the first code's own, as
    // RequestedOptions merges them. The check is left out just when there are codes and nothing
    // typed chooses problems.
    const QString why
        = choicesGiven || request.Codes.isEmpty() ? unworkableLine(RequestedOptions(request, {})) : QString();
    if (!why.isEmpty())
        return usageError(why);
    const auto codes = static_cast<int>(request.Codes.size());
    if (codes > MaxSheets)
        return usageError(TWords::tr("at most %1 sheets, not %2 codes").arg(MaxSheets).arg(codes));
    // Three codes with "--sheets 2" are refused; with "--sheets 5" they are the first three sheets
    // of five.
    if (codes > 0 && request.Given.contains(EOption::Sheets) && request.Options.Sheets < codes)
        return usageError(TWords::tr("--sheets %1 is fewer than the %2 codes given")
                              .arg(request.Options.Sheets)
                              .arg(codes));
    return request;
}

// Three layers, each over the one before: base, the kind of the first code, then what was typed.
// Swapping the last two would let a code undo a typed choice.
TOptions RequestedOptions(const TRequest &request, TOptions base)
{
    // The codes' sheets come first; what the options leave out follows the
    // first of them, the class set's further sheets included.
    if (!request.Codes.isEmpty())
        SetKind(base, request.Codes.constFirst());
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
    // The base is the plain defaults, not remembered settings, so the same arguments ask for the
    // same kind of sheet on every run.
    const TOptions options = RequestedOptions(request, {});
    // One sheet is drawn: the codes', the options' own, or a fresh one.
    if (!worksheet.SetOptions(options, request.Codes).NewSheet)
        worksheet.NewSheet();

    // A failure returns before any code is printed, so a script that finds codes can count on the
    // pages having been made. In List mode neither branch runs.
    try {
        if (request.Mode == TRequest::EMode::Pdf) {
            worksheet.WritePdf(request.PdfPath);
        } else if (request.Mode == TRequest::EMode::Print) {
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
    const int shortfall = worksheet.Sheet().Shortfall;
    // Too few different problems is a notice and not a failure: the sheets are already out, and
    // the exit status stays Done.
    if (shortfall > 0) {
        const int fitting = worksheet.FittingCount();
        printLine(stderr,
            TWords::tr("quorvel: %1; %2")
                .arg(fitting == 1 ? TWords::tr("only 1 problem fits these choices")
                                  : TWords::tr("only %1 different problems fit these choices").arg(fitting),
                    shortfall == 1 ? TWords::tr("1 place of each sheet is left empty")
                                   : TWords::tr("%1 places of each sheet are left empty").arg(shortfall)));
    }
    // A PDF sent to standard output (--pdf /dev/stdout | lpr) stays a PDF:
    // the codes go beside it, on standard error.
    FILE *codes = stdout;
    struct stat pdf {
    };
    struct stat out {
    };
    // Two names are the same file when device and inode match. The check comes after the PDF is
    // written, so the file exists by now; if either call fails, the codes stay on standard output.
    if (request.Mode == TRequest::EMode::Pdf
        && ::stat(QFile::encodeName(request.PdfPath).constData(), &pdf) == 0
        && ::fstat(STDOUT_FILENO, &out) == 0 && pdf.st_dev == out.st_dev && pdf.st_ino == out.st_ino)
        codes = stderr;
    // Without --list just the codes go out, one for each sheet.
    if (!request.List) {
        for (const sheetcode::TSheetId &id : worksheet.SheetIds())
            printLine(codes, sheetcode::Encode(id));
        return TRequest::Done;
    }
    for (const TSheet &sheet : worksheet.ClassSet()) {
        printLine(codes, sheetcode::Encode(sheet.Id));
        for (const TProblem &problem : sheet.Problems) {
            // A diagnostic sheet's classes, as its answer pages name them.
            const std::optional<EDiagnosticClass> found
                = sheet.Diagnostic != EDiagnostic::None ? DiagnosticClassOf(problem) : std::nullopt;
            // The class follows the answer in brackets; a problem that has none, or one on an
            // ordinary sheet, ends with its answer.
            printLine(codes,
                AnswerLine(problem)
                    + (found ? QStringLiteral("（%1）").arg(DiagnosticLabel(*found)) : QString()));
        }
    }
    return TRequest::Done;
}
