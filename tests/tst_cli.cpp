// SPDX-License-Identifier: MIT
// The command line, run as a script would run it: exit status, what goes to
// standard output and standard error, and the files and print jobs it leaves.
#include "checked.h"
#include "print_page.h"
#include "print_service.h"
#include "process.h"

#include "platform/Japanese.h"
#include "worksheet/Diagnostic.h"
#include "worksheet/Sheet.h"
#include "worksheet/SheetCode.h"
#include "window/UnitQuorvel.h"

#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

namespace {

// What one run of the program left behind. A default Run stands for a run that did not finish, so
// quorvel() can hand one back without a word of its own and the caller's check of the status
// fails.
struct Run {
    // Stays -1 unless the process finished. The cases expect 0, 1 or 2, so a run that hung can't
    // be taken for one that ended as asked.
    int Status = -1;
    QString Out;
    QString Err;
};

// The locales that the two-language cases put in LANG. Where a case runs both and compares the
// messages, English goes first: checkLanguages() takes the first message as the English one.
const QString English = QStringLiteral("C");
const QString Japanese = QStringLiteral("ja_JP.UTF-8");

// The environment of a run in the given locale: LANG alone says it. With
// no locale, the run keeps the test's own: Japanese under tst_cli_ja.
QProcessEnvironment inLocale(QProcessEnvironment environment, const QString &locale)
{
    // Nothing is removed here, so an LC_ALL set for the whole test reaches the program, and the
    // cases that name no locale really run in Japanese under tst_cli_ja.
    if (locale.isEmpty())
        return environment;
    // LC_ALL and LC_MESSAGES outrank LANG, and LANGUAGE can change the choice of messages again.
    // If one were left from the test's own environment, a run asked for in English could still
    // answer in Japanese. The environment came by value, so the caller's is untouched.
    for (const char *name : {"LC_ALL", "LC_MESSAGES", "LANGUAGE"})
        environment.remove(QLatin1String(name));
    // This replaces a LANG already there, so the same environment can pass through here once for
    // each locale, as windowWithoutADisplay() does in its loop.
    environment.insert(QStringLiteral("LANG"), locale);
    return environment;
}

// tst_cli_ja runs every case again with the test in Japanese, for the runs
// that keep the test's locale. A case that names the locale of each run it
// makes would repeat tst_cli's runs word for word: it runs there alone.
#define RUN_ONCE_FOR_EVERY_LOCALE()                                                                          \
    do {                                                                                                     \
        if (qEnvironmentVariable("LC_ALL").startsWith(QLatin1String("ja_JP")))                               \
            QSKIP("Each run names its locale: tst_cli runs this case.");                                     \
    } while (false)

// The program without a display: no window may be needed. set holds
// NAME=value pairs over the environment.
Run quorvel(const QStringList &arguments, const QString &locale = QString(), const QStringList &set = {})
{
    TestProcess::Options options;
    // The display variables go first and the pairs in set come after, so a case has the last word
    // on any variable, even on one taken out or set here.
    options.Environment = inLocale(
        TestProcess::Without({QStringLiteral("DISPLAY"), QStringLiteral("QT_QPA_PLATFORM")}), locale);
    // The name is what stands before the first "=", the value everything after it.
    // "CUPS_SERVER=/nonexistent/quorvel/cups.sock" gives CUPS_SERVER and the path; a value with a
    // further "=" in it would stay whole.
    for (const QString &variable : set)
        options.Environment.insert(variable.section(u'=', 0, 0), variable.section(u'=', 1));
    // One minute for a run. Past it the result counts as not finished and the status stays -1, so
    // a program that waits for something fails its case instead of holding up the test.
    options.TimeoutMs = 60000;
    const TestProcess::Result result = TestProcess::Run(QStringLiteral(QUORVEL_BINARY), arguments, options);
    Run run;
    // The output of an unfinished run is dropped along with its status: a case sees -1 and two
    // empty strings.
    if (!result.Finished)
        return run;
    run.Status = result.ExitCode;
    run.Out = result.Out;
    run.Err = result.Err;
    return run;
}

// Kana, kanji and the Japanese punctuation and full-width forms.
bool isJapanese(QChar c)
{
    // The four ranges are punctuation with kana, the kanji of Extension A, the main block of
    // kanji, and the full-width and half-width forms. So a full-width bracket, U+FF08, counts as
    // Japanese, while the signs × (U+00D7) and ÷ (U+00F7) don't. One UTF-16 unit is looked at, so
    // a character written as a surrogate pair is not recognised.
    const char16_t u = c.unicode();
    return (u >= 0x3000 && u <= 0x30ff) || (u >= 0x3400 && u <= 0x4dbf) || (u >= 0x4e00 && u <= 0x9fff)
        || (u >= 0xff00 && u <= 0xffef);
}

// Kana or kanji: the letters of a Japanese sentence.
bool isKanaOrKanji(QChar c)
{
    // Narrower than isJapanese(): punctuation and full-width brackets don't count, so a line can't
    // pass as Japanese for its brackets alone. The wide test serves to show that English has none
    // of it, this one to show that Japanese has some.
    const char16_t u = c.unicode();
    return (u >= 0x3040 && u <= 0x30ff) || (u >= 0x4e00 && u <= 0x9fff);
}

// The values the options take, as --help lists them: "<any|none|...>".
QStringList optionValues()
{
    // The list is made on the first call and kept for the life of the test, so --help is run once
    // for it, in the test's own locale, however many messages are checked.
    static const QStringList values = [] {
        QStringList found;
        const QString help = quorvel({QStringLiteral("--help")}).Out;
        // Each group in angle brackets is split at its bars: "<any|none>" adds "any" and "none". A
        // group without a bar adds its single word.
        for (const QRegularExpressionMatch &match :
            QRegularExpression(QStringLiteral("<([^>]+)>")).globalMatch(help))
            found << match.captured(1).split(u'|');
        // Those --help names by a word, such as RULE, and the values they stand for.
        for (const TOption &option : OptionTable())
            found << option.Names;
        return found;
    }();
    return values;
}

// The words an English message says itself, leaving out what it quotes: the
// arguments, option names and the values they take, and the program's name.
QStringList sentenceWords(QString english, const QStringList &arguments)
{
    // An option goes together with the word in capitals after it, so "--pdf FILE" leaves nothing
    // behind. The \b keeps an ordinary word: in "--pdf The" the T is followed by a small letter,
    // the optional part fails, and only "--pdf" is removed.
    english.remove(QRegularExpression(QStringLiteral("--[a-z-]+( [A-Z]+\\b)?")));
    // The faces are named as they are, in every language.
    const QString quoted = (arguments + optionValues() + japanese::UsableFaces()).join(u' ');
    QStringList words;
    // Only runs of three or more Latin letters count as words. Shorter ones, such as "of" or a
    // lone "x", are never held against the Japanese message.
    for (const QRegularExpressionMatch &match :
        QRegularExpression(QStringLiteral("[A-Za-z]{3,}")).globalMatch(english)) {
        const QString word = match.captured();
        // The search is for a part of the quoted text, not for a whole word. With
        // --multiplicand-zero among the arguments, "and" is left out too, being inside
        // "multiplicand". So the list can come out shorter than the sentence, and checkLanguages()
        // makes sure that it isn't empty.
        if (word != QLatin1String("quorvel") && !quoted.contains(word, Qt::CaseInsensitive))
            words << word;
    }
    return words;
}

// One message said in both languages: the English one without a single
// Japanese character, the Japanese one in kana and kanji and without the
// English one's words.
void checkLanguages(const QString &english, const QString &japanese, const QStringList &arguments)
{
    // QVERIFY2 returns from this function alone, not from the test that called it. Callers either
    // make this their last step or, as lessonWithTooFewProblems() does, wrap the call in CHECKED
    // before going on.
    QVERIFY2(std::none_of(english.begin(), english.end(), isJapanese), qPrintable(english));
    QVERIFY2(std::any_of(japanese.begin(), japanese.end(), isKanaOrKanji), qPrintable(japanese));
    const QStringList words = sentenceWords(english, arguments);
    // Without a single word of its own in the English message, the loop below would check nothing
    // and the Japanese message would pass unread.
    QVERIFY2(!words.isEmpty(), qPrintable(english));
    for (const QString &word : words) {
        // \b goes by ASCII letters here, so kana and kanji count as outside a word: an English
        // word standing right between two kana is still found. The word holds letters only, so it
        // needs no escaping in the pattern.
        const QRegularExpression whole(
            QStringLiteral("\\b%1\\b").arg(word), QRegularExpression::CaseInsensitiveOption);
        QVERIFY2(!japanese.contains(whole), qPrintable(word + QStringLiteral(": ") + japanese));
    }
}

// The one arg() fills both places of %1, so the two groups accept the same characters. The anchors
// make the whole line the code: a review sheet's code, with its third group of four, doesn't
// match.
const QRegularExpression CodeLine(QStringLiteral("^[%1]{4}-[%1]{4}$").arg(sheetcode::Alphabet));

// The factors of a multiplication sheet as they read with no decimal point, two for each problem,
// multiplicand first. Repeats are kept: a full sheet of 28 problems gives 56 entries. Callers take
// them one by one out of a page's numbers with removeOne(), so a factor used twice must also stand
// on the page twice.
QStringList factorsOf(const sheetcode::TSheetId &id)
{
    QStringList factors;
    for (const TProblemDigits &d : ProblemsOf(id))
        factors << QString::number(Multiplicand(d)) << QString::number(Multiplier(d));
    return factors;
}

} // namespace

