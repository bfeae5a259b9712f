// SPDX-License-Identifier: MIT
#pragma once

#include <QHash>
#include <QString>

// Texts addressed by column and row, with a size. Cells keep their text when
// the table shrinks and grows again, and cells beyond the size may be written.
class TTextTable
{
public:
    int ColCount() const { return m_colCount; }
    void SetColCount(int count) { m_colCount = count; }
    int RowCount() const { return m_rowCount; }
    void SetRowCount(int count) { m_rowCount = count; }

    QString Cell(int col, int row) const { return m_cells.value(key(col, row)); }
    void SetCell(int col, int row, const QString &text) { m_cells.insert(key(col, row), text); }

private:
    static quint64 key(int col, int row)
    {
        return (static_cast<quint64>(static_cast<quint32>(col)) << 32) | static_cast<quint32>(row);
    }

    int m_colCount = 5;
    int m_rowCount = 5;
    QHash<quint64, QString> m_cells;
};
