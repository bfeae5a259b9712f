// SPDX-License-Identifier: MIT
#pragma once

#include "TextTable.h"

#include <QHash>
#include <QWidget>

// A grid control that shows a table of texts addressed by column and row.
class TStringGrid : public QWidget
{
    Q_OBJECT

public:
    explicit TStringGrid(QWidget *parent = nullptr);

    int ColCount() const { return m_table.ColCount(); }
    void SetColCount(int count) { m_table.SetColCount(count); }
    int RowCount() const { return m_table.RowCount(); }
    void SetRowCount(int count) { m_table.SetRowCount(count); }
    int ColWidth(int col) const;
    void SetColWidth(int col, int width);
    int DefaultColWidth() const { return m_defaultColWidth; }
    // Changes at once what ColWidth gives for columns without a width of their own; the others
    // keep theirs.
    void SetDefaultColWidth(int width) { m_defaultColWidth = width; }
    int DefaultRowHeight() const { return m_defaultRowHeight; }
    void SetDefaultRowHeight(int height) { m_defaultRowHeight = height; }

    // Neither index is checked against the counts: a cell never written reads as an empty string.
    QString Cell(int col, int row) const { return m_table.Cell(col, row); }
    void SetCell(int col, int row, const QString &text) { m_table.SetCell(col, row, text); }

private:
    TTextTable m_table;
    int m_defaultColWidth = 64;
    int m_defaultRowHeight = 24;
    // Holds only columns passed to SetColWidth: with column 2 set to 100, ColWidth(2) is 100 and
    // ColWidth(3) is the default 64.
    QHash<int, int> m_colWidths;
};
