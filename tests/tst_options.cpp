// SPDX-License-Identifier: MIT
// The options of a worksheet as the command line and the settings file give
// them: read without any window, display or print service.
#include "CommandLine.h"

#include "worksheet/Options.h"
#include "worksheet/Review.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Creates or empties the file and reports success only if QFile took every byte. Empty content
// counts as success, since 0 bytes written equals its size; the row with an empty file relies on
// that. The file is closed on return, so a QSettings opened afterwards sees the content.
bool writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

} // namespace

// Follows options along two routes into TOptions. Typed arguments go through ParseRequest, which
// reports a usage error, and RequestedOptions, which lays them over a starting set. Remembered
// ones are written to a temporary file and read by ReadSettings, which gives no error but falls
// back to a value it can use. The same mistake therefore has two expected results: "--pattern 16"
// is refused, while pattern=15 in a file becomes 0. Typed patterns count from 1, and the pattern
// key in the file counts from 0.
class TstOptions : public QObject
{
    Q_OBJECT

private slots:
    void commandLineIsReadIntoARequest_data();
    void commandLineIsReadIntoARequest();
    void settingsFileIsReadBack_data();
    void settingsFileIsReadBack();
    void leftOutOptionsKeepTheirValues();
    void lessonOptions_data();
    void lessonOptions();
    void rememberedLessonFitsThePattern_data();
    void rememberedLessonFitsThePattern();
    void decimalsOption_data();
    void decimalsOption();
    void rememberedDecimalsFitThePattern_data();
    void rememberedDecimalsFitThePattern();
    void paperChoicesTyped_data();
    void paperChoicesTyped();
    void paperChoicesRemembered_data();
    void paperChoicesRemembered();
    void reviewSheetsTyped_data();
    void reviewSheetsTyped();
    void reviewChoicesRemembered_data();
    void reviewChoicesRemembered();
};

