// SPDX-License-Identifier: MIT
// Sheet codes and the generator behind them: codes read back to the sheet they
// were made for, every single mistyped character and every swap of neighbours
// is caught, and a code keeps giving the very same problems.
#include "verify.h"
#include "problems.h"

#include "worksheet/DigitSource.h"
#include "worksheet/Sheet.h"
#include "worksheet/SheetCode.h"

#include <QRegularExpression>
#include <QTest>

#include <set>

using sheetcode::TSheetId;

// The data tables below carry both types in their columns, which Qt holds in QVariants, so they
// are declared as meta-types at global scope before the first addColumn or QFETCH names them.
Q_DECLARE_METATYPE(TSheetId)
Q_DECLARE_METATYPE(TDivisionLesson)

namespace {

// A spread of sheets: every version, pattern, lesson and choice of decimal
// places, the smallest and largest seeds.
QList<TSheetId> sampleIds()
{
    QList<TSheetId> ids;
    // A fixed seed gives the same sample on each run, so a code that fails once can be looked at
    // again.
    TSplitMix64 random(99);
    // Adds five sheets for one choice: the first seed, the last, and three drawn between. The
    // generator is captured by reference, so it moves on from call to call and each choice gets
    // other seeds. A seed count of 0 must not be passed: seeds - 1 would wrap round and the
    // remainder would divide by zero.
    const auto spread
        = [&ids, &random](int version, int pattern, int lesson, uint64_t seeds, int decimals = 0) {
              ids << TSheetId {version, pattern, 0, lesson, decimals, 0}
                  << TSheetId {version, pattern, seeds - 1, lesson, decimals, 0};
              // roundTrip() wants no code twice, so these draws must not land on 0, on seeds - 1
              // or on each other. Changing the generator's seed or the order of the calls changes
              // the draws.
              for (int i = 0; i < 3; ++i)
                  ids << TSheetId {version, pattern, random.Next() % seeds, lesson, decimals, 0};
          };
    for (int version = 1; version <= sheetcode::Versions; ++version) {
        for (int pattern = 0; pattern < PatternCount; ++pattern) {
            const TPattern &p = Patterns()[static_cast<size_t>(pattern)];
            if (version == sheetcode::DecimalVersion) {
                for (int lesson = 0; lesson < LessonCount; ++lesson) {
                    for (int decimals = 1; decimals < DecimalsCount; ++decimals) {
                        if (LessonExists(p, TLesson::FromIndex(lesson))
                            && DecimalsExist(p, TDecimals::FromIndex(decimals)))
                            spread(version, pattern, lesson, sheetcode::DecimalSeedCount, decimals);
                    }
                }
                continue;
            }
            // In the division version a pattern number below DivisionPatternCount counts into
            // DivisionPatterns(), not Patterns(), so p is of no use here.
            if (version == sheetcode::DivisionVersion && pattern < DivisionPatternCount) {
                const TDivisionPattern &d = DivisionPatterns()[static_cast<size_t>(pattern)];
                for (int lesson = 0; lesson < DivisionLessonCount; ++lesson) {
                    if (DivisionLessonExists(d, TDivisionLesson::FromIndex(lesson)))
                        spread(version, pattern, lesson, sheetcode::DivisionSeedCount);
                }
                // Every other form, each with its lessons' first and last seeds.
                for (int f = 1; f < DivisionFormCount; ++f) {
                    // Form 0 is left out because the loop above has sampled it, with both form
                    // indices at 0.
                    const TDivisionForm form = TDivisionForm::FromIndex(f);
                    for (int lesson = 0; lesson < DivisionLessonCount; ++lesson) {
                        if (!DivisionLessonExists(d, TDivisionLesson::FromIndex(lesson), form))
                            continue;
                        // Both values must be uint64_t, or the braces would not deduce to one list
                        // type.
                        for (const uint64_t seed : {uint64_t {0}, sheetcode::FormSeedCount - 1})
                            ids << TSheetId {
                                version, pattern, seed, lesson, form.Places.Index(), form.Quotient.Index()};
                    }
                }
                continue;
            }
            if (version == sheetcode::DivisionVersion) {
                // The values past every form's share name sheets of another version.
                const uint64_t left = (PatternCount - DivisionPatternCount) * sheetcode::SeedCount
                    - uint64_t {sheetcode::FormShares} * sheetcode::FormSeedCount;
                // What is left lies at the end of the last pattern's seeds: in the example above,
                // 70 to 99. This holds while left is at most SeedCount, since the subtraction is
                // unsigned, and at least 2, since otherwise both seeds are the same and
                // roundTrip() meets a code twice.
                if (pattern == PatternCount - 1)
                    for (const uint64_t seed : {sheetcode::SeedCount - left, sheetcode::SeedCount - 1})
                        ids << TSheetId {version, pattern, seed};
                continue;
            }
            if (version != sheetcode::LessonVersion) {
                spread(version, pattern, 0, sheetcode::SeedCount);
                continue;
            }
            // Lesson 0 is the value that sheets without a lesson carry, so the lesson version is
            // sampled from 1.
            for (int lesson = 1; lesson < LessonCount; ++lesson) {
                if (LessonExists(p, TLesson::FromIndex(lesson)))
                    spread(version, pattern, lesson, sheetcode::LessonSeedCount);
            }
        }
    }
    return ids;
}

} // namespace

