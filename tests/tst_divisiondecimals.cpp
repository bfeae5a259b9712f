// SPDX-License-Identifier: MIT
// Division of decimals: every problem of every pattern, places and
// quotient's rule worked against the fraction it stands for in exact
// integer arithmetic, which problems a form takes, the room its sheets
// keep, the sheets drawn and named by codes, and the answers' lines.
#include "figure/DivisionFigure.h"
#include "figure/LongDivision.h"
#include "worksheet/DigitSource.h"
#include "worksheet/Division.h"
#include "worksheet/Problem.h"
#include "worksheet/Sheet.h"
#include "worksheet/SheetCode.h"

#include <QTest>

#include <algorithm>
#include <future>
#include <numeric>
#include <set>
#include <string>

Q_DECLARE_METATYPE(TDivisionForm)
Q_DECLARE_METATYPE(TDivisionLesson)

namespace {

using hissan::EQuotient;
using hissan::TQuotientRule;

long long pow10(int exponent)
{
    long long power = 1;
    for (int e = 0; e < exponent; ++e)
        power *= 10;
    return power;
}

// A number's digits and places as a pupil writes it: "0.84", "7", "30.0".
std::string written(long long digits, int places)
{
    std::string text = std::to_string(digits);
    if (places <= 0)
        return text;
    if (static_cast<int>(text.size()) <= places)
        text.insert(0, static_cast<size_t>(places + 1) - text.size(), '0');
    text.insert(text.size() - static_cast<size_t>(places), 1, '.');
    return text;
}

int digitCharacters(const std::string &text)
{
    return static_cast<int>(std::count_if(text.begin(), text.end(), [](char c) { return c != '.'; }));
}

int nonZeroDigits(long long value)
{
    int count = 0;
    for (const char c : std::to_string(value))
        count += c != '0' ? 1 : 0;
    return count;
}

// The power of ten of the value's first significant figure, read off the
// value's digits written to eight places.
int leadingPower(long long numerator, long long denominator)
{
    const long long scaled = numerator * pow10(8) / denominator;
    return static_cast<int>(std::to_string(scaled).size()) - 1 - 8;
}

QString ruleName(TQuotientRule rule)
{
    switch (rule.Kind) {
    case EQuotient::Remainder:
        return QStringLiteral("remainder:%1").arg(rule.Places);
    case EQuotient::Exact:
        return QStringLiteral("exact");
    case EQuotient::Round:
        return QStringLiteral("round:%1").arg(rule.Places);
    case EQuotient::Figures:
        return QStringLiteral("figures:%1").arg(rule.Places);
    }
    return {};
}

TQuotientRule ruleNamed(const QString &name)
{
    for (int index = 0; index < hissan::QuotientRuleCount; ++index)
        if (ruleName(TQuotientRule::FromIndex(index)) == name)
            return TQuotientRule::FromIndex(index);
    qFatal("no rule %s", qPrintable(name));
}

QString formName(const TDivisionForm &form)
{
    return QStringLiteral("%1.%2 places, %3")
        .arg(form.Places.Multiplicand)
        .arg(form.Places.Multiplier)
        .arg(ruleName(form.Quotient));
}

// One problem worked out from the fraction D / 10^M ÷ d / 10^N =
// D·10^N / (d·10^M) alone, columns counted as the written numbers have them.
struct TExpected {
    int Places = 0; // the quotient's, as far as the rule works it
    long long Quotient = 0; // truncated to Places
    int Written = 0; // the dividend's places as written, added zeros too
    long long Remainder = 0; // in units of the last written place
    long long Rounded = 0;
    int RoundedPlaces = 0;
    int DividendColumns = 0;
    int DivisorColumns = 0;
    int FirstPlace = -1;
    int QuotientColumn = 0;
    bool Fits = false;
};

TExpected expected(int dividend, int m, int divisor, int n, TQuotientRule rule)
{
    const long long numerator = dividend * pow10(n);
    const long long denominator = divisor * pow10(m);
    TExpected e;
    switch (rule.Kind) {
    case EQuotient::Remainder:
        e.Places = rule.Places;
        break;
    case EQuotient::Round:
        e.Places = rule.Places + 1;
        break;
    case EQuotient::Figures:
        // One figure past the last kept, and never short of the ones.
        e.Places = std::max(0, rule.Places - leadingPower(numerator, denominator));
        break;
    case EQuotient::Exact: {
        // The value in lowest terms comes out at as many places as the
        // larger power of 2 or 5 in its denominator, if those are all it has.
        const long long common = std::gcd(numerator, denominator);
        long long rest = denominator / common;
        int twos = 0;
        int fives = 0;
        for (; rest % 2 == 0; rest /= 2)
            ++twos;
        for (; rest % 5 == 0; rest /= 5)
            ++fives;
        const int first = std::max(0, m - n);
        const int last = first + TQuotientRule::MaxDividingOn;
        e.Places = rest == 1 ? std::clamp(std::max(twos, fives), first, last) : last;
        break;
    }
    }
    e.Quotient = numerator * pow10(e.Places) / denominator;
    e.Written = std::max(m, n + e.Places);
    e.Remainder = dividend * pow10(e.Written - m) - divisor * e.Quotient * pow10(e.Written - n - e.Places);

    bool needed = true;
    if (rule.Kind == EQuotient::Round) {
        e.RoundedPlaces = rule.Places;
        e.Rounded = (2 * numerator * pow10(rule.Places) + denominator) / (2 * denominator);
    } else if (rule.Kind == EQuotient::Figures) {
        // Half up at the last kept figure's unit, 10^unit.
        const int unit = leadingPower(numerator, denominator) - rule.Places + 1;
        if (unit >= 0) {
            const long long step = denominator * pow10(unit);
            e.Rounded = (2 * numerator + step) / (2 * step) * pow10(unit);
        } else {
            e.RoundedPlaces = -unit;
            e.Rounded = (2 * numerator * pow10(-unit) + denominator) / (2 * denominator);
            // Carried into a new figure (9.96 to 10): the kept figures end a place sooner.
            if (e.Rounded == pow10(rule.Places)) {
                e.Rounded /= 10;
                --e.RoundedPlaces;
            }
        }
    }
    if (rule.Rounds())
        needed = numerator * pow10(e.RoundedPlaces) != e.Rounded * denominator;

    const std::string dividendText = written(dividend, m);
    e.DividendColumns = digitCharacters(dividendText) + e.Written - m;
    e.DivisorColumns = digitCharacters(written(divisor, n));
    // Columns count from the written dividend's last: the quotient's last
    // digit stands over the last column it is worked to.
    const int unworked = e.Written - n - e.Places;
    if (e.Quotient > 0)
        e.FirstPlace = unworked + static_cast<int>(std::to_string(e.Quotient).size()) - 1;
    e.QuotientColumn = unworked + digitCharacters(written(e.Quotient, e.Places)) - 1;

    const bool zeroAfterPoint = (m > 0 && dividendText.back() == '0') || (n > 0 && divisor % 10 == 0);
    const bool room = e.DividendColumns <= hissan::MaxDividendColumns
        && 2 * nonZeroDigits(e.Quotient) <= hissan::MaxWorkingRows;
    bool kind = true;
    switch (rule.Kind) {
    case EQuotient::Remainder:
        kind = e.Quotient >= 1;
        break;
    case EQuotient::Exact:
        kind = e.Remainder == 0;
        break;
    case EQuotient::Round:
    case EQuotient::Figures:
        kind = needed && e.Rounded != 0;
        break;
    }
    e.Fits = !zeroAfterPoint && room && kind;
    return e;
}

// What the working has wrong against the expectation; empty when nothing.
QString mismatch(const hissan::TLongDivision &w, const TExpected &e, int m, int n)
{
    const auto wrong = [](const char *what, long long seen, long long want) {
        return QStringLiteral("%1 %2, not %3").arg(QLatin1String(what)).arg(seen).arg(want);
    };
    if (w.QuotientPlaces != e.Places)
        return wrong("quotient places", w.QuotientPlaces, e.Places);
    if (w.Quotient != e.Quotient)
        return wrong("quotient", w.Quotient, e.Quotient);
    if (w.RemainderPlaces != e.Written)
        return wrong("remainder places", w.RemainderPlaces, e.Written);
    if (w.Remainder != e.Remainder)
        return wrong("remainder", w.Remainder, e.Remainder);
    // Dividend = divisor × quotient + remainder, all at the remainder's places,
    // the remainder less than the divisor at the quotient's last place.
    const long long unit = pow10(w.RemainderPlaces - w.DivisorPlaces - w.QuotientPlaces);
    if (w.Dividend * pow10(w.RemainderPlaces - w.DividendPlaces)
            != static_cast<long long>(w.Divisor) * w.Quotient * unit + w.Remainder
        || w.Remainder < 0 || w.Remainder >= w.Divisor * unit)
        return QStringLiteral("dividend ≠ divisor × quotient + remainder");
    if (w.Rule.Rounds() && (w.Rounded != e.Rounded || w.RoundedPlaces != e.RoundedPlaces))
        return QStringLiteral("rounded %1, not %2")
            .arg(QString::fromStdString(written(w.Rounded, w.RoundedPlaces)),
                QString::fromStdString(written(e.Rounded, e.RoundedPlaces)));
    if (w.Added != e.Written - m)
        return wrong("added zeros", w.Added, e.Written - m);
    if (w.Unworked != e.Written - n - e.Places)
        return wrong("unworked columns", w.Unworked, e.Written - n - e.Places);
    if (w.DividendColumns() != e.DividendColumns)
        return wrong("dividend columns", w.DividendColumns(), e.DividendColumns);
    if (w.DivisorColumns() != e.DivisorColumns)
        return wrong("divisor columns", w.DivisorColumns(), e.DivisorColumns);
    // The points: the dividend's own after its written places, the moved one
    // as many columns right as the divisor has places, the quotient's over
    // it, and the remainder's under the dividend's own.
    if (w.DividendPoint() != e.Written)
        return wrong("dividend's point", w.DividendPoint(), e.Written);
    if (w.MovedPoint() != e.Written - n)
        return wrong("moved point", w.MovedPoint(), e.Written - n);
    if (w.Unworked + w.QuotientPlaces != e.Written - n)
        return wrong("quotient's point", w.Unworked + w.QuotientPlaces, e.Written - n);
    if (w.RemainderPlaces != w.DividendPoint())
        return wrong("remainder's point", w.RemainderPlaces, w.DividendPoint());
    if (w.FirstPlace != e.FirstPlace)
        return wrong("first quotient digit's column", w.FirstPlace, e.FirstPlace);
    if (w.QuotientColumn() != e.QuotientColumn)
        return wrong("quotient's first column", w.QuotientColumn(), e.QuotientColumn);
    // Below 1 the quotient's 0 stands in its ones, over the moved point.
    if (e.Quotient < pow10(e.Places) && w.QuotientColumn() != e.Written - n)
        return wrong("quotient's leading 0 in column", w.QuotientColumn(), e.Written - n);

    // Each step: the quotient's digit at its column, the minuend what is left
    // of the written dividend down to that column, the product under it.
    const long long dividend = w.Dividend * pow10(e.Written - m);
    if (static_cast<int>(w.Steps.size()) != nonZeroDigits(e.Quotient))
        return wrong("steps", static_cast<long long>(w.Steps.size()), nonZeroDigits(e.Quotient));
    int previous = w.DividendColumns();
    for (const hissan::TDivisionStep &step : w.Steps) {
        const int shift = step.Place - w.Unworked;
        const long long digit = shift < 0 ? -1 : e.Quotient / pow10(shift) % 10;
        const long long minuend
            = dividend / pow10(step.Place) - 10LL * w.Divisor * (e.Quotient / pow10(shift + 1));
        if (step.Place >= previous || step.Digit != digit || step.Minuend != minuend
            || step.Product != step.Digit * w.Divisor)
            return QStringLiteral("the step at column %1").arg(step.Place);
        previous = step.Place;
    }
    return {};
}

struct TProblemRange {
    int DividendLow;
    int DividendHigh;
    int DivisorLow;
    int DivisorHigh;
};

TProblemRange rangeOf(int pattern)
{
    const TDivisionPattern &p = DivisionPatterns()[static_cast<size_t>(pattern)];
    return {static_cast<int>(pow10(p.DividendDigits - 1)), static_cast<int>(pow10(p.DividendDigits) - 1),
        static_cast<int>(std::max(2LL, pow10(p.DivisorDigits - 1))),
        static_cast<int>(pow10(p.DivisorDigits) - 1)};
}

// 4/2 has 810,000 problems for each of 90 forms, too many to work twice
// each in a test: every dividend of the two smallest divisors and the
// largest, the dozen smallest and largest dividends of every divisor, and
// every 11th dividend between, a stride prime to 10 that meets every last
// digit. Every other pattern is checked whole.
constexpr int SampledPattern = 5;
constexpr int SampleStride = 11;

bool checked(int pattern, int dividend, int divisor)
{
    if (pattern != SampledPattern)
        return true;
    const TProblemRange r = rangeOf(pattern);
    return divisor <= r.DivisorLow + 1 || divisor == r.DivisorHigh || dividend < r.DividendLow + 12
        || dividend > r.DividendHigh - 12 || (dividend - r.DividendLow) % SampleStride == 0;
}

TSeededDigitSource seeded(uint64_t seed)
{
    TSeededDigitSource source;
    source.UseSeed(seed);
    source.Randomize();
    return source;
}

} // namespace

