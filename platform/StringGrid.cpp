// SPDX-License-Identifier: MIT
#include "StringGrid.h"

// Keeps column widths sparsely: a column without its own follows the current default width.
TStringGrid::TStringGrid(QWidget *parent)
    : QWidget(parent)
{
}

int TStringGrid::ColWidth(int col) const
{
    return m_colWidths.value(col, m_defaultColWidth);
}

void TStringGrid::SetColWidth(int col, int width)
{
    m_colWidths.insert(col, width);
}