// Qt Test calls the private slots in the order declared here and runs each once for every row of
// the _data slot with its name. The cases share m_dir and several use the same file names in it,
// so each removes the files it made there. badInvocations() counts on that: it wants to find no
// file in the folder after any of its runs.
class TstCli : public QObject
{
    Q_OBJECT

private slots:
    void badInvocations_data();
    void badInvocations();
    void helpAndVersion();
    void japaneseInAnotherEncodingReadsEnglish();
    void windowWithoutADisplay_data();
    void windowWithoutADisplay();
    void pdfOfRandomSheets_data();
    void pdfOfRandomSheets();
    void pdfPagesKeepClearOfEveryEdge_data();
    void pdfPagesKeepClearOfEveryEdge();
    void largePrintKeepsTheSheets_data();
    void largePrintKeepsTheSheets();
    void eachFaceInThePdf_data();
    void eachFaceInThePdf();
    void codesGiveTheirSheets();
    void divisionSheetsAreListed();
    void decimalDivisionsAreListed_data();
    void decimalDivisionsAreListed();
    void reviewSheetsAreListed_data();
    void reviewSheetsAreListed();
    void pdfOntoWhatIsNotAFile_data();
    void pdfOntoWhatIsNotAFile();
    void lessonWithTooFewProblems();
    void decimalSheetsComeBackFromTheirCodes();
    void printSendsTwoJobs();
    void codeReproducesAPrintedSheet();

private:
    // Holds the PDF files of the cases and becomes the current folder in badInvocations(), where
    // the rows name their files by relative paths. Nothing else may be kept in it, which is why
    // the fontconfig file has a folder apart.
    QTemporaryDir m_dir;
    // A fontconfig set-up of its own, outside m_dir, that knows IPA Gothic alone.
    QTemporaryDir m_fonts;
};

// Each row gives a command line, its exit status and a piece of text the message must hold. Status
// 2 stands for arguments that are refused as such; the rows with 1 have acceptable arguments that
// can't be carried out, for want of a folder, a printer or a print service.
void TstCli::badInvocations_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    // Looked for in the English message and in the Japanese one alike, so it has to be something
    // both quote unchanged: an option, a value, a path or a face's name.
    QTest::addColumn<QString>("named");
    QTest::addColumn<QStringList>("set"); // NAME=value

    QTest::newRow("unknown option") << QStringList {"--colour"} << 2 << "colour" << QStringList();
    // The patterns are typed as 1 to 15. This row and the next take the nearest numbers outside, 0
    // and 16, and the third a word where a number belongs.
    QTest::newRow("pattern 0") << QStringList {"--pdf", "x.pdf", "--pattern", "0"} << 2 << "--pattern"
                               << QStringList();
    QTest::newRow("pattern 16") << QStringList {"--pdf", "x.pdf", "--pattern", "16"} << 2 << "--pattern"
                                << QStringList();
    QTest::newRow("pattern not a number")
        << QStringList {"--pdf", "x.pdf", "--pattern", "two"} << 2 << "--pattern" << QStringList();
    // One past the limit of 40 sheets; the row after it takes the other end, 0.
    QTest::newRow("41 sheets") << QStringList {"--pdf", "x.pdf", "--sheets", "41"} << 2 << "--sheets"
                               << QStringList();
    QTest::newRow("no sheets") << QStringList {"--pdf", "x.pdf", "--sheets", "0"} << 2 << "--sheets"
                               << QStringList();
    // Differs in its last character from 3E5T-Z2QX, which codesGiveTheirSheets() has accepted. A
    // code one letter off must be refused and quoted, not turned into some other sheet.
    QTest::newRow("mistyped code") << QStringList {"--pdf", "x.pdf", "--code", "3E5T-Z2QY"} << 2
                                   << "3E5T-Z2QY" << QStringList();
    // The same good code 41 times over, so no single code is at fault and the count is what is
    // refused: the message has to name the limit, 40.
    QStringList tooManyCodes {"--pdf", "x.pdf"};
    for (int i = 0; i < 41; ++i)
        tooManyCodes << QStringLiteral("--code") << QStringLiteral("3E5T-Z2QX");
    QTest::newRow("41 codes") << tooManyCodes << 2 << "40" << QStringList();
    // Both codes are good ones. What can't be done is to fit two sheets into the one that --sheets
    // asks for.
    QTest::newRow("fewer sheets than codes")
        << QStringList {"--pdf", "x.pdf", "--code", "3E5T-Z2QX", "--code", "NMVC-HB36", "--sheets", "1"} << 2
        << "--sheets" << QStringList();
    // Pattern 7 multiplies three digits by one. A one-digit multiplier gives a single row of
    // working, so there is no adding of rows in which to carry.
    QTest::newRow("adding carries with one row") << QStringList {"--pdf", "x.pdf", "--pattern", "7",
        "--carries", "add"} << 2 << "--carries" << QStringList();
    // Pattern 15 is one digit by one digit, so its multiplicand has no tens place to put a 0 in.
    QTest::newRow("a tens zero in a one-digit multiplicand")
        << QStringList {"--pdf", "x.pdf", "--pattern", "15", "--multiplicand-zero", "tens"} << 2
        << "--multiplicand-zero" << QStringList();
    // Choices that exist each on its own, but allow no problem or no textbook's factor together.
    QTest::newRow("no problem carries while adding with a zero in the ones") << QStringList {"--pdf", "x.pdf",
        "--pattern", "10", "--carries", "add", "--multiplicand-zero", "ones"} << 2
                                                                             << "--carries" << QStringList();
    QTest::newRow("a multiplier of 4.50") << QStringList {"--pdf", "x.pdf", "--pattern", "2", "--decimals",
        "0,2"} << 2 << "--decimals" << QStringList();
    // Each choice works alone; together they clash. A multiplicand with a 0 in its ones, such as
    // 130, reads 13.0 once it has one decimal place.
    QTest::newRow("a multiplicand of 13.0")
        << QStringList {"--pdf", "x.pdf", "--multiplicand-zero", "ones", "--decimals", "1,1"} << 2
        << "--decimals" << QStringList();
    // Division's choices, and each operation's with the other's sheets.
    // Review sheets: kinds in turn, a diagnostic sheet.
    QTest::newRow("a pattern twice in a list")
        << QStringList {"--pdf", "x.pdf", "--pattern", "5,7,5"} << 2 << "--pattern 5,7,5" << QStringList();
    // The two lists count together: three multiplications and two divisions make five kinds,
    // though neither list is that long by itself.
    QTest::newRow("five patterns mixed") << QStringList {"--pdf", "x.pdf", "--pattern", "1,2,3", "--divide",
        "2/1,3/1"} << 2 << "--pattern" << QStringList();
    // The good 2/1 comes first, so this shows that every entry of a list is looked at and that the
    // message names the bad one rather than the whole list.
    QTest::newRow("an unknown pattern in a list")
        << QStringList {"--pdf", "x.pdf", "--divide", "2/1,5/1"} << 2 << "5/1" << QStringList();
    // The spaces around 10 in the text looked for make the message name the kind as a number of
    // its own. It is pattern 10 that no problem fits under these choices, as in the row above that
    // gives it alone; the division beside it doesn't rescue the sheet.
    QTest::newRow("a mixed kind no problem fits") << QStringList {"--pdf", "x.pdf", "--pattern", "10",
        "--divide", "2/1", "--carries", "add", "--multiplicand-zero", "ones"}
                                                  << 2 << " 10 " << QStringList();
    // Patterns 7 and 14 are three digits by one and two digits by one. Neither has a second row of
    // working, so the lesson on carrying while adding fits no kind in the list.
    QTest::newRow("a lesson none of the kinds can take")
        << QStringList {"--pdf", "x.pdf", "--pattern", "7,14", "--carries", "add"} << 2 << "--carries add"
        << QStringList();
    // Both patterns have a one-digit multiplier, which has no room for two decimal places.
    QTest::newRow("places none of the kinds has")
        << QStringList {"--pdf", "x.pdf", "--pattern", "15,14", "--decimals", "2,2"} << 2 << "--decimals 2,2"
        << QStringList();
    // Both kinds are multiplications, so a choice about the remainder has no division in the list
    // to apply to.
    QTest::newRow("a division choice for multiplications mixed")
        << QStringList {"--pdf", "x.pdf", "--pattern", "1,7", "--remainder", "none"} << 2 << "--remainder"
        << QStringList();
    QTest::newRow("a diagnostic sheet with a pattern")
        << QStringList {"--pdf", "x.pdf", "--diagnostic", "multiply", "--pattern", "3"} << 2 << "--pattern"
        << QStringList();
    QTest::newRow("an unknown diagnostic")
        << QStringList {"--pdf", "x.pdf", "--diagnostic", "add"} << 2 << "--diagnostic" << QStringList();
    // A review code has three groups of four, unlike the two groups of the codes above. It is
    // refused in the same way, quoted whole.
    QTest::newRow("a mistyped review code") << QStringList {"--pdf", "x.pdf", "--code", "DKNS-76BY-ZG48"} << 2
                                            << "DKNS-76BY-ZG48" << QStringList();
    QTest::newRow("carries with division") << QStringList {"--pdf", "x.pdf", "--divide", "2/1", "--carries",
        "none"} << 2 << "--carries" << QStringList();
    QTest::newRow("a remainder without division")
        << QStringList {"--pdf", "x.pdf", "--remainder", "none"} << 2 << "--remainder" << QStringList();
    QTest::newRow("an unknown division pattern")
        << QStringList {"--pdf", "x.pdf", "--divide", "5/1"} << 2 << "--divide" << QStringList();
    QTest::newRow("corrections with a one-digit divisor") << QStringList {"--pdf", "x.pdf", "--divide", "3/1",
        "--corrections", "1"} << 2 << "--corrections" << QStringList();
    QTest::newRow("an estimate rule with a one-digit divisor") << QStringList {"--pdf", "x.pdf", "--divide",
        "4/1", "--estimate", "down"} << 2 << "--estimate" << QStringList();
    // Two digits divided by two digits gives at most 99 ÷ 10, a quotient of 9. A single digit
    // leaves no later place for a 0.
    QTest::newRow("a zero in a one-digit quotient")
        << QStringList {"--pdf", "x.pdf", "--divide", "2/2", "--quotient-zero", "some"} << 2
        << "--quotient-zero" << QStringList();
    QTest::newRow("a quotient starting one place on, by as many digits")
        << QStringList {"--pdf", "x.pdf", "--divide", "2/2", "--quotient-start", "next"} << 2
        << "--quotient-start" << QStringList();
    // The choices of the one-digit quotient row again, with --list in place of --pdf: they are
    // refused whatever the run was to produce.
    QTest::newRow("a list of no sheets") << QStringList {"--list", "--divide", "2/2", "--quotient-zero",
        "some"} << 2 << "--quotient-zero" << QStringList();
    // The quotient's rule, and division's places.
    QTest::newRow("a quotient rule without division")
        << QStringList {"--pdf", "x.pdf", "--quotient", "exact"} << 2 << "--quotient" << QStringList();
    QTest::newRow("rounding further than offered")
        << QStringList {"--pdf", "x.pdf", "--divide", "2/1", "--quotient", "round:3"} << 2 << "--quotient"
        << QStringList();
    // An exact quotient is divided on until nothing is left, so asking for some remainders
    // contradicts it.
    QTest::newRow("a remainder choice where the quotient leaves none")
        << QStringList {"--pdf", "x.pdf", "--divide", "2/1", "--quotient", "exact", "--remainder", "some"}
        << 2 << "--remainder" << QStringList();
    // No --quotient is given here. With a decimal dividend the division goes on to the end by
    // itself, so the choice of remainder is refused just as it is beside "exact".
    QTest::newRow("a remainder choice where decimals divide on")
        << QStringList {"--pdf", "x.pdf", "--divide", "3/1", "--decimals", "1,0", "--remainder", "none"} << 2
        << "--remainder" << QStringList();
    QTest::newRow("a working no figure holds")
        << QStringList {"--pdf", "x.pdf", "--divide", "4/1", "--decimals", "0,2", "--quotient", "round:2"}
        << 2 << "--quotient" << QStringList();
    QTest::newRow("division places past two")
        << QStringList {"--pdf", "x.pdf", "--divide", "2/1", "--decimals", "3,0"} << 2 << "--decimals"
        << QStringList();
    // Given twice, an option would print a sheet nobody asked for.
    QTest::newRow("two PDF files") << QStringList {"--pdf", "a.pdf", "--pdf", "b.pdf"} << 2 << "--pdf"
                                   << QStringList();
    // Two patterns can be asked for in one list, as "1,15". The option itself given twice is
    // refused, so neither value silently wins over the other.
    QTest::newRow("two patterns") << QStringList {"--pdf", "x.pdf", "--pattern", "1", "--pattern", "15"} << 2
                                  << "--pattern" << QStringList();
    // A switch has no value that could contradict the first, yet it falls under the same rule:
    // once only.
    QTest::newRow("a switch twice") << QStringList {"--pdf", "x.pdf", "--score", "--score"} << 2 << "--score"
                                    << QStringList();
    QTest::newRow("an unknown carrying")
        << QStringList {"--pdf", "x.pdf", "--carries", "lots"} << 2 << "--carries" << QStringList();
    QTest::newRow("three decimal places")
        << QStringList {"--pdf", "x.pdf", "--decimals", "3,0"} << 2 << "--decimals" << QStringList();
    // The message has to quote the value here, not just the option, since it is the form of the
    // value that is wrong.
    QTest::newRow("decimal places not as M,N")
        << QStringList {"--pdf", "x.pdf", "--decimals", "1.5"} << 2 << "1.5" << QStringList();
    QTest::newRow("two places in a one-digit factor") << QStringList {"--pdf", "x.pdf", "--pattern", "15",
        "--decimals", "1,2"} << 2 << "--decimals" << QStringList();
    QTest::newRow("pdf and print") << QStringList {"--pdf", "x.pdf", "--print"} << 2 << "--print"
                                   << QStringList();
    QTest::newRow("printer without print")
        << QStringList {"--pdf", "x.pdf", "--printer", "PDF"} << 2 << "--printer" << QStringList();
    QTest::newRow("a stray argument")
        << QStringList {"--pdf", "x.pdf", "sheet"} << 2 << "sheet" << QStringList();
    // The folder doesn't exist under the current one, which badInvocations() sets to m_dir. The
    // arguments themselves are in order, so the status is 1.
    QTest::newRow("unwritable path") << QStringList {"--pdf", "no/such/folder/x.pdf"} << 1 << "no/such/folder"
                                     << QStringList();
    QTest::newRow("no such printer") << QStringList {"--print", "--printer", "NoSuchQueue"} << 1
                                     << "NoSuchQueue" << QStringList();
    QTest::newRow("an unknown print size")
        << QStringList {"--pdf", "x.pdf", "--size", "huge"} << 2 << "--size" << QStringList();
    // The faces that can be used are named.
    QTest::newRow("a face that is not offered")
        << QStringList {"--pdf", "x.pdf", "--font", "Comic Sans"} << 2 << "Klee One" << QStringList();
    // The file is written while the rows are made, before the first row runs, and m_fonts keeps it
    // until the test object goes. In m_dir it would be found by the check that a refused run
    // leaves no file.
    const QString ipaOnly = m_fonts.filePath(QStringLiteral("fonts.conf"));
    QFile conf(ipaOnly);
    QVERIFY(conf.open(QIODevice::WriteOnly));
    conf.write("<?xml version=\"1.0\"?>\n<fontconfig><dir>/usr/share/fonts/opentype/ipafont-gothic</dir>"
               "<cachedir prefix=\"xdg\">fontconfig</cachedir></fontconfig>\n");
    // Closing writes out what is still buffered, so the program started later reads the whole
    // file.
    conf.close();
    // Klee One is a face the program offers, but with FONTCONFIG_FILE pointing to this set-up its
    // fonts aren't found. The message must then name IPAGothic, the face that can be used there.
    QTest::newRow("a face that is not installed") << QStringList {"--pdf", "x.pdf", "--font",
        "Klee One"} << 2 << "IPAGothic" << QStringList {QStringLiteral("FONTCONFIG_FILE=") + ipaOnly};
    // The service as a whole is what is wrong: there is nothing to name.
    QTest::newRow("no print service")
        << QStringList {"--print"} << 1 << "" << QStringList {"CUPS_SERVER=/nonexistent/quorvel/cups.sock"};
}