class TstDivisionDecimals : public QObject
{
    Q_OBJECT

private slots:
    void classroomExamples_data();
    void classroomExamples();
    void everyProblemOfEveryForm_data();
    void everyProblemOfEveryForm();
    void formIndexes();
    void sheetsOfAFormHoldDifferentFittingProblems_data();
    void sheetsOfAFormHoldDifferentFittingProblems();
    void everyFormComesBackFromItsCode_data();
    void everyFormComesBackFromItsCode();
    void formCodesKeepTheirProblems_data();
    void formCodesKeepTheirProblems();
    void answerLines_data();
    void answerLines();
};

void TstDivisionDecimals::classroomExamples_data()
{
    QTest::addColumn<int>("dividend");
    QTest::addColumn<int>("dividendPlaces");
    QTest::addColumn<int>("divisor");
    QTest::addColumn<int>("divisorPlaces");
    QTest::addColumn<QString>("rule");
    QTest::addColumn<int>("quotient");
    QTest::addColumn<int>("quotientPlaces");
    QTest::addColumn<int>("remainder");
    QTest::addColumn<int>("remainderPlaces");
    QTest::addColumn<int>("added");
    QTest::addColumn<int>("quotientColumn");
    QTest::addColumn<QString>("answer");

    // Worked by hand, as the textbooks write them.
    QTest::newRow("28.4 ÷ 8: a 0 written after 28.4")
        << 284 << 1 << 8 << 0 << "exact" << 355 << 2 << 0 << 2 << 1 << 2 << QStringLiteral("3.55");
    QTest::newRow("59.4 ÷ 4: the 4 brought down into the remainder")
        << 594 << 1 << 4 << 0 << "remainder:0" << 14 << 0 << 34 << 1 << 0 << 2
        << QStringLiteral("14 あまり 3.4");
    QTest::newRow("59.4 ÷ 4 to the tenths") << 594 << 1 << 4 << 0 << "remainder:1" << 148 << 1 << 2 << 1 << 0
                                            << 2 << QStringLiteral("14.8 あまり 0.2");
    QTest::newRow("7.4 ÷ 0.3: the remainder at 7.4's point")
        << 74 << 1 << 3 << 1 << "remainder:0" << 24 << 0 << 2 << 1 << 0 << 1
        << QStringLiteral("24 あまり 0.2");
    QTest::newRow("3.6 ÷ 9: a 0 in the ones")
        << 36 << 1 << 9 << 0 << "exact" << 4 << 1 << 0 << 1 << 0 << 1 << QStringLiteral("0.4");
    QTest::newRow("0.42 ÷ 6: zeros up to the first digit")
        << 42 << 2 << 6 << 0 << "exact" << 7 << 2 << 0 << 2 << 0 << 2 << QStringLiteral("0.07");
    QTest::newRow("5.83 ÷ 1.1: both points moved one place")
        << 583 << 2 << 11 << 1 << "exact" << 53 << 1 << 0 << 2 << 0 << 1 << QStringLiteral("5.3");
    QTest::newRow("0.84 ÷ 0.3") << 84 << 2 << 3 << 1 << "exact" << 28 << 1 << 0 << 2 << 0 << 1
                                << QStringLiteral("2.8");
    QTest::newRow("8.4 ÷ 0.12: the move adds a 0")
        << 84 << 1 << 12 << 2 << "exact" << 70 << 0 << 0 << 2 << 1 << 1 << QStringLiteral("70");
    QTest::newRow("6 ÷ 8: a whole number divided on")
        << 6 << 0 << 8 << 0 << "exact" << 75 << 2 << 0 << 2 << 2 << 2 << QStringLiteral("0.75");
    QTest::newRow("10 ÷ 3 stops two places on")
        << 10 << 0 << 3 << 0 << "exact" << 333 << 2 << 1 << 2 << 2 << 2 << QStringLiteral("3.33 あまり 0.01");
    QTest::newRow("1 ÷ 8 = 0.125 to two figures")
        << 1 << 0 << 8 << 0 << "figures:2" << 125 << 3 << 0 << 3 << 3 << 3 << QStringLiteral("≒ 0.13");
    QTest::newRow("8.1 ÷ 3.7 to the tenths")
        << 81 << 1 << 37 << 1 << "round:1" << 218 << 2 << 34 << 3 << 2 << 2 << QStringLiteral("≒ 2.2");
    QTest::newRow("2.96 ÷ 1 rounded up to 3.0")
        << 296 << 2 << 1 << 0 << "round:1" << 296 << 2 << 0 << 2 << 0 << 2 << QStringLiteral("≒ 3.0");
    QTest::newRow("85 ÷ 3.5: a remainder of 1.0") << 85 << 0 << 35 << 1 << "remainder:0" << 24 << 0 << 10 << 1
                                                  << 1 << 1 << QStringLiteral("24 あまり 1");
}

