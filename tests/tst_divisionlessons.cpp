// SPDX-License-Identifier: MIT
// The division lessons: each problem's classes as a pupil meets them working
// it in writing, which problems each choice picks, and the sheets drawn from
// them, checked over every pattern's whole domain.
#include "digit_sources.h"

#include "figure/LongDivision.h"
#include "worksheet/DigitSource.h"
#include "worksheet/Division.h"

#include <QTest>

#include <map>
#include <set>

// Checks the division lessons against a second, simpler model. work() does a problem digit by
// digit, domain() works every problem of a pattern once and keeps the results, and kinds() groups
// them so that a lesson is judged on one example of each kind. The tests compare these
// expectations with ClassOf, Fits, LessonDivisions, AllowsDivisions and DrawDivisions. Sheets are
// drawn from seeded, recording or stuck number sources, so each run gives the same result. The
// kept tables fill on first use, so the tests need no order among themselves.
Q_DECLARE_METATYPE(TDivisionLesson)

namespace {

// Nearest and Down index TWorked::Corrections, so one pass of work() counts both ways of rounding
// the divisor.
constexpr size_t Nearest = 0;
constexpr size_t Down = 1;

// One problem worked as a pupil writes it, from the dividend's digits.
struct TWorked {
    int Dividend = 0;
    int Divisor = 0;
    int Quotient = 0;
    int Remainder = 0;
    // True when the dividend's leading digits, as many as the divisor has, already hold the
    // divisor. In 845÷24 the 84 does; in 249÷25 the 24 does not, so the quotient starts one digit
    // further on.
    bool Top = false;
    bool QuotientZero = false;
    int Steps = 0; // quotient digits other than 0
    std::array<int, 2> Corrections {}; // to the nearest ten, and down
};

// The guess covers the ones of both numbers, then is lowered while the
// product is too large and raised while the difference is not below the divisor.
int corrections(int minuend, int divisor, int roundedTens)
{
    // A quotient digit is at most 9, and the cut to 9 is not counted as a correction. For 249÷25
    // rounded down, 24 / 2 = 12 becomes 9, which is already right, so the count stays 0.
    int guess = std::min(9, minuend / 10 / roundedTens);
    int count = 0;
    // At most one of the two loops changes the guess: once lowering stops, the next higher digit
    // was too large, so the difference is already below the divisor. For 95÷19 rounded down the
    // guess falls from 9 to 5, 4 corrections.
    for (; guess * divisor > minuend; --guess)
        ++count;
    // Raising handles a divisor that was rounded up. For 413÷59 the guess is 41 / 6 = 6, the
    // difference 413 - 354 = 59 is not below 59, and the digit becomes 7 after one correction.
    for (; minuend - guess * divisor >= divisor; ++guess)
        ++count;
    return count;
}

// Needs a dividend of at most four digits that is not below the divisor. With a smaller dividend,
// used could pass length and the main loop would miss its only exit.
TWorked work(int dividend, int divisor)
{
    std::array<int, 4> digits {}; // highest first
    int length = 0;
    for (int power = 1000; power > 0; power /= 10) {
        // Leading zeros are skipped, but once a digit is stored every later one is kept: 405 skips
        // the thousands, then stores 4, 0 and 5.
        if (dividend >= power || length > 0)
            digits[static_cast<size_t>(length++)] = dividend / power % 10;
    }
    const int divisorDigits = divisor >= 10 ? 2 : 1;
    TWorked w;
    w.Dividend = dividend;
    w.Divisor = divisor;
    int used = 0;
    int part = 0;
    for (; used < divisorDigits; ++used)
        part = part * 10 + digits[static_cast<size_t>(used)];
    w.Top = part >= divisor;
    // One more digit is always enough: the part has as many digits as the divisor, so ten times it
    // is larger. The first quotient digit is therefore never 0.
    if (!w.Top)
        part = part * 10 + digits[static_cast<size_t>(used++)];
    bool first = true;
    for (;;) {
        const int minuend = part;
        int digit = 0;
        // Repeated subtraction finds the digit without using the division being tested. It ends at
        // 9 or less, because the part carried over is below the divisor before the next digit
        // comes down.
        for (; part >= divisor; part -= divisor)
            ++digit;
        // A quotient digit of 0 takes no guess, and a one-digit divisor needs no rounding. Both
        // therefore add nothing to the counts.
        if (digit > 0 && divisorDigits == 2) {
            // Ones of 5 or more round up, so 95 to 99 count as ten tens. For 990÷99 the guess is
            // 99 / 10 / 10 = 0, raised once to 1.
            w.Corrections[Nearest]
                += corrections(minuend, divisor, divisor / 10 + (divisor % 10 >= 5 ? 1 : 0));
            w.Corrections[Down] += corrections(minuend, divisor, divisor / 10);
        }
        w.Steps += digit > 0 ? 1 : 0;
        // A 0 counts wherever it stands after the first digit, the ones included: 840÷4 = 210 has
        // one.
        w.QuotientZero = w.QuotientZero || (!first && digit == 0);
        w.Quotient = w.Quotient * 10 + digit;
        first = false;
        // The last digit has been used, so what is left in part is the remainder. Leaving before
        // the next digit comes down also keeps the index inside the dividend's digits.
        if (used == length)
            break;
        part = part * 10 + digits[static_cast<size_t>(used++)];
    }
    w.Remainder = part;
    return w;
}

// Judges a lesson from the worked problem alone, without Fits(). It reads only what the key in
// kinds() holds; a new condition here needs a matching entry in that key, or unlike problems would
// share one verdict.
bool expectedFit(const TWorked &w, const TDivisionLesson &lesson)
{
    const bool remainder
        = lesson.Remainder == ERemainder::Any || (lesson.Remainder == ERemainder::Some) == (w.Remainder != 0);
    const bool start = lesson.Start == EQuotientStart::Any || (lesson.Start == EQuotientStart::Top) == w.Top;
    const bool zero
        = lesson.Zero == EQuotientZero::Any || (lesson.Zero == EQuotientZero::Some) == w.QuotientZero;
    // The estimate only chooses which count is read, so it makes no difference while the lesson's
    // corrections are Any.
    const int c = w.Corrections[lesson.Estimate == EEstimate::Nearest ? Nearest : Down];
    bool corrections = true;
    switch (lesson.Corrections) {
    case ECorrections::Any:
        break;
    case ECorrections::Zero:
        // One-digit divisors have a count of 0 because nothing was guessed. Without the divisor
        // test, 84÷3 would pass as a problem that needs no correction.
        corrections = w.Divisor >= 10 && c == 0;
        break;
    case ECorrections::One:
        corrections = w.Divisor >= 10 && c == 1;
        break;
    case ECorrections::Two:
        // Two stands for two or more, so 95÷19 rounded down, with 4 corrections, belongs here.
        corrections = w.Divisor >= 10 && c >= 2;
        break;
    }
    return remainder && start && zero && corrections;
}

int tenTo(int exponent)
{
    int power = 1;
    for (int e = 0; e < exponent; ++e)
        power *= 10;
    return power;
}

// Every problem of a pattern worked out, by divisor, then dividend; kept.
const std::vector<TWorked> &domain(int pattern)
{
    // The array never changes size and a filled list is not touched again, so the returned
    // references stay valid for the whole run. An empty list means the pattern has not been worked
    // yet.
    static std::array<std::vector<TWorked>, DivisionPatternCount> kept;
    std::vector<TWorked> &worked = kept[static_cast<size_t>(pattern)];
    if (worked.empty()) {
        const TDivisionPattern &p = DivisionPatterns()[static_cast<size_t>(pattern)];
        // One digit gives tenTo(0) = 1 as the lower bound, raised to 2 to leave out division by 1.
        // Two digits give 10 to 99.
        for (int divisor = std::max(2, tenTo(p.DivisorDigits - 1)); divisor < tenTo(p.DivisorDigits);
             ++divisor) {
            for (int dividend = tenTo(p.DividendDigits - 1); dividend < tenTo(p.DividendDigits); ++dividend) {
                // Keeps work()'s precondition. It only removes pairs in 2/2, where 90 divisors
                // leave 90 * 91 / 2 = 4095 problems.
                if (dividend >= divisor)
                    worked.push_back(work(dividend, divisor));
            }
        }
    }
    return worked;
}

// A pattern's problems as every lesson takes or leaves them: alike in
// remainder, start, zero, divisor digits and corrections (more than two
// counting as two). Of[i] is the kind of domain(pattern)[i]; kept.
struct TKinds {
    std::vector<TWorked> Examples;
    std::vector<size_t> Sizes;
    std::vector<size_t> Of;
};

const TKinds &kinds(int pattern)
{
    static std::array<TKinds, DivisionPatternCount> kept;
    TKinds &found = kept[static_cast<size_t>(pattern)];
    if (found.Examples.empty()) {
        // The key holds what expectedFit() can tell apart, with corrections capped at 2 because it
        // treats all higher counts alike. The divisor flag keeps one-digit divisors apart from
        // two-digit ones that need no correction.
        std::map<std::array<int, 6>, size_t> byClasses;
        for (const TWorked &w : domain(pattern)) {
            // insert() leaves an existing entry alone, so a kind keeps the number it got when
            // first seen. A new kind takes the current size of Examples, which is the index its
            // example gets just below.
            const auto kind = byClasses.insert(
                {{w.Remainder > 0, w.Top, w.QuotientZero, std::min(2, w.Corrections[Nearest]),
                     std::min(2, w.Corrections[Down]), w.Divisor >= 10},
                    found.Examples.size()});
            if (kind.second) {
                found.Examples.push_back(w);
                found.Sizes.push_back(0);
            }
            // Counted for new and known kinds alike, so the sizes add up to the pattern's whole
            // domain. Of grows in step with domain(), which lets the two be read by the same
            // index.
            ++found.Sizes[kind.first->second];
            found.Of.push_back(kind.first->second);
        }
    }
    return found;
}

// The problems of the pattern that fit the lesson, by divisor, then dividend.
std::vector<TDivision> expectedFitting(int pattern, const TDivisionLesson &lesson)
{
    const TKinds &all = kinds(pattern);
    std::vector<char> fits;
    fits.reserve(all.Examples.size());
    for (const TWorked &example : all.Examples)
        fits.push_back(expectedFit(example, lesson));
    const std::vector<TWorked> &worked = domain(pattern);
    std::vector<TDivision> fitting;
    for (size_t i = 0; i < worked.size(); ++i) {
        // The casts lose nothing: dividends stay below 10000 and divisors below 100.
        if (fits[all.Of[i]])
            fitting.push_back(
                {static_cast<uint16_t>(worked[i].Dividend), static_cast<uint8_t>(worked[i].Divisor)});
    }
    return fitting;
}

QString text(TDivision d)
{
    return QStringLiteral("%1÷%2").arg(d.Dividend).arg(d.Divisor);
}

QStringList texts(const std::vector<TDivision> &problems)
{
    QStringList list;
    for (const TDivision d : problems)
        list << text(d);
    return list;
}

// Names the lesson in test rows and failure messages, from its choices other than the default. A
// lesson of None, Next and Some reads "exact, next, zero".
QString lessonName(const TDivisionLesson &lesson)
{
    // These arrays are read by the enumerators' numbers, so a change in an enum's order or length
    // needs the same change here. The empty first entry stands for Any and is left out of the
    // name.
    static const char *const remainder[] = {"", "exact", "remainder"};
    static const char *const start[] = {"", "top", "next"};
    static const char *const zero[] = {"", "no zero", "zero"};
    static const char *const corrections[] = {"", "0 corrections", "1 correction", "2+ corrections"};
    QStringList parts;
    for (const char *part :
        {remainder[static_cast<int>(lesson.Remainder)], start[static_cast<int>(lesson.Start)],
            zero[static_cast<int>(lesson.Zero)], corrections[static_cast<int>(lesson.Corrections)]}) {
        if (*part)
            parts << QLatin1String(part);
    }
    if (lesson.Estimate == EEstimate::Down)
        parts << QStringLiteral("rounding down");
    return parts.isEmpty() ? QStringLiteral("plain") : parts.join(QStringLiteral(", "));
}

// The lessons that change one choice from the first, and some that change several.
std::vector<TDivisionLesson> sampleLessons()
{
    // The inner braces are one default lesson, so the list starts with the plain one and is not
    // empty.
    std::vector<TDivisionLesson> lessons {{}};
    for (int v = 1; v < RemainderCount; ++v)
        lessons.push_back({static_cast<ERemainder>(v)});
    for (int v = 1; v < QuotientStartCount; ++v)
        lessons.push_back({ERemainder::Any, static_cast<EQuotientStart>(v)});
    for (int v = 1; v < QuotientZeroCount; ++v)
        lessons.push_back({ERemainder::Any, EQuotientStart::Any, static_cast<EQuotientZero>(v)});
    for (int v = 1; v < CorrectionsCount; ++v) {
        // Each number of corrections is taken with both estimates, because the same problem can
        // differ: 249÷25 needs one rounding to the nearest ten and none rounding down.
        for (const EEstimate estimate : {EEstimate::Nearest, EEstimate::Down})
            lessons.push_back({ERemainder::Any, EQuotientStart::Any, EQuotientZero::Any,
                static_cast<ECorrections>(v), estimate});
    }
    lessons.push_back(
        {ERemainder::Any, EQuotientStart::Any, EQuotientZero::Any, ECorrections::Any, EEstimate::Down});
    lessons.push_back({ERemainder::None, EQuotientStart::Next, EQuotientZero::Some});
    lessons.push_back(
        {ERemainder::Some, EQuotientStart::Top, EQuotientZero::None, ECorrections::Two, EEstimate::Down});
    lessons.push_back({ERemainder::None, EQuotientStart::Any, EQuotientZero::Some, ECorrections::One});
    return lessons;
}

// Draws from a seeded stream, noting every number it hands out.
class TRecordingSource : public TSeededDigitSource
{
public:
    int Random(int range) override { return note(TSeededDigitSource::Random(range)); }
    int Uniform(int range) override { return note(TSeededDigitSource::Uniform(range)); }
    QList<int> Numbers;

private:
    int note(int number)
    {
        Numbers << number;
        return number;
    }
};

// Always the lowest or always the highest number of the range.
class TStuckSource : public TDigitSource
{
public:
    explicit TStuckSource(bool high)
        : m_high(high)
    {
    }
    void Randomize() override { }
    int Random(int range) override { return m_high ? range - 1 : 0; }

private:
    bool m_high;
};

// The seed is set before Randomize(), the same two calls in the same order as in the recording
// test, so both give the same stream for a seed.
TSeededDigitSource seeded(uint64_t seed)
{
    TSeededDigitSource source;
    source.UseSeed(seed);
    source.Randomize();
    return source;
}

} // namespace