// Qt Test runs the private slots in the order declared. A slot whose name ends in _data fills the
// table for the slot of the same name, which then runs once for each row. Apart from the
// generator's own test, the tests go through Encode and Decode or draw a sheet's problems, and the
// first ones share sampleIds().
class TstSheetCode : public QObject
{
    Q_OBJECT

private slots:
    void generatorIsSplitMix64();
    void roundTrip();
    void readingIgnoresCaseSpacesAndHyphen_data();
    void readingIgnoresCaseSpacesAndHyphen();
    void everySingleMistypeIsCaught();
    void everySwapOfNeighboursIsCaught();
    void badCodes_data();
    void badCodes();
    void codesKeepTheirProblems_data();
    void codesKeepTheirProblems();
    void divisionCodesKeepTheirProblems_data();
    void divisionCodesKeepTheirProblems();
    void noSheetRepeatsAProblem_data();
    void noSheetRepeatsAProblem();
};

void TstSheetCode::generatorIsSplitMix64()
{
    // The published outputs of SplitMix64: the sheets do not depend on a library.
    TSplitMix64 zero(0);
    // Seed 0 shows that the state is stepped before it is mixed: mixing a state of 0 would give 0.
    QCOMPARE(zero.Next(), 0xe220a8397b1dcdafULL);
    TSplitMix64 generator(1234567);
    // Three outputs in a row show that the state carries on rightly from one call to the next.
    QCOMPARE(generator.Next(), 6457827717110365317ULL);
    QCOMPARE(generator.Next(), 3203168211198807973ULL);
    QCOMPARE(generator.Next(), 9817491932198370423ULL);
}

void TstSheetCode::roundTrip()
{
    // arg() puts the alphabet into both brackets, so it must hold no character with a meaning of
    // its own there, such as ] or ^.
    const QRegularExpression form(QStringLiteral("^[%1]{4}-[%1]{4}$").arg(sheetcode::Alphabet));
    std::set<QString> codes;
    for (const TSheetId &id : sampleIds()) {
        const QString code = sheetcode::Encode(id);
        QVERIFY2(form.match(code).hasMatch(), qPrintable(code));
        // insert() reports false for a code already in the set, so two sheets sharing a code fail
        // here even if Decode gives one of them back.
        QVERIFY2(codes.insert(code).second, qPrintable(code + QStringLiteral(" twice")));
        const std::optional<TSheetId> back = sheetcode::Decode(code);
        QVERIFY2(back.has_value(), qPrintable(code));
        QCOMPARE(*back, id);
    }
}