// Rows that expect an error carry filler in the remaining columns, because the test returns before
// it fetches them. Every column still needs a value in each row.
void TstOptions::commandLineIsReadIntoARequest_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("error"); // a part of the usage error; empty: none
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("pattern"); // from 0
    QTest::addColumn<int>("sheets");
    QTest::addColumn<bool>("cells");
    QTest::addColumn<bool>("answers");
    QTest::addColumn<bool>("printCode");
    QTest::addColumn<int>("codes");

    // The mode travels through the table as an int, so the test converts the request's mode before
    // comparing it.
    const int window = int(TRequest::EMode::Window);
    const int pdf = int(TRequest::EMode::Pdf);
    const int print = int(TRequest::EMode::Print);
    const int help = int(TRequest::EMode::Help);
    // With no arguments the result is the plain defaults: a window, the first pattern, one sheet,
    // and cells, answers and printed code all on.
    QTest::newRow("nothing") << QStringList() << QString() << window << 0 << 1 << true << true << true << 0;
    QTest::newRow("the issue's window options")
        << QStringList {"--no-answers", "--no-cells", "--pattern", "7", "--sheets", "5"} << QString()
        << window << 6 << 5 << false << false << true << 0;
    // Pattern 15 is the last one typed and becomes 14 inside.
    QTest::newRow("a PDF of pattern 15") << QStringList {"--pdf", "a.pdf", "--pattern", "15", "--no-code"}
                                         << QString() << pdf << 14 << 1 << true << true << false << 0;
    QTest::newRow("a printer") << QStringList {"--print", "--printer", "PDF"} << QString() << print << 0 << 1
                               << true << true << true << 0;
    // Two codes make two sheets without --sheets. The second code is in small letters with a space
    // for the hyphen, and still counts as a code. The expected pattern stays 0, since the codes
    // are kept in the request and not turned into options here.
    QTest::newRow("codes make the class set") << QStringList {"--code", "3E5T-Z2QX", "--code", "n9h3 kkx2"}
                                              << QString() << window << 0 << 2 << true << true << true << 2;
    // The number of sheets may exceed the number of codes: one code and three sheets are accepted,
    // and the request still holds just the one code.
    QTest::newRow("codes and more sheets")
        << QStringList {"--pdf", "a.pdf", "--code", "3E5T-Z2QX", "--sheets", "3"} << QString() << pdf << 0
        << 3 << true << true << true << 1;
    // Full-width letters, digits and hyphen must be read like the plain ones, and so must the long
    // vowel mark ー that a Japanese input method may put where a hyphen was meant.
    QTest::newRow("a code typed with the input method on")
        << QStringList {"--code", "３Ｅ５Ｔ－Ｚ２ＱＸ", "--code", "N9H3ーKKX2"} << QString() << window << 0
        << 2 << true << true << true << 2;
    QTest::newRow("help without a display")
        << QStringList {"--help"} << QString() << help << 0 << 1 << true << true << true << 0;
    QTest::newRow("help, short") << QStringList {"-h"} << QString() << help << 0 << 1 << true << true << true
                                 << 0;
    // Qt's --help-all would show --help again: there is no more to show.
    QTest::newRow("help-all") << QStringList {"--help-all"} << "help-all" << 0 << 0 << 0 << true << true
                              << true << 0;
    // Zero is what the first pattern is inside, but not what a user may type; the message names
    // the typed range.
    QTest::newRow("pattern 0") << QStringList {"--pattern", "0"} << "from 1 to 15" << 0 << 0 << 0 << true
                               << true << true << 0;
    QTest::newRow("pattern 16") << QStringList {"--pattern", "16"} << "from 1 to 15" << 0 << 0 << 0 << true
                                << true << true << 0;
    // Too large for a 32-bit int, so this shows that a failed conversion gets the same message as
    // a number out of range, not a wrapped value.
    QTest::newRow("a huge pattern") << QStringList {"--pattern", "99999999999"} << "from 1 to 15" << 0 << 0
                                    << 0 << true << true << true << 0;
    QTest::newRow("41 sheets") << QStringList {"--sheets", "41"} << "from 1 to 40" << 0 << 0 << 0 << true
                               << true << true << 0;
    QTest::newRow("words for sheets")
        << QStringList {"--sheets", "two"} << "from 1 to 40" << 0 << 0 << 0 << true << true << true << 0;
    // The opposite case to more sheets than codes: dropping a code the user typed is refused, and
    // the message gives the count of codes.
    QTest::newRow("fewer sheets than codes")
        << QStringList {"--code", "3E5T-Z2QX", "--code", "N9H3-KKX2", "--sheets", "1"}
        << "fewer than the 2 codes" << 0 << 0 << 0 << true << true << true << 0;
    // One character away from the code accepted above: the X at its end has become a Y.
    QTest::newRow("a mistyped code") << QStringList {"--code", "3E5T-Z2QY"} << "not a sheet code" << 0 << 0
                                     << 0 << true << true << true << 0;
    QTest::newRow("a PDF and a print")
        << QStringList {"--pdf", "a.pdf", "--print"} << "cannot be used together" << 0 << 0 << 0 << true
        << true << true << 0;
    QTest::newRow("a printer without a print")
        << QStringList {"--printer", "PDF"} << "--printer needs --print" << 0 << 0 << 0 << true << true
        << true << 0;
    // An option given with an empty value is not the same as an option left out, so it must be
    // reported instead of opening a window.
    QTest::newRow("an empty PDF name")
        << QStringList {"--pdf", ""} << "--pdf needs a file name" << 0 << 0 << 0 << true << true << true << 0;
    QTest::newRow("a stray argument")
        << QStringList {"sheet.pdf"} << "unexpected argument" << 0 << 0 << 0 << true << true << true << 0;
    QTest::newRow("an unknown option")
        << QStringList {"--colour"} << "colour" << 0 << 0 << 0 << true << true << true << 0;
}

void TstOptions::commandLineIsReadIntoARequest()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, error);

    // ParseRequest expects the whole argument list of a program, so its own name has to come
    // first.
    const TRequest request = ParseRequest(QStringList {QStringLiteral("quorvel")} + arguments);
    // Only a part of the message is compared, which leaves its wording free to change around that
    // part. The return keeps the filler columns from being checked.
    if (!error.isEmpty()) {
        QVERIFY2(request.Error.contains(error), qPrintable(request.Error));
        return;
    }
    QCOMPARE(request.Error, QString());
    QFETCH(int, mode);
    QFETCH(int, pattern);
    QFETCH(int, sheets);
    QFETCH(bool, cells);
    QFETCH(bool, answers);
    QFETCH(bool, printCode);
    QFETCH(int, codes);
    QCOMPARE(int(request.Mode), mode);
    // Laid over default options, so what a row does not mention shows up as the default.
    const TOptions options = RequestedOptions(request, {});
    QCOMPARE(options.Pattern, pattern);
    QCOMPARE(options.Sheets, sheets);
    QCOMPARE(options.Cells, cells);
    QCOMPARE(options.Answers, answers);
    QCOMPARE(options.PrintCode, printCode);
    // Counts the codes actually typed, which may be fewer than the sheets asked for.
    QCOMPARE(int(request.Codes.size()), codes);
    if (request.Mode == TRequest::EMode::Help)
        QVERIFY(request.Text.contains(QStringLiteral("--no-cells")));
}