// Qt Test runs the private slots, and a slot ending in _data supplies the rows for the slot of the
// same name. The class has no fields; what tests share is kept inside domain() and kinds().
class TstDivisionLessons : public QObject
{
    Q_OBJECT

private slots:
    void patterns_data();
    void patterns();
    void namedExamples_data();
    void namedExamples();
    void everyProblemOfEveryPattern();
    void lessonIndexes();
    void choicesThatExist_data();
    void choicesThatExist();
    void lessonsPickTheMatchingProblems_data();
    void lessonsPickTheMatchingProblems();
    void allowedExactlyWhereAProblemFits();
    void sheetsHoldDifferentFittingProblems_data();
    void sheetsHoldDifferentFittingProblems();
    void fewerFittingThanPlacesGivesThemAll();
    void theSameNumbersGiveTheSameSheet_data();
    void theSameNumbersGiveTheSameSheet();
    void aStuckSourceStillGivesDifferentProblems_data();
    void aStuckSourceStillGivesDifferentProblems();
    void drawsReachEveryProblemEvenly_data();
    void drawsReachEveryProblemEvenly();
};

void TstDivisionLessons::patterns_data()
{
    QTest::addColumn<int>("pattern");
    for (int p = 0; p < DivisionPatternCount; ++p)
        QTest::addRow("%s", qPrintable(DivisionPatterns()[static_cast<size_t>(p)].Name)) << p;
}