void TstSheetCode::readingIgnoresCaseSpacesAndHyphen_data()
{
    QTest::addColumn<QString>("typed");
    // readingIgnoresCaseSpacesAndHyphen() expects this very sheet for each row, so the two must
    // change together.
    const QString code = sheetcode::Encode({1, 7, 314159});
    QTest::newRow("as printed") << code;
    QTest::newRow("lower case") << code.toLower();
    QTest::newRow("no hyphen") << QString(code).remove(u'-');
    // The hyphen stands at index 4, so left(4) and mid(5) are the two halves without it.
    QTest::newRow("spaces around and between") << QStringLiteral("  %1 %2 ").arg(code.left(4), code.mid(5));
    // As typed with a Japanese input method switched on.
    QString fullWidth;
    // The full-width forms follow ASCII's order from U+FF01 for 0x21, so one shift serves letters
    // and digits: A, 0x41, becomes 0xFF21.
    for (const QChar c : code)
        fullWidth += c == u'-' ? QChar(0xFF0D) : QChar(c.unicode() - 0x21 + 0xFF01);
    QTest::newRow("full-width letters, digits and hyphen") << fullWidth;
    // toLower() goes by Unicode, so the full-width capitals turn into full-width small letters and
    // the digits stay.
    QTest::newRow("full-width lower case") << fullWidth.toLower();
    // On a Japanese keyboard the hyphen key gives this mark while kana are being typed.
    QTest::newRow("the long vowel mark for the hyphen") << QString(code).replace(u'-', QChar(0x30FC));
    QTest::newRow("the half-width long vowel mark") << QString(code).replace(u'-', QChar(0xFF70));
    QTest::newRow("an en dash") << QString(code).replace(u'-', QChar(0x2013));
    QTest::newRow("a minus sign") << QString(code).replace(u'-', QChar(0x2212));
    QTest::newRow("an ideographic space") << QString(code).replace(u'-', QChar(0x3000));
}

void TstSheetCode::readingIgnoresCaseSpacesAndHyphen()
{
    QFETCH(QString, typed);
    const std::optional<TSheetId> id = sheetcode::Decode(typed);
    QVERIFY(id.has_value());
    QCOMPARE(*id, (TSheetId {1, 7, 314159}));
}

void TstSheetCode::everySingleMistypeIsCaught()
{
    // Millions of codes are read: one typo's buffer serves them all.
    QString typo;
    QString why;
    for (const TSheetId &id : sampleIds()) {
        // Without the hyphen each index is a code character, so the loops need no exception for
        // it.
        const QString code = sheetcode::Encode(id).remove(u'-');
        typo = code;
        // The assignment shares code's buffer. The copy is made here, once for each sheet, and the
        // writes below go into typo while code stays whole to compare with and restore from.
        typo.detach();
        for (int i = 0; i < code.size(); ++i) {
            // With n characters in the alphabet, each sheet gives 8 × (n - 1) mistyped codes.
            for (const QChar c : sheetcode::Alphabet) {
                if (c == code.at(i))
                    continue;
                typo[i] = c;
                // The string is reused, so without this the check for a reason could pass on the
                // message left by the typo before.
                why.clear();
                VERIFY_OR_SAY(!sheetcode::Decode(typo, &why).has_value(), code + u' ' + typo);
                QVERIFY(!why.isEmpty());
            }
            // Puts the right character back, so that the next position is tried with one mistake
            // and not two.
            typo[i] = code.at(i);
        }
    }
}

void TstSheetCode::everySwapOfNeighboursIsCaught()
{
    // Counts the swaps tried, so that the test cannot pass by having skipped them all.
    int swaps = 0;
    for (const TSheetId &id : sampleIds()) {
        const QString code = sheetcode::Encode(id).remove(u'-');
        // Seven pairs for each code. With the hyphen gone, they include the fourth and fifth
        // characters, which stand on either side of it in print.
        for (int i = 0; i + 1 < code.size(); ++i) {
            // Swapping two equal characters gives the same code again, which is right to read.
            if (code.at(i) == code.at(i + 1))
                continue;
            QString swapped = code;
            std::swap(swapped[i], swapped[i + 1]);
            VERIFY_OR_SAY(!sheetcode::Decode(swapped).has_value(), code + u' ' + swapped);
            ++swaps;
        }
    }
    QVERIFY(swaps > 0);
}