void TstOptions::settingsFileIsReadBack_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("pattern");
    QTest::addColumn<int>("sheets");
    QTest::addColumn<bool>("cells");
    QTest::addColumn<int>("paper"); // a page size id, -1 none

    // The file counts patterns from 0, so 7 is read as 7 here, while 7 on the command line would
    // give 6. The paper is stored as the number of its QPageSize id.
    QTest::newRow("every choice") << QByteArray("[General]\npattern=7\nsheets=12\ncells=false\npaper=")
            + QByteArray::number(int(QPageSize::A3))
                                  << 7 << 12 << false << int(QPageSize::A3);
    QTest::newRow("an empty file") << QByteArray() << 0 << 1 << true << -1;
    // Pattern and sheets are each one past the last value allowed, 14 and 40, so an off-by-one in
    // either limit would let them in. Both go back to their defaults, 0 and 1.
    QTest::newRow("out of range") << QByteArray("[General]\npattern=15\nsheets=41\npaper=99999\n") << 0 << 1
                                  << true << -1;
    QTest::newRow("negative") << QByteArray("[General]\npattern=-1\nsheets=-3\npaper=-5\n") << 0 << 1 << true
                              << -1;
    // Custom is a real id of QPageSize but stands for no size of its own, so a remembered one is
    // treated as no paper chosen.
    QTest::newRow("a custom paper") << QByteArray("[General]\npaper=")
            + QByteArray::number(int(QPageSize::Custom))
                                    << 0 << 1 << true << -1;
    // Text that is not a number, a fraction for a whole number and "no" for a switch all leave the
    // default. The cells stay on, so "no" is not read as false.
    QTest::newRow("words") << QByteArray("[General]\npattern=four\ncells=no\nsheets=1.5\n") << 0 << 1 << true
                           << -1;
    // Each key is judged alone: a bad number of sheets must not cost the user the good pattern
    // beside it.
    QTest::newRow("half good") << QByteArray("[General]\npattern=4\nsheets=seven\ncells=TRUE\n") << 4 << 1
                               << true << -1;
}

void TstOptions::settingsFileIsReadBack()
{
    QFETCH(QByteArray, content);
    QFETCH(int, pattern);
    QFETCH(int, sheets);
    QFETCH(bool, cells);
    QFETCH(int, paper);

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Quorvel.conf"));
    QVERIFY(writeFile(path, content));
    const TOptions options = ReadSettings(QSettings(path, QSettings::IniFormat));
    QCOMPARE(options.Pattern, pattern);
    QCOMPARE(options.Sheets, sheets);
    QCOMPARE(options.Cells, cells);
    // An invalid QPageSize means that no paper was chosen, which the table writes as -1.
    QCOMPARE(options.Paper.isValid() ? int(options.Paper.id()) : -1, paper);

    // What is written reads back the same.
    const QString again = folder.filePath(QStringLiteral("again.conf"));
    {
        // The inner block ends this object's life before the file is opened again; QSettings saves
        // its pending changes when it is destroyed.
        QSettings settings(again, QSettings::IniFormat);
        // The ids come from the option table itself, so an option added to the table joins this
        // round trip without a change here.
        QList<EOption> all;
        for (const TOption &option : OptionTable())
            all << option.Id;
        WriteSettings(settings, options, all);
    }
    // Compares the whole set of options, so one that is written under one name or form and read
    // under another shows up as a difference.
    QCOMPARE(ReadSettings(QSettings(again, QSettings::IniFormat)), options);
}

void TstOptions::leftOutOptionsKeepTheirValues()
{
    // Values away from the defaults seen above, such as pattern 5 and answers off; a reset to the
    // defaults could not pass for a kept value.
    TOptions remembered;
    remembered.Pattern = 5;
    remembered.Sheets = 3;
    remembered.Answers = false;
    remembered.Printer = QStringLiteral("Office");
    const TRequest request = ParseRequest({QStringLiteral("quorvel"), QStringLiteral("--no-cells"),
        QStringLiteral("--sheets"), QStringLiteral("8")});
    // Starts from the remembered set and changes just the two options typed. The 3 sheets give way
    // to 8, while pattern, answers and printer must come through untouched.
    TOptions expected = remembered;
    expected.Cells = false;
    expected.Sheets = 8;
    QCOMPARE(RequestedOptions(request, remembered), expected);
}

