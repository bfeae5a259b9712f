// SPDX-License-Identifier: MIT
#include "Review.h"

#include <QStringList>

#include <algorithm>

// Turns problem kinds into names, sheet titles and numbers, and works out how much help each
// figure of a fading sheet keeps. KindListIndex and KindListAt are inverses over ordered lists of
// different kinds, as KindListText and KindListOf are for typed text. Both pairs rest on the order
// TKind::Index gives, so a change to that order renumbers the lists. The functions share no state
// beyond the pattern tables they read.
QString TKind::Name() const
{
    return Operation == EOperation::Divide ? DivisionPatterns()[static_cast<size_t>(Pattern)].Name
                                           : QString::number(Pattern + 1);
}

QString TKind::Title() const
{
    return Operation == EOperation::Divide
        ? DivisionPatterns()[static_cast<size_t>(Pattern)].Title
        : QString(Patterns()[static_cast<size_t>(Pattern)].Title).remove(u'　');
}

// The kinds must differ and there must be at least one. With N kinds in all, {0} is 0, {0,1} is N
// and {0,2} is N + 1.
uint64_t KindListIndex(const std::vector<TKind> &kinds)
{
    const auto length = static_cast<int>(kinds.size());
    uint64_t index = 0;
    for (int shorter = 1; shorter < length; ++shorter)
        index += orderedChoices(KindCount, shorter);
    // Each kind counted among those not yet in the list.
    std::vector<bool> used(KindCount, false);
    for (int i = 0; i < length; ++i) {
        const int kind = kinds[static_cast<size_t>(i)].Index();
        const auto before = static_cast<uint64_t>(std::count(used.begin(), used.begin() + kind, false));
        index += before * orderedChoices(KindCount - i - 1, length - i - 1);
        used[static_cast<size_t>(kind)] = true;
    }
    return index;
}

std::optional<std::vector<TKind>> KindListAt(uint64_t index)
{
    int length = 1;
    while (length <= MaxMixedKinds && index >= orderedChoices(KindCount, length))
        index -= orderedChoices(KindCount, length++);
    // The index lay past the last list of MaxMixedKinds kinds.
    if (length > MaxMixedKinds)
        return std::nullopt;
    std::vector<TKind> kinds;
    std::vector<bool> used(KindCount, false);
    for (int i = 0; i < length; ++i) {
        const uint64_t step = orderedChoices(KindCount - i - 1, length - i - 1);
        auto rank = static_cast<int>(index / step);
        index %= step;
        int kind = 0;
        // A used kind is stepped over before rank is touched, so rank counts unused kinds alone:
        // with kind 0 used, rank 1 ends at kind 2.
        while (used[static_cast<size_t>(kind)] || rank-- > 0)
            ++kind;
        used[static_cast<size_t>(kind)] = true;
        kinds.push_back(TKind::FromIndex(kind));
    }
    return kinds;
}

QString KindListText(const std::vector<TKind> &kinds)
{
    QStringList names;
    for (const TKind kind : kinds)
        names << kind.Name();
    return names.join(u',');
}

std::optional<std::vector<TKind>> KindListOf(const QString &text)
{
    std::vector<TKind> kinds;
    for (const QString &name : text.split(u',')) {
        std::optional<TKind> found;
        for (int index = 0; index < KindCount && !found; ++index) {
            if (TKind::FromIndex(index).Name() == name.trimmed())
                found = TKind::FromIndex(index);
        }
        // An unknown name or a repeated kind refuses the whole text.
        if (!found || std::find(kinds.begin(), kinds.end(), *found) != kinds.end())
            return std::nullopt;
        kinds.push_back(*found);
    }
    if (kinds.size() > static_cast<size_t>(MaxMixedKinds))
        return std::nullopt;
    return kinds;
}

bool HasOperation(const std::vector<TKind> &kinds, EOperation operation)
{
    return std::any_of(kinds.begin(), kinds.end(), [operation](TKind k) { return k.Operation == operation; });
}

QString MixedTitle(const std::vector<TKind> &kinds)
{
    QStringList titles;
    for (const TKind kind : kinds)
        titles << kind.Title();
    const QString title = titles.join(u'・');
    // The separators count too: three titles of 5 characters make 17 and give way.
    return title.size() <= TitleRoom ? title : QStringLiteral("まとめ");
}

hissan::TStyle FadedStyle(const hissan::TStyle &chosen, int row, int rows, int place, int count)
{
    hissan::TStyle style = chosen;
    // With 5 figures in the only row, places 0 to 2 keep their help.
    const bool keeps = rows > 1 ? row == 0 : place < (count + 1) / 2;
    const bool cells = keeps || (rows > 1 && row == 1);
    // Fading can only take help away: what was not chosen stays off.
    style.Cells = chosen.Cells && cells;
    style.CarryBoxes = chosen.CarryBoxes && keeps;
    return style;
}