void TstSheetCode::badCodes_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << "";
    QTest::newRow("only a hyphen") << "-";
    // The rows from here to the punctuation are 3E5T-Z2QX, a good code in
    // codesKeepTheirProblems_data(), with one thing changed, so the refusal comes from that
    // change.
    QTest::newRow("too short") << "3E5T-Z2Q";
    QTest::newRow("too long") << "3E5T-Z2QXX";
    // This row and the next four put another character where the Q stood. A reader that took 0 or
    // O for Q would accept the code.
    QTest::newRow("zero is no code character") << "3E5T-Z20X";
    QTest::newRow("letter O is none either") << "3E5T-Z2OX";
    QTest::newRow("one") << "3E5T-Z21X";
    QTest::newRow("letter I") << "3E5T-Z2IX";
    QTest::newRow("letter L") << "3E5T-Z2LX";
    QTest::newRow("punctuation") << "3E5T/Z2QX";
    // Full-width text is read elsewhere, so here it must be the zero, in place of the 5, that is
    // refused.
    QTest::newRow("full-width zero") << "３Ｅ０Ｔ－Ｚ２ＱＸ";
    QTest::newRow("a long vowel mark alone") << "ー";
}

void TstSheetCode::badCodes()
{
    QFETCH(QString, text);
    // Starts empty, so any text in it afterwards came from this call.
    QString why;
    QVERIFY(!sheetcode::Decode(text, &why).has_value());
    QVERIFY(!why.isEmpty());
}

void TstSheetCode::codesKeepTheirProblems_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<TSheetId>("id");
    QTest::addColumn<QStringList>("problems");

    // Written down once from the first version of the generator. A change
    // here would give teachers other problems for codes already on paper.
    QTest::newRow("3E5T-Z2QX") << "3E5T-Z2QX" << TSheetId {1, 0, 0}
                               << QStringList {"348×545", "887×466", "423×654", "371×428", "566×315",
                                      "828×278", "977×858", "775×592"};
    QTest::newRow("7XPZ-Y2SF") << "7XPZ-Y2SF" << TSheetId {1, 0, 123456789}
                               << QStringList {"786×593", "476×191", "572×941", "878×897", "482×176",
                                      "871×981", "692×892", "141×334"};
    // Pattern 14 has 28 places and fills them here. 7×4 and 4×7 both stand on the sheet, as they
    // count as two problems.
    QTest::newRow("NMVC-HB36") << "NMVC-HB36" << TSheetId {1, 14, 42}
                               << QStringList {"4×8", "1×5", "9×2", "1×4", "6×8", "4×9", "3×7", "7×4", "6×3",
                                      "5×7", "7×9", "6×7", "5×4", "2×2", "8×1", "1×1", "3×3", "2×7", "6×1",
                                      "3×6", "8×5", "8×6", "1×6", "4×4", "3×4", "5×6", "9×3", "4×7"};
    QTest::newRow("N5JE-87PM") << "N5JE-87PM" << TSheetId {1, 9, 458543567}
                               << QStringList {"24×909", "84×301", "15×109", "77×304", "59×907", "18×308",
                                      "62×503", "24×508", "89×901", "19×609"};
    QTest::newRow("N9H3-KKX2") << "N9H3-KKX2" << TSheetId {1, 3, 7}
                               << QStringList {"941×700", "426×700", "834×800", "385×900", "278×700",
                                      "487×200", "763×800", "793×100", "957×200", "723×100", "216×900",
                                      "599×300", "961×300", "154×200", "173×300", "574×800"};

    // Version 2: lessons. Written down once from the first lessons' draw.
    const auto lesson = [](ECarries carries, EZero zero) { return TLesson {carries, zero}.Index(); };
    // No product of two digits and no column passes 9: 211×412 adds 422, 2110 and 84400 to 86932
    // without a carry.
    QTest::newRow("JQUY-8WQ6 no carries")
        << "JQUY-8WQ6" << TSheetId {2, 0, 0, lesson(ECarries::None, EZero::None)}
        << QStringList {
               "111×315", "122×111", "211×232", "121×113", "132×111", "111×152", "141×111", "211×412"};
    QTest::newRow("JVYZ-ANWA multiplying carries, zero tens")
        << "JVYZ-ANWA" << TSheetId {2, 6, 99, lesson(ECarries::Multiply, EZero::Tens)}
        << QStringList {"408×2", "604×7", "901×2", "609×6", "502×2", "404×3", "106×6", "601×9", "603×5",
               "309×2", "204×5", "308×9", "506×5", "801×2", "806×6", "504×2", "407×4", "201×8", "506×6",
               "609×4"};
    // 970×110 adds 9700 and 97000, where 9 + 7 makes 16 and carries.
    QTest::newRow("BDAE-MDV5 adding carries, zero ones")
        << "BDAE-MDV5" << TSheetId {2, 1, 5, lesson(ECarries::Add, EZero::Ones)}
        << QStringList {
               "970×110", "760×990", "320×430", "390×560", "140×360", "660×170", "680×840", "680×610"};
    // Only 23 products of two digits from 1 to 9 are at most 9: 9 with a first factor of 1, then
    // 4, 3 and 2, and one each for 5 to 9. The sheet holds them all and ends short of its 28
    // places.
    QTest::newRow("S9FJ-25XC fewer than the places")
        << "S9FJ-25XC" << TSheetId {2, 14, 7, lesson(ECarries::None, EZero::None)}
        << QStringList {"1×9", "1×6", "7×1", "4×1", "5×1", "2×2", "8×1", "2×1", "1×3", "1×4", "4×2", "1×1",
               "9×1", "2×4", "2×3", "1×8", "1×2", "6×1", "1×5", "3×2", "1×7", "3×3", "3×1"};
    // The seed is written from the constant, so a change of LessonSeedCount makes this row fail.
    QTest::newRow("RNRT-U5PV the largest seed")
        << "RNRT-U5PV"
        << TSheetId {2, 11, sheetcode::LessonSeedCount - 1, lesson(ECarries::Multiply, EZero::Ones)}
        << QStringList {"40×81", "60×61", "50×52", "30×18", "90×44", "50×44", "50×83", "60×95", "30×63",
               "60×58", "80×52", "20×26"};
}

