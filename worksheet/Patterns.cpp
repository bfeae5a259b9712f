// SPDX-License-Identifier: MIT
#include "Patterns.h"

// Builds the table of problem patterns on the first call and returns a reference to that same
// table from then on, so a caller may hold on to it. TOptions::Pattern is an index into it, so
// moving a row changes which pattern a kept index means.
const std::array<TPattern, PatternCount> &Patterns()
{
    constexpr bool R = true; // drawn from 1 to 9
    // Stands for a written ０ and for a missing place alike; only the title tells the two apart.
    constexpr bool Z = false; // fixed at 0
    static const std::array<TPattern, PatternCount> patterns = {{
        {QStringLiteral("？？？×？？？"), QStringLiteral("１２３×４５６"), 4, 2, {R, R, R, R, R, R}},
        {QStringLiteral("？？？×？？０"), QStringLiteral("１２３×４５０"), 4, 2, {R, R, R, Z, R, R}},
        {QStringLiteral("？？？×？０？"), QStringLiteral("１２３×４０６"), 4, 2, {R, R, R, R, Z, R}},
        {QStringLiteral("？？？×？００"), QStringLiteral("１２３×４００"), 4, 4, {R, R, R, Z, Z, R}},
        {QStringLiteral("？？？×　？？"), QStringLiteral("１２３×　５６"), 4, 2, {R, R, R, R, R, Z}},
        {QStringLiteral("？？？×　？０"), QStringLiteral("１２３×　５０"), 5, 4, {R, R, R, Z, R, Z}},
        {QStringLiteral("？？？×　　？"), QStringLiteral("１２３×　　６"), 5, 4, {R, R, R, R, Z, Z}},
        {QStringLiteral("　？？×？？？"), QStringLiteral("　２３×４５６"), 5, 2, {R, R, Z, R, R, R}},
        {QStringLiteral("　？？×？？０"), QStringLiteral("　２３×４５０"), 5, 2, {R, R, Z, Z, R, R}},
        {QStringLiteral("　？？×？０？"), QStringLiteral("　２３×４０６"), 5, 2, {R, R, Z, R, Z, R}},
        {QStringLiteral("　？？×？００"), QStringLiteral("　２３×４００"), 5, 4, {R, R, Z, Z, Z, R}},
        {QStringLiteral("　？？×　？？"), QStringLiteral("　２３×　５６"), 6, 2, {R, R, Z, R, R, Z}},
        {QStringLiteral("　？？×　？０"), QStringLiteral("　２３×　５０"), 6, 4, {R, R, Z, Z, R, Z}},
        {QStringLiteral("　？？×　　？"), QStringLiteral("　２３×　　６"), 6, 4, {R, R, Z, R, Z, Z}},
        {QStringLiteral("　　？×　　？"), QStringLiteral("　　３×　　６"), 7, 4, {R, Z, Z, R, Z, Z}},
    }};
    return patterns;
}