void TstOptions::lessonOptions_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("error"); // a part of the usage error; empty: none
    // Enum choices are held as ints. 0 is the value each has when nothing is typed, and serves as
    // filler in the error rows.
    QTest::addColumn<int>("carries");
    QTest::addColumn<int>("zero");
    QTest::addColumn<bool>("carryBoxes");
    QTest::addColumn<bool>("score");

    QTest::newRow("none given") << QStringList() << QString() << 0 << 0 << false << false;
    QTest::newRow("every choice") << QStringList {"--carries", "multiply", "--multiplicand-zero", "tens",
        "--carry-boxes", "--score"}
                                  << QString() << int(ECarries::Multiply) << int(EZero::Tens) << true << true;
    // No carries is accepted even for the smallest pattern, unlike carries from adding, which need
    // something to add.
    QTest::newRow("no carries on 1 by 1 digit") << QStringList {"--pattern", "15", "--carries", "none"}
                                                << QString() << int(ECarries::None) << 0 << false << false;
    // Carries from adding arise when partial products are summed, and this pattern has fewer than
    // two.
    QTest::newRow("adding carries on ×？００") << QStringList {"--pattern", "4", "--carries", "add"}
                                               << "two or more partial products" << 0 << 0 << false << false;
    // Whether a zero fits depends on the digits of the multiplicand: the tens zero needs 3 and the
    // ones zero needs 2. Pattern 8 fails the first and pattern 15 the second.
    QTest::newRow("a tens zero in two digits")
        << QStringList {"--pattern", "8", "--multiplicand-zero", "tens"} << "3 digits" << 0 << 0 << false
        << false;
    QTest::newRow("a ones zero in one digit")
        << QStringList {"--pattern", "15", "--multiplicand-zero", "ones"} << "2 digits" << 0 << 0 << false
        << false;
    // The message lists the words that are accepted, so the user can correct the command from it.
    // A new choice has to appear there too.
    QTest::newRow("an unknown carrying")
        << QStringList {"--carries", "some"} << "any, none, multiply, add" << 0 << 0 << false << false;
    // The number an enum has inside is no substitute for its word.
    QTest::newRow("a number for the zero")
        << QStringList {"--multiplicand-zero", "1"} << "none, ones, tens" << 0 << 0 << false << false;
}

void TstOptions::lessonOptions()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, error);

    // Every row asks for a PDF as well, so the options are tried together with an output mode and
    // not alone.
    const TRequest request = ParseRequest(
        QStringList {QStringLiteral("quorvel"), QStringLiteral("--pdf"), QStringLiteral("a.pdf")}
        + arguments);
    if (!error.isEmpty()) {
        QVERIFY2(request.Error.contains(error), qPrintable(request.Error));
        return;
    }
    QCOMPARE(request.Error, QString());
    QFETCH(int, carries);
    QFETCH(int, zero);
    QFETCH(bool, carryBoxes);
    QFETCH(bool, score);
    // Defaults lie underneath, so a row without arguments shows that no lesson is chosen unless
    // asked for.
    const TOptions options = RequestedOptions(request, {});
    QCOMPARE(int(options.Carries), carries);
    QCOMPARE(int(options.MultiplicandZero), zero);
    QCOMPARE(options.CarryBoxes, carryBoxes);
    QCOMPARE(options.Score, score);
}

void TstOptions::rememberedLessonFitsThePattern_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("carries");
    QTest::addColumn<int>("zero");

    // The first pattern has room for both choices, so they are kept; the rows below show the same
    // words dropped where the pattern cannot use them.
    QTest::newRow("kept") << QByteArray("[General]\npattern=0\ncarries=add\nmultiplicandZero=tens\n")
                          << int(ECarries::Add) << int(EZero::Tens);
    // Pattern 14 in a file is the one typed as 15. Its single digits rule out both lesson choices,
    // which go back to 0, yet the carry boxes stay on because they do not depend on the pattern.
    QTest::newRow("the pattern lacks both")
        << QByteArray("[General]\npattern=14\ncarries=add\nmultiplicandZero=ones\ncarryBoxes=true\n") << 0
        << 0;
    // The two choices are checked apart: the tens zero goes, while no carries, which this pattern
    // can meet, stays.
    QTest::newRow("the pattern lacks the tens")
        << QByteArray("[General]\npattern=11\ncarries=none\nmultiplicandZero=tens\n") << int(ECarries::None)
        << 0;
    // Neither the number of a choice nor its word with a capital is taken; the words in the file
    // must match exactly.
    QTest::newRow("not a choice") << QByteArray("[General]\ncarries=2\nmultiplicandZero=Ones\n") << 0 << 0;
}

void TstOptions::rememberedLessonFitsThePattern()
{
    QFETCH(QByteArray, content);
    QFETCH(int, carries);
    QFETCH(int, zero);

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Quorvel.conf"));
    QVERIFY(writeFile(path, content));
    const TOptions options = ReadSettings(QSettings(path, QSettings::IniFormat));
    QCOMPARE(int(options.Carries), carries);
    QCOMPARE(int(options.MultiplicandZero), zero);
    // The expected value is read from the row's own text, which saves a column: true for the one
    // row that sets it, false for the others.
    QCOMPARE(options.CarryBoxes, content.contains("carryBoxes=true"));
}