// The classroom's problems, worked as the model works them.
void TstDivisionDecimals::classroomExamples()
{
    QFETCH(int, dividend);
    QFETCH(int, dividendPlaces);
    QFETCH(int, divisor);
    QFETCH(int, divisorPlaces);
    QFETCH(QString, rule);
    QFETCH(int, quotient);
    QFETCH(int, quotientPlaces);
    QFETCH(int, remainder);
    QFETCH(int, remainderPlaces);
    QFETCH(int, added);
    QFETCH(int, quotientColumn);
    QFETCH(QString, answer);

    const hissan::TLongDivision w
        = hissan::WorkDivision(dividend, dividendPlaces, divisor, divisorPlaces, ruleNamed(rule));
    QCOMPARE(w.Quotient, quotient);
    QCOMPARE(w.QuotientPlaces, quotientPlaces);
    QCOMPARE(w.Remainder, remainder);
    QCOMPARE(w.RemainderPlaces, remainderPlaces);
    QCOMPARE(w.Added, added);
    QCOMPARE(w.QuotientColumn(), quotientColumn);
    QCOMPARE(hissan::DivisionAnswer(w), answer);
    // The room for the answer is counted without writing it, as wide as written.
    QCOMPARE(hissan::AnswerQuarters(w), hissan::AnswerQuarters(answer));
    // The independent working agrees.
    const TExpected e = expected(dividend, dividendPlaces, divisor, divisorPlaces, ruleNamed(rule));
    const QString wrong = mismatch(w, e, dividendPlaces, divisorPlaces);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
}

