// SPDX-License-Identifier: MIT
#include "StringGrid.h"

TStringGrid::TStringGrid(QWidget *parent)
    : QWidget(parent)
{
}

quint64 TStringGrid::key(int col, int row)
{
    return (static_cast<quint64>(static_cast<quint32>(col)) << 32) | static_cast<quint32>(row);
}

int TStringGrid::ColWidth(int col) const
{
    return m_colWidths.value(col, m_defaultColWidth);
}

void TStringGrid::SetColWidth(int col, int width)
{
    m_colWidths.insert(col, width);
}

QString TStringGrid::Cell(int col, int row) const
{
    return m_cells.value(key(col, row));
}

void TStringGrid::SetCell(int col, int row, const QString &text)
{
    m_cells.insert(key(col, row), text);
}
