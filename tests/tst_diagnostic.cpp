// SPDX-License-Identifier: MIT
// The diagnostic sheets: every problem's class worked out again from its
// digits, as a pupil works it in writing, over every problem the patterns
// hold; the sheets' one problem of each class, in order, each a problem of
// its kind; and the draws, which reach every problem of a class and follow
// from the seed alone.
#include "worksheet/Diagnostic.h"
#include "worksheet/DigitSource.h"
#include "worksheet/Division.h"
#include "worksheet/Lesson.h"
#include "worksheet/Patterns.h"

#include <QTest>

#include <algorithm>
#include <array>
#include <optional>
#include <set>
#include <utility>
#include <vector>

Q_DECLARE_METATYPE(EOperation)

namespace {

using C = EDiagnosticClass;
using hissan::EQuotient;
using hissan::TQuotientRule;

// A class as a table's column: -1 for none.
constexpr int NoClass = -1;
int column(C c)
{
    return static_cast<int>(c);
}
int column(std::optional<C> c)
{
    return c ? static_cast<int>(*c) : NoClass;
}

long long tenTo(int exponent)
{
    long long power = 1;
    for (int e = 0; e < exponent; ++e)
        power *= 10;
    return power;
}

// The decimal digits of n, ones first; none for 0.
std::vector<int> digitsOf(long long n)
{
    std::vector<int> digits;
    for (; n > 0; n /= 10)
        digits.push_back(static_cast<int>(n % 10));
    return digits;
}

// What a pupil meets multiplying a × b in writing: a row a × d for each
// digit d of b other than 0, the rows added when there are two or more.
struct TMultiplied {
    int Carries = 0; // while multiplying, the leftmost digit's included
    int LastCarryColumn = -1; // the product's column the last of them goes into
    bool AddCarry = false;
};

TMultiplied multiply(int a, int b)
{
    TMultiplied m;
    const std::vector<int> bDigits = digitsOf(b);
    const int aLength = static_cast<int>(digitsOf(a).size());
    std::vector<long long> rows; // each row's value, shifted to its place
    for (int j = 0; j < static_cast<int>(bDigits.size()); ++j) {
        const int d = bDigits[static_cast<size_t>(j)];
        if (d == 0)
            continue;
        rows.push_back(static_cast<long long>(a) * d * tenTo(j));
        // The carry out of a's place k is what a's last k + 1 digits times d
        // make beyond those k + 1 places.
        for (int k = 0; k < aLength; ++k) {
            if (a % tenTo(k + 1) * d / tenTo(k + 1) > 0) {
                ++m.Carries;
                m.LastCarryColumn = j + k + 1;
            }
        }
    }
    if (rows.size() > 1) {
        long long carry = 0;
        for (int c = 0; c < 8; ++c) {
            long long sum = carry;
            for (const long long row : rows)
                sum += row / tenTo(c) % 10;
            carry = sum / 10;
            m.AddCarry = m.AddCarry || carry > 0;
        }
    }
    return m;
}

// The class of a × b, places aside, from the written digits.
std::optional<C> expectedMultiplication(int a, int b, int aPlaces, int bPlaces)
{
    if (a < 1 || a > 999 || b < 1 || b > 999 || aPlaces < 0 || aPlaces > 2 || bPlaces < 0 || bPlaces > 2)
        return std::nullopt;
    if (aPlaces > 0)
        return bPlaces > 0 ? C::DecimalByDecimal : C::DecimalByWhole;
    if (bPlaces > 0)
        return std::nullopt;
    const std::vector<int> aDigits = digitsOf(a);
    const std::vector<int> bDigits = digitsOf(b);
    if (std::count(bDigits.begin(), bDigits.end(), 0) > 0)
        return C::ZeroInMultiplier;
    if (aDigits.size() == 3 && aDigits[1] == 0)
        return C::ZeroInTens;
    if (aDigits.size() >= 2 && aDigits[0] == 0)
        return C::ZeroInOnes;
    const TMultiplied m = multiply(a, b);
    if (m.AddCarry)
        return C::CarryWhileAdding;
    if (m.Carries >= 2)
        return C::TwoCarries;
    if (m.Carries == 0)
        return C::NoCarry;
    if (m.LastCarryColumn == 1)
        return C::CarryIntoTens;
    if (m.LastCarryColumn == 2)
        return C::CarryIntoHundreds;
    return std::nullopt;
}

// A whole division worked as a pupil writes it: digit by digit from the
// left, each quotient digit found from the times table for a one-digit
// divisor, and for a two-digit one guessed from the divisor rounded to its
// nearest ten, then lowered while the product is too large and raised while
// the difference is not below the divisor.
struct TDivided {
    long long Quotient = 0;
    int Remainder = 0;
    bool StartsOverFirst = false; // over the last of the dividend's first digits, as many as the divisor's
    bool ZeroInQuotient = false;
    int Corrections = 0;
};

TDivided divide(int dividend, int divisor)
{
    std::vector<int> digits = digitsOf(dividend);
    std::reverse(digits.begin(), digits.end());
    const int divisorLength = divisor >= 10 ? 2 : 1;
    const int tens = divisor / 10 + (divisor % 10 >= 5 ? 1 : 0);
    TDivided result;
    int part = 0;
    bool started = false;
    for (size_t i = 0; i < digits.size(); ++i) {
        part = part * 10 + digits[i];
        int digit = 0;
        if (part >= divisor && divisorLength == 1) {
            while ((digit + 1) * divisor <= part)
                ++digit;
        } else if (part >= divisor) {
            digit = std::min(9, part / 10 / tens);
            for (; digit * divisor > part; --digit)
                ++result.Corrections;
            for (; part - digit * divisor >= divisor; ++digit)
                ++result.Corrections;
        }
        if (!started && digit > 0) {
            started = true;
            result.StartsOverFirst = static_cast<int>(i) + 1 == divisorLength;
        } else if (started && digit == 0) {
            result.ZeroInQuotient = true;
        }
        result.Quotient = result.Quotient * 10 + digit;
        part -= digit * divisor;
    }
    result.Remainder = part;
    return result;
}

std::optional<C> expectedWholeDivision(int dividend, int divisor)
{
    if (dividend < divisor)
        return std::nullopt;
    const TDivided d = divide(dividend, divisor);
    if (divisor >= 10)
        return d.Corrections == 0 ? C::NoCorrection
            : d.Corrections == 1  ? C::OneCorrection
                                  : C::TwoCorrections;
    if (d.ZeroInQuotient)
        return C::ZeroInQuotient;
    if (!d.StartsOverFirst)
        return C::QuotientStartsNext;
    return d.Remainder == 0 ? C::DivideExact : C::DivideWithRemainder;
}

// D / 10^m ÷ d / 10^n is D·10^n ÷ d·10^m: worked to p places, its quotient's
// digits are D·10^(n+p) ÷ d·10^m and it has come out when that leaves nothing.
struct TFraction {
    long long Numerator;
    long long Denominator;
    long long QuotientTo(int places) const { return Numerator * tenTo(places) / Denominator; }
    bool ComesOutAt(int places) const { return Numerator * tenTo(places) % Denominator == 0; }
};

TFraction fraction(int dividend, int m, int divisor, int n)
{
    return {dividend * tenTo(n), divisor * tenTo(m)};
}

std::optional<C> expectedDivision(int dividend, int divisor, int m, int n, TQuotientRule rule)
{
    if (dividend < 1 || dividend > 9999 || divisor < 2 || divisor > 99 || m < 0 || m > 2 || n < 0 || n > 2)
        return std::nullopt;
    if (m == 0 && n == 0)
        return rule == TQuotientRule {} ? expectedWholeDivision(dividend, divisor) : std::nullopt;
    if (m == 0)
        return std::nullopt;
    const TFraction f = fraction(dividend, m, divisor, n);
    if (n == 0) {
        // Divided on: it has not come out at the dividend's last digit, and
        // does with one or two zeros written after it.
        const bool dividedOn = !f.ComesOutAt(m) && (f.ComesOutAt(m + 1) || f.ComesOutAt(m + 2));
        return rule.Kind == EQuotient::Exact && dividedOn ? std::optional(C::DecimalDividedOn) : std::nullopt;
    }
    const bool remainder
        = rule.Kind == EQuotient::Remainder && f.QuotientTo(rule.Places) > 0 && !f.ComesOutAt(rule.Places);
    return remainder ? std::optional(C::DecimalRemainder) : std::nullopt;
}

std::optional<C> expectedClass(const TProblem &p)
{
    return p.Operation == EOperation::Multiply
        ? expectedMultiplication(p.First, p.Second, p.FirstPlaces, p.SecondPlaces)
        : expectedDivision(p.First, p.Second, p.FirstPlaces, p.SecondPlaces, p.Quotient);
}

int nonZeroDigits(long long n)
{
    const std::vector<int> digits = digitsOf(n);
    return static_cast<int>(digits.size()) - static_cast<int>(std::count(digits.begin(), digits.end(), 0));
}

// Whether a problem of a decimal form, worked until it comes out or to a
// remainder, is one the form takes: no number ending in 0 after its point,
// its working within 7 columns and 10 rows, a quotient of at least 1 in its
// last place with a remainder, and come out within two places divided on.
bool decimalFormTakes(int dividend, int divisor, const TDivisionForm &form)
{
    const int m = form.Places.Multiplicand;
    const int n = form.Places.Multiplier;
    if ((m > 0 && dividend % 10 == 0) || (n > 0 && divisor % 10 == 0))
        return false;
    const TFraction f = fraction(dividend, m, divisor, n);
    int places = form.Quotient.Places;
    if (form.Quotient.Kind == EQuotient::Exact) {
        const int first = std::max(0, m - n);
        places = first;
        while (places <= first + 2 && !f.ComesOutAt(places))
            ++places;
        if (places > first + 2)
            return false;
    } else if (f.QuotientTo(places) == 0) {
        return false;
    }
    // The dividend's places as written, with the zeros written after it.
    const int written = std::max(m, n + places);
    const int dividendColumns = std::max(static_cast<int>(digitsOf(dividend).size()), m + 1) + written - m;
    return dividendColumns <= 7 && 2 * nonZeroDigits(f.QuotientTo(places)) <= 10;
}

bool wholeLessonTakes(int dividend, int divisor, const TDivisionLesson &lesson)
{
    const TDivided d = divide(dividend, divisor);
    const auto takes
        = [](auto choice, auto any, auto yes, bool has) { return choice == any || (choice == yes) == has; };
    bool corrections = true;
    switch (lesson.Corrections) {
    case ECorrections::Any:
        break;
    case ECorrections::Zero:
        corrections = divisor >= 10 && d.Corrections == 0;
        break;
    case ECorrections::One:
        corrections = divisor >= 10 && d.Corrections == 1;
        break;
    case ECorrections::Two:
        corrections = divisor >= 10 && d.Corrections >= 2;
        break;
    }
    return lesson.Estimate == EEstimate::Nearest
        && takes(lesson.Remainder, ERemainder::Any, ERemainder::Some, d.Remainder != 0)
        && takes(lesson.Start, EQuotientStart::Any, EQuotientStart::Top, d.StartsOverFirst)
        && takes(lesson.Zero, EQuotientZero::Any, EQuotientZero::Some, d.ZeroInQuotient) && corrections;
}

// Whether the problem is one of the item's kind: its pattern's digits, its
// lesson and places or form.
bool ofKind(const TDiagnosticItem &item, const TProblem &p)
{
    if (p.Operation != item.Operation)
        return false;
    if (item.Operation == EOperation::Multiply) {
        if (p.FirstPlaces != item.Decimals.Multiplicand || p.SecondPlaces != item.Decimals.Multiplier
            || p.Quotient != TQuotientRule {})
            return false;
        // The pattern's drawn places hold 1 to 9, but the lesson's zero; the others 0.
        std::array<bool, 6> drawn = Patterns()[static_cast<size_t>(item.Pattern)].Drawn;
        drawn[0] = drawn[0] && item.Lesson.Zero != EZero::Ones;
        drawn[1] = drawn[1] && item.Lesson.Zero != EZero::Tens;
        const std::array<int, 6> digits {p.First % 10, p.First / 10 % 10, p.First / 100, p.Second % 10,
            p.Second / 10 % 10, p.Second / 100};
        if (p.First > 999 || p.Second > 999)
            return false;
        for (size_t place = 0; place < 6; ++place) {
            if ((digits[place] != 0) != drawn[place])
                return false;
        }
        const TMultiplied m = multiply(p.First, p.Second);
        switch (item.Lesson.Carries) {
        case ECarries::Any:
            return true;
        case ECarries::None:
            return m.Carries == 0 && !m.AddCarry;
        case ECarries::Multiply:
            return m.Carries > 0 && !m.AddCarry;
        case ECarries::Add:
            return m.AddCarry;
        }
        return false;
    }
    const TDivisionPattern &pattern = DivisionPatterns()[static_cast<size_t>(item.Pattern)];
    if (p.FirstPlaces != item.Form.Places.Multiplicand || p.SecondPlaces != item.Form.Places.Multiplier
        || p.Quotient != item.Form.Quotient)
        return false;
    if (static_cast<int>(digitsOf(p.First).size()) != pattern.DividendDigits
        || static_cast<int>(digitsOf(p.Second).size()) != pattern.DivisorDigits || p.Second < 2)
        return false;
    if (item.Form.IsWhole())
        return p.First >= p.Second && wholeLessonTakes(p.First, p.Second, item.DivisionLesson);
    // A decimal form's lesson chooses the remainder at most.
    const TFraction f = fraction(p.First, p.FirstPlaces, p.Second, p.SecondPlaces);
    const bool remainder
        = item.Form.Quotient.Kind == EQuotient::Remainder && !f.ComesOutAt(item.Form.Quotient.Places);
    const ERemainder choice = item.DivisionLesson.Remainder;
    return decimalFormTakes(p.First, p.Second, item.Form)
        && (choice == ERemainder::Any || (choice == ERemainder::Some) == remainder);
}

// Every problem of the item's kind whose class is the item's, worked out
// from the whole range of the operands.
std::set<std::pair<int, int>> expectedProblems(const TDiagnosticItem &item)
{
    std::set<std::pair<int, int>> problems;
    TProblem p;
    p.Operation = item.Operation;
    if (item.Operation == EOperation::Multiply) {
        p.FirstPlaces = item.Decimals.Multiplicand;
        p.SecondPlaces = item.Decimals.Multiplier;
    } else {
        p.FirstPlaces = item.Form.Places.Multiplicand;
        p.SecondPlaces = item.Form.Places.Multiplier;
        p.Quotient = item.Form.Quotient;
    }
    // Multiplication: every factor of up to three digits; division: the
    // pattern's dividends and divisors.
    int firstLeast = 1;
    int firstMost = 999;
    int secondLeast = 1;
    int secondMost = 999;
    if (item.Operation == EOperation::Divide) {
        const TDivisionPattern &pattern = DivisionPatterns()[static_cast<size_t>(item.Pattern)];
        firstLeast = static_cast<int>(tenTo(pattern.DividendDigits - 1));
        firstMost = static_cast<int>(tenTo(pattern.DividendDigits)) - 1;
        secondLeast = static_cast<int>(tenTo(pattern.DivisorDigits - 1));
        secondMost = static_cast<int>(tenTo(pattern.DivisorDigits)) - 1;
    }
    for (p.First = firstLeast; p.First <= firstMost; ++p.First) {
        for (p.Second = secondLeast; p.Second <= secondMost; ++p.Second) {
            if (ofKind(item, p) && expectedClass(p) == item.Class)
                problems.insert({p.First, p.Second});
        }
    }
    return problems;
}

QString text(const TProblem &p)
{
    const auto number = [](int digits, int places) {
        if (places == 0)
            return QString::number(digits);
        const QString all = QString::number(digits).rightJustified(places + 1, u'0');
        return all.left(all.size() - places) + u'.' + all.right(places);
    };
    return number(p.First, p.FirstPlaces) + (p.Operation == EOperation::Multiply ? u'×' : u'÷')
        + number(p.Second, p.SecondPlaces);
}

QStringList texts(const std::vector<TProblem> &problems)
{
    QStringList list;
    for (const TProblem &p : problems)
        list << text(p);
    return list;
}

TSeededDigitSource seeded(uint64_t seed)
{
    TSeededDigitSource source;
    source.UseSeed(seed);
    source.Randomize();
    return source;
}

// Always the same index, or the last of a shorter range; notes the ranges
// asked for, and any ask of Random, whose draws lean for large ranges.
class TIndexSource : public TDigitSource
{
public:
    explicit TIndexSource(int index)
        : m_index(index)
    {
    }
    void Randomize() override { }
    int Random(int range) override
    {
        ++RandomAsks;
        return std::min(m_index, range - 1);
    }
    int Uniform(int range) override
    {
        Ranges << range;
        return std::min(m_index, range - 1);
    }
    QList<int> Ranges;
    int RandomAsks = 0;

private:
    int m_index;
};

} // namespace

