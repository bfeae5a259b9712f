// SPDX-License-Identifier: MIT
#include "RadioGroup.h"

#include <QButtonGroup>
#include <QRadioButton>

// Shows a column of radio buttons whose ids in the button group are their item indices, so the
// selection is read and set by id. A button turning on becomes Click unless m_settingFromCode is
// raised. SetItems and resizeEvent both end in layoutItems, since no Qt layout places the buttons.
TRadioGroup::TRadioGroup(const QString &caption, QWidget *parent)
    : QGroupBox(caption, parent)
    , m_group(new QButtonGroup(this))
{
    connect(m_group, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked && !m_settingFromCode)
            emit Click();
    });
}

void TRadioGroup::SetItems(const QStringList &items)
{
    // A deleted button leaves the group, so the selection goes with it and ItemIndex is -1 until a
    // new button is checked.
    for (QAbstractButton *button : m_group->buttons())
        delete button;
    m_items = items;
    for (int i = 0; i < items.size(); ++i) {
        auto *button = new QRadioButton(items.at(i), this);
        m_group->addButton(button, i);
        // Items that come after the group is shown show with it.
        button->show();
    }
    layoutItems();
}

int TRadioGroup::ItemIndex() const
{
    return m_group->checkedId();
}

void TRadioGroup::SetItemIndex(int index)
{
    m_settingFromCode = true;
    if (QAbstractButton *button = m_group->button(index)) {
        button->setChecked(true);
    } else if (QAbstractButton *checked = m_group->checkedButton()) {
        // An exclusive group keeps its checked button checked, so exclusivity is lifted while it
        // is cleared.
        m_group->setExclusive(false);
        checked->setChecked(false);
        m_group->setExclusive(true);
    }
    m_settingFromCode = false;
}

QRadioButton *TRadioGroup::Button(int index) const
{
    return qobject_cast<QRadioButton *>(m_group->button(index));
}

void TRadioGroup::resizeEvent(QResizeEvent *event)
{
    QGroupBox::resizeEvent(event);
    layoutItems();
}

void TRadioGroup::layoutItems()
{
    const QList<QAbstractButton *> buttons = m_group->buttons();
    if (buttons.isEmpty())
        return;
    // Items share the client area below the caption evenly, one per row.
    const int top = fontMetrics().height();
    const int available = height() - top - 4;
    const int count = static_cast<int>(buttons.size());
    for (int i = 0; i < count; ++i) {
        const int y = top + available * i / count;
        // The difference of two rounded edges leaves no gaps: 100 pixels for three items give 33,
        // 33 and 34.
        const int h = available * (i + 1) / count - available * i / count;
        m_group->button(i)->setGeometry(4, y, width() - 6, h);
    }
}