void TstDivisionLessons::patterns()
{
    QFETCH(int, pattern);
    const TDivisionPattern &p = DivisionPatterns()[static_cast<size_t>(pattern)];
    QCOMPARE(p.Name, QStringLiteral("%1/%2").arg(p.DividendDigits).arg(p.DivisorDigits));
    QCOMPARE(p.Title, QString(p.DividendDigits, u'？') + u'÷' + QString(p.DivisorDigits, u'？'));
    QCOMPARE(p.ItemText(), p.Title + u'（' + p.Example + u'）');
    // The example is a problem of the pattern, written in full-width digits.
    QString example = p.Example;
    // Turns the full-width digits into plain ones, one digit value a pass, so that toInt() can
    // read the numbers.
    for (char16_t d = 0; d < 10; ++d)
        example.replace(QChar(u'０' + d), QChar(u'0' + d));
    const QStringList numbers = example.split(u'÷');
    // A failed QCOMPARE leaves the function, so the two parts are only indexed once both are known
    // to be there.
    QCOMPARE(numbers.size(), 2);
    QCOMPARE(numbers[0].size(), p.DividendDigits);
    QCOMPARE(numbers[1].size(), p.DivisorDigits);
    const int dividend = numbers[0].toInt();
    const int divisor = numbers[1].toInt();
    QVERIFY(divisor >= 2 && dividend >= divisor);
    QVERIFY(p.GridCols > 0 && p.GridRows > 0);
}

