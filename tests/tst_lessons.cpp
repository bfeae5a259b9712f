// SPDX-License-Identifier: MIT
// What a lesson practises: the carries of a problem as a pupil writes it,
// which problems of each pattern fit each choice, and the sheets drawn from
// them, checked over every pattern's whole domain.
#include "problems.h"

#include "figure/Carries.h"
#include "worksheet_changes.h"
#include "worksheet/DigitSource.h"
#include "worksheet/Lesson.h"
#include "worksheet/Sheet.h"
#include "worksheet/SheetCode.h"
#include "worksheet/Worksheet.h"

#include <QTest>

#include <set>

// Qt Test cases that hold the lesson code to an independent answer: carries counted by hand, a
// brute-force search over factor pairs, and limits worked out from the digits. The carry figures
// are checked first, because the search then relies on them to decide which problems fit a choice.
// Later tests take the list of fitting problems as their reference for drawn sheets, class sets
// and sheet codes. Sheets are reached both straight from an id and through a worksheet whose
// lesson and pattern are set. The metatype declaration lets a lesson travel as a column of test
// data.
Q_DECLARE_METATYPE(TLesson)

namespace {

int carryCount(const std::array<uint8_t, 4> &places)
{
    // Counts the places that carry, not the amounts carried: a carry of 8 adds one, just like a
    // carry of 1.
    return static_cast<int>(std::count_if(places.begin(), places.end(), [](uint8_t c) { return c > 0; }));
}

// Whether a problem's carries fit, from its figure's written-out carries.
bool carriesFit(int multiplicand, int multiplier, ECarries choice)
{
    // Asks only whether there is a carry in each step, so the brute-force search leans on the two
    // flags that carriesAsWrittenOut() compares with hand counts.
    const hissan::TCarries carries = hissan::WorkCarries(multiplicand, multiplier);
    switch (choice) {
    case ECarries::Any:
        return true;
    case ECarries::None:
        return !carries.AnyMultiply && !carries.AnyAdd;
    case ECarries::Multiply:
        // Strict on both sides: 25×4 fits, but 123×456 doesn't, since its rows also carry when
        // they are added.
        return carries.AnyMultiply && !carries.AnyAdd;
    case ECarries::Add:
        // Carries while multiplying are ignored here, so both 19×11, which carries only in the
        // sum, and 123×456, which carries in both steps, fit.
        return carries.AnyAdd;
    }
    // Reached only by a value outside the four choices.
    return false;
}

std::set<TProblemDigits> digitsOf(const std::vector<TFactors> &problems)
{
    // A set drops repeats and order. Callers that care about repeats must compare its size with
    // that of the list it came from.
    std::set<TProblemDigits> digits;
    for (const TFactors &f : problems)
        digits.insert(f.Digits());
    return digits;
}

QString lessonName(TLesson lesson)
{
    // Both tables are indexed by the numeric value of the enumerators, so their order has to
    // follow the enums. A new choice needs a new entry, or the lookup runs past the end.
    static const char *const carries[] = {"any", "none", "multiply", "add"};
    static const char *const zeros[] = {"no zero", "zero ones", "zero tens"};
    return QStringLiteral("%1, %2").arg(QLatin1String(carries[static_cast<int>(lesson.Carries)]),
        QLatin1String(zeros[static_cast<int>(lesson.Zero)]));
}

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data fills the rows for the slot
// of the same name before it.
class TstLessons : public QObject
{
    Q_OBJECT

private slots:
    void carriesAsWrittenOut_data();
    void carriesAsWrittenOut();
    void everyFittingProblemOfEveryPattern();
    void choicesThatDoNotExist_data();
    void choicesThatDoNotExist();
    void sheetsHoldDifferentFittingProblems_data();
    void sheetsHoldDifferentFittingProblems();
    void tooFewProblemsLeavePlacesEmpty();
    void classSetOfALessonHasNoRepeats();
    void codesOfBothVersionsBringTheSheetBack();
    void codesOfLessonsThatDoNotExistAreRefused();
};

void TstLessons::carriesAsWrittenOut_data()
{
    QTest::addColumn<int>("multiplicand");
    QTest::addColumn<int>("multiplier");
    QTest::addColumn<int>("multiplyCarries");
    QTest::addColumn<int>("addCarries");

    // Counted by hand, as a pupil writes the figure.
    QTest::newRow("23×3: none") << 23 << 3 << 0 << 0;
    // 2×3 is 6 and 5×3 is 15, so the last product still counts as a carry although no digit is
    // left to add it to.
    QTest::newRow("52×3: the leftmost digit carries") << 52 << 3 << 1 << 0;
    // 5×4 is 20, which carries 2, and 2×4+2 is 10, which carries again.
    QTest::newRow("25×4: two") << 25 << 4 << 2 << 0;
    QTest::newRow("305×3: the zero takes the carry") << 305 << 3 << 1 << 0;
    QTest::newRow("11×11: two rows, no carry") << 11 << 11 << 0 << 0;
    QTest::newRow("19×11: only while adding") << 19 << 11 << 0 << 1;
    // The rows 48 and 36 need no carry, but in the sum the tens are 4+6, which makes 10.
    QTest::newRow("12×34: only while adding") << 12 << 34 << 0 << 1;
    // The rows 738, 615 and 492 take 2, 2 and 1 carries. Adding them shifted carries in the
    // hundreds (7+1+2) and in the thousands (6+9+1).
    QTest::newRow("123×456: both") << 123 << 456 << 5 << 2;
    QTest::newRow("123×450: the 0 row is not written") << 123 << 450 << 3 << 1;
    QTest::newRow("412×200: one row") << 412 << 200 << 0 << 0;
    QTest::newRow("9×9") << 9 << 9 << 1 << 0;
    // Each row of 8991 carries three times. In the sum the tens, hundreds, thousands and
    // ten-thousands carry 1, 2, 2 and 1, which counts as four because places are counted.
    QTest::newRow("999×999") << 999 << 999 << 9 << 4;
}

void TstLessons::carriesAsWrittenOut()
{
    QFETCH(int, multiplicand);
    QFETCH(int, multiplier);
    QFETCH(int, multiplyCarries);
    QFETCH(int, addCarries);

    const hissan::TCarries carries = hissan::WorkCarries(multiplicand, multiplier);
    int multiply = 0;
    // There is one entry per written row, so the total runs over all partial products.
    for (const auto &row : carries.Multiply)
        multiply += carryCount(row);
    int add = 0;
    for (const uint8_t c : carries.Add)
        add += c > 0;
    QCOMPARE(multiply, multiplyCarries);
    QCOMPARE(add, addCarries);
    // The flags are compared with the hand counts too, since carriesFit() reads nothing but them.
    QCOMPARE(carries.AnyMultiply, multiplyCarries > 0);
    QCOMPARE(carries.AnyAdd, addCarries > 0);
}

// For each pattern and lesson, searches all pairs from 1 to 999 for those with the right digits
// and carries, then expects LessonProblems() to hold exactly that set and AllowsProblems() to
// agree on whether it is empty.
void TstLessons::everyFittingProblemOfEveryPattern()
{
    // 1 by 1 digit without carrying: the products below 10.
    QCOMPARE(LessonProblems(14, {ECarries::None, EZero::None}).size(), size_t {23});

    for (int p = 0; p < PatternCount; ++p) {
        const TPattern &pattern = Patterns()[static_cast<size_t>(p)];
        for (int index = 0; index < LessonCount; ++index) {
            const TLesson lesson = TLesson::FromIndex(index);
            // A choice the pattern lacks must also be reported as allowing no problems. There is
            // nothing further to compare for it.
            if (!LessonExists(pattern, lesson)) {
                QVERIFY(!AllowsProblems(p, lesson));
                continue;
            }
            // The places that hold a digit from 1 to 9; the others hold 0.
            std::array<bool, 6> nonZero = pattern.Drawn;
            // Places run ones, tens, hundreds of the multiplicand, then the same for the
            // multiplier. A zero choice therefore only ever clears a place of the multiplicand.
            if (lesson.Zero == EZero::Ones)
                nonZero[0] = false;
            if (lesson.Zero == EZero::Tens)
                nonZero[1] = false;
            std::set<TProblemDigits> expected;
            for (int a = 1; a <= 999; ++a) {
                for (int b = 1; b <= 999; ++b) {
                    // Same place order as nonZero: 305 and 12 give 5, 0, 3, 2, 1, 0.
                    const TProblemDigits d {a % 10, a / 10 % 10, a / 100, b % 10, b / 10 % 10, b / 100};
                    // Every place has to match, zeros included, so a pair with too many digits is
                    // turned down as surely as one with too few.
                    bool shape = true;
                    for (size_t place = 0; place < 6; ++place)
                        shape = shape && (d[place] != 0) == nonZero[place];
                    // The digits are tested first, so the carries are worked out only for the
                    // pairs of the right shape out of nearly a million.
                    if (shape && carriesFit(a, b, lesson.Carries))
                        expected.insert(d);
                }
            }
            const std::set<TProblemDigits> got = digitsOf(LessonProblems(p, lesson));
            const size_t fitting = LessonProblems(p, lesson).size();
            // Must come with the set comparison: a problem listed twice would vanish in the set
            // and go unnoticed there.
            QVERIFY2(got.size() == fitting, qPrintable(pattern.Title + u' ' + lessonName(lesson)));
            QVERIFY2(got == expected,
                qPrintable(QStringLiteral("%1 %2: %3 fit, %4 expected")
                               .arg(pattern.Title, lessonName(lesson))
                               .arg(got.size())
                               .arg(expected.size())));
            // たし算でも with a zero in the ones of 　？？×？０？ leaves nothing to carry.
            QVERIFY2(AllowsProblems(p, lesson) == !expected.empty(),
                qPrintable(pattern.Title + u' ' + lessonName(lesson)));
        }
    }
}

void TstLessons::choicesThatDoNotExist_data()
{
    QTest::addColumn<int>("pattern");
    QTest::addColumn<TLesson>("lesson");
    QTest::addColumn<bool>("exists");

    QTest::newRow("3×3 digits: adding carries") << 0 << TLesson {ECarries::Add, EZero::None} << true;
    QTest::newRow("3×3 digits: a zero in the tens") << 0 << TLesson {ECarries::Any, EZero::Tens} << true;
    // A sum needs two written rows. With a single non-zero digit in the multiplier there is one
    // row, so nothing can carry while adding.
    QTest::newRow("×？００ has one row to add") << 3 << TLesson {ECarries::Add, EZero::None} << false;
    QTest::newRow("×？０ has one row to add") << 5 << TLesson {ECarries::Add, EZero::None} << false;
    QTest::newRow("×？ has one row to add") << 6 << TLesson {ECarries::Add, EZero::None} << false;
    QTest::newRow("×？０？ adds two rows") << 2 << TLesson {ECarries::Add, EZero::None} << true;
    QTest::newRow("two-digit multiplicand: zero in the ones")
        << 11 << TLesson {ECarries::Any, EZero::Ones} << true;
    // The tens are the leading digit here, and a zero there would leave a one-digit number.
    QTest::newRow("two-digit multiplicand: no tens zero")
        << 11 << TLesson {ECarries::Any, EZero::Tens} << false;
    // A zero in the only digit would make the multiplicand 0.
    QTest::newRow("one-digit multiplicand: no zero") << 14 << TLesson {ECarries::None, EZero::Ones} << false;
    QTest::newRow("one-digit multiplicand: no carries")
        << 14 << TLesson {ECarries::None, EZero::None} << true;
}

void TstLessons::choicesThatDoNotExist()
{
    QFETCH(int, pattern);
    QFETCH(TLesson, lesson);
    QFETCH(bool, exists);

    const TPattern &p = Patterns()[static_cast<size_t>(pattern)];
    QCOMPARE(LessonExists(p, lesson), exists);
    // A worksheet never holds a choice its pattern lacks: it falls back to the first.
    TWorksheet worksheet;
    // The lesson is set before the pattern is chosen, so the fallback has to happen when the sheet
    // for that pattern is made.
    setLesson(worksheet, lesson);
    newSheet(worksheet, pattern);
    QCOMPARE(worksheet.Sheet().Lesson == lesson, exists);
    QVERIFY(LessonExists(p, worksheet.Sheet().Lesson));
    // The id carries the lesson as an index. It must name the lesson in use after any fallback, or
    // the sheet's code would bring back another sheet.
    QCOMPARE(TLesson::FromIndex(worksheet.SheetId().Lesson), worksheet.Sheet().Lesson);
}

void TstLessons::sheetsHoldDifferentFittingProblems_data()
{
    QTest::addColumn<int>("pattern");
    QTest::addColumn<TLesson>("lesson");
    for (int p = 0; p < PatternCount; ++p) {
        // Starts at 1 because index 0 is the plain lesson, and the ids built from these rows use
        // the version that requires a lesson.
        for (int index = 1; index < LessonCount; ++index) {
            const TLesson lesson = TLesson::FromIndex(index);
            // The row name counts patterns from 1, while the column keeps the index from 0.
            if (LessonExists(Patterns()[static_cast<size_t>(p)], lesson))
                QTest::addRow("%d %s", p + 1, qPrintable(lessonName(lesson))) << p << lesson;
        }
    }
}

void TstLessons::sheetsHoldDifferentFittingProblems()
{
    QFETCH(int, pattern);
    QFETCH(TLesson, lesson);

    const std::set<TProblemDigits> fits = digitsOf(LessonProblems(pattern, lesson));
    const TPattern &p = Patterns()[static_cast<size_t>(pattern)];
    const auto places = static_cast<size_t>(p.GridCols) * static_cast<size_t>(p.GridRows);
    for (uint64_t seed = 0; seed < 50; ++seed) {
        const sheetcode::TSheetId id {sheetcode::LessonVersion, pattern, seed, lesson.Index()};
        const TSheet sheet = SheetOf(id);
        const std::vector<TProblemDigits> problems = ProblemsOf(id);
        // The number drawn is capped by whichever runs out first, places or fitting problems: 28
        // places and 23 problems give 23. A lesson that exists but has no fitting problem expects
        // an empty sheet.
        QCOMPARE(problems.size(), std::min(places, fits.size()));
        QCOMPARE(sheet.ProblemCount(), static_cast<int>(problems.size()));
        const std::set<TProblemDigits> different(problems.begin(), problems.end());
        // Equal sizes mean no problem was drawn twice.
        QCOMPARE(different.size(), problems.size());
        for (const TProblemDigits &d : problems)
            QVERIFY2(fits.count(d), qPrintable(factorsText(d)));
        // The sheet holds them, and the places after them are empty.
        QCOMPARE(factorsTexts(DigitsOf(sheet)), factorsTexts(problems));
        QCOMPARE(sheet.Shortfall, sheet.Count() - sheet.ProblemCount());
    }
}

// With fewer problems than places, the sheet must show each fitting problem once and leave the
// remaining 5 places empty instead of repeating any.
void TstLessons::tooFewProblemsLeavePlacesEmpty()
{
    // 1 by 1 digit without carrying: 23 problems for 28 places.
    TWorksheet worksheet;
    setLesson(worksheet, {ECarries::None, EZero::None});
    newSheet(worksheet, 14);
    QCOMPARE(worksheet.Sheet().Count(), 28);
    QCOMPARE(worksheet.Sheet().ProblemCount(), 23);
    QCOMPARE(worksheet.Sheet().Shortfall, 5);
    QCOMPARE(worksheet.FittingCount(), 23);
    const QStringList shown = problemTexts(DigitsOf(worksheet.Sheet()));
    QStringList all;
    // Factor order matters: 2×3 and 3×2 are separate problems. The rows hold 9, 4, 3, 2 and then
    // five times 1, which makes 23.
    for (int a = 1; a <= 9; ++a)
        for (int b = 1; b <= 9; ++b)
            if (a * b < 10)
                all << problemText(a, b);
    // Compared as sets, since the order of drawing is of no interest.
    QCOMPARE(QSet<QString>(shown.begin(), shown.end()), QSet<QString>(all.begin(), all.end()));
    // A sheet of a plain lesson fills every place.
    setLesson(worksheet, {});
    // No new sheet is asked for in between, so changing the lesson alone has to redraw the one
    // shown.
    QCOMPARE(worksheet.Sheet().ProblemCount(), 28);
}

// Every sheet here needs all 23 problems, so sheets can differ only in arrangement. Repeats are
// ruled out within a sheet, and across the set by distinct codes.
void TstLessons::classSetOfALessonHasNoRepeats()
{
    TWorksheet worksheet;
    setLesson(worksheet, {ECarries::None, EZero::None});
    newSheet(worksheet, 14);
    setOption(worksheet, &TOptions::Sheets, MaxSheets);
    const QList<TSheet> sheets = worksheet.ClassSet();
    QCOMPARE(sheets.size(), MaxSheets);
    QSet<QString> codes;
    for (const TSheet &sheet : sheets) {
        // The extra parentheses keep the macro from splitting its arguments at the comma inside
        // the braces.
        QCOMPARE(sheet.Lesson, (TLesson {ECarries::None, EZero::None}));
        QCOMPARE(sheet.ProblemCount(), 23);
        const QStringList texts = factorsTexts(DigitsOf(sheet));
        QCOMPARE(QSet<QString>(texts.begin(), texts.end()).size(), texts.size());
        codes.insert(sheetcode::Encode(sheet.Id));
    }
    QCOMPARE(codes.size(), MaxSheets);
}

// Encodes a sheet, reads the code into a fresh worksheet and expects the same lesson and problems,
// so nothing can come from the first worksheet's state.
void TstLessons::codesOfBothVersionsBringTheSheetBack()
{
    TWorksheet worksheet;
    for (const TLesson lesson :
        {TLesson {}, TLesson {ECarries::Add, EZero::Tens}, TLesson {ECarries::None, EZero::Ones}}) {
        setLesson(worksheet, lesson);
        newSheet(worksheet, 0);
        const QString code = sheetcode::Encode(worksheet.SheetId());
        // A plain lesson keeps version 1 and any other takes version 2.
        QCOMPARE(worksheet.SheetId().Version, lesson.IsPlain() ? 1 : 2);
        const QStringList shown = problemTexts(DigitsOf(worksheet.Sheet()));

        TWorksheet again;
        const std::optional<sheetcode::TSheetId> id = ReadCode(code);
        QVERIFY2(id.has_value(), qPrintable(code));
        again.ShowSheets({*id});
        QCOMPARE(again.Sheet().Lesson, lesson);
        // Showing a sheet from its code must also move the options to its lesson, not just the
        // sheet itself.
        QCOMPARE(LessonOf(again.Options()), lesson);
        QCOMPARE(problemTexts(DigitsOf(again.Sheet())), shown);
    }
}

// The ids are put together by hand because a worksheet would replace such a lesson before it
// reached a code.
void TstLessons::codesOfLessonsThatDoNotExistAreRefused()
{
    // A code that passes its check but names a choice its pattern lacks, or
    // version 2 without a lesson, names no sheet.
    for (const sheetcode::TSheetId &id :
        {sheetcode::TSheetId {2, 14, 5, TLesson {ECarries::Add, EZero::None}.Index()},
            sheetcode::TSheetId {2, 11, 5, TLesson {ECarries::Any, EZero::Tens}.Index()},
            sheetcode::TSheetId {2, 0, 5, 0}}) {
        QString why;
        QVERIFY(!ReadCode(sheetcode::Encode(id), &why).has_value());
        // A refusal has to come with a reason for the caller to show.
        QVERIFY(!why.isEmpty());
    }
}

// Runs the tests without a GUI application. The moc output is included below because the Q_OBJECT
// class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TstLessons)
#include "tst_lessons.moc"
