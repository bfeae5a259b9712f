// SPDX-License-Identifier: MIT
#include "Sheet.h"

namespace {

// Splits the text of a factor into the three digits; unusable text leaves them.
void splitFactor(const QString &text, int32_t &ones, int32_t &tens, int32_t &hundreds)
{
    bool ok = false;
    const int n = text.toInt(&ok);
    if (!ok || n < 1 || n > 999)
        return;
    hundreds = n / 100;
    tens = n / 10 % 10;
    ones = n % 10;
}

} // namespace

std::vector<TProblemDigits> TableProblems(const TSheet &sheet)
{
    TProblemDigits digits
        = {sheet.Upper1, sheet.Upper10, sheet.Upper100, sheet.Lower1, sheet.Lower10, sheet.Lower100};
    std::vector<TProblemDigits> problems;
    const int count = sheet.GridRows * sheet.GridCols;
    problems.reserve(static_cast<size_t>(std::max(0, count)));
    for (int k = 1; k <= count; ++k) {
        splitFactor(sheet.Table.Cell(k, 1), digits[0], digits[1], digits[2]);
        splitFactor(sheet.Table.Cell(k, 2), digits[3], digits[4], digits[5]);
        problems.push_back(digits);
    }
    return problems;
}