void TstOptions::decimalsOption_data()
{
    // The typed value is a pair: decimal places of the multiplicand, a comma, then those of the
    // multiplier, so "1,0" is a decimal by a whole number.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("error"); // a part of the usage error; empty: none
    QTest::addColumn<int>("multiplicand");
    QTest::addColumn<int>("multiplier");

    QTest::newRow("none given") << QStringList() << QString() << 0 << 0;
    QTest::newRow("whole numbers") << QStringList {"--decimals", "0,0"} << QString() << 0 << 0;
    QTest::newRow("a decimal by a whole number") << QStringList {"--decimals", "1,0"} << QString() << 1 << 0;
    QTest::newRow("the most places") << QStringList {"--decimals", "2,2"} << QString() << 2 << 2;
    // One digit can hold one decimal place, as in 0.3, so the smallest pattern still takes "1,1".
    QTest::newRow("0.3 x 0.4") << QStringList {"--pattern", "15", "--decimals", "1,1"} << QString() << 1 << 1;
    QTest::newRow("with a lesson") << QStringList {"--pattern", "12", "--carries", "none", "--decimals",
        "0,2"} << QString() << 0 << 2;
    // The limit depends on the pattern as well as on the range 0 to 2: "2,0" is in range, but one
    // digit cannot carry two places.
    QTest::newRow("two places in one digit") << QStringList {"--pattern", "15", "--decimals", "2,0"}
                                             << "needs more digits than pattern 15 has" << 0 << 0;
    // The multiplier is checked on its own digits. Here the multiplicand asks for no places at
    // all, and the value is still refused.
    QTest::newRow("two places in a one-digit multiplier")
        << QStringList {"--pattern", "7", "--decimals", "0,2"} << "a multiplier of 1" << 0 << 0;
    QTest::newRow("three places") << QStringList {"--decimals", "3,0"} << "from 0 to 2" << 0 << 0;
    // The minus sign must reach --decimals as its value and not be taken for another option, or
    // the message would be a different one.
    QTest::newRow("a negative place") << QStringList {"--decimals", "-1,0"} << "from 0 to 2" << 0 << 0;
    QTest::newRow("one number") << QStringList {"--decimals", "1"} << "from 0 to 2" << 0 << 0;
    QTest::newRow("three numbers") << QStringList {"--decimals", "1,1,1"} << "from 0 to 2" << 0 << 0;
    // The pair is read strictly, with no space after the comma, unlike a pattern in a list, where
    // spaces around the number are dropped.
    QTest::newRow("a space") << QStringList {"--decimals", "1, 0"} << "from 0 to 2" << 0 << 0;
    QTest::newRow("a full stop") << QStringList {"--decimals", "1.0"} << "from 0 to 2" << 0 << 0;
    QTest::newRow("words") << QStringList {"--decimals", "one,two"} << "from 0 to 2" << 0 << 0;
    QTest::newRow("nothing") << QStringList {"--decimals", ""} << "from 0 to 2" << 0 << 0;
}

void TstOptions::decimalsOption()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, error);

    const TRequest request = ParseRequest(
        QStringList {QStringLiteral("quorvel"), QStringLiteral("--pdf"), QStringLiteral("a.pdf")}
        + arguments);
    if (!error.isEmpty()) {
        QVERIFY2(request.Error.contains(error), qPrintable(request.Error));
        return;
    }
    QCOMPARE(request.Error, QString());
    QFETCH(int, multiplicand);
    QFETCH(int, multiplier);
    // Both places are checked apart, so a pair read in the wrong order would fail on rows such as
    // "1,0".
    const TOptions options = RequestedOptions(request, {});
    QCOMPARE(options.Decimals.Multiplicand, multiplicand);
    QCOMPARE(options.Decimals.Multiplier, multiplier);
}

void TstOptions::rememberedDecimalsFitThePattern_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("multiplicand");
    QTest::addColumn<int>("multiplier");

    // QSettings splits an unquoted value at its commas, so this arrives as a list of two strings
    // and not as one; the reader has to cope with that.
    QTest::newRow("kept") << QByteArray("[General]\npattern=0\ndecimals=2,1\n") << 2 << 1;
    // A remembered pair that is valid but too long for the pattern is cut to fit, not thrown away:
    // 2,2 becomes 1,1 with one digit on each side. Typed, a place too many is an error.
    QTest::newRow("one digit each") << QByteArray("[General]\npattern=14\ndecimals=2,2\n") << 1 << 1;
    // Each side is cut by itself: the multiplicand keeps its 2 places and only the one-digit
    // multiplier drops to 1.
    QTest::newRow("a one-digit multiplier") << QByteArray("[General]\npattern=6\ndecimals=2,2\n") << 2 << 1;
    // A value that is no valid pair is not cut but given up, so 3,0 becomes 0,0 and not 2,0.
    QTest::newRow("not places") << QByteArray("[General]\ndecimals=3,0\n") << 0 << 0;
    QTest::newRow("one number") << QByteArray("[General]\ndecimals=1\n") << 0 << 0;
}