void TstDivisionLessons::namedExamples_data()
{
    QTest::addColumn<int>("dividend");
    QTest::addColumn<int>("divisor");
    QTest::addColumn<int>("quotient");
    QTest::addColumn<int>("remainder");
    QTest::addColumn<bool>("top");
    QTest::addColumn<bool>("zero");
    QTest::addColumn<int>("nearest");
    QTest::addColumn<int>("down");

    // Worked by hand.
    QTest::newRow("413÷59: 60 guesses 6, 50 guesses 8") << 413 << 59 << 7 << 0 << false << false << 1 << 1;
    QTest::newRow("249÷25: 30 guesses 8, 20 guesses 12, taken as 9")
        << 249 << 25 << 9 << 24 << false << false << 1 << 0;
    QTest::newRow("84÷3") << 84 << 3 << 28 << 0 << true << false << 0 << 0;
    QTest::newRow("845÷24: 4 for 3, 6 for 5") << 845 << 24 << 35 << 5 << true << false << 2 << 2;
    QTest::newRow("156÷3") << 156 << 3 << 52 << 0 << false << false << 0 << 0;
    QTest::newRow("412÷4") << 412 << 4 << 103 << 0 << true << true << 0 << 0;
    QTest::newRow("840÷4: the zero in the ones") << 840 << 4 << 210 << 0 << true << true << 0 << 0;
    QTest::newRow("7101÷88: the 0 takes no guess") << 7101 << 88 << 80 << 61 << false << true << 1 << 0;
    QTest::newRow("1952÷32") << 1952 << 32 << 61 << 0 << false << false << 0 << 0;
    QTest::newRow("8456÷24") << 8456 << 24 << 352 << 8 << true << false << 2 << 2;
    QTest::newRow("990÷99: 100 guesses 0") << 990 << 99 << 10 << 0 << true << true << 1 << 0;
    QTest::newRow("95÷19: 10 guesses 9 for 5") << 95 << 19 << 5 << 0 << true << false << 1 << 4;
}

// Checks the hand-worked figures against ClassOf, the figure's working and Fits. It does not go
// through work(), so a mistake shared by the model and the program would still show here.
void TstDivisionLessons::namedExamples()
{
    QFETCH(int, dividend);
    QFETCH(int, divisor);
    QFETCH(int, quotient);
    QFETCH(int, remainder);
    QFETCH(bool, top);
    QFETCH(bool, zero);
    QFETCH(int, nearest);
    QFETCH(int, down);

    for (const EEstimate estimate : {EEstimate::Nearest, EEstimate::Down}) {
        const TDivisionClass c = ClassOf(dividend, divisor, estimate);
        QCOMPARE(c.Quotient, quotient);
        QCOMPARE(c.Remainder, remainder);
        QCOMPARE(c.Top, top);
        QCOMPARE(c.QuotientZero, zero);
        QCOMPARE(c.Corrections, estimate == EEstimate::Nearest ? nearest : down);
    }
    // The figure's working starts the quotient at the same place.
    const hissan::TLongDivision working = hissan::WorkLongDivision(dividend, divisor);
    // When the leading digits hold the divisor, the first quotient digit stands at the difference
    // of the lengths. For 845÷24 that is place 3 - 2 = 1; 249÷25 has the same lengths but must
    // start elsewhere.
    QCOMPARE(working.FirstPlace == hissan::Digits(dividend) - hissan::Digits(divisor), top);

    QCOMPARE(Fits(dividend, divisor, {ERemainder::None}), remainder == 0);
    QCOMPARE(Fits(dividend, divisor, {ERemainder::Some}), remainder != 0);
    QCOMPARE(Fits(dividend, divisor, {ERemainder::Any, EQuotientStart::Next}), !top);
    QCOMPARE(Fits(dividend, divisor, {ERemainder::Any, EQuotientStart::Any, EQuotientZero::Some}), zero);
    // The estimate is left at its default, and the expected value uses the nearest count, so this
    // also holds the default to rounding to the nearest ten.
    const TDivisionLesson once {ERemainder::Any, EQuotientStart::Any, EQuotientZero::Any, ECorrections::One};
    QCOMPARE(Fits(dividend, divisor, once), divisor >= 10 && nearest == 1);
    TDivisionLesson onceDown = once;
    onceDown.Estimate = EEstimate::Down;
    QCOMPARE(Fits(dividend, divisor, onceDown), divisor >= 10 && down == 1);
}

