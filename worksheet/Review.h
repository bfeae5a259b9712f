// SPDX-License-Identifier: MIT
#pragma once

#include "Division.h"
#include "Lesson.h"
#include "Patterns.h"
#include "Problem.h"
#include "figure/Figure.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

// What review sheets are made of: the kinds a sheet mixes, help that fades
// down the page, and the diagnostic sheets of one problem of each class.

// One kind of problem: a multiplication pattern or a division pattern.
struct TKind {
    EOperation Operation = EOperation::Multiply;
    int Pattern = 0; // into Patterns(), or DivisionPatterns()

    // The multiplication patterns first, then the division patterns.
    constexpr int Index() const { return Operation == EOperation::Divide ? PatternCount + Pattern : Pattern; }
    static constexpr TKind FromIndex(int index)
    {
        return index < PatternCount ? TKind {EOperation::Multiply, index}
                                    : TKind {EOperation::Divide, index - PatternCount};
    }
    // As typed: the pattern's number from 1 ("5"), or a division's name ("3/1").
    QString Name() const;
    // The pattern's title, without the places it leaves empty: "？？？×？".
    QString Title() const;

    friend constexpr bool operator==(TKind a, TKind b) { return a.Index() == b.Index(); }
    friend constexpr bool operator!=(TKind a, TKind b) { return !(a == b); }
};

constexpr int KindCount = PatternCount + DivisionPatternCount;

// A mixed sheet takes turns among at most this many kinds, each once.
constexpr int MaxMixedKinds = 4;

// Every list of 1 to MaxMixedKinds different kinds, in order, numbered from
// 0: the shorter lists first, a list's number then following its kinds.
constexpr uint64_t orderedChoices(int from, int taken)
{
    uint64_t count = 1;
    for (int i = 0; i < taken; ++i)
        count *= static_cast<uint64_t>(from - i);
    return count;
}
constexpr uint64_t KindListCount = orderedChoices(KindCount, 1) + orderedChoices(KindCount, 2)
    + orderedChoices(KindCount, 3) + orderedChoices(KindCount, 4);
static_assert(MaxMixedKinds == 4, "KindListCount counts the lists up to four kinds");
uint64_t KindListIndex(const std::vector<TKind> &kinds);
// Nothing when the number names no list.
std::optional<std::vector<TKind>> KindListAt(uint64_t index);

// The kinds as typed, "1,5,3/1", and back: nothing when the text names no
// list of different kinds within MaxMixedKinds.
QString KindListText(const std::vector<TKind> &kinds);
std::optional<std::vector<TKind>> KindListOf(const QString &text);

// Whether any of the kinds is of the operation.
bool HasOperation(const std::vector<TKind> &kinds, EOperation operation);

// The sheet's heading for its kinds: their titles, "・" between, while they
// fit the heading's room of TitleRoom full-width characters (the room beside
// the score box at the heading's 12-pixel face); まとめ when they do not.
constexpr int TitleRoom = 16;
QString MixedTitle(const std::vector<TKind> &kinds);

// A sheet whose help fades: the figures of the first row of a page keep the
// help chosen, those of the second the cells alone, and the later rows none.
// On a page of one row, the first half of its figures (the middle one
// included) keep the help and the rest have none. row and rows count the
// page's rows; place and count the figures in the page's only row.
hissan::TStyle FadedStyle(const hissan::TStyle &chosen, int row, int rows, int place, int count);

// A diagnostic sheet: one problem of each class of one operation's unit.
enum class EDiagnostic {
    None,
    Multiply,
    Divide,
};
constexpr int DiagnosticCount = 3;