void TstCli::badInvocations()
{
    // The loop below sets a locale for each of its runs, so a second pass under tst_cli_ja would
    // show nothing new.
    RUN_ONCE_FOR_EVERY_LOCALE();
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, named);
    QFETCH(QStringList, set);

    // The rows write to relative paths such as x.pdf. From here they land in m_dir, where the
    // listing below would show them.
    QDir::setCurrent(m_dir.path());
    QStringList said;
    for (const QString &locale : {English, Japanese}) {
        const Run run = quorvel(arguments, locale, set);
        QCOMPARE(run.Status, status);
        // A refused run says nothing on standard output, so a script that collects codes from
        // there gets none.
        QCOMPARE(run.Out, QString());
        // One line that names what is wrong.
        QCOMPARE(run.Err.count(u'\n'), 1);
        QVERIFY2(run.Err.contains(named), qPrintable(run.Err));
        // And nothing written.
        QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files), QStringList());
        // One message is added per locale, in the loop's order: at(0) is English and at(1)
        // Japanese, the order checkLanguages() takes them in.
        said << run.Err;
    }
    checkLanguages(said.at(0), said.at(1), arguments);
}

// This case isn't limited to tst_cli: --version is run in the test's own locale, so its single
// line is checked to be the same under Japanese too. Only the help is asked for in each language
// by name.
void TstCli::helpAndVersion()
{
    const Run version = quorvel({QStringLiteral("--version")});
    QCOMPARE(version.Status, 0);
    QCOMPARE(version.Out, QStringLiteral("Quorvel 1.0\n"));
    for (const QString &asked : {QStringLiteral("--help"), QStringLiteral("-h")}) {
        const Run help = quorvel({asked}, English);
        QCOMPARE(help.Status, 0);
        QVERIFY2(help.Out.startsWith(QStringLiteral("Usage: quorvel [options]")), qPrintable(help.Out));
        // Broken between words, within 80 columns.
        for (const QString &line : help.Out.split(u'\n'))
            QVERIFY2(line.size() <= 79, qPrintable(line));
        // Help is broken into lines by width, so the break may fall inside this example. \s+
        // accepts a line break and the indent after it as well as a single space.
        QVERIFY2(help.Out.contains(QRegularExpression(QStringLiteral("\\(1,0 for 2\\.3 x 7;\\s+1,1 for"))),
            qPrintable(help.Out));
        for (const char *option : {"--pdf", "--print", "--printer", "--pattern", "--sheets", "--code",
                 "--no-cells", "--no-answers", "--no-code"})
            QVERIFY2(help.Out.contains(QLatin1String(option)), option);
        QVERIFY2(std::none_of(help.Out.begin(), help.Out.end(), isJapanese), qPrintable(help.Out));

        // In Japanese, every option is explained in Japanese.
        const Run japanese = quorvel({asked}, Japanese);
        QCOMPARE(japanese.Status, 0);
        QVERIFY2(japanese.Out.contains(QStringLiteral("quorvel")), qPrintable(japanese.Out));
        // An option's line starts with exactly two spaces and a dash; lines that carry on an
        // explanation don't match and are left out. Each line that starts an option must then hold
        // some Japanese of its own.
        const QStringList options
            = japanese.Out.split(u'\n').filter(QRegularExpression(QStringLiteral("^  -")));
        // The loop below passes on an empty list. Asking for 15 lines or more shows that the
        // filter found the options at all.
        QVERIFY2(options.size() >= 15, qPrintable(japanese.Out));
        for (const QString &line : options)
            QVERIFY2(std::any_of(line.begin(), line.end(), isKanaOrKanji), qPrintable(line));
    }
}

// Under ja_JP.eucJP the terminal would show the UTF-8 of Japanese as
// garbage: the lines come in English, which every encoding shows.
void TstCli::japaneseInAnotherEncodingReadsEnglish()
{
    RUN_ONCE_FOR_EVERY_LOCALE();
    // Pattern 0 is a quick way to a message: it is refused with status 2 before any file or window
    // is involved.
    const QStringList arguments {QStringLiteral("--pattern"), QStringLiteral("0")};
    const Run run = quorvel(arguments, QStringLiteral("ja_JP.eucJP"));
    QCOMPARE(run.Status, 2);
    QVERIFY(!run.Err.isEmpty());
    // Below 0x80 means plain ASCII, which EUC-JP and UTF-8 write with the same bytes.
    QVERIFY2(std::all_of(run.Err.begin(), run.Err.end(), [](QChar c) { return c.unicode() < 0x80; }),
        qPrintable(run.Err));
    // Not just some English: word for word the line that the C locale gives.
    QCOMPARE(run.Err, quorvel(arguments, English).Err);
}