void TstDivisionLessons::everyProblemOfEveryPattern()
{
    // Dividends times divisors, in the patterns' order: two-digit dividends with divisors 2 to 9
    // give 90 * 8. The bare 4095 is 2/2, where dividends below the divisor drop out.
    const std::array<size_t, DivisionPatternCount> sizes {
        90UL * 8, 900UL * 8, 9000UL * 8, 4095, 900UL * 90, 9000UL * 90};
    for (int p = 0; p < DivisionPatternCount; ++p) {
        const TDivisionPattern &pattern = DivisionPatterns()[static_cast<size_t>(p)];
        const std::vector<TWorked> &worked = domain(p);
        QCOMPARE(worked.size(), sizes[static_cast<size_t>(p)]);
        int mostRows = 0;
        for (const TWorked &w : worked) {
            // Checks the model itself before it is used as the measure: the quotient and remainder
            // must give back the dividend, with the remainder below the divisor.
            QVERIFY(w.Quotient * w.Divisor + w.Remainder == w.Dividend && w.Remainder < w.Divisor);
            // Two rows for each quotient digit other than 0. 8456÷24 = 352 counts 6, while 412÷4 =
            // 103 counts 4.
            mostRows = std::max(mostRows, 2 * w.Steps);
            for (const size_t rule : {Nearest, Down}) {
                const TDivisionClass c
                    = ClassOf(w.Dividend, w.Divisor, rule == Nearest ? EEstimate::Nearest : EEstimate::Down);
                // A plain comparison, with the message built only on a mismatch, because the six
                // patterns hold 975015 problems and each passes here twice.
                if (c.Quotient != w.Quotient || c.Remainder != w.Remainder || c.Top != w.Top
                    || c.QuotientZero != w.QuotientZero || c.Corrections != w.Corrections[rule])
                    QFAIL(qPrintable(QStringLiteral("%1÷%2 (%3): %4 r %5 top %6 zero %7, %8 corrections")
                                         .arg(w.Dividend)
                                         .arg(w.Divisor)
                                         .arg(QLatin1String(rule == Nearest ? "nearest" : "down"))
                                         .arg(c.Quotient)
                                         .arg(c.Remainder)
                                         .arg(c.Top)
                                         .arg(c.QuotientZero)
                                         .arg(c.Corrections)));
            }
        }
        // The rows must equal the largest count found, not merely cover it, so a value that is too
        // generous fails as well.
        QCOMPARE(WorkingRows(pattern), mostRows);
    }
}

void TstDivisionLessons::lessonIndexes()
{
    // Three choices each for remainder, start and zero, four for corrections and two for the
    // estimate: 3 * 3 * 3 * 4 * 2 = 216.
    QCOMPARE(DivisionLessonCount, 216);
    QCOMPARE(TDivisionLesson::FromIndex(0), TDivisionLesson {});
    QVERIFY(TDivisionLesson {}.IsPlain());
    std::set<std::array<int, 5>> choices;
    for (int index = 0; index < DivisionLessonCount; ++index) {
        const TDivisionLesson lesson = TDivisionLesson::FromIndex(index);
        QCOMPARE(lesson.Index(), index);
        QCOMPARE(lesson.IsPlain(), index == 0);
        choices.insert({static_cast<int>(lesson.Remainder), static_cast<int>(lesson.Start),
            static_cast<int>(lesson.Zero), static_cast<int>(lesson.Corrections),
            static_cast<int>(lesson.Estimate)});
    }
    // The set drops repeats, so a full count shows that no two indexes give the same five choices.
    QCOMPARE(choices.size(), size_t {DivisionLessonCount});
    // Indexes outside the range are clamped: below 0 gives the plain lesson, and past the end
    // gives the last one.
    QCOMPARE(TDivisionLesson::FromIndex(-1), TDivisionLesson {});
    QCOMPARE(TDivisionLesson::FromIndex(DivisionLessonCount).Index(), DivisionLessonCount - 1);
    QVERIFY(TDivisionLesson {ERemainder::Some} != TDivisionLesson {});
}