class TstDiagnostic : public QObject
{
    Q_OBJECT

private slots:
    void labels();
    void itemsHoldEveryClassOnceInOrder();
    void namedProblems_data();
    void namedProblems();
    void everyMultiplication();
    void everyWholeDivision();
    void everyDecimalDivision();
    void sheetsHoldOneProblemOfEachClass_data();
    void sheetsHoldOneProblemOfEachClass();
    void drawsReachEveryProblemOfTheClass_data();
    void drawsReachEveryProblemOfTheClass();
    void theSameSeedGivesTheSameSheet_data();
    void theSameSeedGivesTheSameSheet();
    void aKnownSeedKeepsItsSheets();
};

void TstDiagnostic::labels()
{
    std::set<QString> seen;
    for (int c = 0; c < DiagnosticClassCount; ++c) {
        const QString label = DiagnosticLabel(static_cast<C>(c));
        QVERIFY2(!label.trimmed().isEmpty(), qPrintable(QString::number(c)));
        QVERIFY2(seen.insert(label).second, qPrintable(label));
        // Japanese whatever the program's language: kana or kanji, no Latin letters.
        QVERIFY2(std::any_of(label.begin(), label.end(), [](QChar ch) { return ch.unicode() >= 0x3040; }),
            qPrintable(label));
        QVERIFY2(std::none_of(label.begin(), label.end(),
                     [](QChar ch) { return ch.unicode() < 0x80 && ch.isLetter(); }),
            qPrintable(label));
    }
}