void TstCli::windowWithoutADisplay_data()
{
    QTest::addColumn<QStringList>("set"); // NAME=value
    QTest::addColumn<QStringList>("arguments");

    // The set column is empty here, and the case itself takes every display variable away, so the
    // program has nothing to connect to.
    QTest::newRow("no display at all") << QStringList() << QStringList();
    QTest::newRow("no display, with options")
        << QStringList() << QStringList {"--pattern", "3", "--sheets", "2"};
    // Here the variables do name a display, but none that answers. The program has to end with the
    // same plain line as when they are missing.
    QTest::newRow("an X display nobody serves") << QStringList {"DISPLAY=:97"} << QStringList();
    QTest::newRow("a Wayland display nobody serves")
        << QStringList {"QT_QPA_PLATFORM=wayland", "WAYLAND_DISPLAY=quorvel-none"} << QStringList();
}

void TstCli::windowWithoutADisplay()
{
    RUN_ONCE_FOR_EVERY_LOCALE();
    QFETCH(QStringList, set);
    QFETCH(QStringList, arguments);

    // The case makes its own options rather than calling quorvel(): it also has to remove
    // WAYLAND_DISPLAY, and to give the runs a settings folder it can look into afterwards.
    TestProcess::Options options;
    options.Environment = TestProcess::Without(
        {QStringLiteral("DISPLAY"), QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("QT_QPA_PLATFORM")});
    // Empty at the start and kept for both runs. Anything the program saved there before finding
    // that it had no display would show in the listing below.
    QTemporaryDir config;
    options.Environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
    for (const QString &variable : set)
        options.Environment.insert(variable.section(u'=', 0, 0), variable.section(u'=', 1));
    QStringList said;
    for (const QString &locale : {English, Japanese}) {
        // The environment is changed in place from one round to the next. That works because
        // inLocale() replaces LANG and what it removes stays removed.
        options.Environment = inLocale(options.Environment, locale);
        const TestProcess::Result result
            = TestProcess::Run(QStringLiteral(QUORVEL_BINARY), arguments, options);
        QVERIFY(result.Finished);
        QCOMPARE(result.ExitCode, 1);
        QCOMPARE(result.Out, QString());
        // One plain line that says what is missing and what works without it.
        QCOMPARE(result.Err.count(u'\n'), 1);
        QVERIFY2(result.Err.contains(QStringLiteral("--pdf FILE"))
                && result.Err.contains(QStringLiteral("--print")),
            qPrintable(result.Err));
        // Qt's own message about a platform plugin that can't start advises reinstalling the
        // application. Leaving out the first letter catches the word with a capital or a small R.
        QVERIFY2(!result.Err.contains(QStringLiteral("einstall")), qPrintable(result.Err));
        QCOMPARE(QDir(config.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
        said << result.Err;
    }
    QVERIFY2(said.at(0).contains(QStringLiteral("no display")), qPrintable(said.at(0)));
    checkLanguages(said.at(0), said.at(1), arguments);
}

// The pages column counts the whole file. A sheet takes one problem page and one answer page, so 3
// sheets make 6. Large print takes 3 pages for the problems and 3 for the answers, and the larger
// size, at 6 problems a page, spreads 28 problems over 5.
void TstCli::pdfPagesKeepClearOfEveryEdge_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("pages");
    QTest::newRow("one sheet with answers") << QStringList() << 2;
    QTest::newRow("a class set of 3 with answers") << QStringList {"--sheets", "3"} << 6;
    QTest::newRow("a class set of 2, problems only") << QStringList {"--sheets", "2", "--no-answers"} << 2;
    QTest::newRow("large, with answers, Klee One")
        << QStringList {"--size", "large", "--font", "Klee One"} << 6;
    QTest::newRow("larger, problems only, pattern 15") << QStringList {"--size", "larger", "--no-answers",
        "--pattern", "15", "--carry-boxes", "--score"} << 5;
}

// Printers clip what lies near the paper's edges: every page of the file, its
// name and code included, keeps 5 mm clear of every edge of the A4 paper.
void TstCli::pdfPagesKeepClearOfEveryEdge()
{
    QFETCH(QStringList, options);
    QFETCH(int, pages);

    const QString pdf = m_dir.filePath(QStringLiteral("clear.pdf"));
    const Run run = quorvel(QStringList {QStringLiteral("--pdf"), pdf} + options);
    QCOMPARE(run.Status, 0);
    // The count comes first, so the checks below ask only for pages that the file has.
    QCOMPARE(PrintedPage::Inspect(pdf).Pages, pages);
    if (options.contains(QStringLiteral("--size"))) {
        // Large print's many pages share one frame.
        const QString crowded = PrintedPage::CrowdedPages(pdf, pages, QSizeF(297, 210));
        QVERIFY2(crowded.isEmpty(), qPrintable(crowded));
    } else {
        // Pages are counted from 1. The size handed over is A4 on its side, 297 by 210 mm, so the
        // widths and heights belong to a landscape page.
        for (int page = 1; page <= pages; ++page) {
            const QString crowded = PrintedPage::CrowdedEdges(pdf, page, QSizeF(297, 210));
            QVERIFY2(crowded.isEmpty(), qPrintable(crowded));
        }
    }
    // Every row writes to the same name. Removing the file makes sure that the next row looks at
    // its own, and leaves m_dir empty for other cases.
    QVERIFY(QFile::remove(pdf));
}

void TstCli::pdfOfRandomSheets_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("sheets");
    // The pattern as a decoded code holds it, counted from 0: --pattern 15 is stored as 14, and a
    // run without the option gives 0, the first pattern.
    QTest::addColumn<int>("pattern");
    QTest::addColumn<bool>("answers");
    QTest::addColumn<bool>("codes");

    QTest::newRow("one sheet") << QStringList() << 1 << 0 << true << true;
    QTest::newRow("a class set of 30") << QStringList {"--sheets", "30"} << 30 << 0 << true << true;
    QTest::newRow("pattern 15, no answers")
        << QStringList {"--pattern", "15", "--no-answers"} << 1 << 14 << false << true;
    QTest::newRow("no codes on the pages")
        << QStringList {"--sheets", "2", "--no-code"} << 2 << 0 << true << false;
}

void TstCli::pdfOfRandomSheets()
{
    QFETCH(QStringList, options);
    QFETCH(int, sheets);
    QFETCH(int, pattern);
    QFETCH(bool, answers);
    QFETCH(bool, codes);

    const QString pdf = m_dir.filePath(QStringLiteral("class.pdf"));
    const Run run = quorvel(QStringList {QStringLiteral("--pdf"), pdf} + options);
    QCOMPARE(run.Status, 0);
    QCOMPARE(run.Err, QString());
    // Each code ends with a line break, so a plain split would give an empty piece after the last
    // one and the count would be off by one.
    const QStringList lines = run.Out.split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), sheets);
    // All the problem pages come first, then the answer pages, so 30 sheets with answers make 60
    // pages, and without answers there is one page a sheet.
    QCOMPARE(PrintedPage::Inspect(pdf).Pages, sheets * (answers ? 2 : 1));
    for (int i = 0; i < sheets; ++i) {
        QVERIFY2(CodeLine.match(lines.at(i)).hasMatch(), qPrintable(lines.at(i)));
        const std::optional<sheetcode::TSheetId> id = sheetcode::Decode(lines.at(i));
        QVERIFY(id.has_value());
        QCOMPARE(id->Pattern, pattern);
        // Problem page i holds sheet i's problems, and its code when wanted.
        QStringList numbers = PrintedPage::Numbers(pdf, i + 1);
        for (const QString &factor : factorsOf(*id))
            QVERIFY2(numbers.removeOne(factor), qPrintable(factor));
        // With -f and -l on the same number pdftotext reads a single page, and the "-" at the end
        // sends the text to its standard output.
        const QString text = TestProcess::Run(QStringLiteral("pdftotext"),
            {QStringLiteral("-f"), QString::number(i + 1), QStringLiteral("-l"), QString::number(i + 1), pdf,
                QStringLiteral("-")})
                                 .Out;
        // Comparing with the wanted value checks both ways: the code has to be there normally and
        // has to be absent with --no-code. It is still listed on standard output in either case.
        QCOMPARE(text.contains(lines.at(i)), codes);
        if (answers) {
            // The key to sheet i comes after all the problem pages: in a set of 30 the first
            // sheet's key is page 31 and the last one's page 60.
            const QString key = TestProcess::Run(QStringLiteral("pdftotext"),
                {QStringLiteral("-f"), QString::number(sheets + i + 1), QStringLiteral("-l"),
                    QString::number(sheets + i + 1), pdf, QStringLiteral("-")})
                                    .Out;
            QCOMPARE(key.contains(lines.at(i)), codes);
        }
    }
    QVERIFY(QFile::remove(pdf));
}

void TstCli::largePrintKeepsTheSheets_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("sheets");
    // Counts a sheet's problem pages only. Its answers take as many again, so two sheets of 3
    // pages make a file of 12.
    QTest::addColumn<int>("pagesPerSheet");

    // Pattern 1's figures take 3 pages to be 1.4 times as large.
    QTest::newRow("large, 2 sheets") << QStringList {"--size", "large", "--sheets", "2"} << 2 << 3;
    QTest::newRow("larger, 2 sheets, carry boxes")
        << QStringList {"--size", "larger", "--sheets", "2", "--carry-boxes"} << 2 << 4;
    QTest::newRow("large, pattern 15") << QStringList {"--size", "large", "--pattern", "15"} << 1 << 2;
    // 23 problems fit, 6 a page: the fourth page holds five.
    QTest::newRow("larger, a lesson with 5 places empty")
        << QStringList {"--size", "larger", "--pattern", "15", "--carries", "none"} << 1 << 4;
    QTest::newRow("larger, pattern 4 in Klee One")
        << QStringList {"--size", "larger", "--pattern", "4", "--font", "Klee One"} << 1 << 4;
}

