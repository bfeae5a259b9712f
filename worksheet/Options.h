// SPDX-License-Identifier: MIT
#pragma once

#include "Decimals.h"
#include "Division.h"
#include "Lesson.h"
#include "Problem.h"
#include "Review.h"
#include "SheetCode.h"
#include "figure/Figure.h"
#include "platform/Japanese.h"

#include <QList>
#include <QPageSize>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

class QSettings;

// How large a sheet prints: as it always has, or its figures as large as its
// pages let them be, at least 1.4 times over two pages or more, or at least
// twice over four or more. The window's sheet stays as it is.
enum class EPrintSize { Normal, Large, Larger };
constexpr int PrintSizeCount = 3;

// The choices a worksheet is made with. The member initialisers are the
// designed first start.
struct TOptions {
    EOperation Operation = EOperation::Multiply; // which of the operations' choices below make the sheet
    int Pattern = 0; // index into Patterns()
    ECarries Carries = ECarries::Any; // what carrying the problems practise
    EZero MultiplicandZero = EZero::None; // a zero inside the multiplicand
    TDecimals Decimals; // decimal places of the multiplicand and the multiplier
    int Division = 0; // index into DivisionPatterns()
    ERemainder Remainder = ERemainder::Any; // the division lesson's choices
    EQuotientStart QuotientStart = EQuotientStart::Any;
    EQuotientZero QuotientZero = EQuotientZero::Any;
    ECorrections Corrections = ECorrections::Any;
    EEstimate Estimate = EEstimate::Nearest;
    TDecimals DivisionDecimals; // decimal places of the dividend and the divisor
    // How far a division is worked: 0 as its places have it
    // (TDivisionForm::DefaultQuotient), else hissan::TQuotientRule::Index() + 1.
    int Quotient = 0;
    // A review sheet's kinds, two or more in turn; empty: the operation's pattern alone.
    std::vector<TKind> Mix;
    bool HelpFade = false; // help that fades down the problem pages
    EDiagnostic Diagnostic = EDiagnostic::None; // one problem of each class, in place of the kinds
    bool CarryBoxes = false; // small boxes in each figure for the carries
    bool Score = false; // a box for the score on the problem pages
    bool Cells = true; // dotted place-value cells in every figure
    bool Answers = true; // answer pages after the problem pages
    bool PrintCode = true; // each sheet's code in its pages' corner
    int Sheets = 1; // different sheets a print makes, the window's first
    EPrintSize Size = EPrintSize::Normal; // how large the figures print, over how many pages
    QString Face = japanese::DefaultFace; // the face of the sheet's texts
    QString Printer; // empty: the print service's default
    QPageSize Paper; // invalid: the printer's own

    friend bool operator==(const TOptions &a, const TOptions &b)
    {
        return a.Operation == b.Operation && a.Pattern == b.Pattern && a.Carries == b.Carries
            && a.MultiplicandZero == b.MultiplicandZero && a.Decimals == b.Decimals
            && a.Division == b.Division && a.Remainder == b.Remainder && a.QuotientStart == b.QuotientStart
            && a.QuotientZero == b.QuotientZero && a.Corrections == b.Corrections && a.Estimate == b.Estimate
            && a.DivisionDecimals == b.DivisionDecimals && a.Quotient == b.Quotient && a.Mix == b.Mix
            && a.HelpFade == b.HelpFade && a.Diagnostic == b.Diagnostic && a.CarryBoxes == b.CarryBoxes
            && a.Score == b.Score && a.Cells == b.Cells && a.Answers == b.Answers
            && a.PrintCode == b.PrintCode && a.Sheets == b.Sheets && a.Size == b.Size && a.Face == b.Face
            && a.Printer == b.Printer && a.Paper == b.Paper;
    }
    friend bool operator!=(const TOptions &a, const TOptions &b) { return !(a == b); }
};

constexpr int MaxSheets = 40;

// Everything a print or a PDF file is made with beside its sheets, handed
// whole to what makes the pages and sends them.
struct TPrintOptions {
    hissan::TStyle Figures; // the size, cells and carry boxes; each page says whether answers show
    bool Score = false;
    bool Answers = true;
    bool Code = true;
    EPrintSize Size = EPrintSize::Normal;
    QString Face;
    QString Printer;
    QPageSize Paper;
};

// The print the options ask for, with figures of fontSize pixels.
TPrintOptions PrintOptionsOf(const TOptions &options, int fontSize);

enum class EOption {
    Operation,
    Pattern,
    Carries,
    MultiplicandZero,
    Decimals,
    Division,
    Remainder,
    QuotientStart,
    QuotientZero,
    Corrections,
    Estimate,
    DivisionDecimals,
    Quotient,
    Mix,
    HelpFade,
    Diagnostic,
    CarryBoxes,
    Score,
    Cells,
    Answers,
    PrintCode,
    Sheets,
    Size,
    Face,
    Printer,
    Paper
};

// One option, described once for the window, the command line and the
// settings file: where it is kept, how it is typed, which values it takes
// and how the window names them.
struct TOption {
    enum class EKind {
        Switch, // true or false; on the command line a flag that turns the first start's value round
        Number, // Low to High, shown to people plus Shown
        Choice, // one of Names, kept and typed by its name, shown as the item of the same place
        Name, // any text
        Face, // one of the faces installed (japanese::UsableFaces), by its family's name
        Paper, // a paper size's id
        Places, // decimal places of both operands, typed as "1,0"
        Kinds, // a list of kinds, typed as "1,5,3/1"; as a number, KindListIndex() + 1, 0 for none
    };
    // One of the window's items: its label, and the value it stands for (a
    // Choice's place, or TDecimals::Index()).
    struct TItem {
        const char *Label;
        int Value;
    };