void TstOptions::rememberedDecimalsFitThePattern()
{
    QFETCH(QByteArray, content);
    QFETCH(int, multiplicand);
    QFETCH(int, multiplier);

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Quorvel.conf"));
    QVERIFY(writeFile(path, content));
    const TOptions options = ReadSettings(QSettings(path, QSettings::IniFormat));
    QCOMPARE(options.Decimals.Multiplicand, multiplicand);
    QCOMPARE(options.Decimals.Multiplier, multiplier);

    // Written back as it is read.
    QSettings written(folder.filePath(QStringLiteral("Again.conf")), QSettings::IniFormat);
    // Writes just this option. The pattern is left out, so reading back uses the first one, which
    // takes 2,1 as the row "kept" shows; nothing is cut a second time.
    WriteSettings(written, options, {EOption::Decimals});
    QCOMPARE(ReadSettings(written).Decimals, options.Decimals);
}

void TstOptions::paperChoicesTyped_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("error"); // a part of the usage error; empty: none
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("face");

    // The size is an enum held as an int and the face is a family name. These are the two values a
    // first start has.
    QTest::newRow("none given") << QStringList() << QString() << int(EPrintSize::Normal) << "IPAGothic";
    QTest::newRow("large") << QStringList {"--size", "large"} << QString() << int(EPrintSize::Large)
                           << "IPAGothic";
    QTest::newRow("larger, in BIZ UDGothic") << QStringList {"--size", "larger", "--font", "BIZ UDGothic"}
                                             << QString() << int(EPrintSize::Larger) << "BIZ UDGothic";
    // A face's name in any case is that face.
    QTest::newRow("klee one") << QStringList {"--font", "klee one"} << QString() << 0 << "Klee One";
    // Typed in small letters, the result is still the family's proper spelling, which the test
    // compares exactly.
    QTest::newRow("the default by name")
        << QStringList {"--font", "ipagothic"} << QString() << 0 << "IPAGothic";
    // As the panel names them, whole or without what the brackets add.
    QTest::newRow("IPAゴシック") << QStringList {"--font", "IPAゴシック"} << QString() << 0 << "IPAGothic";
    // The Japanese name is only another way to type the face; what is stored in the options is the
    // family name, so both spellings give equal options.
    QTest::newRow("BIZ UDゴシック") << QStringList {"--font", "BIZ UDゴシック"} << QString() << 0
                                    << "BIZ UDGothic";
    QTest::newRow("クレー") << QStringList {"--font", "クレー"} << QString() << 0 << "Klee One";
    // The bracketed addition belongs to the label, so both the full label and the bare name lead
    // to Klee One.
    QTest::newRow("クレー（教科書体）")
        << QStringList {"--font", "クレー（教科書体）"} << QString() << 0 << "Klee One";
    QTest::newRow("a size by its number")
        << QStringList {"--size", "2"} << "normal, large, larger" << 0 << QString();
    // Sizes take their English words alone, while faces may also be typed by their Japanese names.
    QTest::newRow("a size in Japanese")
        << QStringList {"--size", "特大"} << "normal, large, larger" << 0 << QString();
    // The faces that can be used are named.
    QTest::newRow("a face not offered")
        << QStringList {"--font", "DejaVu Sans"} << "IPAGothic, BIZ UDGothic, Klee One, not \"DejaVu Sans\""
        << 0 << QString();
    // One letter more than IPAGothic: a near match must not be accepted as the face it resembles.
    QTest::newRow("the proportional family")
        << QStringList {"--font", "IPAPGothic"} << "IPAGothic" << 0 << QString();
    // An empty name is an error and does not quietly mean the default face.
    QTest::newRow("no face") << QStringList {"--font", ""} << "--font" << 0 << QString();
}

void TstOptions::paperChoicesTyped()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, error);
    // The machines the tests run on have every face installed.
    QCOMPARE(japanese::UsableFaces(),
        (QStringList {
            QStringLiteral("IPAGothic"), QStringLiteral("BIZ UDGothic"), QStringLiteral("Klee One")}));

    const TRequest request = ParseRequest(
        QStringList {QStringLiteral("quorvel"), QStringLiteral("--pdf"), QStringLiteral("a.pdf")}
        + arguments);
    if (!error.isEmpty()) {
        QVERIFY2(request.Error.contains(error), qPrintable(request.Error));
        return;
    }
    QCOMPARE(request.Error, QString());
    QFETCH(int, size);
    QFETCH(QString, face);
    const TOptions options = RequestedOptions(request, {});
    QCOMPARE(int(options.Size), size);
    QCOMPARE(options.Face, face);
}