// Each sheet spreads over its pages: the problem pages of every sheet, then
// the answer pages in the same order, each with its sheet's code and its
// place within the sheet; the sheet's problems whole and in their order,
// page after page, the first on each page at its top-left; the answer pages
// with the same problems and their products.
void TstCli::largePrintKeepsTheSheets()
{
    QFETCH(QStringList, options);
    QFETCH(int, sheets);
    QFETCH(int, pagesPerSheet);

    const QString pdf = m_dir.filePath(QStringLiteral("large.pdf"));
    const Run run = quorvel(QStringList {QStringLiteral("--pdf"), pdf} + options);
    QCOMPARE(run.Status, 0);
    const QStringList codes = run.Out.split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(codes.size(), sheets);
    QCOMPARE(PrintedPage::Inspect(pdf).Pages, 2 * sheets * pagesPerSheet);

    for (int i = 0; i < sheets; ++i) {
        // The expected problems are worked out from the printed code, in the sheet's order.
        // Everything below compares the pages with this list.
        const std::vector<TProblemDigits> problems = ProblemsOf(*sheetcode::Decode(codes.at(i)));
        // Carries on from page to page within a sheet: what one page has taken, the next one can't
        // show again.
        size_t next = 0;
        for (int j = 0; j < pagesPerSheet; ++j) {
            // For 2 sheets of 3 pages, sheet 2 (i = 1) and its second page (j = 1) give problem
            // page 1 × 3 + 1 + 1 = 5, and answer page 2 × 3 + 5 = 11.
            const int problemPage = i * pagesPerSheet + j + 1;
            const int answerPage = sheets * pagesPerSheet + problemPage;
            const QString where = QStringLiteral("sheet %1, page %2").arg(i + 1).arg(j + 1);
            for (const int page : {problemPage, answerPage}) {
                QCOMPARE(PrintedPage::Codes(pdf, page), QStringList {codes.at(i)});
                // The place is counted within the sheet, not within the file: page 5 of the
                // example above reads 2/3, and so does its answer page 11.
                QCOMPARE(PrintedPage::PageNumbers(pdf, page),
                    QStringList {QStringLiteral("%1/%2").arg(j + 1).arg(pagesPerSheet)});
            }
            // The problems this page holds: the next ones of the sheet, as
            // many as its numbers have both factors of.
            QStringList numbers = PrintedPage::Numbers(pdf, problemPage);
            QVERIFY2(!numbers.isEmpty(), qPrintable(where));
            // The first number on the page has to be the multiplicand of the next problem due, so
            // a page that starts with a later problem fails here.
            QCOMPARE(numbers.constFirst(), QString::number(Multiplicand(problems.at(next))));
            const size_t first = next;
            while (next < problems.size()) {
                const QString a = QString::number(Multiplicand(problems.at(next)));
                const QString b = QString::number(Multiplier(problems.at(next)));
                // The page doesn't say how many problems it holds, so they are taken until one
                // isn't there. A problem like 7 × 7 needs the number twice: contains() would find
                // the same 7 for both factors, hence the count.
                if (!numbers.contains(a) || !numbers.contains(b) || (a == b && numbers.count(a) < 2))
                    break;
                numbers.removeOne(a);
                numbers.removeOne(b);
                ++next;
            }
            // At least one problem must have been taken. Without this a page of strange numbers
            // could leave next where it was.
            QVERIFY2(next > first, qPrintable(where));
            // Every number on the page must have been used. One left over belongs to a problem out
            // of its order, or to none of this sheet.
            QVERIFY2(numbers.isEmpty(), qPrintable(where + QStringLiteral(": ") + numbers.join(u' ')));
            QStringList worked = PrintedPage::Numbers(pdf, answerPage);
            for (size_t k = first; k < next; ++k) {
                const TProblemDigits &d = problems.at(k);
                // The answer page must hold both factors and the product of the same problems as
                // its problem page, each taken out once so that equal numbers need as many copies.
                // Other numbers on the page aren't looked at.
                for (const int n : {Multiplicand(d), Multiplier(d), Multiplicand(d) * Multiplier(d)})
                    QVERIFY2(
                        worked.removeOne(QString::number(n)), qPrintable(where + u' ' + QString::number(n)));
            }
        }
        // Together the pages have used up the sheet's problems, so none was lost at a page break.
        QCOMPARE(next, problems.size());
    }
    QVERIFY(QFile::remove(pdf));
}

void TstCli::eachFaceInThePdf_data()
{
    QTest::addColumn<QString>("face");
    // The family names that may appear in the PDF for the face. Two of the faces may come with a
    // proportional sister, so either name is accepted.
    QTest::addColumn<QStringList>("embedded");
    QTest::newRow("IPA Gothic") << "IPAGothic" << QStringList {"IPAGothic", "IPAPGothic"};
    QTest::newRow("BIZ UDGothic") << "BIZ UDGothic" << QStringList {"BIZUDGothic", "BIZUDPGothic"};
    QTest::newRow("Klee One, typed in small letters") << "klee one" << QStringList {"KleeOne"};
}

// The file's texts are in the face chosen, embedded, and no other; the
// figures read the same as in the default face.
void TstCli::eachFaceInThePdf()
{
    QFETCH(QString, face);
    QFETCH(QStringList, embedded);

    // Both files are made from one code and so hold the same problems, which leaves the face as
    // the only difference between them.
    const QString code = QStringLiteral("NMVC-HB36");
    const QString standard = m_dir.filePath(QStringLiteral("standard.pdf"));
    QCOMPARE(quorvel({QStringLiteral("--pdf"), standard, QStringLiteral("--code"), code}).Status, 0);
    const QString pdf = m_dir.filePath(QStringLiteral("face.pdf"));
    const Run run = quorvel(
        {QStringLiteral("--pdf"), pdf, QStringLiteral("--code"), code, QStringLiteral("--font"), face});
    QCOMPARE(run.Status, 0);

    // The first two lines of the listing are its headings. What is left must not be empty, or the
    // loop over the fonts would check nothing.
    const QStringList fonts = PrintedPage::Fonts(pdf).split(u'\n', Qt::SkipEmptyParts).mid(2);
    QVERIFY(!fonts.isEmpty());
    for (const QString &line : fonts) {
        // A subset's name carries a tag before a plus sign and may carry a style after a dash.
        // "ABCDEF+KleeOne-SemiBold" becomes KleeOne-SemiBold here, and then KleeOne in the next
        // line.
        const QString name = line.section(u' ', 0, 0).section(u'+', -1);
        QVERIFY2(embedded.contains(name.section(u'-', 0, 0)), qPrintable(line));
        QVERIFY2(line.contains(QStringLiteral(" yes ")), qPrintable(line));
    }
    for (int page = 1; page <= 2; ++page) {
        QCOMPARE(PrintedPage::Numbers(pdf, page), PrintedPage::Numbers(standard, page));
        // Each run of digits stands across the same cells as in the default face.
        const auto digits = [](const QList<PrintedPage::Word> &words) {
            QList<PrintedPage::Word> runs;
            for (const PrintedPage::Word &word : words) {
                if (QRegularExpression(QStringLiteral("^\\d+$")).match(word.Text).hasMatch())
                    runs << word;
            }
            return runs;
        };
        QList<PrintedPage::Word> faced = digits(PrintedPage::Words(pdf, page));
        const QList<PrintedPage::Word> standing = digits(PrintedPage::Words(standard, page));
        QCOMPARE(faced.size(), standing.size());
        // At least 28 numbers on the problem page and 56 on the answer page. Two empty lists would
        // be equal in size and would pass everything below.
        QVERIFY(int(faced.size()) >= 28 * page);
        // The face's own height may put a word on another line of the text:
        // each is found by its place instead.
        for (const PrintedPage::Word &word : standing) {
            // The centres may differ by 1.5 pt across but by 6 pt up or down: the figures have to
            // stay in their cells, while a face may sit a little higher or lower on its line.
            const auto same = std::find_if(faced.begin(), faced.end(), [&word](const PrintedPage::Word &w) {
                return w.Text == word.Text && qAbs(w.Box.center().x() - word.Box.center().x()) <= 1.5
                    && qAbs(w.Box.center().y() - word.Box.center().y()) <= 6;
            });
            QVERIFY2(same != faced.end(),
                qPrintable(QStringLiteral("%1 at %2,%3 pt")
                               .arg(word.Text)
                               .arg(word.Box.center().x())
                               .arg(word.Box.center().y())));
            // A number once matched is taken out, so two equal digits close together need two
            // partners. The loop runs over the other list, so erasing here doesn't disturb it.
            faced.erase(same);
        }
    }
    QVERIFY(QFile::remove(pdf));
    QVERIFY(QFile::remove(standard));
}

void TstCli::divisionSheetsAreListed()
{
    RUN_ONCE_FOR_EVERY_LOCALE();
    // Each sheet's code, then its problems with their answers, in the run's language.
    for (const QString &locale : {English, Japanese}) {
        const Run run = quorvel({QStringLiteral("--list"), QStringLiteral("--divide"), QStringLiteral("4/1"),
                                    QStringLiteral("--quotient-zero"), QStringLiteral("some"),
                                    QStringLiteral("--sheets"), QStringLiteral("2")},
            locale);
        QCOMPARE(run.Status, 0);
        QCOMPARE(run.Err, QString());
        const QStringList lines = run.Out.split(u'\n', Qt::SkipEmptyParts);
        // Each sheet is a block of 11 lines, its code and then ten problems, so the second sheet's
        // code is at index 11.
        QCOMPARE(lines.size(), 2 * (1 + 10));
        const QString remainder = locale == Japanese ? QStringLiteral(" あまり ") : QStringLiteral(" r ");
        // The part with the remainder is optional. The word for it depends on the locale, so a run
        // that listed in the wrong language wouldn't match.
        const QRegularExpression line(QStringLiteral("^(\\d+) ÷ (\\d) = (\\d+)(?:%1(\\d))?$").arg(remainder));
        for (qsizetype sheet = 0; sheet < 2; ++sheet) {
            const std::optional<sheetcode::TSheetId> id = sheetcode::Decode(lines.at(sheet * 11));
            QVERIFY2(id.has_value(), qPrintable(lines.at(sheet * 11)));
            QCOMPARE(id->Version, sheetcode::DivisionVersion);
            for (const QString &problem : lines.mid(sheet * 11 + 1, 10)) {
                const QRegularExpressionMatch m = line.match(problem);
                QVERIFY2(m.hasMatch(), qPrintable(problem));
                const int dividend = m.captured(1).toInt();
                const int divisor = m.captured(2).toInt();
                // The dividend has the four digits that 4/1 asks for. A divisor of 0 or 1 isn't
                // accepted, which also keeps the divisions below defined.
                QVERIFY(dividend >= 1000 && dividend <= 9999 && divisor >= 2);
                QCOMPARE(m.captured(3).toInt(), dividend / divisor);
                // Where no remainder is printed the capture is empty and toInt() gives 0, so a
                // line without one has to divide evenly.
                QCOMPARE(m.captured(4).toInt(), dividend % divisor);
                // A 0 after the quotient's first digit, as asked.
                QVERIFY2(m.captured(3).mid(1).contains(u'0'), qPrintable(problem));
            }
        }
    }

    // A code brings its division sheet back, beside the PDF of it.
    const QString pdf = m_dir.filePath(QStringLiteral("division.pdf"));
    const Run run = quorvel({QStringLiteral("--pdf"), pdf, QStringLiteral("--list"), QStringLiteral("--code"),
                                QStringLiteral("QC63-5GG9")},
        English);
    QCOMPARE(run.Status, 0);
    const QStringList lines = run.Out.split(u'\n', Qt::SkipEmptyParts);
    // The code and the 12 problems of this sheet. The sheets above, made with another pattern,
    // list ten each.
    QCOMPARE(lines.size(), 13);
    QCOMPARE(lines.at(0), QStringLiteral("QC63-5GG9"));
    QCOMPARE(lines.at(1), QStringLiteral("50 ÷ 2 = 25"));
    QCOMPARE(lines.at(2), QStringLiteral("66 ÷ 7 = 9 r 3"));
    QCOMPARE(PrintedPage::Inspect(pdf).Pages, 2);
    // The problem page shows each divisor and its dividend on one line (7 66),
    // not the quotients; the answer page both.
    const QStringList problems = PrintedPage::Numbers(pdf, 1);
    const QStringList answers = PrintedPage::Numbers(pdf, 2);
    // The problem 66 ÷ 7 is written with its divisor just before the dividend, and the page's text
    // runs the two together as 766. The 25 below is the quotient of 50 ÷ 2, which only the answer
    // page may show.
    QVERIFY2(problems.contains(QStringLiteral("766")), qPrintable(problems.join(u',')));
    QVERIFY(answers.contains(QStringLiteral("766")));
    QVERIFY(!problems.contains(QStringLiteral("25")));
    QVERIFY(answers.contains(QStringLiteral("25")));
    QVERIFY(QFile::remove(pdf));
}