void TstDivisionLessons::choicesThatExist_data()
{
    QTest::addColumn<int>("pattern");
    QTest::addColumn<TDivisionLesson>("lesson");
    QTest::addColumn<bool>("exists");

    using L = TDivisionLesson;
    const auto corrections = [](ECorrections c, EEstimate e = EEstimate::Nearest) {
        return L {ERemainder::Any, EQuotientStart::Any, EQuotientZero::Any, c, e};
    };
    QTest::newRow("2/1 plain") << 0 << L {} << true;
    // Corrections and rounding belong to two-digit divisors, so a one-digit pattern has neither,
    // not even rounding down with the corrections left at Any.
    QTest::newRow("2/1 corrections") << 0 << corrections(ECorrections::Zero) << false;
    QTest::newRow("4/1 rounding down") << 2 << corrections(ECorrections::Any, EEstimate::Down) << false;
    QTest::newRow("3/2 corrections") << 4 << corrections(ECorrections::Two) << true;
    QTest::newRow("2/2 rounding down") << 3 << corrections(ECorrections::One, EEstimate::Down) << true;
    QTest::newRow("2/1 quotient zero")
        << 0 << L {ERemainder::Any, EQuotientStart::Any, EQuotientZero::Some} << true;
    QTest::newRow("2/1 next start") << 0 << L {ERemainder::Any, EQuotientStart::Next} << true;
    // A start at the next digit uses up both digits of the dividend. That leaves a single quotient
    // digit, which cannot be 0.
    QTest::newRow("2/1 next start: one quotient digit")
        << 0 << L {ERemainder::Any, EQuotientStart::Next, EQuotientZero::Some} << false;
    QTest::newRow("2/1 next start without zero")
        << 0 << L {ERemainder::Any, EQuotientStart::Next, EQuotientZero::None} << true;
    QTest::newRow("3/1 next start: two quotient digits")
        << 1 << L {ERemainder::Any, EQuotientStart::Next, EQuotientZero::Some} << true;
    // In 2/2 the dividend is never below the divisor, so the quotient always starts at the top and
    // has one digit. This also rules out a quotient zero.
    QTest::newRow("2/2 next start") << 3 << L {ERemainder::Any, EQuotientStart::Next} << false;
    QTest::newRow("2/2 quotient zero")
        << 3 << L {ERemainder::Any, EQuotientStart::Any, EQuotientZero::Some} << false;
    QTest::newRow("2/2 top start") << 3 << L {ERemainder::None, EQuotientStart::Top} << true;
    QTest::newRow("3/2 zero from the top")
        << 4 << L {ERemainder::Any, EQuotientStart::Top, EQuotientZero::Some} << true;
    // The next start takes all three digits and leaves one quotient digit. A 4/2 problem still has
    // a digit to bring down, so there a zero can follow.
    QTest::newRow("3/2 zero after a next start")
        << 4 << L {ERemainder::Any, EQuotientStart::Next, EQuotientZero::Some} << false;
    QTest::newRow("4/2 zero after a next start")
        << 5 << L {ERemainder::Any, EQuotientStart::Next, EQuotientZero::Some} << true;
}

void TstDivisionLessons::choicesThatExist()
{
    QFETCH(int, pattern);
    QFETCH(TDivisionLesson, lesson);
    QFETCH(bool, exists);
    QCOMPARE(DivisionLessonExists(DivisionPatterns()[static_cast<size_t>(pattern)], lesson), exists);
}

void TstDivisionLessons::lessonsPickTheMatchingProblems_data()
{
    QTest::addColumn<int>("pattern");
    QTest::addColumn<TDivisionLesson>("lesson");
    for (int p = 0; p < DivisionPatternCount; ++p) {
        // Lessons that do not exist for a pattern are kept in. LessonDivisions must still match
        // the model for them, as with rounding down alone on 4/1, which every problem fits.
        for (const TDivisionLesson &lesson : sampleLessons())
            QTest::addRow("%s %s", qPrintable(DivisionPatterns()[static_cast<size_t>(p)].Name),
                qPrintable(lessonName(lesson)))
                << p << lesson;
    }
}

void TstDivisionLessons::lessonsPickTheMatchingProblems()
{
    QFETCH(int, pattern);
    QFETCH(TDivisionLesson, lesson);
    const std::vector<TDivision> expected = expectedFitting(pattern, lesson);
    // Worked out once and kept: the same list at the next ask.
    const std::vector<TDivision> &fitting = LessonDivisions(pattern, lesson);
    // Comparing addresses shows that the second call returns the same kept list and not an equal
    // copy.
    QCOMPARE(&LessonDivisions(pattern, lesson), &fitting);
    // The lists are compared as numbers first and turned into text only to show a difference,
    // since a 4/2 list can hold 810000 problems.
    if (fitting != expected)
        QCOMPARE(texts(fitting), texts(expected));
    // Ties the type's own ordering to the list's order, which std::binary_search relies on in the
    // sheet test.
    QVERIFY(std::is_sorted(fitting.begin(), fitting.end()));
}

