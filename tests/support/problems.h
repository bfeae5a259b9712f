// SPDX-License-Identifier: MIT
// Problems written as a reader checks them: "multiplicand×multiplier=product".
#pragma once

#include "worksheet/Sheet.h"

#include <QString>
#include <QStringList>

#include <vector>

// Writes multiplication problems as text, from two integers or from a problem's digits, with the
// product computed here: 12 and 3 give "12×3=36". The list versions give one string per problem,
// in the same order and with duplicates kept, so two lists can be compared item by item.
inline QString problemText(int multiplicand, int multiplier)
{
    return QString::number(multiplicand) + u'×' + QString::number(multiplier) + u'='
        + QString::number(multiplicand * multiplier);
}

inline QString problemText(const TProblemDigits &d)
{
    return problemText(Multiplicand(d), Multiplier(d));
}

inline QStringList problemTexts(const std::vector<TProblemDigits> &problems)
{
    QStringList texts;
    for (const TProblemDigits &d : problems)
        texts << problemText(d);
    return texts;
}

// A problem's factors alone: "multiplicand×multiplier".
inline QString factorsText(const TProblemDigits &d)
{
    return QString::number(Multiplicand(d)) + u'×' + QString::number(Multiplier(d));
}

// Leaves the product out, so 12 and 3 give "12×3"; an empty vector gives an empty list.
inline QStringList factorsTexts(const std::vector<TProblemDigits> &problems)
{
    QStringList texts;
    for (const TProblemDigits &d : problems)
        texts << factorsText(d);
    return texts;
}