namespace {

// A number as --list writes it, as an exact fraction: its digits over a power of ten.
struct TExact {
    // The digits with the point taken out: 12.5 is 125 with one place. Whole numbers keep every
    // check exact, which binary fractions couldn't do for tenths.
    long long Digits = 0;
    int Places = 0;
};

// For "0.75" the point is at index 1 of 4 characters, so there are 4 - 1 - 1 = 2 places, and "075"
// reads as 75. A number without a point gets 0 places.
TExact exactOf(const QString &written)
{
    const qsizetype point = written.indexOf(u'.');
    TExact exact;
    exact.Places = point < 0 ? 0 : static_cast<int>(written.size() - point - 1);
    exact.Digits = QString(written).remove(u'.').toLongLong();
    return exact;
}

// The number scaled to that many places.
long long scaled(const TExact &number, int places)
{
    // 12.5 scaled to 3 places goes from 125 to 12500. Two numbers can be compared or added only
    // after scaling to the same places. The places asked for must not be fewer than the number
    // has: the loop would then do nothing, and the digits would come back as they are.
    long long value = number.Digits;
    for (int p = number.Places; p < places; ++p)
        value *= 10;
    return value;
}

} // namespace

void TstCli::reviewSheetsAreListed_data()
{
    QTest::addColumn<QStringList>("arguments");
    // Each listed problem's operation and its operands' digits, in turn; a
    // diagnostic sheet's classes after the answers.
    QTest::addColumn<QStringList>("turns");
    QTest::addColumn<QStringList>("classes");
    QTest::newRow("kinds in turn, in the order typed") << QStringList {"--divide", "3/1", "--pattern", "1,7"}
                                                       << QStringList {"3÷1", "3×3", "3×1"} << QStringList();
    // Fading help changes how the sheet is printed. Its list still has to read as plain problems
    // of the one kind.
    QTest::newRow("a fading sheet of one kind")
        << QStringList {"--pattern", "14", "--help-fade"} << QStringList {"2×1"} << QStringList();
    // The expected classes come from the same table that describes the diagnostic, in its order,
    // so the list has to show each item once and in that order.
    QStringList divisions;
    for (const TDiagnosticItem &item : DiagnosticItems(EOperation::Divide))
        divisions << DiagnosticLabel(item.Class);
    QTest::newRow("a diagnostic sheet")
        << QStringList {"--diagnostic", "divide"} << QStringList() << divisions;
}

// A review sheet's list: a code of twelve characters that brings the same
// list back, then its problems as the sheet takes turns, or a diagnostic
// sheet's with each class after its answer, in either language.
void TstCli::reviewSheetsAreListed()
{
    RUN_ONCE_FOR_EVERY_LOCALE();
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, turns);
    QFETCH(QStringList, classes);
    // The answer is matched lazily, so the class in full-width brackets at the end falls into its
    // own capture. A greedy match would swallow the brackets and leave that capture empty.
    const QRegularExpression line(QStringLiteral("^([\\d.]+) (×|÷) ([\\d.]+) = .*?(?:（(.+)）)?$"));
    // Counts the digits that a number is made of, without the point and the zeros in front: "12.5"
    // gives 3, and "0.75" becomes "075", then "75", and gives 2. At least one digit is kept.
    const auto digits = [](const QString &number) {
        QString plain = number;
        plain.remove(u'.');
        while (plain.size() > 1 && plain.startsWith(u'0'))
            plain.remove(0, 1);
        return QString::number(plain.size());
    };
    for (const QString &locale : {English, Japanese}) {
        const Run run = quorvel(QStringList {QStringLiteral("--list")} + arguments, locale);
        QCOMPARE(run.Status, 0);
        QCOMPARE(run.Err, QString());
        const QStringList lines = run.Out.split(u'\n', Qt::SkipEmptyParts);
        QVERIFY(lines.size() > 1);
        QVERIFY2(QRegularExpression(QStringLiteral("^\\w{4}-\\w{4}-\\w{4}$")).match(lines.at(0)).hasMatch(),
            qPrintable(lines.at(0)));
        QStringList listed;
        for (qsizetype k = 1; k < lines.size(); ++k) {
            const QRegularExpressionMatch m = line.match(lines.at(k));
            QVERIFY2(m.hasMatch(), qPrintable(lines.at(k)));
            if (!turns.isEmpty())
                QCOMPARE(digits(m.captured(1)) + m.captured(2) + digits(m.captured(3)),
                    turns.at((k - 1) % turns.size()));
            if (!m.captured(4).isEmpty())
                listed << m.captured(4);
        }
        // For an ordinary review sheet both lists are empty, so a class printed where none belongs
        // fails as surely as one missing or out of order.
        QCOMPARE(listed, classes);
        // The code brings the same list back.
        const Run again = quorvel({QStringLiteral("--list"), QStringLiteral("--code"), lines.at(0)}, locale);
        QCOMPARE(again.Out, run.Out);
    }
}

void TstCli::decimalDivisionsAreListed_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("dividendPlaces");
    QTest::addColumn<int>("divisorPlaces");
    // The rule as typed after --quotient, or "exact" where decimals bring it in by themselves. The
    // check picks its sums by this text, and reads the places of a quotient with a remainder from
    // its last character.
    QTest::addColumn<QString>("rule");
    QTest::newRow("a decimal by a whole number, divided on")
        << QStringList {"--divide", "3/1", "--decimals", "1,0"} << 1 << 0 << "exact";
    QTest::newRow("a decimal by a decimal, with a remainder") << QStringList {"--divide", "2/1", "--decimals",
        "1,1", "--quotient", "remainder:0"} << 1 << 1 << "remainder:0";
    QTest::newRow("a remainder in the hundredths") << QStringList {"--divide", "3/2", "--decimals", "2,1",
        "--quotient", "remainder:1"} << 2 << 1 << "remainder:1";
    QTest::newRow("a whole number divided on")
        << QStringList {"--divide", "2/2", "--quotient", "exact"} << 0 << 0 << "exact";
    QTest::newRow("rounded to the tenths") << QStringList {"--divide", "3/2", "--decimals", "1,1",
        "--quotient", "round:1"} << 1 << 1 << "round:1";
    QTest::newRow("rounded to two figures") << QStringList {"--divide", "2/1", "--decimals", "2,1",
        "--quotient", "figures:2"} << 2 << 1 << "figures:2";
}