void TstDiagnostic::itemsHoldEveryClassOnceInOrder()
{
    // The multiplication's classes, then the division's, each once, from the easiest.
    int next = 0;
    for (const EOperation operation : {EOperation::Multiply, EOperation::Divide}) {
        for (const TDiagnosticItem &item : DiagnosticItems(operation)) {
            QCOMPARE(column(item.Class), next++);
            QCOMPARE(item.Operation, operation);
            QCOMPARE(DiagnosticOperation(item.Class), operation);
            // The kinds are sheets the program offers.
            if (operation == EOperation::Multiply) {
                QVERIFY(item.Pattern >= 0 && item.Pattern < PatternCount);
                const TPattern &pattern = Patterns()[static_cast<size_t>(item.Pattern)];
                QVERIFY(LessonExists(pattern, item.Lesson));
                QVERIFY(DecimalsExist(pattern, item.Decimals));
                QVERIFY(PlacesEndInDigits(pattern, item.Lesson, item.Decimals));
            } else {
                QVERIFY(item.Pattern >= 0 && item.Pattern < DivisionPatternCount);
                QVERIFY(DivisionLessonExists(
                    DivisionPatterns()[static_cast<size_t>(item.Pattern)], item.DivisionLesson, item.Form));
                // The decimal forms' lessons choose the remainder at most, as ofKind reads them.
                if (!item.Form.IsWhole()) {
                    TDivisionLesson rest = item.DivisionLesson;
                    rest.Remainder = ERemainder::Any;
                    QVERIFY(rest.IsPlain());
                    QVERIFY(item.Form.Quotient.Kind == EQuotient::Exact
                        || item.Form.Quotient.Kind == EQuotient::Remainder);
                }
            }
        }
    }
    QCOMPARE(next, DiagnosticClassCount);
}