void TstDivisionLessons::allowedExactlyWhereAProblemFits()
{
    for (int p = 0; p < DivisionPatternCount; ++p) {
        const TDivisionPattern &pattern = DivisionPatterns()[static_cast<size_t>(p)];
        const std::vector<TWorked> &examples = kinds(p).Examples;
        for (int index = 0; index < DivisionLessonCount; ++index) {
            const TDivisionLesson lesson = TDivisionLesson::FromIndex(index);
            // One example of each kind answers for the whole pattern, so all 216 lessons can be
            // tried without going through every problem for each.
            const bool any = std::any_of(examples.begin(), examples.end(),
                [&lesson](const TWorked &example) { return expectedFit(example, lesson); });
            // Both conditions count. Rounding down with any corrections fits every 4/1 problem,
            // yet the choice does not exist there, so it must not be allowed.
            QVERIFY2(AllowsDivisions(p, lesson) == (DivisionLessonExists(pattern, lesson) && any),
                qPrintable(pattern.Name + u' ' + lessonName(lesson)));
        }
    }
}

void TstDivisionLessons::sheetsHoldDifferentFittingProblems_data()
{
    QTest::addColumn<int>("pattern");
    QTest::addColumn<TDivisionLesson>("lesson");
    for (int p = 0; p < DivisionPatternCount; ++p) {
        for (const TDivisionLesson &lesson : sampleLessons()) {
            if (DivisionLessonExists(DivisionPatterns()[static_cast<size_t>(p)], lesson))
                QTest::addRow("%s %s", qPrintable(DivisionPatterns()[static_cast<size_t>(p)].Name),
                    qPrintable(lessonName(lesson)))
                    << p << lesson;
        }
    }
}

void TstDivisionLessons::sheetsHoldDifferentFittingProblems()
{
    QFETCH(int, pattern);
    QFETCH(TDivisionLesson, lesson);
    const TDivisionPattern &p = DivisionPatterns()[static_cast<size_t>(pattern)];
    const int places = p.GridCols * p.GridRows;
    const std::vector<TDivision> fitting = expectedFitting(pattern, lesson);
    for (uint64_t seed = 0; seed < 20; ++seed) {
        TSeededDigitSource source = seeded(seed);
        const std::vector<TDivision> sheet = DrawDivisions(pattern, lesson, places, source);
        // A lesson with fewer problems than places gives a shorter sheet. The set comparison that
        // follows shows that no problem was repeated to fill it.
        QCOMPARE(sheet.size(), std::min(static_cast<size_t>(places), fitting.size()));
        QCOMPARE(std::set<TDivision>(sheet.begin(), sheet.end()).size(), sheet.size());
        for (const TDivision d : sheet)
            QVERIFY2(std::binary_search(fitting.begin(), fitting.end(), d), qPrintable(text(d)));
    }
}

void TstDivisionLessons::fewerFittingThanPlacesGivesThemAll()
{
    constexpr int Places = 30;
    int lessons = 0;
    for (int p = 0; p < DivisionPatternCount; ++p) {
        for (int index = 0; index < DivisionLessonCount; ++index) {
            const TDivisionLesson lesson = TDivisionLesson::FromIndex(index);
            if (!DivisionLessonExists(DivisionPatterns()[static_cast<size_t>(p)], lesson))
                continue;
            const TKinds &all = kinds(p);
            size_t fitting = 0;
            // Adding up the kinds' sizes gives the number of fitting problems without listing
            // them, so the full list is built only for the few lessons that need it.
            for (size_t kind = 0; kind < all.Examples.size(); ++kind)
                fitting += expectedFit(all.Examples[kind], lesson) ? all.Sizes[kind] : 0;
            if (fitting == 0 || fitting >= Places)
                continue;
            const std::vector<TDivision> expected = expectedFitting(p, lesson);
            ++lessons;
            TSeededDigitSource source = seeded(static_cast<uint64_t>(index));
            const std::vector<TDivision> sheet = DrawDivisions(p, lesson, Places, source);
            QCOMPARE(sheet.size(), expected.size());
            const std::set<TDivision> drawn(sheet.begin(), sheet.end());
            // The order of a sheet is free, so the two are compared as sets. A set would hide a
            // repeat, which is why the sizes are compared first.
            QVERIFY2(drawn == std::set<TDivision>(expected.begin(), expected.end()),
                qPrintable(DivisionPatterns()[static_cast<size_t>(p)].Name + u' ' + lessonName(lesson)));
        }
    }
    // Rare lessons exist, or this checks nothing.
    QVERIFY(lessons > 0);
}

void TstDivisionLessons::theSameNumbersGiveTheSameSheet_data()
{
    QTest::addColumn<int>("pattern");
    QTest::addColumn<TDivisionLesson>("lesson");
    QTest::newRow("2/1 plain") << 0 << TDivisionLesson {};
    QTest::newRow("4/2 plain") << 5 << TDivisionLesson {};
    QTest::newRow("3/1 zero") << 1
                              << TDivisionLesson {ERemainder::Any, EQuotientStart::Any, EQuotientZero::Some};
    QTest::newRow("4/2 exact, zero after a next start")
        << 5 << TDivisionLesson {ERemainder::None, EQuotientStart::Next, EQuotientZero::Some};
}

void TstDivisionLessons::theSameNumbersGiveTheSameSheet()
{
    QFETCH(int, pattern);
    QFETCH(TDivisionLesson, lesson);
    for (uint64_t seed = 0; seed < 10; ++seed) {
        TRecordingSource recording;
        recording.UseSeed(seed);
        recording.Randomize();
        const std::vector<TDivision> sheet = DrawDivisions(pattern, lesson, 12, recording);
        // The replay hands back the recorded numbers in order. Equal sheets show that the draw
        // uses no other source of chance, and the equal count of draws that it asks for as many
        // numbers as before.
        TSequenceDigitSource replay(recording.Numbers);
        QCOMPARE(texts(DrawDivisions(pattern, lesson, 12, replay)), texts(sheet));
        QCOMPARE(replay.Draws, static_cast<int>(recording.Numbers.size()));
        TSeededDigitSource again = seeded(seed);
        QCOMPARE(texts(DrawDivisions(pattern, lesson, 12, again)), texts(sheet));
    }
}