void TstDivisionDecimals::everyProblemOfEveryForm_data()
{
    QTest::addColumn<int>("pattern");
    QTest::addColumn<TDecimals>("places");
    for (int p = 0; p < DivisionPatternCount; ++p)
        for (int index = 0; index < DecimalsCount; ++index) {
            const TDecimals places = TDecimals::FromIndex(index);
            QTest::addRow("%s, %d.%d places", qPrintable(DivisionPatterns()[static_cast<size_t>(p)].Name),
                places.Multiplicand, places.Multiplier)
                << p << places;
        }
}

// Every problem of the pattern (the sampled pattern's chosen ones) for every
// rule of the places: the working against the exact fraction, whether the
// form takes it against its conditions, and the room a sheet of the form
// keeps against the room of each problem it takes.
void TstDivisionDecimals::everyProblemOfEveryForm()
{
    QFETCH(int, pattern);
    QFETCH(TDecimals, places);
    const TProblemRange r = rangeOf(pattern);
    const int m = places.Multiplicand;
    const int n = places.Multiplier;
    // The rules checked side by side, each on a thread of its own: the
    // first fault of each and how many problems the form takes.
    const auto check = [&](int index) -> std::pair<QString, int> {
        const TDivisionForm form {places, TQuotientRule::FromIndex(index)};
        const hissan::TDivisionRoom room = DivisionRoom(pattern, form);
        const bool remainders = form.Quotient.Kind == EQuotient::Remainder;
        int fitting = 0;
        for (int divisor = r.DivisorLow; divisor <= r.DivisorHigh; ++divisor) {
            for (int dividend = r.DividendLow; dividend <= r.DividendHigh; ++dividend) {
                if (!checked(pattern, dividend, divisor))
                    continue;
                const auto name = [&] {
                    return QStringLiteral("%1 ÷ %2, %3: ")
                        .arg(QString::fromStdString(written(dividend, m)),
                            QString::fromStdString(written(divisor, n)), formName(form));
                };
                const TExpected e = expected(dividend, m, divisor, n, form.Quotient);
                const hissan::TLongDivision w = WorkOf(dividend, divisor, form);
                const QString wrong = mismatch(w, e, m, n);
                if (!wrong.isEmpty())
                    return {name() + wrong, fitting};
                if (Fits(dividend, divisor, {}, form) != e.Fits)
                    return {
                        name() + (e.Fits ? QStringLiteral("left out") : QStringLiteral("taken")), fitting};
                // With a remainder, the remainder's choice takes the problems with one or without.
                if (remainders
                    && (Fits(dividend, divisor, {ERemainder::Some}, form) != (e.Fits && e.Remainder != 0)
                        || Fits(dividend, divisor, {ERemainder::None}, form) != (e.Fits && e.Remainder == 0)))
                    return {name() + QStringLiteral("the remainder's choice"), fitting};
                if (!e.Fits)
                    continue;
                ++fitting;
                const hissan::TDivisionRoom own = hissan::RoomOf(w);
                // The answer's room, counted without its text, against the
                // text, on every seventh dividend: writing them all is what costs.
                if (dividend % 7 == 0
                    && own.AnswerQuarters != hissan::AnswerQuarters(hissan::DivisionAnswer(w)))
                    return {name()
                            + QStringLiteral("answer counted %1 quarters wide, written %2")
                                  .arg(own.AnswerQuarters)
                                  .arg(hissan::AnswerQuarters(hissan::DivisionAnswer(w))),
                        fitting};
                if (own.DividendColumns > room.DividendColumns || own.DivisorColumns > room.DivisorColumns
                    || own.WorkingRows > room.WorkingRows || own.AnswerQuarters > room.AnswerQuarters)
                    return {name()
                            + QStringLiteral("needs %1 columns, %2 divisor columns, %3 rows, %4 quarters; "
                                             "the sheet keeps %5, %6, %7, %8")
                                  .arg(own.DividendColumns)
                                  .arg(own.DivisorColumns)
                                  .arg(own.WorkingRows)
                                  .arg(own.AnswerQuarters)
                                  .arg(room.DividendColumns)
                                  .arg(room.DivisorColumns)
                                  .arg(room.WorkingRows)
                                  .arg(room.AnswerQuarters),
                        fitting};
            }
        }
        return {QString(), fitting};
    };
    std::vector<std::future<std::pair<QString, int>>> results;
    for (int index = 0; index < hissan::QuotientRuleCount; ++index)
        if (!TDivisionForm {places, TQuotientRule::FromIndex(index)}.IsWhole())
            results.push_back(std::async(std::launch::async, check, index));
    for (int index = 0, next = 0; index < hissan::QuotientRuleCount; ++index) {
        const TDivisionForm form {places, TQuotientRule::FromIndex(index)};
        if (form.IsWhole())
            continue;
        const hissan::TDivisionRoom room = DivisionRoom(pattern, form);
        const auto [fault, fitting] = results[static_cast<size_t>(next++)].get();
        if (!fault.isEmpty())
            QFAIL(qPrintable(fault));
        // Whether a sheet of the form has problems at all, as the options ask
        // it; a sample without one leaves it open.
        if (pattern != SampledPattern || fitting > 0)
            QCOMPARE(AllowsDivisions(pattern, {}, form), fitting > 0);
        // The room stays within the most a figure keeps.
        QVERIFY(room.DividendColumns <= hissan::MaxDividendColumns);
        QVERIFY(room.DivisorColumns <= hissan::MaxDivisorColumns);
        QVERIFY(room.WorkingRows <= hissan::MaxWorkingRows);
    }
}