void TstDiagnostic::namedProblems_data()
{
    QTest::addColumn<EOperation>("operation");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<int>("firstPlaces");
    QTest::addColumn<int>("secondPlaces");
    QTest::addColumn<int>("rule"); // TQuotientRule::Index()
    QTest::addColumn<int>("expected");

    const auto times = [](const char *name, int a, int b, int pa, int pb, int expected) {
        QTest::newRow(name) << EOperation::Multiply << a << b << pa << pb << 0 << expected;
    };
    const auto over = [](const char *name, int a, int b, int pa, int pb, TQuotientRule rule, int expected) {
        QTest::newRow(name) << EOperation::Divide << a << b << pa << pb << rule.Index() << expected;
    };
    const TQuotientRule ones {};
    const TQuotientRule tenths {EQuotient::Remainder, 1};
    const TQuotientRule exact {EQuotient::Exact, 0};
    const TQuotientRule rounded {EQuotient::Round, 1};

    // Worked by hand.
    times("23×3", 23, 3, 0, 0, column(C::NoCarry));
    times("11×11: two rows, nothing carried", 11, 11, 0, 0, column(C::NoCarry));
    times("26×3: 18 carries into the tens", 26, 3, 0, 0, column(C::CarryIntoTens));
    times("9×9: 81", 9, 9, 0, 0, column(C::CarryIntoTens));
    times("213×4: 12 carries into the tens", 213, 4, 0, 0, column(C::CarryIntoTens));
    times("13×14: the ones row's carry", 13, 14, 0, 0, column(C::CarryIntoTens));
    times("52×3: 15 into the hundreds", 52, 3, 0, 0, column(C::CarryIntoHundreds));
    times("131×4: 12 in the tens into the hundreds", 131, 4, 0, 0, column(C::CarryIntoHundreds));
    times("13×41: the tens row's carry goes into the hundreds", 13, 41, 0, 0, column(C::CarryIntoHundreds));
    times("312×4: into the thousands alone", 312, 4, 0, 0, NoClass);
    times("48×7: 56, then 33", 48, 7, 0, 0, column(C::TwoCarries));
    times("999×9", 999, 9, 0, 0, column(C::TwoCarries));
    times("19×11: 9 and 1 while adding", 19, 11, 0, 0, column(C::CarryWhileAdding));
    times("12×34: 48 and 36 while adding", 12, 34, 0, 0, column(C::CarryWhileAdding));
    times("99×99", 99, 99, 0, 0, column(C::CarryWhileAdding));
    times("340×2", 340, 2, 0, 0, column(C::ZeroInOnes));
    times("40×2", 40, 2, 0, 0, column(C::ZeroInOnes));
    times("340×23: carries aside", 340, 23, 0, 0, column(C::ZeroInOnes));
    times("305×3", 305, 3, 0, 0, column(C::ZeroInTens));
    times("300×3: the tens' 0 before the ones'", 300, 3, 0, 0, column(C::ZeroInTens));
    times("123×406", 123, 406, 0, 0, column(C::ZeroInMultiplier));
    times("23×50", 23, 50, 0, 0, column(C::ZeroInMultiplier));
    times("305×20: the multiplier's 0 first", 305, 20, 0, 0, column(C::ZeroInMultiplier));
    times("2.3×7", 23, 7, 1, 0, column(C::DecimalByWhole));
    times("2.38×4", 238, 4, 2, 0, column(C::DecimalByWhole));
    times("0.3×4", 3, 4, 1, 0, column(C::DecimalByWhole));
    times("3.05×36: the decimal before the 0", 305, 36, 2, 0, column(C::DecimalByWhole));
    times("2.3×1.4", 23, 14, 1, 1, column(C::DecimalByDecimal));
    times("3.14×2.6", 314, 26, 2, 1, column(C::DecimalByDecimal));
    times("7×2.3: a whole number times a decimal", 7, 23, 0, 1, NoClass);
    times("0×5", 0, 5, 0, 0, NoClass);
    times("1000×2", 1000, 2, 0, 0, NoClass);
    times("5×1000", 5, 1000, 0, 0, NoClass);
    times("three places", 23, 7, 3, 0, NoClass);
    times("places below 0", 23, 7, -1, 0, NoClass);

    over("84÷3 = 28", 84, 3, 0, 0, ones, column(C::DivideExact));
    over("69÷3 = 23", 69, 3, 0, 0, ones, column(C::DivideExact));
    over("8÷2 = 4", 8, 2, 0, 0, ones, column(C::DivideExact));
    over("95÷7 = 13 r 4", 95, 7, 0, 0, ones, column(C::DivideWithRemainder));
    over("8÷3 = 2 r 2", 8, 3, 0, 0, ones, column(C::DivideWithRemainder));
    over("845÷3 = 281 r 2", 845, 3, 0, 0, ones, column(C::DivideWithRemainder));
    over("156÷3 = 52", 156, 3, 0, 0, ones, column(C::QuotientStartsNext));
    over("412÷4 = 103", 412, 4, 0, 0, ones, column(C::ZeroInQuotient));
    over("840÷4 = 210", 840, 4, 0, 0, ones, column(C::ZeroInQuotient));
    over("162÷8 = 20 r 2: the 0 before the start", 162, 8, 0, 0, ones, column(C::ZeroInQuotient));
    over("84÷21: 20 guesses 4", 84, 21, 0, 0, ones, column(C::NoCorrection));
    over("1952÷32: 30 guesses 6, then 1", 1952, 32, 0, 0, ones, column(C::NoCorrection));
    over("413÷59: 60 guesses 6 for 7", 413, 59, 0, 0, ones, column(C::OneCorrection));
    over("87÷25: 30 guesses 2 for 3", 87, 25, 0, 0, ones, column(C::OneCorrection));
    over("95÷95: 100 guesses 0 for 1", 95, 95, 0, 0, ones, column(C::OneCorrection));
    over("7101÷88: one correction before the 0", 7101, 88, 0, 0, ones, column(C::OneCorrection));
    over("98÷14: 10 guesses 9 for 7", 98, 14, 0, 0, ones, column(C::TwoCorrections));
    over("8456÷24: 4 for 3, then 6 for 5", 8456, 24, 0, 0, ones, column(C::TwoCorrections));
    over("2÷3: a quotient of 0", 2, 3, 0, 0, ones, NoClass);
    over("84÷1", 84, 1, 0, 0, ones, NoClass);
    over("840÷100", 840, 100, 0, 0, ones, NoClass);
    over("10000÷4", 10000, 4, 0, 0, ones, NoClass);
    over("84÷3 divided on", 84, 3, 0, 0, exact, NoClass);
    over("84÷3 rounded", 84, 3, 0, 0, rounded, NoClass);
    over("28.4÷8 = 3.55", 284, 8, 1, 0, exact, column(C::DecimalDividedOn));
    over("5.1÷4 = 1.275: two zeros", 51, 4, 1, 0, exact, column(C::DecimalDividedOn));
    over("8.4÷2 = 4.2: nothing divided on", 84, 2, 1, 0, exact, NoClass);
    over("1.1÷3 never comes out", 11, 3, 1, 0, exact, NoClass);
    over("28.4÷8 to a remainder", 284, 8, 1, 0, ones, NoClass);
    over("7.4÷0.3 = 24 r 0.2", 74, 3, 1, 1, ones, column(C::DecimalRemainder));
    over("7.4÷0.3 = 24.6 r 0.02", 74, 3, 1, 1, tenths, column(C::DecimalRemainder));
    over("8.4÷0.2 = 42", 84, 2, 1, 1, ones, NoClass);
    over("0.2÷0.3: a quotient of 0", 2, 3, 1, 1, ones, NoClass);
    over("7.4÷0.3 divided on", 74, 3, 1, 1, exact, NoClass);
    over("7÷0.3: a whole dividend", 7, 3, 0, 1, ones, NoClass);
}

