// SPDX-License-Identifier: MIT
#pragma once

#include "Decimals.h"
#include "Lesson.h"
#include "platform/Japanese.h"

#include <QPageSize>
#include <QString>
#include <QStringList>

#include <vector>

class QSettings;

// The choices a worksheet is made with. The member initialisers are the
// designed first start.
struct TOptions {
    int Pattern = 0; // index into Patterns()
    int Carries = 0; // an ECarries: what carrying the problems practise
    int MultiplicandZero = 0; // an EZero: a zero inside the multiplicand
    TDecimals Decimals; // decimal places of the multiplicand and the multiplier
    bool CarryBoxes = false; // small boxes in each figure for the carries
    bool Score = false; // a box for the score on the problem pages
    bool Cells = true; // dotted place-value cells in every figure
    bool Answers = true; // answer pages after the problem pages
    bool PrintCode = true; // each sheet's code in its pages' corner
    int Sheets = 1; // different sheets a print makes, the window's first
    int Size = 0; // an EPrintSize: how large the figures print, over how many pages
    QString Face = japanese::DefaultFace; // the face of the sheet's texts
    QString Printer; // empty: the print service's default
    QPageSize Paper; // invalid: the printer's own

    friend bool operator==(const TOptions &a, const TOptions &b)
    {
        return a.Pattern == b.Pattern && a.Carries == b.Carries && a.MultiplicandZero == b.MultiplicandZero
            && a.Decimals == b.Decimals && a.CarryBoxes == b.CarryBoxes && a.Score == b.Score
            && a.Cells == b.Cells && a.Answers == b.Answers && a.PrintCode == b.PrintCode
            && a.Sheets == b.Sheets && a.Size == b.Size && a.Face == b.Face && a.Printer == b.Printer
            && a.Paper == b.Paper;
    }
    friend bool operator!=(const TOptions &a, const TOptions &b) { return !(a == b); }
};

constexpr int MaxSheets = 40;

// How large a sheet prints: as it always has, or its figures about 1.4 times
// as large over two pages, or twice as large over four. The window's sheet
// stays as it is.
enum class EPrintSize { Normal, Large, Larger };
constexpr int PrintSizeCount = 3;

enum class EOption {
    Pattern,
    Carries,
    MultiplicandZero,
    Decimals,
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
// settings file: where it is kept, how it is typed and which values it takes.
struct TOption {
    enum class EKind {
        Switch, // true or false; on the command line a flag that turns the first start's value round
        Number, // Low to High, shown to people plus Shown
        Choice, // one of Names, kept and typed by its name
        Name, // any text
        Face, // one of the faces installed (japanese::UsableFaces), by its family's name
        Paper, // a paper size's id
        Places, // decimal places of both factors, typed as "1,0"
    };
    EOption Id;
    EKind Kind;
    QString Key; // in the settings file
    QString Flag; // on the command line, without the dashes; empty: not there
    QString ValueName; // the value's name in --help
    QString Help; // one line for --help
    bool TOptions::*Switch = nullptr;
    int TOptions::*Number = nullptr;
    int Low = 0, High = 0, Shown = 0;
    QStringList Names = {}; // a Choice's values, in order
    QString TOptions::*Name = nullptr; // a Name's or a Face's
    QPageSize TOptions::*Paper = nullptr;
    TDecimals TOptions::*Places = nullptr;
};

// The print size the options choose.
EPrintSize PrintSizeOf(const TOptions &options);

// The lesson the options choose.
TLesson LessonOf(const TOptions &options);
// The options with the lesson put into them.
void SetLesson(TOptions &options, TLesson lesson);

// Every option, in the order --help lists them.
const std::vector<TOption> &OptionTable();
const TOption &Option(EOption id);

// The value as the settings file keeps it.
QString StoredValue(const TOption &option, const TOptions &options);

// Takes a value as the settings file keeps it. A value that is not one of
// the option's valid values changes nothing; whether it was taken.
bool TakeStoredValue(const TOption &option, TOptions &options, const QString &text);

// Takes the option's value as typed after its flag on the command line.
// Returns why it is not valid, in one line; empty when it was taken.
QString TakeTypedValue(const TOption &option, TOptions &options, const QString &typed);

// Copies one option's value from one set of options to another.
void CopyOption(const TOption &option, TOptions &to, const TOptions &from);

// The options a settings file remembers over base: what is missing, or not
// a valid value, stays as in base. A lesson or places that do not exist
// for the pattern are fitted to it.
TOptions ReadSettings(const QSettings &settings, TOptions base = {});

// Keeps one option's value in the settings file.
void WriteSetting(QSettings &settings, const TOptions &options, EOption id);