void TstDivisionDecimals::formIndexes()
{
    QCOMPARE(hissan::QuotientRuleCount, 10);
    QCOMPARE(DivisionFormCount, 90);
    std::set<QString> names;
    for (int index = 0; index < DivisionFormCount; ++index) {
        const TDivisionForm form = TDivisionForm::FromIndex(index);
        QCOMPARE(form.Index(), index);
        QCOMPARE(form.IsWhole(), index == 0);
        names.insert(formName(form));
    }
    QCOMPARE(names.size(), size_t {DivisionFormCount});
    QCOMPARE(TDivisionForm::FromIndex(0), TDivisionForm {});
    QCOMPARE(TDivisionForm::DefaultQuotient({}), TQuotientRule {});
    QCOMPARE(TDivisionForm::DefaultQuotient({1, 0}), (TQuotientRule {EQuotient::Exact, 0}));
}

void TstDivisionDecimals::sheetsOfAFormHoldDifferentFittingProblems_data()
{
    QTest::addColumn<int>("pattern");
    QTest::addColumn<TDivisionForm>("form");
    for (int p = 0; p < DivisionPatternCount; ++p)
        for (int index = 1; index < DivisionFormCount; ++index) {
            const TDivisionForm form = TDivisionForm::FromIndex(index);
            QTest::addRow("%s %s", qPrintable(DivisionPatterns()[static_cast<size_t>(p)].Name),
                qPrintable(formName(form)))
                << p << form;
        }
}