void TstDiagnostic::namedProblems()
{
    QFETCH(EOperation, operation);
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(int, firstPlaces);
    QFETCH(int, secondPlaces);
    QFETCH(int, rule);
    QFETCH(int, expected);

    const TProblem problem {
        operation, first, second, firstPlaces, secondPlaces, TQuotientRule::FromIndex(rule)};
    QCOMPARE(column(DiagnosticClassOf(problem)), expected);
    // The test's own working agrees with the hand's.
    QCOMPARE(column(expectedClass(problem)), expected);
}

void TstDiagnostic::everyMultiplication()
{
    // Every multiplicand and multiplier of up to three digits, which holds
    // every problem of every pattern and lesson, with all places.
    int checked = 0;
    for (int aPlaces = 0; aPlaces <= TDecimals::MaxPlaces; ++aPlaces) {
        for (int bPlaces = 0; bPlaces <= TDecimals::MaxPlaces; ++bPlaces) {
            for (int a = 1; a <= 999; ++a) {
                for (int b = 1; b <= 999; ++b) {
                    const TProblem p {EOperation::Multiply, a, b, aPlaces, bPlaces, {}};
                    const std::optional<C> got = DiagnosticClassOf(p);
                    const std::optional<C> expected = expectedMultiplication(a, b, aPlaces, bPlaces);
                    if (got != expected)
                        QFAIL(qPrintable(QStringLiteral("%1 (places %2, %3): %4, expected %5")
                                             .arg(text(p))
                                             .arg(aPlaces)
                                             .arg(bPlaces)
                                             .arg(column(got))
                                             .arg(column(expected))));
                    ++checked;
                }
            }
        }
    }
    QCOMPARE(checked, 9 * 999 * 999);
}

