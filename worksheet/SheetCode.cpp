// SPDX-License-Identifier: MIT
#include "SheetCode.h"

#include "Sheet.h"
#include "platform/Words.h"

namespace sheetcode {

namespace {

// A short code holds one number below this: version, pattern and seed packed with the seed lowest,
// then scrambled and written in base 31. Values at or above the modulus would fold onto others and
// two sheets would share a code, which the assertion rules out.
constexpr uint64_t Values = 27512614111ULL; // 31^7
static_assert(uint64_t {Versions} * PatternCount * SeedCount <= Values, "31^7 values hold every sheet");

// Neighbouring seeds get unlike codes: the value is scrambled by an affine map
// modulo 31^7, undone when a code is read.
constexpr uint64_t Multiplier = 2654435761ULL;
// Tied to both Multiplier and Values: changing either needs a new inverse, and codes already
// printed would then read as other sheets. The products pass 64 bits, hence the 128-bit type here
// and in the functions below.
constexpr uint64_t MultiplierInverse = 9745680708ULL;
constexpr uint64_t Offset = 1234567891ULL;
static_assert(static_cast<unsigned __int128>(Multiplier) * MultiplierInverse % Values == 1, "an inverse");

uint64_t scramble(uint64_t value)
{
    return static_cast<uint64_t>((static_cast<unsigned __int128>(value) * Multiplier + Offset) % Values);
}

uint64_t unscramble(uint64_t value)
{
    // Adding Values before taking Offset away keeps the unsigned difference from wrapping below
    // zero when value is smaller than Offset.
    return static_cast<uint64_t>(
        static_cast<unsigned __int128>((value + Values - Offset) % Values) * MultiplierInverse % Values);
}

// A review sheet's values, scrambled as the others' are, modulo 31^11.
constexpr uint64_t ReviewValues = 25408476896404831ULL; // 31^11
// The multiplier is shared with the short codes, but an inverse belongs to its modulus, so this
// one needs its own.
constexpr uint64_t ReviewMultiplierInverse = 19257739118816268ULL;
static_assert(
    static_cast<unsigned __int128>(Multiplier) * ReviewMultiplierInverse % ReviewValues == 1, "an inverse");
// The factors are the parts reviewValue packs; the final 2 is the fading flag. A new choice has to
// fit in here as well.
static_assert(ReviewSeedCount * ReviewKindCodes * DivisionChoices * MultiplicationChoices * 2 <= ReviewValues,
    "31^11 values hold every review sheet");

uint64_t scrambleReview(uint64_t value)
{
    return static_cast<uint64_t>(
        (static_cast<unsigned __int128>(value) * Multiplier + Offset) % ReviewValues);
}

uint64_t unscrambleReview(uint64_t value)
{
    return static_cast<uint64_t>(
        static_cast<unsigned __int128>((value + ReviewValues - Offset) % ReviewValues)
        * ReviewMultiplierInverse % ReviewValues);
}

// Weights 1 to the code's length are distinct and non-zero modulo the prime
// 31: a changed character changes the sum, and so does a swap of two
// different neighbours.
int checkValue(const QString &data)
{
    // The characters must already be in Alphabet, as indexOf gives -1 for any other.
    int sum = 0;
    for (int i = 0; i < data.size(); ++i)
        sum += (i + 1) * static_cast<int>(Alphabet.indexOf(data.at(i)));
    // The check character weighs n = data.size() + 1: n x check == -sum (mod 31).
    const int weight = static_cast<int>(data.size()) + 1;
    // The search ends because 31 is prime and the weight is not a multiple of it. For 7 characters
    // the weight is 8 and its inverse 4, since 8 x 4 = 32.
    int inverse = 1;
    while (weight * inverse % Base != 1)
        ++inverse;
    // With a sum of 40 and weight 8: 40 leaves 9, 31 - 9 = 22, and 22 x 4 = 88 leaves 26. Then 40
    // + 8 x 26 = 248, which is 8 x 31. The inner remainder after the subtraction turns 31 into 0
    // when the sum is already a multiple.
    return ((Base - sum % Base) % Base) * inverse % Base;
}

// The value in its characters, and its check after them, in groups of four.
QString written(uint64_t value, int length)
{
    QString data(length, QChar());
    // Filled from the right, lowest digit last, with small values padded by the alphabet's first
    // character. The value must be below 31 to the power of length, or its top digits are lost.
    for (int i = length - 1; i >= 0; --i) {
        data[i] = Alphabet.at(static_cast<int>(value % Base));
        value /= Base;
    }
    const QString code = data + Alphabet.at(checkValue(data));
    QStringList groups;
    for (qsizetype at = 0; at < code.size(); at += 4)
        groups << code.mid(at, 4);
    return groups.join(u'-');
}

} // namespace

// Packs everything about a review sheet except its seed into one number. It serves twice, as the
// key the digit source is set to and as the upper part of the code's value, so a change here
// alters both.
uint64_t ReviewKey(const TSheetId &id)
{
    uint64_t kinds = 0;
    // The diagnostic sheets are numbered just after the last list of kinds: Multiply is
    // KindListCount and Divide is KindListCount + 1.
    if (id.Diagnostic != EDiagnostic::None)
        kinds = KindListCount + static_cast<uint64_t>(id.Diagnostic) - 1;
    else {
        std::vector<TKind> list;
        list.reserve(id.Kinds.size());
        for (const int kind : id.Kinds)
            list.push_back(TKind::FromIndex(kind));
        kinds = KindListIndex(list);
    }
    // The lesson counts whole blocks of DivisionFormCount forms, so a remainder and a quotient get
    // both parts back.
    const uint64_t division = static_cast<uint64_t>(TDivisionForm {TDecimals::FromIndex(id.DivisionDecimals),
                                  hissan::TQuotientRule::FromIndex(id.Quotient)}
                                                        .Index())
        + DivisionFormCount * static_cast<uint64_t>(id.DivisionLesson);
    const uint64_t multiplication
        = static_cast<uint64_t>(id.Decimals) + DecimalsCount * static_cast<uint64_t>(id.Lesson);
    return ((kinds * DivisionChoices + division) * MultiplicationChoices + multiplication) * 2
        + (id.Fade ? 1 : 0);
}

namespace {

// A review sheet's value: its kinds, then its division's choices, its
// multiplication's, the fading and the seed, each below the next.
uint64_t reviewValue(const TSheetId &id)
{
    // The seed must stay below ReviewSeedCount, or it would spill into the fading flag above it.
    return ReviewKey(id) * ReviewSeedCount + id.Seed;
}

// Takes the parts off in the reverse of the order in which they were packed, lowest first, and
// refuses values that reviewValue would not give for a proper sheet.
std::optional<TSheetId> reviewId(uint64_t value)
{
    TSheetId id;
    id.Version = ReviewVersion;
    id.Seed = value % ReviewSeedCount;
    value /= ReviewSeedCount;
    id.Fade = value % 2 != 0;
    value /= 2;
    const uint64_t multiplication = value % MultiplicationChoices;
    value /= MultiplicationChoices;
    id.Decimals = static_cast<int>(multiplication % DecimalsCount);
    id.Lesson = static_cast<int>(multiplication / DecimalsCount);
    const uint64_t division = value % DivisionChoices;
    value /= DivisionChoices;
    const TDivisionForm form = TDivisionForm::FromIndex(static_cast<int>(division % DivisionFormCount));
    id.DivisionDecimals = form.Places.Index();
    id.Quotient = form.Quotient.Index();
    id.DivisionLesson = static_cast<int>(division / DivisionFormCount);
    // The code space is larger than the number of review sheets, so a code with a valid check can
    // still land past the last kind number.
    if (value >= ReviewKindCodes)
        return std::nullopt;
    if (value >= KindListCount) {
        id.Diagnostic = static_cast<EDiagnostic>(value - KindListCount + 1);
        // A diagnostic sheet takes no lesson or places, so one with choices set is refused and
        // would otherwise be a second code for the same problems.
        if (multiplication != 0 || division != 0)
            return std::nullopt;
    } else {
        const std::optional<std::vector<TKind>> kinds = KindListAt(value);
        // A single kind is a review sheet only when its help fades.
        if (!kinds || (kinds->size() < 2 && !id.Fade))
            return std::nullopt;
        for (const TKind kind : *kinds)
            id.Kinds.push_back(kind.Index());
        // The choices of an operation the sheet does not have stay at their first.
        if ((multiplication != 0 && !HasOperation(*kinds, EOperation::Multiply))
            || (division != 0 && !HasOperation(*kinds, EOperation::Divide)))
            return std::nullopt;
    }
    // Comes last because it needs the id's kinds and choices filled in. It refuses lists in which
    // the choices leave some kind without a problem.
    if (!ReviewKinds(id))
        return std::nullopt;
    return id;
}

} // namespace

QString Encode(const TSheetId &id)
{
    if (id.Version == ReviewVersion)
        return written(scrambleReview(reviewValue(id)), ReviewDataLength);
    uint64_t seed = id.Seed;
    auto pattern = static_cast<uint64_t>(id.Pattern);
    const TDivisionForm form = id.DivisionForm();
    // A division with decimal places or another quotient rule does not fit in its pattern's own
    // seed range. Pattern, form and lesson become one share, and the share with its seed runs on
    // through the pattern numbers from DivisionPatternCount up. Form 0 is the whole one, written
    // the other way, so forms are counted here from 1.
    if (id.Version == DivisionVersion && !form.IsWhole()) {
        const uint64_t share = (static_cast<uint64_t>(id.Pattern) * (DivisionFormCount - 1)
                                   + static_cast<uint64_t>(form.Index() - 1))
                * DivisionLessonCount
            + static_cast<uint64_t>(id.Lesson);
        const uint64_t value = share * FormSeedCount + seed;
        pattern = DivisionPatternCount + value / SeedCount;
        // For the other versions the lesson is stacked above the seed in the same range, so each
        // seed must be below its version's own seed count.
        seed = value % SeedCount;
    } else if (id.Version == LessonVersion)
        seed += static_cast<uint64_t>(id.Lesson) * LessonSeedCount;
    else if (id.Version == DecimalVersion)
        seed += static_cast<uint64_t>(id.Lesson * (DecimalsCount - 1) + id.Decimals - 1) * DecimalSeedCount;
    else if (id.Version == DivisionVersion)
        seed += static_cast<uint64_t>(id.Lesson) * DivisionSeedCount;
    // Versions start at 1, so the first one begins at value 0.
    return written(
        scramble((static_cast<uint64_t>(id.Version - 1) * PatternCount + pattern) * SeedCount + seed),
        DataLength);
}

std::optional<TSheetId> Decode(const QString &text, QString *why)
{
    // The reason is optional: why may be null, and it is left untouched when decoding succeeds.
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
    // The normalization folds full-width forms into plain ones. The long vowel mark and the minus
    // sign are not in the dash category, so they are named one by one. Letters in lower case are
    // accepted too.
    for (const QChar c : text.normalized(QString::NormalizationForm_KC)) {
        if (c.isSpace() || c == u'-' || c.category() == QChar::Punctuation_Dash || c == u'\u30FC'
            || c == u'\u2212')
            continue;
        code += c.toUpper();
    }
    if (code.isEmpty())
        return fail(TWords::tr("There is no code."));
    // Must run before the sums below, where indexOf would give -1 for a character outside the
    // alphabet.
    for (const QChar c : code) {
        if (!Alphabet.contains(c))
            return fail(TWords::tr("\"%1\" is not a character of codes.").arg(c));
    }
    // The length alone tells which of the two layouts a code has.
    if (code.size() != DataLength + 1 && code.size() != ReviewDataLength + 1)
        return fail(TWords::tr("A code has %1 or %2 characters, not %3.")
                        .arg(DataLength + 1)
                        .arg(ReviewDataLength + 1)
                        .arg(code.size()));

    // The check character is summed with its own weight, so a right code gives a multiple of 31
    // and checkValue need not be called.
    int sum = 0;
    for (int i = 0; i < code.size(); ++i)
        sum += (i + 1) * static_cast<int>(Alphabet.indexOf(code.at(i)));
    if (sum % Base != 0)
        return mistyped();

    uint64_t value = 0;
    // The check character is left off, as it is no part of the value.
    for (const QChar c : code.left(code.size() - 1))
        value = value * Base + static_cast<uint64_t>(Alphabet.indexOf(c));
    if (code.size() == ReviewDataLength + 1) {
        const std::optional<TSheetId> id = reviewId(unscrambleReview(value));
        return id ? id : mistyped();
    }
    value = unscramble(value);
    const uint64_t sheet = value / SeedCount;
    // Not all of the 31^7 values are used, and those past the last version are refused here.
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
        // The range is tested first, so that FromIndex and the lookup see only lesson numbers that
        // can exist.
        if (id.Lesson >= DivisionLessonCount
            || !DivisionLessonExists(
                DivisionPatterns()[static_cast<size_t>(id.Pattern)], TDivisionLesson::FromIndex(id.Lesson)))
            return mistyped();
        return id;
    }
    if (id.Version == DivisionVersion) {
        // Joins the pattern numbers past the division patterns and their seeds back into the
        // single range that Encode spread over them.
        const uint64_t formValue
            = static_cast<uint64_t>(id.Pattern - DivisionPatternCount) * SeedCount + id.Seed;
        const uint64_t share = formValue / FormSeedCount;
        // A share past those in use is no failure: the id goes back with its pattern number still
        // at or past DivisionPatternCount.
        if (share >= FormShares)
            return id;
        // Undoes the share from its lowest part: lesson, then form, then pattern. The 1 added to
        // the form number skips the whole form, which has its own range.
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
        // A plain lesson is refused, so this version does not give a second code to a sheet
        // without a lesson.
        if (lesson.IsPlain() || !LessonExists(pattern, lesson))
            return mistyped();
    } else if (id.Version == DecimalVersion) {
        const uint64_t share = id.Seed / DecimalSeedCount;
        if (share >= DecimalShares)
            return mistyped();
        id.Lesson = static_cast<int>(share / (DecimalsCount - 1));
        // Places are stored from 0 but number from 1, because index 0, no decimal places, does not
        // belong to this version.
        id.Decimals = static_cast<int>(share % (DecimalsCount - 1)) + 1;
        id.Seed %= DecimalSeedCount;
        if (!LessonExists(pattern, TLesson::FromIndex(id.Lesson))
            || !DecimalsExist(pattern, TDecimals::FromIndex(id.Decimals)))
            return mistyped();
    }
    return id;
}

} // namespace sheetcode