// A sheet of 28 is all the form's problems when fewer fit, different ones
// each taken by the form's conditions, and the same again from the same seed.
void TstDivisionDecimals::sheetsOfAFormHoldDifferentFittingProblems()
{
    QFETCH(int, pattern);
    QFETCH(TDivisionForm, form);
    constexpr int Count = 28;
    for (uint64_t seed = 0; seed < 3; ++seed) {
        TSeededDigitSource source = seeded(seed);
        const std::vector<TDivision> sheet = DrawDivisions(pattern, {}, Count, source, form);
        QCOMPARE(std::set<TDivision>(sheet.begin(), sheet.end()).size(), sheet.size());
        if (sheet.size() < size_t {Count})
            QCOMPARE(sheet.size(), LessonDivisions(pattern, {}, form).size());
        const TProblemRange r = rangeOf(pattern);
        for (const TDivision d : sheet) {
            QVERIFY(d.Dividend >= r.DividendLow && d.Dividend <= r.DividendHigh);
            QVERIFY(d.Divisor >= r.DivisorLow && d.Divisor <= r.DivisorHigh);
            QVERIFY2(expected(d.Dividend, form.Places.Multiplicand, d.Divisor, form.Places.Multiplier,
                         form.Quotient)
                         .Fits,
                qPrintable(QStringLiteral("%1 ÷ %2").arg(d.Dividend).arg(d.Divisor)));
        }
        TSeededDigitSource again = seeded(seed);
        QVERIFY(DrawDivisions(pattern, {}, Count, again, form) == sheet);
    }
}