void TstDiagnostic::everyWholeDivision()
{
    // Every dividend up to four digits by every divisor up to two, which
    // holds every whole problem of every pattern and lesson.
    std::array<int, DiagnosticClassCount> found {};
    for (int dividend = 1; dividend <= 9999; ++dividend) {
        for (int divisor = 1; divisor <= 99; ++divisor) {
            const TProblem p {EOperation::Divide, dividend, divisor, 0, 0, {}};
            const std::optional<C> got = DiagnosticClassOf(p);
            const std::optional<C> expected
                = divisor >= 2 ? expectedWholeDivision(dividend, divisor) : std::nullopt;
            if (got != expected)
                QFAIL(qPrintable(QStringLiteral("%1: %2, expected %3")
                                     .arg(text(p))
                                     .arg(column(got))
                                     .arg(column(expected))));
            if (got)
                ++found[static_cast<size_t>(*got)];
        }
    }
    // Each whole division class has problems.
    for (const TDiagnosticItem &item : DiagnosticItems(EOperation::Divide)) {
        if (item.Form.IsWhole())
            QVERIFY2(found[static_cast<size_t>(item.Class)] > 0, qPrintable(DiagnosticLabel(item.Class)));
    }
}

void TstDiagnostic::everyDecimalDivision()
{
    // Every form's rule and places over the dividends and divisors of up to
    // two digits; the forms the sheet uses over dividends of up to three.
    std::vector<std::pair<TDivisionForm, int>> checks;
    checks.reserve(DivisionFormCount + DiagnosticItems(EOperation::Divide).size());
    for (int index = 0; index < DivisionFormCount; ++index)
        checks.emplace_back(TDivisionForm::FromIndex(index), 99);
    for (const TDiagnosticItem &item : DiagnosticItems(EOperation::Divide))
        checks.emplace_back(item.Form, 999);
    for (const auto &[form, mostDividend] : checks) {
        for (int dividend = 1; dividend <= mostDividend; ++dividend) {
            for (int divisor = 2; divisor <= 99; ++divisor) {
                const TProblem p {EOperation::Divide, dividend, divisor, form.Places.Multiplicand,
                    form.Places.Multiplier, form.Quotient};
                const std::optional<C> got = DiagnosticClassOf(p);
                const std::optional<C> expected = expectedClass(p);
                if (got != expected)
                    QFAIL(qPrintable(QStringLiteral("%1, rule %2: %3, expected %4")
                                         .arg(text(p))
                                         .arg(form.Quotient.Index())
                                         .arg(column(got))
                                         .arg(column(expected))));
            }
        }
    }
}