void TstOptions::paperChoicesRemembered_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("face");

    QTest::newRow("nothing remembered") << QByteArray("[General]\n") << 0 << "IPAGothic";
    // The file holds words for the size, and 2 in the table is the number of "larger" in the order
    // normal, large, larger.
    QTest::newRow("larger in Klee One")
        << QByteArray("[General]\nsize=larger\nface=Klee One\n") << 2 << "Klee One";
    QTest::newRow("large in BIZ UDGothic")
        << QByteArray("[General]\nsize=large\nface=BIZ UDGothic\n") << 1 << "BIZ UDGothic";
    // What is not a size or an installed face leaves the first start's.
    QTest::newRow("not a size, no such face")
        << QByteArray("[General]\nsize=1\nface=Helvetica\n") << 0 << "IPAGothic";
    // Both values are unusable here, and each falls back by itself to its first value.
    QTest::newRow("an empty face") << QByteArray("[General]\nsize=huge\nface=\n") << 0 << "IPAGothic";
}

void TstOptions::paperChoicesRemembered()
{
    QFETCH(QByteArray, content);
    QFETCH(int, size);
    QFETCH(QString, face);

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Quorvel.conf"));
    QVERIFY(writeFile(path, content));
    const TOptions options = ReadSettings(QSettings(path, QSettings::IniFormat));
    QCOMPARE(int(options.Size), size);
    QCOMPARE(options.Face, face);

    // Written as the names the command line takes.
    const QString again = folder.filePath(QStringLiteral("again.conf"));
    {
        QSettings settings(again, QSettings::IniFormat);
        // The two options alone are written, which is enough for the comparison at the end because
        // no row sets anything else.
        WriteSettings(settings, options, {EOption::Size, EOption::Face});
    }
    QSettings written(again, QSettings::IniFormat);
    // The stored text is read directly, not through ReadSettings, so a number written for the size
    // would be caught even if reading accepted it. The table's size is the index into these words:
    // 2 gives "larger".
    QCOMPARE(written.value(QStringLiteral("size")).toString(),
        (QStringList {QStringLiteral("normal"), QStringLiteral("large"), QStringLiteral("larger")}.at(size)));
    QCOMPARE(written.value(QStringLiteral("face")).toString(), face);
    // The comparison covers all the options, so writing size and face must not disturb the
    // defaults of the others.
    QCOMPARE(ReadSettings(written), options);
}

void TstOptions::reviewSheetsTyped_data()
{
    QTest::addColumn<QStringList>("arguments");
    // The mix is empty when there are fewer than two kinds. Its patterns count from 1 as typed,
    // unlike the pattern key of the file, which counts from 0.
    QTest::addColumn<QString>("mix"); // as the settings file keeps it
    QTest::addColumn<QString>("places");
    QTest::addColumn<QString>("divisionPlaces");
    QTest::addColumn<bool>("fade");
    QTest::addColumn<int>("diagnostic");
    QTest::newRow("a list of patterns") << QStringList {"--pattern", "1,5"} << "1,5"
                                        << "0,0"
                                        << "0,0" << false << 0;
    // The kinds take turns in the order typed.
    QTest::newRow("both operations") << QStringList {"--pattern", "1,5", "--divide", "3/1,3/2"}
                                     << "1,5,3/1,3/2"
                                     << "0,0"
                                     << "0,0" << false << 0;
    // The order of the options on the command line decides the order of the kinds, so the division
    // comes first here. The spaces around the 2 are dropped.
    QTest::newRow("division typed first") << QStringList {"--divide", "4/2", "--pattern", " 2 "} << "4/2,2"
                                          << "0,0"
                                          << "0,0" << false << 0;
    // One kind alone needs no taking turns, so it is held as an ordinary choice and the mix stays
    // empty.
    QTest::newRow("a list of one") << QStringList {"--divide", "2/2"} << ""
                                   << "0,0"
                                   << "0,0" << false << 0;
    // The same --decimals goes to whichever operation is asked for. With divisions alone the
    // multiplication places stay 0,0.
    QTest::newRow("places for divisions mixed")
        << QStringList {"--divide", "2/1,2/2", "--decimals", "1,0"} << "2/1,2/2"
        << "0,0"
        << "1,0" << false << 0;
    // With both operations in the mix the one typed pair is stored for each of them.
    QTest::newRow("places for both operations")
        << QStringList {"--pattern", "1", "--divide", "2/1", "--decimals", "1,0"} << "1,2/1"
        << "1,0"
        << "1,0" << false << 0;
    QTest::newRow("help that fades") << QStringList {"--help-fade", "--divide", "3/1"} << ""
                                     << "0,0"
                                     << "0,0" << true << 0;
    // Fading help may be combined with a diagnostic sheet; the two do not exclude each other.
    QTest::newRow("a diagnostic sheet") << QStringList {"--diagnostic", "divide", "--help-fade"} << ""
                                        << "0,0"
                                        << "0,0" << true << int(EDiagnostic::Divide);
}