    EOption Id;
    EKind Kind;
    QString Key; // in the settings file
    QString Flag; // on the command line, without the dashes; empty: not there
    QString ValueName; // the value's name in --help
    const char *Help = ""; // one line for --help, in English (see Words())
    const char *Label = ""; // the window's label, with its accelerator (see Shown())
    int Low = 0, High = 0, Shown = 0;
    QStringList Names = {}; // a Choice's typed values, in order
    std::vector<TItem> Items = {}; // the window's items, in the order the list shows them

    // The value as a number: a Number's own, a Choice's place, a Switch's 0
    // or 1, Places' TDecimals::Index(). Not for the kinds of text.
    std::function<int(const TOptions &)> Get = nullptr;
    std::function<void(TOptions &, int)> Set = nullptr;
    // The text of a Name or a Face, and the paper.
    QString TOptions::*Text = nullptr;
    QPageSize TOptions::*Paper = nullptr;
    // Copies the value from one set of options to another, and tells whether two hold the same.
    std::function<void(TOptions &to, const TOptions &from)> Copy = nullptr;
    std::function<bool(const TOptions &, const TOptions &)> Same = nullptr;
    // The one operation whose sheets the option is for; none: every sheet's.
    std::optional<EOperation> Only = std::nullopt;
};

// The lesson the options choose.
inline TLesson LessonOf(const TOptions &options)
{
    return {options.Carries, options.MultiplicandZero};
}
// The options with the lesson put into them.
inline void SetLesson(TOptions &options, TLesson lesson)
{
    options.Carries = lesson.Carries;
    options.MultiplicandZero = lesson.Zero;
}

// The division lesson the options choose, and the options with it put in.
TDivisionLesson DivisionLessonOf(const TOptions &options);
void SetDivisionLesson(TOptions &options, const TDivisionLesson &lesson);
// The division form the options choose: the places, and the quotient's rule
// chosen or the places' own.
TDivisionForm DivisionFormOf(const TOptions &options);

// The kind of sheet the options choose, as a code names it, its seed aside.
sheetcode::TSheetId KindOf(const TOptions &options);
// The options choosing the kind of sheet the code names.
void SetKind(TOptions &options, const sheetcode::TSheetId &id);

// Why the options' pattern, lesson and places cannot make a sheet together.
enum class EUnworkable {
    None, // they can
    CarriesWithoutRows, // たし算でも with one partial product, nothing to add
    ZeroWithoutDigits, // a zero in a place the multiplicand does not have
    PlacesWithoutDigits, // more places than a factor has digits
    PlacesEndInZero, // a factor would be written as 2.00 or 13.0
    NoProblem, // no problem of the pattern fits the lesson
    CorrectionsWithOneDigit, // a guess to correct, or a rule to guess by, with a divisor of one digit
    StartWithoutDigits, // a quotient starting one place on, where the divisor always goes into as many digits
    QuotientZeroWithoutDigits, // a 0 after the quotient's first digit, where it has only one
    RemainderWithoutRemainder, // a remainder chosen, where the quotient is worked on without one
    KindWithoutProblem, // a mixed sheet's kind that no problem fits with the choices that apply to it
    ChoiceForNoKind, // a lesson's choice or places that none of a mixed sheet's kinds can take
};
// Whether the option is one of those that choose the problems: the
// operation, its pattern, its lesson's choices and the places.
bool ChoosesProblems(EOption id);
// The first reason, in that order; for a mixed sheet, whether each kind
// makes a sheet with the choices that apply to it (ReviewKind).
EUnworkable Unworkable(const TOptions &options);
// A mixed sheet's first kind that makes no sheet with the options' choices.
std::optional<TKind> KindWithoutProblem(const TOptions &options);
// A mixed sheet's first choice, of an operation it has, that applies to
// none of its kinds: each kind puts it back to its first.
std::optional<EOption> ChoiceForNoKind(const TOptions &options);
// The same, were the option given that value (a Choice's place,
// TDecimals::Index()) with the others as they are; None for an option
// that does not choose the problems.
EUnworkable Unworkable(const TOptions &options, EOption id, int value);
// The options with the pattern in its range, and each lesson choice, then
// the places, that would make them unworkable put back to its first.
TOptions Workable(TOptions options);

// Every option, in the order --help lists them.
const std::vector<TOption> &OptionTable();
const TOption &Option(EOption id);

// An option's words through the program's translations: --help's line,
// written in English and read in the run's language; the window's label and
// items, written in the window's Japanese, which the Japanese translation
// holds as they are and another language's would translate.
QString Words(const char *english);
QString Shown(const char *label);

// The options whose values differ between a and b, in the table's order.
QList<EOption> Differences(const TOptions &a, const TOptions &b);

// The value as the settings file keeps it.
QString StoredValue(const TOption &option, const TOptions &options);

// Takes a value as the settings file keeps it. A value that is not one of
// the option's valid values changes nothing; whether it was taken.
bool TakeStoredValue(const TOption &option, TOptions &options, const QString &text);

// Takes the option's value as typed after its flag on the command line.
// Returns why it is not valid, in one line; empty when it was taken.
QString TakeTypedValue(const TOption &option, TOptions &options, const QString &typed);

// The options a settings file remembers over base: what is missing, or not
// a valid value, stays as in base. A lesson or places that do not exist
// for the pattern are fitted to it.
TOptions ReadSettings(const QSettings &settings, TOptions base = {});

// Keeps these options' values in the settings file, without writing it out:
// QSettings writes once at its next sync.
void WriteSettings(QSettings &settings, const TOptions &options, const QList<EOption> &ids);