void TstDiagnostic::sheetsHoldOneProblemOfEachClass_data()
{
    QTest::addColumn<EOperation>("operation");
    QTest::newRow("multiplication") << EOperation::Multiply;
    QTest::newRow("division") << EOperation::Divide;
}

void TstDiagnostic::sheetsHoldOneProblemOfEachClass()
{
    QFETCH(EOperation, operation);
    const std::vector<TDiagnosticItem> &items = DiagnosticItems(operation);
    for (uint64_t seed = 0; seed < 400; ++seed) {
        TSeededDigitSource source = seeded(seed);
        const std::vector<TProblem> sheet = DrawDiagnostic(operation, source);
        QCOMPARE(sheet.size(), items.size());
        for (size_t k = 0; k < sheet.size(); ++k) {
            const TProblem &p = sheet[k];
            const TDiagnosticItem &item = items[k];
            const QString what
                = QStringLiteral("seed %1, %2: %3").arg(seed).arg(DiagnosticLabel(item.Class), text(p));
            QVERIFY2(expectedClass(p) == item.Class, qPrintable(what));
            QVERIFY2(ofKind(item, p), qPrintable(what));
            // The model's own opinion of the kind.
            if (operation == EOperation::Multiply) {
                const TFactors factors {static_cast<uint16_t>(p.First), static_cast<uint16_t>(p.Second)};
                QVERIFY2(Fits(factors, item.Lesson.Carries), qPrintable(what));
            } else {
                QVERIFY2(Fits(p.First, p.Second, item.DivisionLesson, item.Form), qPrintable(what));
            }
        }
    }
}

