// SPDX-License-Identifier: MIT
#pragma once

#include <QGroupBox>
#include <QStringList>

class QButtonGroup;
class QRadioButton;

// A titled box of radio buttons in one column, evenly spaced, with one
// selected index (-1 for none). Click is emitted when the user selects
// another item; setting the index from code emits nothing.
class TRadioGroup : public QGroupBox
{
    Q_OBJECT

public:
    explicit TRadioGroup(const QString &caption, QWidget *parent = nullptr);

    void SetItems(const QStringList &items);
    QStringList Items() const { return m_items; }
    int ItemIndex() const;
    void SetItemIndex(int index);
    QRadioButton *Button(int index) const;

signals:
    void Click();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutItems();

    QStringList m_items;
    QButtonGroup *m_group;
    bool m_settingFromCode = false;
};
