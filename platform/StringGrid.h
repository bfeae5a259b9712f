// SPDX-License-Identifier: MIT
#pragma once

#include <QHash>
#include <QWidget>

// A grid of texts addressed by column and row. Cells keep their text when the
// grid shrinks and grows again, and cells beyond the current size may be written.
class TStringGrid : public QWidget
{
    Q_OBJECT

public:
    explicit TStringGrid(QWidget *parent = nullptr);

    int ColCount() const { return m_colCount; }
    void SetColCount(int count) { m_colCount = count; }
    int RowCount() const { return m_rowCount; }
    void SetRowCount(int count) { m_rowCount = count; }
    int ColWidth(int col) const;
    void SetColWidth(int col, int width);
    int DefaultColWidth() const { return m_defaultColWidth; }
    void SetDefaultColWidth(int width) { m_defaultColWidth = width; }
    int DefaultRowHeight() const { return m_defaultRowHeight; }
    void SetDefaultRowHeight(int height) { m_defaultRowHeight = height; }

    QString Cell(int col, int row) const;
    void SetCell(int col, int row, const QString &text);

private:
    static quint64 key(int col, int row);

    int m_colCount = 5;
    int m_rowCount = 5;
    int m_defaultColWidth = 64;
    int m_defaultRowHeight = 24;
    QHash<int, int> m_colWidths;
    QHash<quint64, QString> m_cells;
};