void TstDiagnostic::drawsReachEveryProblemOfTheClass_data()
{
    QTest::addColumn<EOperation>("operation");
    QTest::newRow("multiplication") << EOperation::Multiply;
    QTest::newRow("division") << EOperation::Divide;
}

void TstDiagnostic::drawsReachEveryProblemOfTheClass()
{
    // Index k of each class's problems, for every k: together the sheets hold
    // every problem of each class's kind once, and no other.
    QFETCH(EOperation, operation);
    const std::vector<TDiagnosticItem> &items = DiagnosticItems(operation);
    std::vector<std::set<std::pair<int, int>>> expected;
    QList<int> sizes;
    for (const TDiagnosticItem &item : items) {
        expected.push_back(expectedProblems(item));
        QVERIFY2(!expected.back().empty(), qPrintable(DiagnosticLabel(item.Class)));
        sizes << static_cast<int>(expected.back().size());
    }
    std::vector<std::set<std::pair<int, int>>> drawn(items.size());
    const int most = *std::max_element(sizes.begin(), sizes.end());
    for (int k = 0; k < most; ++k) {
        TIndexSource source(k);
        const std::vector<TProblem> sheet = DrawDiagnostic(operation, source);
        QCOMPARE(source.Ranges, sizes);
        QCOMPARE(source.RandomAsks, 0);
        QCOMPARE(sheet.size(), items.size());
        for (size_t slot = 0; slot < sheet.size(); ++slot) {
            const bool fresh = drawn[slot].insert({sheet[slot].First, sheet[slot].Second}).second;
            // Each index its own problem, until the class's run out.
            QVERIFY(fresh == (k < sizes[static_cast<int>(slot)]));
        }
    }
    for (size_t slot = 0; slot < items.size(); ++slot)
        QVERIFY2(drawn[slot] == expected[slot], qPrintable(DiagnosticLabel(items[slot].Class)));
}

void TstDiagnostic::theSameSeedGivesTheSameSheet_data()
{
    QTest::addColumn<EOperation>("operation");
    QTest::newRow("multiplication") << EOperation::Multiply;
    QTest::newRow("division") << EOperation::Divide;
}

void TstDiagnostic::theSameSeedGivesTheSameSheet()
{
    QFETCH(EOperation, operation);
    std::set<QStringList> sheets;
    constexpr uint64_t Seeds = 300;
    for (uint64_t seed = 0; seed < Seeds; ++seed) {
        TSeededDigitSource first = seeded(seed);
        TSeededDigitSource again = seeded(seed);
        const std::vector<TProblem> sheet = DrawDiagnostic(operation, first);
        QCOMPARE(DrawDiagnostic(operation, again), sheet);
        sheets.insert(texts(sheet));
    }
    // And different seeds, different sheets.
    QCOMPARE(sheets.size(), size_t {Seeds});
}

void TstDiagnostic::aKnownSeedKeepsItsSheets()
{
    // Drawn once and written down: a seed's sheet is the same on every
    // machine and in every later version that keeps the draw.
    TSeededDigitSource multiplication = seeded(20240501);
    QCOMPARE(texts(DrawDiagnostic(EOperation::Multiply, multiplication)),
        QStringList({QStringLiteral("11×4"), QStringLiteral("15×3"), QStringLiteral("62×2"),
            QStringLiteral("55×6"), QStringLiteral("62×86"), QStringLiteral("510×8"), QStringLiteral("808×2"),
            QStringLiteral("49×60"), QStringLiteral("6.8×9"), QStringLiteral("5.2×8.3")}));
    TSeededDigitSource division = seeded(20240501);
    QCOMPARE(texts(DrawDiagnostic(EOperation::Divide, division)),
        QStringList({QStringLiteral("96÷6"), QStringLiteral("45÷4"), QStringLiteral("199÷3"),
            QStringLiteral("550÷5"), QStringLiteral("378÷88"), QStringLiteral("516÷74"),
            QStringLiteral("629÷13"), QStringLiteral("42.8÷5"), QStringLiteral("7.5÷0.9")}));
}

QTEST_GUILESS_MAIN(TstDiagnostic)
#include "tst_diagnostic.moc"