void TstSheetCode::codesKeepTheirProblems()
{
    QFETCH(QString, code);
    QFETCH(TSheetId, id);
    QFETCH(QStringList, problems);

    // Writing and reading are checked apart, so that an error made alike in both cannot cancel
    // out.
    QCOMPARE(sheetcode::Encode(id), code);
    const std::optional<TSheetId> read = sheetcode::Decode(code);
    QVERIFY(read.has_value());
    QCOMPARE(*read, id);
    // The problems are drawn from the id read back, the way someone who types in the code gets
    // them, and their order counts too.
    QCOMPARE(factorsTexts(ProblemsOf(*read)), problems);
}

void TstSheetCode::divisionCodesKeepTheirProblems_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<TDivisionLesson>("lesson");
    QTest::addColumn<QStringList>("problems");

    // Version 4: division. Written down once from the first division draw.
    TDivisionLesson plain;
    QTest::newRow("QC63-5GG9 plain 2/1") << "QC63-5GG9"
                                         << "2/1" << plain
                                         << QStringList {"50÷2", "66÷7", "41÷5", "70÷6", "80÷4", "30÷4",
                                                "38÷6", "97÷3", "81÷2", "44÷5", "68÷2", "56÷3"};
    TDivisionLesson exact;
    exact.Remainder = ERemainder::None;
    QTest::newRow("XTAU-3F97 no remainder") << "XTAU-3F97"
                                            << "3/2" << exact
                                            << QStringList {"924÷84", "483÷23", "392÷49", "891÷99", "180÷15",
                                                   "880÷16", "595÷85", "272÷68", "803÷11", "682÷11"};
    // In 9427÷26 with the divisor rounded down to 20, 94 suggests 4 and 3 fits, leaving 16. Then
    // 162 suggests 8, but 8×26 = 208 and 7×26 = 182 are too much and 6×26 = 156 fits: two
    // corrections.
    TDivisionLesson corrected;
    corrected.Corrections = ECorrections::Two;
    corrected.Estimate = EEstimate::Down;
    QTest::newRow("HEAP-AC4V two corrections rounding down")
        << "HEAP-AC4V"
        << "4/2" << corrected
        << QStringList {"9427÷26", "9681÷56", "2159÷56", "5614÷78", "1647÷24", "3715÷17", "5192÷79",
               "4554÷28", "6462÷11", "4368÷27"};
    // In 5469÷9 the 5 is less than 9, so the quotient starts over the 4, and 607 remainder 6 has
    // the zero.
    TDivisionLesson zeroNext;
    zeroNext.Start = EQuotientStart::Next;
    zeroNext.Zero = EQuotientZero::Some;
    QTest::newRow("DCFS-MDS8 a zero, starting one place on")
        << "DCFS-MDS8"
        << "4/1" << zeroNext
        << QStringList {"7847÷8", "5469÷9", "2850÷5", "2520÷7", "4005÷5", "1675÷8", "4562÷8", "5439÷9",
               "1862÷3", "4543÷5"};
}

