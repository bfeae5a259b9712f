// SPDX-License-Identifier: MIT
#include "SheetCode.h"

#include "platform/Words.h"

namespace sheetcode {

namespace {

constexpr uint64_t Values = 27512614111ULL; // 31^7
static_assert(uint64_t {Versions} * PatternCount * SeedCount <= Values, "31^7 values hold every sheet");

// Neighbouring seeds get unlike codes: the value is scrambled by an affine map
// modulo 31^7, undone when a code is read.
constexpr uint64_t Multiplier = 2654435761ULL;
constexpr uint64_t MultiplierInverse = 9745680708ULL;
constexpr uint64_t Offset = 1234567891ULL;
static_assert(static_cast<unsigned __int128>(Multiplier) * MultiplierInverse % Values == 1, "an inverse");

uint64_t scramble(uint64_t value)
{
    return static_cast<uint64_t>((static_cast<unsigned __int128>(value) * Multiplier + Offset) % Values);
}

uint64_t unscramble(uint64_t value)
{
    return static_cast<uint64_t>(
        static_cast<unsigned __int128>((value + Values - Offset) % Values) * MultiplierInverse % Values);
}

// Weights 1..8 are distinct and non-zero modulo the prime 31: a changed
// character changes the sum, and so does a swap of two different neighbours.
int checkValue(const QString &data)
{
    int sum = 0;
    for (int i = 0; i < data.size(); ++i)
        sum += (i + 1) * static_cast<int>(Alphabet.indexOf(data.at(i)));
    // The check character weighs 8: 8 x check == -sum (mod 31); 4 is 8's inverse.
    return ((Base - sum % Base) % Base) * 4 % Base;
}

} // namespace

QString Encode(const TSheetId &id)
{
    uint64_t seed = id.Seed;
    auto pattern = static_cast<uint64_t>(id.Pattern);
    const TDivisionForm form = id.DivisionForm();
    if (id.Version == DivisionVersion && !form.IsWhole()) {
        const uint64_t share = (static_cast<uint64_t>(id.Pattern) * (DivisionFormCount - 1)
                                   + static_cast<uint64_t>(form.Index() - 1))
                * DivisionLessonCount
            + static_cast<uint64_t>(id.Lesson);
        const uint64_t value = share * FormSeedCount + seed;
        pattern = DivisionPatternCount + value / SeedCount;
        seed = value % SeedCount;
    } else if (id.Version == LessonVersion)
        seed += static_cast<uint64_t>(id.Lesson) * LessonSeedCount;
    else if (id.Version == DecimalVersion)
        seed += static_cast<uint64_t>(id.Lesson * (DecimalsCount - 1) + id.Decimals - 1) * DecimalSeedCount;
    else if (id.Version == DivisionVersion)
        seed += static_cast<uint64_t>(id.Lesson) * DivisionSeedCount;
    uint64_t value
        = scramble((static_cast<uint64_t>(id.Version - 1) * PatternCount + pattern) * SeedCount + seed);
    QString data(DataLength, QChar());
    for (int i = DataLength - 1; i >= 0; --i) {
        data[i] = Alphabet.at(static_cast<int>(value % Base));
        value /= Base;
    }
    const QString code = data + Alphabet.at(checkValue(data));
    return code.left(4) + u'-' + code.mid(4);
}

std::optional<TSheetId> Decode(const QString &text, QString *why)
{
    const auto fail = [why](const QString &reason) -> std::optional<TSheetId> {
        if (why)
            *why = reason;
        return std::nullopt;
    };
    // Whatever of a mistyped code gives it away, it is said the same way.
    const auto mistyped
        = [&fail] { return fail(TWords::tr("The code is not right. Check it for typing mistakes.")); };
    // As typed with a Japanese input method: full-width letters and digits,
    // the long vowel mark or another dash for the hyphen, ideographic spaces.
    QString code;
    for (const QChar c : text.normalized(QString::NormalizationForm_KC)) {
        if (c.isSpace() || c == u'-' || c.category() == QChar::Punctuation_Dash || c == u'\u30FC'
            || c == u'\u2212')
            continue;
        code += c.toUpper();
    }
    if (code.isEmpty())
        return fail(TWords::tr("There is no code."));
    for (const QChar c : code) {
        if (!Alphabet.contains(c))
            return fail(TWords::tr("\"%1\" is not a character of codes.").arg(c));
    }
    if (code.size() != DataLength + 1)
        return fail(TWords::tr("A code has %1 characters, not %2.").arg(DataLength + 1).arg(code.size()));

    const QString data = code.left(DataLength);
    int sum = 0;
    for (int i = 0; i < code.size(); ++i)
        sum += (i + 1) * static_cast<int>(Alphabet.indexOf(code.at(i)));
    if (sum % Base != 0)
        return mistyped();

    uint64_t value = 0;
    for (const QChar c : data)
        value = value * Base + static_cast<uint64_t>(Alphabet.indexOf(c));
    value = unscramble(value);
    const uint64_t sheet = value / SeedCount;
    if (sheet >= uint64_t {Versions} * PatternCount)
        return mistyped();
    TSheetId id;
    id.Version = static_cast<int>(sheet / PatternCount) + 1;
    id.Pattern = static_cast<int>(sheet % PatternCount);
    id.Seed = value % SeedCount;
    // The places after the division patterns' are for sheets this version does not make.
    if (id.Version == DivisionVersion && id.Pattern < DivisionPatternCount) {
        id.Lesson = static_cast<int>(id.Seed / DivisionSeedCount);
        id.Seed %= DivisionSeedCount;
        if (id.Lesson >= DivisionLessonCount
            || !DivisionLessonExists(
                DivisionPatterns()[static_cast<size_t>(id.Pattern)], TDivisionLesson::FromIndex(id.Lesson)))
            return mistyped();
        return id;
    }
    if (id.Version == DivisionVersion) {
        const uint64_t formValue
            = static_cast<uint64_t>(id.Pattern - DivisionPatternCount) * SeedCount + id.Seed;
        const uint64_t share = formValue / FormSeedCount;
        if (share >= FormShares)
            return id;
        id.Lesson = static_cast<int>(share % DivisionLessonCount);
        const TDivisionForm form = TDivisionForm::FromIndex(
            static_cast<int>(share / DivisionLessonCount % (DivisionFormCount - 1)) + 1);
        id.Pattern = static_cast<int>(share / DivisionLessonCount / (DivisionFormCount - 1));
        id.Decimals = form.Places.Index();
        id.Quotient = form.Quotient.Index();
        id.Seed = formValue % FormSeedCount;
        if (!DivisionLessonExists(DivisionPatterns()[static_cast<size_t>(id.Pattern)],
                TDivisionLesson::FromIndex(id.Lesson), form))
            return mistyped();
        return id;
    }
    const TPattern &pattern = Patterns()[static_cast<size_t>(id.Pattern)];
    if (id.Version == LessonVersion) {
        id.Lesson = static_cast<int>(id.Seed / LessonSeedCount);
        id.Seed %= LessonSeedCount;
        const TLesson lesson = TLesson::FromIndex(id.Lesson);
        if (lesson.IsPlain() || !LessonExists(pattern, lesson))
            return mistyped();
    } else if (id.Version == DecimalVersion) {
        const uint64_t share = id.Seed / DecimalSeedCount;
        if (share >= DecimalShares)
            return mistyped();
        id.Lesson = static_cast<int>(share / (DecimalsCount - 1));
        id.Decimals = static_cast<int>(share % (DecimalsCount - 1)) + 1;
        id.Seed %= DecimalSeedCount;
        if (!LessonExists(pattern, TLesson::FromIndex(id.Lesson))
            || !DecimalsExist(pattern, TDecimals::FromIndex(id.Decimals)))
            return mistyped();
    }
    return id;
}

} // namespace sheetcode