// The choices of review sheets as typed, and the kind of sheet they make.
void TstOptions::reviewSheetsTyped()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, mix);
    QFETCH(QString, places);
    QFETCH(QString, divisionPlaces);
    QFETCH(bool, fade);
    QFETCH(int, diagnostic);
    const TRequest request = ParseRequest(QStringList {QStringLiteral("quorvel")} + arguments);
    QCOMPARE(request.Error, QString());
    const TOptions options = RequestedOptions(request, {});
    // Mix and places are compared as the text kept in the settings file, which is easier to read
    // in the table than the types behind it.
    QCOMPARE(StoredValue(Option(EOption::Mix), options), mix);
    QCOMPARE(StoredValue(Option(EOption::Decimals), options), places);
    QCOMPARE(StoredValue(Option(EOption::DivisionDecimals), options), divisionPlaces);
    QCOMPARE(options.HelpFade, fade);
    QCOMPARE(int(options.Diagnostic), diagnostic);
    const sheetcode::TSheetId id = KindOf(options);
    // The review version is used exactly when a mix, fading help or a diagnostic sheet is chosen.
    // "--divide 2/2" alone has none of these and must keep another version; so would a plain
    // pattern.
    QCOMPARE(id.Version == sheetcode::ReviewVersion, !mix.isEmpty() || fade || diagnostic != 0);
    // A code of the kind gives the options back.
    TOptions back;
    // Starts from default options, so whatever matches afterwards came out of the id. Mix, fading
    // and diagnostic are compared; decimal places are not.
    SetKind(back, id);
    QCOMPARE(back.Mix, options.Mix);
    QCOMPARE(back.HelpFade, fade);
    QCOMPARE(int(back.Diagnostic), diagnostic);
}

void TstOptions::reviewChoicesRemembered_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("mix");
    QTest::addColumn<bool>("fade");
    QTest::addColumn<int>("diagnostic");
    // The quotes keep the value in one piece, since QSettings would otherwise split it at the
    // comma.
    QTest::newRow("kinds in turn") << QByteArray("[General]\nmix=\"13,3/1\"\nhelpFade=true\n") << "13,3/1"
                                   << true << 0;
    QTest::newRow("a diagnostic sheet")
        << QByteArray("[General]\ndiagnostic=multiply\n") << "" << false << int(EDiagnostic::Multiply);
    // What cannot be used starts as designed.
    QTest::newRow("a kind twice") << QByteArray("[General]\nmix=\"1,1\"\n") << "" << false << 0;
    // A mix needs at least two kinds, so a single one is dropped, although it would be a good
    // pattern by itself.
    QTest::newRow("one kind") << QByteArray("[General]\nmix=5\n") << "" << false << 0;
    // Too many kinds empty the whole mix; it is not shortened to the first few.
    QTest::newRow("five kinds") << QByteArray("[General]\nmix=\"1,2,3,4,5\"\n") << "" << false << 0;
    QTest::newRow("not a switch") << QByteArray("[General]\nhelpFade=maybe\ndiagnostic=all\n") << "" << false
                                  << 0;
    // A lesson none of a remembered mix's kinds can take with the others goes back to its first.
    QTest::newRow("a mix no problem fits")
        << QByteArray("[General]\nmix=\"10,2/1\"\ncarries=add\nmultiplicandZero=ones\n") << "10,2/1" << false
        << 0;
}

void TstOptions::reviewChoicesRemembered()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, mix);
    QFETCH(bool, fade);
    QFETCH(int, diagnostic);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Quorvel.conf"));
    QVERIFY(writeFile(path, file));
    const QSettings settings(path, QSettings::IniFormat);
    const TOptions options = ReadSettings(settings);
    // An unusable mix reads back as an empty text, the same as one never chosen.
    QCOMPARE(StoredValue(Option(EOption::Mix), options), mix);
    QCOMPARE(options.HelpFade, fade);
    QCOMPARE(int(options.Diagnostic), diagnostic);
    // Holds for every row: whatever the file says, the options that come out must be able to make
    // a sheet. In the last row the mix is kept, so it is this check that shows the conflicting
    // lesson did not survive with it.
    QCOMPARE(Unworkable(options), EUnworkable::None);
}

// Starts a QCoreApplication, so nothing these tests reach may count on a QGuiApplication being
// there.
QTEST_GUILESS_MAIN(TstOptions)
#include "tst_options.moc"