void TstCli::decimalDivisionsAreListed()
{
    RUN_ONCE_FOR_EVERY_LOCALE();
    QFETCH(QStringList, arguments);
    QFETCH(int, dividendPlaces);
    QFETCH(int, divisorPlaces);
    QFETCH(QString, rule);
    // Each line checked in exact integers: the places as asked, dividend =
    // divisor × quotient + remainder with the remainder below the divisor's
    // last step, or the rounded quotient within half its last place.
    for (const QString &locale : {English, Japanese}) {
        const Run run = quorvel(QStringList {QStringLiteral("--list")} + arguments, locale);
        QCOMPARE(run.Status, 0);
        QCOMPARE(run.Err, QString());
        const QStringList lines = run.Out.split(u'\n', Qt::SkipEmptyParts);
        // The code and at least four problems, so that the loop below has something to check.
        QVERIFY(lines.size() > 4);
        const std::optional<sheetcode::TSheetId> id = sheetcode::Decode(lines.at(0));
        QVERIFY2(id.has_value(), qPrintable(lines.at(0)));
        const QString remainderWord = locale == Japanese ? QStringLiteral("あまり") : QStringLiteral("r");
        // The sign is captured because it differs by rule: ≒ belongs to a rounded quotient, = to
        // an exact one or one with a remainder.
        const QRegularExpression line(
            QStringLiteral("^([\\d.]+) ÷ ([\\d.]+) (=|≒) ([\\d.]+)(?: %1 ([\\d.]+))?$").arg(remainderWord));
        for (const QString &text : lines.mid(1)) {
            const QRegularExpressionMatch m = line.match(text);
            QVERIFY2(m.hasMatch(), qPrintable(text));
            const TExact dividend = exactOf(m.captured(1));
            const TExact divisor = exactOf(m.captured(2));
            const TExact answer = exactOf(m.captured(4));
            QCOMPARE(dividend.Places, dividendPlaces);
            QCOMPARE(divisor.Places, divisorPlaces);
            // No number ends in a 0 after its point.
            QVERIFY2(!(dividend.Places > 0 && m.captured(1).endsWith(u'0')), qPrintable(text));
            QVERIFY2(!(divisor.Places > 0 && m.captured(2).endsWith(u'0')), qPrintable(text));
            if (rule.startsWith(QStringLiteral("round")) || rule.startsWith(QStringLiteral("figures"))) {
                QCOMPARE(m.captured(3), QStringLiteral("≒"));
                // |answer - dividend / divisor| <= half a unit of the answer's last place, in integers.
                const int places = std::max({answer.Places, dividend.Places, divisor.Places}) + 1;
                // Both sides are multiplied by the divisor to avoid dividing. For 9.74 ÷ 0.3 ≒ 32,
                // places is 2 + 1 = 3: the dividend at 3 + 1 places is 97400, and the answer gives
                // 32000 × 3 = 96000, on the same scale.
                const long long exactTimesDivisor = scaled(dividend, places + divisor.Places);
                const long long roundedTimesDivisor = scaled(answer, places) * divisor.Digits;
                // Half a unit of the answer's last place times the divisor, on the same scale. In
                // 9.74 ÷ 0.3 ≒ 32 it starts at 3 × 5 = 15, and the loop multiplies by ten twice,
                // for 1500. The difference of 1400 is within that, so 32 is the right rounding.
                long long half = divisor.Digits * 5;
                for (int p = answer.Places + 1; p < places; ++p)
                    half *= 10;
                QVERIFY2(std::llabs(roundedTimesDivisor - exactTimesDivisor) <= half, qPrintable(text));
                // An answer that equals the quotient exactly has no business behind a ≒: such a
                // problem doesn't practise rounding.
                QVERIFY2(roundedTimesDivisor != exactTimesDivisor,
                    qPrintable(text + QStringLiteral(" needs no rounding")));
                // Only this rule fixes the number of places. With two figures it depends on the
                // size of the quotient: 32 has none and 3.2 has one.
                if (rule == QStringLiteral("round:1"))
                    QCOMPARE(answer.Places, 1);
                // A rounded quotient has no remainder to account for, so the sums below don't
                // apply to it.
                continue;
            }
            QCOMPARE(m.captured(3), QStringLiteral("="));
            // A missing remainder reads as 0, so one sum serves for exact quotients and for those
            // with a remainder.
            const TExact remainder = exactOf(m.captured(5).isEmpty() ? QStringLiteral("0") : m.captured(5));
            if (rule == QStringLiteral("exact"))
                QVERIFY2(m.captured(5).isEmpty(), qPrintable(text));
            else
                QCOMPARE(answer.Places, rule.back().digitValue());
            // The product has as many places as its two factors together. For 8.5 ÷ 0.6 = 14 r 0.1
            // all comes to one place: 85 = 14 × 6 + 1. The remainder 1 is also below 6, the
            // divisor times one unit of the quotient, so the quotient couldn't have been one
            // larger.
            const int places = std::max({dividend.Places, answer.Places + divisor.Places, remainder.Places});
            const long long product = answer.Digits * divisor.Digits;
            QCOMPARE(scaled(dividend, places),
                scaled({product, answer.Places + divisor.Places}, places) + scaled(remainder, places));
            // The remainder is less than the divisor times one unit of the quotient's last place.
            QVERIFY2(
                scaled(remainder, places) < scaled({divisor.Digits, divisor.Places + answer.Places}, places),
                qPrintable(text));
        }
    }
}

void TstCli::codesGiveTheirSheets()
{
    // Codes from the golden table, in the order given, each in its own pattern.
    const QStringList codes {QStringLiteral("NMVC-HB36"), QStringLiteral("3e5t z2qx")};
    const QString pdf = m_dir.filePath(QStringLiteral("codes.pdf"));
    // --pattern 5 fits neither code, but the codes already fill the two sheets asked for, so the
    // option has no new sheet to act on.
    const Run run = quorvel({QStringLiteral("--pdf"), pdf, QStringLiteral("--code"), codes.at(0),
        QStringLiteral("--code"), codes.at(1), QStringLiteral("--pattern"), QStringLiteral("5")});
    QCOMPARE(run.Status, 0);
    QCOMPARE(run.Out, QStringLiteral("NMVC-HB36\n3E5T-Z2QX\n"));
    QCOMPARE(PrintedPage::Inspect(pdf).Pages, 4);
    QStringList first = PrintedPage::Numbers(pdf, 1);
    QStringList expected = factorsOf(*sheetcode::Decode(codes.at(0)));
    // Two factors for each of 28 problems. The loop that follows takes each from the first page.
    QCOMPARE(expected.size(), 56);
    for (const QString &factor : std::as_const(expected))
        QVERIFY2(first.removeOne(factor), qPrintable(factor));
    // Page 2 is the second sheet's problem page, not the first one's answers, as all the problem
    // pages come before the keys.
    QVERIFY(PrintedPage::Numbers(pdf, 2).contains(QStringLiteral("348")));
    QVERIFY(PrintedPage::Numbers(pdf, 2).contains(QStringLiteral("545")));
    QVERIFY(QFile::remove(pdf));

    // With more sheets than codes, the codes' sheets come first and new ones
    // of the first code's pattern make up the rest.
    const Run more = quorvel({QStringLiteral("--pdf"), pdf, QStringLiteral("--code"), codes.at(0),
        QStringLiteral("--sheets"), QStringLiteral("3")});
    QCOMPARE(more.Status, 0);
    const QStringList lines = more.Out.split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines.at(0), QStringLiteral("NMVC-HB36"));
    // A set drops repeats, so three entries mean that the new sheets differ from the code's sheet
    // and from each other.
    QCOMPARE(QSet<QString>(lines.begin(), lines.end()).size(), 3);
    for (const QString &line : lines)
        QCOMPARE(sheetcode::Decode(line)->Pattern, 14);
    QCOMPARE(PrintedPage::Inspect(pdf).Pages, 6);
    QVERIFY(QFile::remove(pdf));

    // The new sheets follow the options given: pattern, lesson and places.
    const Run given = quorvel({QStringLiteral("--pdf"), pdf, QStringLiteral("--code"), codes.at(1),
        QStringLiteral("--sheets"), QStringLiteral("3"), QStringLiteral("--pattern"), QStringLiteral("5"),
        QStringLiteral("--carries"), QStringLiteral("none"), QStringLiteral("--decimals"),
        QStringLiteral("1,0")});
    QCOMPARE(given.Status, 0);
    const QStringList made = given.Out.split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(made.size(), 3);
    QCOMPARE(made.at(0), QStringLiteral("3E5T-Z2QX"));
    // The first line is left out because the code keeps its own pattern and lesson. Only the two
    // new sheets follow the options, with pattern 5 stored as 4.
    for (const QString &line : made.mid(1)) {
        const std::optional<sheetcode::TSheetId> id = sheetcode::Decode(line);
        QVERIFY(id.has_value());
        QCOMPARE(id->Pattern, 4);
        QCOMPARE(TLesson::FromIndex(id->Lesson), (TLesson {ECarries::None, EZero::None}));
        QCOMPARE(id->Decimals, (TDecimals {1, 0}).Index());
    }
    // The code's own sheet first, as it was made; the new ones' problems have no carry.
    QVERIFY(PrintedPage::Numbers(pdf, 1).contains(QStringLiteral("348")));
    // Page 2 holds the problems of the first new sheet, where one decimal place in the
    // multiplicand must show as a point.
    const QString second = TestProcess::Run(QStringLiteral("pdftotext"),
        {QStringLiteral("-f"), QStringLiteral("2"), QStringLiteral("-l"), QStringLiteral("2"), pdf,
            QStringLiteral("-")})
                               .Out;
    QVERIFY2(second.contains(u'.'), qPrintable(second));
    QVERIFY(QFile::remove(pdf));
}

void TstCli::decimalSheetsComeBackFromTheirCodes()
{
    const QString pdf = m_dir.filePath(QStringLiteral("decimals.pdf"));
    const Run run = quorvel({QStringLiteral("--pdf"), pdf, QStringLiteral("--pattern"), QStringLiteral("12"),
        QStringLiteral("--decimals"), QStringLiteral("1,1"), QStringLiteral("--sheets"),
        QStringLiteral("2")});
    QCOMPARE(run.Status, 0);
    QCOMPARE(run.Err, QString());
    const QStringList codes = run.Out.split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(codes.size(), 2);
    for (const QString &code : codes) {
        const std::optional<sheetcode::TSheetId> id = sheetcode::Decode(code);
        QVERIFY(id.has_value());
        QCOMPARE(id->Version, sheetcode::DecimalVersion);
        QCOMPARE(id->Pattern, 11);
        QCOMPARE(id->Decimals, (TDecimals {1, 1}).Index());
    }
    // Two sheets have problem pages 1 and 2, so page 3 is the key to the first code. In the second
    // file, with one sheet, the same key is page 2.
    const QString key = TestProcess::Run(QStringLiteral("pdftotext"),
        {QStringLiteral("-f"), QStringLiteral("3"), QStringLiteral("-l"), QStringLiteral("3"), pdf,
            QStringLiteral("-")})
                            .Out;

    // The first code alone gives the same answer page, points and all.
    const QString again = m_dir.filePath(QStringLiteral("again.pdf"));
    const Run back = quorvel({QStringLiteral("--pdf"), again, QStringLiteral("--code"), codes.at(0)});
    QCOMPARE(back.Status, 0);
    QCOMPARE(back.Out, codes.at(0) + u'\n');
    const QString keyAgain = TestProcess::Run(QStringLiteral("pdftotext"),
        {QStringLiteral("-f"), QStringLiteral("2"), QStringLiteral("-l"), QStringLiteral("2"), again,
            QStringLiteral("-")})
                                 .Out;
    // The two texts would also be equal if neither had a single point; this rules that out.
    QVERIFY(key.contains(u'.'));
    QCOMPARE(keyAgain, key);
    QVERIFY(QFile::remove(pdf));
    QVERIFY(QFile::remove(again));
}

