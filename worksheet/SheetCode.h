// SPDX-License-Identifier: MIT
#pragma once

#include "Decimals.h"
#include "Division.h"
#include "Lesson.h"
#include "Review.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

// A sheet's code: the generator's version, the pattern, the lesson, the
// decimal places and the seed, written
// in eight characters that are easy to read aloud and type, such as
// "7KQ3-M9XD"; a review sheet's in twelve, "7KQ3-M9XD-2HFA". The last
// character is a check that catches any one mistyped character and any two
// swapped neighbours.
namespace sheetcode {

// The characters a code is written in: no 0/O and no 1/I/L.
inline const QString Alphabet = QStringLiteral("23456789ABCDEFGHJKMNPQRSTUVWXYZ");
constexpr int Base = 31;
constexpr int DataLength = 7;

constexpr int Versions = 4;
// Seeds of one version and pattern: 31^7 / (4 x 15).
constexpr uint64_t SeedCount = 458543568;
// Version 1 names the plain sheets. Version 2 names sheets of a lesson that
// is not plain, each lesson with its own share of the version's seeds.
constexpr int PlainVersion = 1;
constexpr int LessonVersion = 2;
constexpr uint64_t LessonSeedCount = SeedCount / LessonCount;
static_assert(LessonSeedCount * LessonCount == SeedCount, "every lesson has as many seeds");
// Version 3 names the sheets of decimals, of any lesson: each lesson and
// choice of places other than whole numbers has an equal share, and the few
// seeds left over name no sheet.
constexpr int DecimalVersion = 3;
constexpr int DecimalShares = LessonCount * (DecimalsCount - 1);
constexpr uint64_t DecimalSeedCount = SeedCount / DecimalShares;

// Version 4 names the division sheets: the first of its pattern places are
// the division patterns', each lesson with an equal share of their seeds
// (the few left over name no sheet); the places after them are kept for
// sheets to come.
constexpr int DivisionVersion = 4;
constexpr uint64_t DivisionSeedCount = SeedCount / DivisionLessonCount;
static_assert(DivisionPatternCount <= PatternCount, "the division patterns have places of their own");
// The places after them name the division sheets of every other form
// (decimals, or a quotient worked past the ones), as one run of values:
// each pattern, form and lesson with an equal share, the few left over
// naming no sheet this version makes.
constexpr int FormShares = DivisionPatternCount * (DivisionFormCount - 1) * DivisionLessonCount;
constexpr uint64_t FormSeedCount = (PatternCount - DivisionPatternCount) * SeedCount / FormShares;

// Review sheets (several kinds in turn, help that fades, a diagnostic sheet)
// have codes of twelve characters, whose eleven before the check hold the
// kinds, every choice of both operations, the fading and the seed. One kind
// without fading keeps its eight-character code.
constexpr int ReviewVersion = 5;
constexpr int ReviewDataLength = 11;
// The kinds: each list of kinds, then the two diagnostic sheets.
constexpr uint64_t ReviewKindCodes = KindListCount + 2;
constexpr uint64_t MultiplicationChoices = uint64_t {LessonCount} * DecimalsCount;
constexpr uint64_t DivisionChoices = uint64_t {DivisionLessonCount} * DivisionFormCount;
constexpr uint64_t ReviewSeedCount
    = 25408476896404831ULL / (ReviewKindCodes * DivisionChoices * MultiplicationChoices * 2); // 31^11 / ...

struct TSheetId {
    // A sheet of one kind as its eight characters name it; a review sheet's
    // further members are set one by one.
    TSheetId(int version = PlainVersion, int pattern = 0, uint64_t seed = 0, int lesson = 0, int decimals = 0,
        int quotient = 0)
        : Version(version)
        , Pattern(pattern)
        , Seed(seed)
        , Lesson(lesson)
        , Decimals(decimals)
        , Quotient(quotient)
    {
    }

    int Version = PlainVersion;
    int Pattern = 0; // into Patterns(), or in version 4 DivisionPatterns()
    uint64_t Seed = 0;
    int Lesson
        = 0; // TLesson::Index(); not 0 in version 2, any in version 3; TDivisionLesson::Index() in version 4
    int Decimals = 0; // TDecimals::Index(); not 0 in version 3, any in version 4
    int Quotient = 0; // hissan::TQuotientRule::Index(), in versions 4 and 5
    // A review sheet's (version 5): its kinds in turn (TKind::Index()), or
    // none on a diagnostic sheet; Lesson and Decimals are its
    // multiplications', these its divisions'.
    std::vector<int> Kinds;
    int DivisionLesson = 0; // TDivisionLesson::Index()
    int DivisionDecimals = 0; // TDecimals::Index()
    bool Fade = false; // help that fades down the page
    EDiagnostic Diagnostic = EDiagnostic::None;
    // A division sheet's form: its places and its quotient's rule.
    TDivisionForm DivisionForm() const
    {
        return {TDecimals::FromIndex(Version == ReviewVersion ? DivisionDecimals : Decimals),
            hissan::TQuotientRule::FromIndex(Quotient)};
    }
    friend bool operator==(const TSheetId &a, const TSheetId &b)
    {
        return a.Version == b.Version && a.Pattern == b.Pattern && a.Seed == b.Seed && a.Lesson == b.Lesson
            && a.Decimals == b.Decimals && a.Quotient == b.Quotient && a.Kinds == b.Kinds
            && a.DivisionLesson == b.DivisionLesson && a.DivisionDecimals == b.DivisionDecimals
            && a.Fade == b.Fade && a.Diagnostic == b.Diagnostic;
    }
};

// The version that names multiplication sheets of the lesson and places, and how many seeds it has.
constexpr int VersionFor(TLesson lesson, TDecimals decimals = {})
{
    if (!decimals.IsWhole())
        return DecimalVersion;
    return lesson.Index() == 0 ? PlainVersion : LessonVersion;
}
constexpr uint64_t SeedsOf(TLesson lesson, TDecimals decimals = {})
{
    if (!decimals.IsWhole())
        return DecimalSeedCount;
    return lesson.Index() == 0 ? SeedCount : LessonSeedCount;
}

// How many seeds the sheets of the id's version, lesson and places have.
inline uint64_t SeedsOf(const TSheetId &id)
{
    if (id.Version == ReviewVersion)
        return ReviewSeedCount;
    if (id.Version == DivisionVersion)
        return id.DivisionForm().IsWhole() ? DivisionSeedCount : FormSeedCount;
    return SeedsOf(TLesson::FromIndex(id.Lesson), TDecimals::FromIndex(id.Decimals));
}

// A review sheet's kinds, choices and fading as one number below 2^40, its seed aside.
uint64_t ReviewKey(const TSheetId &id);

// The code of a sheet, in two groups of four, or a review sheet's in three.
QString Encode(const TSheetId &id);

// The sheet a code stands for, read after Unicode NFKC normalisation. Case,
// spaces and the hyphen do not matter, and the long vowel mark or any dash
// stands for the hyphen.
// Without a value, why says what is wrong, in the language of the program's
// words (platform/Words.h). A code of version 2 must name a lesson that
// exists for its pattern, one of version 3 places that do as well, and one
// of version 4 a lesson that exists for its division pattern and form. A
// code of version 4 beyond the division sheets' values is of a kind of
// sheet this program does not make: it is read with a pattern place past
// the division patterns, and no more. A review sheet's code must name
// kinds of which each makes a sheet with its choices (ReviewKinds), the
// choices of an operation none of its kinds has at their first, and more
// than one kind or fading help.
std::optional<TSheetId> Decode(const QString &text, QString *why = nullptr);

} // namespace sheetcode