void TstDivisionDecimals::everyFormComesBackFromItsCode_data()
{
    QTest::addColumn<int>("pattern");
    QTest::addColumn<TDivisionForm>("form");
    for (int p = 0; p < DivisionPatternCount; ++p)
        for (int index = 0; index < DivisionFormCount; ++index) {
            const TDivisionForm form = TDivisionForm::FromIndex(index);
            QTest::addRow("%s %s", qPrintable(DivisionPatterns()[static_cast<size_t>(p)].Name),
                qPrintable(formName(form)))
                << p << form;
        }
}

// Every form's code, with a few lessons and seeds at both ends of its
// share, reads back as the same sheet, whose problems the code alone gives
// again and whose numbers carry the form.
void TstDivisionDecimals::everyFormComesBackFromItsCode()
{
    QFETCH(int, pattern);
    QFETCH(TDivisionForm, form);
    const TDivisionPattern &p = DivisionPatterns()[static_cast<size_t>(pattern)];
    TDivisionLesson corrected;
    corrected.Corrections = ECorrections::One;
    TDivisionLesson zeroTop;
    zeroTop.Start = EQuotientStart::Top;
    zeroTop.Zero = EQuotientZero::Some;
    int lessons = 0;
    for (const TDivisionLesson &lesson :
        {TDivisionLesson {}, TDivisionLesson {ERemainder::Some}, TDivisionLesson {ERemainder::None},
            TDivisionLesson {ERemainder::Any, EQuotientStart::Next}, zeroTop, corrected}) {
        if (!DivisionLessonExists(p, lesson, form))
            continue;
        ++lessons;
        const uint64_t seeds = form.IsWhole() ? sheetcode::DivisionSeedCount : sheetcode::FormSeedCount;
        for (const uint64_t seed : {uint64_t {0}, seeds - 1}) {
            const sheetcode::TSheetId id {sheetcode::DivisionVersion, pattern, seed, lesson.Index(),
                form.Places.Index(), form.Quotient.Index()};
            const QString code = sheetcode::Encode(id);
            const std::optional<sheetcode::TSheetId> read = sheetcode::Decode(code);
            QVERIFY2(read.has_value(), qPrintable(code));
            QVERIFY2(*read == id, qPrintable(code));
            QCOMPARE(read->DivisionForm(), form);
            const TSheet sheet = SheetOf(*read);
            QCOMPARE(sheet.Operation, EOperation::Divide);
            QCOMPARE(sheet.DivisionForm(), form);
            QCOMPARE(sheet.DivisionLesson, lesson);
            QCOMPARE(sheet.Problems, SheetOf(*read).Problems);
            QCOMPARE(sheet.ProblemCount() + sheet.Shortfall, sheet.Count());
            for (const TProblem &problem : sheet.Problems) {
                QCOMPARE(problem.FirstPlaces, form.Places.Multiplicand);
                QCOMPARE(problem.SecondPlaces, form.Places.Multiplier);
                QCOMPARE(problem.Quotient, form.Quotient);
                QVERIFY2(Fits(problem.First, problem.Second, lesson, form), qPrintable(AnswerLine(problem)));
            }
        }
    }
    QVERIFY(lessons > 0);
}

void TstDivisionDecimals::formCodesKeepTheirProblems_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("pattern");
    QTest::addColumn<TDivisionForm>("form");
    QTest::addColumn<TDivisionLesson>("lesson");
    QTest::addColumn<QStringList>("problems");
    QTest::newRow("PDFF-UWRY 2/1, 7.3 ÷ 2 divided on")
        << "PDFF-UWRY" << 0 << TDivisionForm {{1, 0}, {EQuotient::Exact, 0}} << TDivisionLesson {}
        << QStringList {"7.3 ÷ 2 = 3.65", "9.6 ÷ 8 = 1.2", "6.7 ÷ 5 = 1.34", "6.3 ÷ 3 = 2.1",
               "2.6 ÷ 5 = 0.52", "5.4 ÷ 9 = 0.6"};
    QTest::newRow("BES2-5PBB 3/2, 48.8 ÷ 7.9 to the tenths")
        << "BES2-5PBB" << 4 << TDivisionForm {{1, 1}, {EQuotient::Round, 1}} << TDivisionLesson {}
        << QStringList {"48.8 ÷ 7.9 ≒ 6.2", "75.1 ÷ 2.2 ≒ 34.1", "10.6 ÷ 8.9 ≒ 1.2", "25.2 ÷ 1.1 ≒ 22.9",
               "40.6 ÷ 7.3 ≒ 5.6", "99.5 ÷ 8.1 ≒ 12.3"};
    QTest::newRow("BTQ4-MHTM 4/1, a remainder after the tenths")
        << "BTQ4-MHTM" << 2 << TDivisionForm {{1, 0}, {EQuotient::Remainder, 1}}
        << TDivisionLesson {ERemainder::Some}
        << QStringList {"576.6 ÷ 8 = 72.0 r 0.6", "755.6 ÷ 7 = 107.9 r 0.3", "429.2 ÷ 6 = 71.5 r 0.2",
               "516.3 ÷ 4 = 129.0 r 0.3", "622.4 ÷ 6 = 103.7 r 0.2", "385.9 ÷ 8 = 48.2 r 0.3"};
}