void TstCli::lessonWithTooFewProblems()
{
    RUN_ONCE_FOR_EVERY_LOCALE();
    // 1 by 1 digit without carrying: 23 problems for 28 places on each sheet.
    const QString pdf = m_dir.filePath(QStringLiteral("few.pdf"));
    // Without carrying the product stays below 10. That allows 9 problems with 1 as the first
    // factor, 4 with 2, 3 with 3, 2 with 4 and one each with 5 to 9: 23 in all, leaving 28 - 23 =
    // 5 places.
    const Run run = quorvel({QStringLiteral("--pdf"), pdf, QStringLiteral("--pattern"), QStringLiteral("15"),
                                QStringLiteral("--carries"), QStringLiteral("none"),
                                QStringLiteral("--sheets"), QStringLiteral("3")},
        English);
    // Too few problems is a notice, not a failure: the sheets are made, the status is 0, and the
    // line on standard error tells of the empty places.
    QCOMPARE(run.Status, 0);
    QVERIFY2(run.Err.contains(QStringLiteral("23")) && run.Err.contains(QStringLiteral("5 places")),
        qPrintable(run.Err));
    // The same line in Japanese, with the same numbers.
    const QString japanesePdf = m_dir.filePath(QStringLiteral("few-ja.pdf"));
    const QStringList shortArguments {QStringLiteral("--pdf"), japanesePdf, QStringLiteral("--pattern"),
        QStringLiteral("15"), QStringLiteral("--carries"), QStringLiteral("none")};
    const Run japanese = quorvel(shortArguments, Japanese);
    QCOMPARE(japanese.Status, 0);
    QCOMPARE(japanese.Err.count(u'\n'), 1);
    QVERIFY2(japanese.Err.contains(QStringLiteral("23")) && japanese.Err.contains(QStringLiteral(" 5 ")),
        qPrintable(japanese.Err));
    // More checks follow, so the call is wrapped. The arguments go along so that words quoted from
    // them aren't counted as English left in the Japanese line.
    CHECKED(checkLanguages(run.Err, japanese.Err, shortArguments));
    QVERIFY(QFile::remove(japanesePdf));
    const QStringList lines = run.Out.split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 3);
    // All three sheets have the same 23 problems to draw on, yet each must have a code of its own.
    QCOMPARE(QSet<QString>(lines.begin(), lines.end()).size(), 3);
    QCOMPARE(PrintedPage::Inspect(pdf).Pages, 6);
    for (int i = 0; i < 3; ++i) {
        const std::optional<sheetcode::TSheetId> id = sheetcode::Decode(lines.at(i));
        QVERIFY(id.has_value());
        QCOMPARE(id->Version, sheetcode::LessonVersion);
        // Exactly the 23 problems on the page, each once.
        QStringList numbers = PrintedPage::Numbers(pdf, i + 1);
        const QStringList factors = factorsOf(*id);
        QCOMPARE(factors.size(), 46);
        for (const QString &factor : factors)
            QVERIFY2(numbers.removeOne(factor), qPrintable(factor));
        // The sheet's own code is no factor, so it is taken out before looking at what is left.
        // Any single digit from 1 to 9 still there would belong to a problem beyond the 23.
        numbers.removeAll(lines.at(i));
        QVERIFY2(numbers.filter(QRegularExpression(QStringLiteral("^[1-9]$"))).isEmpty(),
            qPrintable(numbers.join(u' ')));
    }
    QVERIFY(QFile::remove(pdf));
}

void TstCli::printSendsTwoJobs()
{
    if (!PrintService::Reachable())
        QSKIP("No print service: run the tests through scripts/with-cups.sh.");
    // Read before the run, so that only jobs newer than this are waited for and older ones in the
    // queue aren't mistaken for them.
    const int before = PrintService::LastJobId();
    const Run run = quorvel({QStringLiteral("--print"), QStringLiteral("--sheets"), QStringLiteral("3")});
    QCOMPARE(run.Status, 0);
    const QStringList codes = run.Out.split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(codes.size(), 3);

    // One job of problem pages, then one of answer pages, in the same order.
    const QList<PrintService::Job> jobs = PrintService::WaitForFinishedJobs(before, 2);
    QCOMPARE(jobs.size(), 2);
    // Both jobs are named after the first sheet's code, with the number of sheets. The run keeps
    // the test's locale, so these names have to be the same in either language.
    QCOMPARE(jobs.at(0).Name, QStringLiteral("Quorvel %1 問題（3枚）").arg(codes.at(0)));
    QCOMPARE(jobs.at(1).Name, QStringLiteral("Quorvel %1 解答（3枚）").arg(codes.at(0)));
    for (const PrintService::Job &job : jobs) {
        const QString pdf = PrintService::PdfOf(job);
        // Each job holds one page for each of the three sheets, so page i + 1 of either job
        // belongs to code i.
        QCOMPARE(PrintedPage::Inspect(pdf).Pages, 3);
        for (int i = 0; i < 3; ++i) {
            const QString text = TestProcess::Run(QStringLiteral("pdftotext"),
                {QStringLiteral("-f"), QString::number(i + 1), QStringLiteral("-l"), QString::number(i + 1),
                    pdf, QStringLiteral("-")})
                                     .Out;
            QVERIFY2(text.contains(codes.at(i)), qPrintable(job.Name + u' ' + codes.at(i)));
        }
    }
}

// A sheet printed from the window comes back from its code alone, in a PDF
// file and on paper: the same problems in the same places, and the same key.
void TstCli::codeReproducesAPrintedSheet()
{
    if (!PrintService::Reachable())
        QSKIP("No print service: run the tests through scripts/with-cups.sh.");
    // Declared outside the block so that they outlast the window: what it printed is compared
    // below with what the command line makes.
    QStringList windowPages;
    QString code;
    {
        // The window lives only inside this block and is gone before the program is run from the
        // command line, so nothing but the code links the two.
        TFormQuorvel form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // Counted from 0 like the pattern in a code: the code is checked to decode to the same 4
        // below.
        form.SelectPattern(4);
        // Taken before the click, or the jobs that the click sends could already be counted as
        // old.
        const int before = PrintService::LastJobId();
        form.ButtonPrintOut->click();
        const QList<PrintService::Job> jobs = PrintService::WaitForFinishedJobs(before, 2);
        QCOMPARE(jobs.size(), 2);
        for (const PrintService::Job &job : jobs)
            windowPages << PrintedPage::Numbers(PrintService::PdfOf(job), 1).join(u' ');
        const QStringList codes = PrintedPage::Codes(PrintService::PdfOf(jobs.at(0)), 1);
        // Exactly one code on the page. constFirst() below needs the list not to be empty.
        QCOMPARE(codes.size(), 1);
        code = codes.constFirst();
        QCOMPARE(PrintedPage::Codes(PrintService::PdfOf(jobs.at(1)), 1), codes);
    }
    QCOMPARE(sheetcode::Decode(code)->Pattern, 4);

    const QString pdf = m_dir.filePath(QStringLiteral("again.pdf"));
    const Run file = quorvel({QStringLiteral("--pdf"), pdf, QStringLiteral("--code"), code});
    QCOMPARE(file.Status, 0);
    QCOMPARE(file.Out, code + u'\n');
    // The numbers are joined in reading order, so this compares their order on the page as well as
    // their values. The file's page 1 answers to the window's first job and page 2 to its second.
    QCOMPARE(PrintedPage::Numbers(pdf, 1).join(u' '), windowPages.at(0));
    QCOMPARE(PrintedPage::Numbers(pdf, 2).join(u' '), windowPages.at(1));
    QCOMPARE(PrintedPage::Codes(pdf, 2), QStringList {code});
    QVERIFY(QFile::remove(pdf));

    // A fresh starting point: with the earlier number the window's own two jobs would satisfy the
    // wait, and the sheet would be compared with itself.
    const int before = PrintService::LastJobId();
    const Run paper = quorvel({QStringLiteral("--print"), QStringLiteral("--code"), code});
    QCOMPARE(paper.Status, 0);
    const QList<PrintService::Job> jobs = PrintService::WaitForFinishedJobs(before, 2);
    QCOMPARE(jobs.size(), 2);
    for (int i = 0; i < 2; ++i)
        QCOMPARE(PrintedPage::Numbers(PrintService::PdfOf(jobs.at(i)), 1).join(u' '), windowPages.at(i));
}

void TstCli::pdfOntoWhatIsNotAFile_data()
{
    QTest::addColumn<QString>("target"); // "folder": a folder of the test's
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("said"); // a part of standard error
    QTest::newRow("standard output") << "/dev/stdout" << English << 0 << QString();
    QTest::newRow("the null device") << "/dev/null" << English << 0 << QString();
    // On Linux every write to /dev/full fails for want of space, which gives a full disk without
    // having to fill one.
    QTest::newRow("a full device") << "/dev/full" << English << 1 << "The disk is full.";
    QTest::newRow("a folder") << "folder" << English << 1 << "That is a folder";
    QTest::newRow("a folder, in Japanese") << "folder" << Japanese << 1 << "フォルダです。";
}

// A PDF onto standard output stays a PDF, the codes beside it on standard
// error; a device is written into and stays a device; a folder is said to
// be one.
void TstCli::pdfOntoWhatIsNotAFile()
{
    RUN_ONCE_FOR_EVERY_LOCALE();
    QFETCH(QString, target);
    QFETCH(QString, locale);
    QFETCH(int, status);
    QFETCH(QString, said);
    // Made anew for each row, and empty, so the listing at the end shows anything the program left
    // in it.
    QTemporaryDir folder;
    const QString path = target == QLatin1String("folder") ? folder.path() : target;
    const Run run = quorvel({QStringLiteral("--pdf"), path}, locale);
    QCOMPARE(run.Status, status);
    QVERIFY2(run.Err.contains(said), qPrintable(run.Err));
    // Here the PDF takes up standard output, so run.Out is the file itself and the code has to be
    // all there is on standard error. With /dev/null standard output is free, and the code goes
    // there as usual.
    if (target == QLatin1String("/dev/stdout")) {
        QVERIFY(run.Out.startsWith(QStringLiteral("%PDF-")));
        // The end marker may be followed by a line break, which trimmed() takes off.
        QVERIFY(run.Out.trimmed().endsWith(QStringLiteral("%%EOF")));
        QVERIFY2(sheetcode::Decode(run.Err.trimmed()).has_value(), qPrintable(run.Err));
    } else if (status == 0) {
        QCOMPARE(run.Out.count(u'\n'), 1);
    } else {
        QCOMPARE(run.Out, QString());
    }
    // The target must still be what it was: a folder stays a folder, and no device has become one.
    QVERIFY(QFileInfo(path).isDir() == (target == QLatin1String("folder")));
    if (target == QLatin1String("folder"))
        QCOMPARE(QDir(path).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden), QStringList());
}

// The case that prints from the window needs the application object this main function sets up.
// The moc file is included below because the class with Q_OBJECT is declared in a source file, not
// in a header.
QTEST_MAIN(TstCli)
#include "tst_cli.moc"