void TstSheetCode::divisionCodesKeepTheirProblems()
{
    QFETCH(QString, code);
    QFETCH(QString, pattern);
    QFETCH(TDivisionLesson, lesson);
    QFETCH(QStringList, problems);

    const std::optional<TSheetId> read = sheetcode::Decode(code);
    QVERIFY(read.has_value());
    // Comes before the pattern is looked up, because Pattern counts into DivisionPatterns() only
    // in this version.
    QCOMPARE(read->Version, sheetcode::DivisionVersion);
    QCOMPARE(DivisionPatterns()[size_t(read->Pattern)].Name, pattern);
    QCOMPARE(read->Lesson, lesson.Index());
    // The row names no seed. Writing the sheet back to the same code covers it, together with the
    // other parts of the id.
    QCOMPARE(sheetcode::Encode(*read), code);
    const TSheet sheet = SheetOf(*read);
    QStringList drawn;
    for (const TProblem &problem : sheet.Problems) {
        // The texts below are joined with ÷ whatever the operation is, so it is checked by itself.
        QCOMPARE(problem.Operation, EOperation::Divide);
        drawn << QStringLiteral("%1÷%2").arg(problem.First).arg(problem.Second);
    }
    QCOMPARE(drawn, problems);
}

void TstSheetCode::noSheetRepeatsAProblem_data()
{
    QTest::addColumn<int>("pattern");
    for (int p = 0; p < PatternCount; ++p)
        QTest::addRow("%s", qPrintable(Patterns()[static_cast<size_t>(p)].Title)) << p;
}

void TstSheetCode::noSheetRepeatsAProblem()
{
    QFETCH(int, pattern);
    const TPattern &p = Patterns()[static_cast<size_t>(pattern)];
    // Gathered over all the seeds of a pattern, since a single small sheet need not show each
    // digit.
    std::set<int> digitsSeen;
    for (uint64_t seed = 0; seed < 300; ++seed) {
        const std::vector<TProblemDigits> problems = ProblemsOf({1, pattern, seed});
        // Version 1 has no lesson to narrow the choice, so its sheets fill the whole grid.
        QCOMPARE(int(problems.size()), p.GridCols * p.GridRows);
        const QStringList texts = factorsTexts(problems);
        // A set keeps equal texts once, so the sizes agree only if no problem comes twice.
        QCOMPARE(int(std::set<QString>(texts.begin(), texts.end()).size()), int(texts.size()));
        for (const TProblemDigits &d : problems) {
            for (size_t i = 0; i < d.size(); ++i) {
                // Digits run from the ones up, first factor before second: 941×700 is 1, 4, 9, 0,
                // 0, 7. A place the pattern does not draw must hold 0, and a drawn one never does.
                if (p.Drawn[i]) {
                    QVERIFY(d[i] >= 1 && d[i] <= 9);
                    digitsSeen.insert(d[i]);
                } else {
                    QCOMPARE(d[i], 0);
                }
            }
        }
    }
    // Every digit from 1 to 9 turns up.
    QCOMPARE(int(digitsSeen.size()), 9);
}

// Runs with a QCoreApplication, so what is tested here must do without fonts, images and windows.
QTEST_GUILESS_MAIN(TstSheetCode)
#include "tst_sheetcode.moc"
