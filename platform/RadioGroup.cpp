// SPDX-License-Identifier: MIT
#include "RadioGroup.h"

#include <QButtonGroup>
#include <QImage>
#include <QPixmap>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QStylePainter>
#include <qdrawutil.h>

#include <algorithm>
#include <iterator>

namespace {

// The frame the Fusion style draws around a group box: Qt keeps it as an
// image, and reading a program's first image loads every image plugin, the
// longest part of the window's first paint. The same pixels, held here:
// its corners are 6 pixels square and its edges and inside the same all
// along, so 6 + 1 + 6 rows and columns say the whole 98 x 38 image.
QImage fusionGroupBoxFrame()
{
    constexpr int Corner = 6;
    constexpr int Side = 2 * Corner + 1;
    constexpr QRgb T = 0x00ffffff, E = 0x32757575, I = 0x03000000, R = 0x07000000;
    static constexpr QRgb pixels[] = {
        T, T, T, T, T, T, T, T, T, T, T, T, T,
        T, 0x0d272727, 0x345d5d5d, 0x346c6c6c, E, E, E, E, E, E, 0x346c6c6c, 0x37666666, 0x0c151515,
        T, 0x39626262, 0x1f5a5a5a, 0x0a000000, 0x08000000, R, R, R, R, 0x08000000, 0x0a000000, 0x1e5e5e5e, 0x355b5b5b,
        T, 0x346c6c6c, 0x09000000, I, I, I, I, I, I, I, I, 0x09000000, 0x346c6c6c,
        T, E, 0x08000000, I, I, I, I, I, I, I, I, 0x08000000, E,
        T, E, R, I, I, I, I, I, I, I, I, R, E,
        T, E, R, I, I, I, I, I, I, I, I, R, E,
        T, E, R, I, I, I, I, I, I, I, I, R, E,
        T, E, R, I, I, I, I, I, I, I, I, R, E,
        T, E, 0x08000000, I, I, I, I, I, I, I, I, 0x08000000, E,
        T, 0x346c6c6c, 0x09000000, I, I, I, I, I, I, I, I, 0x09000000, 0x346c6c6c,
        T, 0x355b5b5b, 0x1e5e5e5e, 0x0a000000, 0x08000000, R, R, R, R, 0x08000000, 0x0a000000, 0x1f5a5a5a, 0x39626262,
        T, 0x0c151515, 0x37666666, 0x346c6c6c, E, E, E, E, E, E, 0x346c6c6c, 0x345d5d5d, 0x0d272727,
    };
    static_assert(std::size(pixels) == Side * Side);
    constexpr int Width = 98, Height = 38;
    const auto from = [](int i, int size) { return i < Corner ? i : i >= size - Corner ? i - size + Side : Corner; };
    QImage frame(Width, Height, QImage::Format_ARGB32);
    for (int y = 0; y < Height; ++y) {
        auto *line = reinterpret_cast<QRgb *>(frame.scanLine(y));
        for (int x = 0; x < Width; ++x)
            line[x] = pixels[static_cast<size_t>(from(y, Height) * Side + from(x, Width))];
    }
    return frame;
}

} // namespace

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

void TRadioGroup::paintEvent(QPaintEvent *event)
{
    if (style()->name() != QLatin1String("fusion")) {
        QGroupBox::paintEvent(event);
        return;
    }
    // As Fusion draws it: the frame below the title, then the title.
    static const QImage frameImage = fusionGroupBoxFrame();
    QStylePainter painter(this);
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    constexpr int titleGap = 3;
    const int top = !isCheckable() && title().isEmpty()
        ? titleGap
        : std::max(style()->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight), option.fontMetrics.height())
            + titleGap;
    const QRect frame = style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxFrame, this);
    qDrawBorderPixmap(&painter, frame.adjusted(0, top, 0, 0), QMargins(6, 6, 6, 6), QPixmap::fromImage(frameImage));
    option.subControls &= ~QStyle::SC_GroupBoxFrame;
    painter.drawComplexControl(QStyle::CC_GroupBox, option);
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
        const int h = available * (i + 1) / count - available * i / count;
        m_group->button(i)->setGeometry(4, y, width() - 6, h);
    }
}