// Written down once from the first sheets of these forms: a change to how
// sheets are drawn would give teachers other sheets for codes already on paper.
void TstDivisionDecimals::formCodesKeepTheirProblems()
{
    QFETCH(QString, code);
    QFETCH(int, pattern);
    QFETCH(TDivisionForm, form);
    QFETCH(TDivisionLesson, lesson);
    QFETCH(QStringList, problems);

    const std::optional<sheetcode::TSheetId> read = sheetcode::Decode(code);
    QVERIFY(read.has_value());
    QCOMPARE(read->Version, sheetcode::DivisionVersion);
    QCOMPARE(read->Pattern, pattern);
    QCOMPARE(read->DivisionForm(), form);
    QCOMPARE(read->Lesson, lesson.Index());
    QCOMPARE(sheetcode::Encode(*read), code);
    const TSheet sheet = SheetOf(*read);
    QStringList lines;
    for (const TProblem &problem : sheet.Problems)
        lines << AnswerLine(problem);
    QCOMPARE(lines.mid(0, problems.size()), problems);
}

void TstDivisionDecimals::answerLines_data()
{
    QTest::addColumn<int>("dividend");
    QTest::addColumn<int>("dividendPlaces");
    QTest::addColumn<int>("divisor");
    QTest::addColumn<int>("divisorPlaces");
    QTest::addColumn<QString>("rule");
    QTest::addColumn<QString>("line");
    QTest::newRow("a remainder at the dividend's point")
        << 74 << 1 << 3 << 1 << "remainder:0" << QStringLiteral("7.4 ÷ 0.3 = 24 r 0.2");
    QTest::newRow("a digit brought down into the remainder")
        << 594 << 1 << 4 << 0 << "remainder:0" << QStringLiteral("59.4 ÷ 4 = 14 r 3.4");
    QTest::newRow("to the hundredths with a remainder")
        << 74 << 1 << 3 << 1 << "remainder:2" << QStringLiteral("7.4 ÷ 0.3 = 24.66 r 0.002");
    QTest::newRow("a remainder of 1.0 written 1")
        << 85 << 0 << 35 << 1 << "remainder:0" << QStringLiteral("85 ÷ 3.5 = 24 r 1");
    QTest::newRow("a tenths digit of 0 kept")
        << 9 << 0 << 3 << 1 << "remainder:1" << QStringLiteral("9 ÷ 0.3 = 30.0");
    QTest::newRow("divided on") << 284 << 1 << 8 << 0 << "exact" << QStringLiteral("28.4 ÷ 8 = 3.55");
    QTest::newRow("below 1") << 42 << 2 << 6 << 0 << "exact" << QStringLiteral("0.42 ÷ 6 = 0.07");
    QTest::newRow("both moved") << 583 << 2 << 11 << 1 << "exact" << QStringLiteral("5.83 ÷ 1.1 = 5.3");
    QTest::newRow("a divisor of two places")
        << 84 << 1 << 12 << 2 << "exact" << QStringLiteral("8.4 ÷ 0.12 = 70");
    QTest::newRow("rounded") << 81 << 1 << 37 << 1 << "round:1" << QStringLiteral("8.1 ÷ 3.7 ≒ 2.2");
    QTest::newRow("rounded to the ones")
        << 81 << 1 << 37 << 1 << "round:0" << QStringLiteral("8.1 ÷ 3.7 ≒ 2");
    QTest::newRow("to two figures") << 11 << 2 << 99 << 0 << "figures:2"
                                    << QStringLiteral("0.11 ÷ 99 ≒ 0.0011");
    QTest::newRow("to two figures, carried")
        << 996 << 2 << 1 << 0 << "figures:2" << QStringLiteral("9.96 ÷ 1 ≒ 10");
}

// The line a reader checks and the command line prints, in English here:
// the points where the numbers have them, the remainder's word.
void TstDivisionDecimals::answerLines()
{
    QFETCH(int, dividend);
    QFETCH(int, dividendPlaces);
    QFETCH(int, divisor);
    QFETCH(int, divisorPlaces);
    QFETCH(QString, rule);
    QFETCH(QString, line);
    QCOMPARE(
        AnswerLine({EOperation::Divide, dividend, divisor, dividendPlaces, divisorPlaces, ruleNamed(rule)}),
        line);
}

QTEST_GUILESS_MAIN(TstDivisionDecimals)
#include "tst_divisiondecimals.moc"