void TstDivisionLessons::aStuckSourceStillGivesDifferentProblems_data()
{
    QTest::addColumn<int>("pattern");
    QTest::addColumn<TDivisionLesson>("lesson");
    QTest::addColumn<bool>("high");
    for (const bool high : {false, true}) {
        const char *end = high ? "highest" : "lowest";
        QTest::addRow("4/2 plain, %s", end) << 5 << TDivisionLesson {} << high;
        QTest::addRow("2/2 plain, %s", end) << 3 << TDivisionLesson {} << high;
        // The pair at either end fails this lesson, since 1000÷10 and 9999÷99 both come out even.
        // The first problems expected are therefore 1001÷10 and 9998÷99.
        QTest::addRow("4/2 remainder, %s", end) << 5 << TDivisionLesson {ERemainder::Some} << high;
        // The two ends differ here. 99÷99 guesses 0 and needs one correction, so it fits at once;
        // 10÷10 needs none, and the first fitting problem from the low end is 20÷11.
        QTest::addRow("2/2 one correction, %s", end)
            << 3
            << TDivisionLesson {ERemainder::Any, EQuotientStart::Any, EQuotientZero::Any, ECorrections::One}
            << high;
    }
}

void TstDivisionLessons::aStuckSourceStillGivesDifferentProblems()
{
    QFETCH(int, pattern);
    QFETCH(TDivisionLesson, lesson);
    QFETCH(bool, high);
    // Every draw is the pair at one end of the ranges: it is the first
    // fitting problem from that end when it fits, and once it is taken or
    // when it does not, the problems are counted from that end of the list.
    std::vector<TDivision> expected = expectedFitting(pattern, lesson);
    if (high)
        std::reverse(expected.begin(), expected.end());
    // Keeps the first eight from the chosen end. The lessons used here must have at least eight
    // fitting problems, because resize() would fill a shorter list with default ones.
    expected.resize(8);
    TStuckSource source(high);
    QCOMPARE(texts(DrawDivisions(pattern, lesson, 8, source)), texts(expected));
}

void TstDivisionLessons::drawsReachEveryProblemEvenly_data()
{
    QTest::addColumn<int>("pattern");
    QTest::addColumn<TDivisionLesson>("lesson");
    QTest::newRow("2/1 plain") << 0 << TDivisionLesson {};
    // Half the ranges' pairs have a dividend below the divisor.
    QTest::newRow("2/2 plain") << 3 << TDivisionLesson {};
    // Rare enough that most problems come from the list.
    QTest::newRow("4/2 exact, zero after a next start")
        << 5 << TDivisionLesson {ERemainder::None, EQuotientStart::Next, EQuotientZero::Some};
}

void TstDivisionLessons::drawsReachEveryProblemEvenly()
{
    QFETCH(int, pattern);
    QFETCH(TDivisionLesson, lesson);
    const std::vector<TDivision> fitting = expectedFitting(pattern, lesson);
    const TDivisionPattern &p = DivisionPatterns()[static_cast<size_t>(pattern)];
    // Capped at the number of fitting problems, so that every sheet comes back full and sheets *
    // places is the true number of draws.
    const int places = std::min(p.GridCols * p.GridRows, static_cast<int>(fitting.size()));
    // About 40 draws of each problem, from fixed seeds.
    const int sheets = static_cast<int>(fitting.size()) * 40 / places;
    std::map<TDivision, int> counts;
    for (int s = 0; s < sheets; ++s) {
        TSeededDigitSource source = seeded(static_cast<uint64_t>(s));
        for (const TDivision d : DrawDivisions(pattern, lesson, places, source))
            ++counts[d];
    }
    // Must come before the statistic, which adds up only the problems that were drawn and would
    // pass over one that never came.
    QCOMPARE(counts.size(), fitting.size());
    // Pearson's statistic over k problems is near k - 1, within a few times
    // sqrt(2(k - 1)); one problem drawn twice as often as it should be adds 40.
    const double mean = static_cast<double>(sheets) * places / static_cast<double>(fitting.size());
    double chiSquare = 0;
    for (const auto &count : counts)
        chiSquare += (count.second - mean) * (count.second - mean) / mean;
    const auto k = static_cast<double>(fitting.size());
    // Six standard deviations leave room for chance. For 2/1 plain, k is 720 and the limit is 719
    // + 6 * sqrt(1438), about 946. The seeds are fixed, so the result does not vary from run to
    // run.
    QVERIFY2(chiSquare < k - 1 + 6 * std::sqrt(2 * (k - 1)), qPrintable(QString::number(chiSquare)));
}

// Runs the tests on a QCoreApplication, so no display is needed. The include after it brings in
// the moc output, which a Q_OBJECT class declared in a .cpp file needs.
QTEST_GUILESS_MAIN(TstDivisionLessons)
#include "tst_divisionlessons.moc"
