// SPDX-License-Identifier: MIT
#include "GraphicControl.h"

#include <QChildEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {

// Set on a windowed control that covers what lies above it too.
const char *const CoversAboveProperty = "quorvelCoversAbove";

// Labels, like graphic controls, are drawn on the parent's surface and cover nothing.
bool coversGraphicControls(const QWidget *sibling)
{
    return !qobject_cast<const TGraphicControl *>(sibling) && !qobject_cast<const QLabel *>(sibling);
}

// Keeps every graphic control of one parent clipped to what the parent's
// windowed controls leave uncovered, as they show, hide, move and resize.
// Painting and invalidating a control then never reaches beneath a windowed
// control, which would otherwise have to paint itself again each time.
class TCoverWatcher : public QObject
{
public:
    static inline const QString Name = QStringLiteral("TCoverWatcher");

    explicit TCoverWatcher(QWidget *parent)
        : QObject(parent)
        , m_parent(parent)
    {
        setObjectName(Name);
        parent->installEventFilter(this);
        for (QObject *child : parent->children())
            watch(child);
    }

    static void Attach(QWidget *parent)
    {
        // Found by name: the watcher has no meta-object of its own to be found by type.
        if (!parent->findChild<QObject *>(Name, Qt::FindDirectChildrenOnly))
            new TCoverWatcher(parent);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_parent) {
            if (event->type() == QEvent::ChildAdded)
                watch(static_cast<QChildEvent *>(event)->child());
            return false;
        }
        if (!coversGraphicControls(static_cast<QWidget *>(watched)))
            return false;
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::Move:
        case QEvent::Resize:
            for (QObject *child : m_parent->children()) {
                if (auto *control = qobject_cast<TGraphicControl *>(child))
                    control->UpdateCover();
            }
            break;
        default:
            break;
        }
        return false;
    }

private:
    // Graphic controls are still plain widgets when they are added, so every
    // child is watched and the filter asks again when an event comes.
    void watch(QObject *child)
    {
        if (child != this && child->isWidgetType())
            child->installEventFilter(this);
    }

    QWidget *m_parent;
};

} // namespace

TGraphicControl::TGraphicControl(QWidget *owner)
    : QWidget(owner)
{
    // Without a parent of its own the control is not shown, even inside a visible owner.
    hide();
    setGeometry(0, 0, 0, 0);
}

TGraphicControl::~TGraphicControl()
{
    // Hidden first, the control gives back only the part of the parent that
    // showed it. Destroyed in place, it would make the parent repaint its
    // whole box, and with it the windowed controls that lie over the box.
    hide();
    setParent(nullptr);
}

void TGraphicControl::SetBounds(int left, int top, int width, int height)
{
    const QSize size = ConstrainedSize(QSize(std::max(0, width), std::max(0, height)));
    m_left = left;
    m_top = top;
    m_width = std::max(0, size.width());
    m_height = std::max(0, size.height());
    if (!m_canvas)
        applyBounds();
}

void TGraphicControl::SetWidth(int width)
{
    SetBounds(m_left, m_top, width, m_height);
}

void TGraphicControl::SetHeight(int height)
{
    SetBounds(m_left, m_top, m_width, height);
}

void TGraphicControl::applyBounds()
{
    const QRect bounds(m_left, m_top, m_width, m_height);
    if (geometry() == bounds)
        return;
    // Clip first, so that what the change invalidates is clipped already.
    coverFor(bounds);
    setGeometry(bounds);
}

void TGraphicControl::SetParent(QWidget *parent)
{
    if (parent == m_parent)
        return;
    m_parent = parent;
    if (parentWidget() != parent)
        setParent(parent);
    if (parent) {
        // Drawn on the parent's surface: every windowed control of the parent covers it.
        lower();
        TCoverWatcher::Attach(parent);
        UpdateCover();
        show();
    } else {
        hide();
    }
}

void TGraphicControl::SetHint(const QString &hint)
{
    m_hint = hint;
    updateToolTip();
}

void TGraphicControl::SetShowHint(bool show)
{
    m_showHint = show;
    updateToolTip();
}

void TGraphicControl::updateToolTip()
{
    setToolTip(m_showHint ? m_hint : QString());
}

QColor TGraphicControl::Color() const
{
    return m_parent ? m_parent->palette().color(m_parent->backgroundRole()) : clBtnFace;
}

void TGraphicControl::Refresh()
{
    if (!m_parent || !isVisible())
        return;
    repaint();
    applyBounds();
}

void TGraphicControl::Invalidate()
{
    if (m_parent && isVisible())
        update();
}

void TGraphicControl::UpdateCover()
{
    coverFor(geometry());
}

void TGraphicControl::CoverAbove(QWidget *windowed)
{
    windowed->setProperty(CoversAboveProperty, true);
}

void TGraphicControl::coverFor(const QRect &bounds)
{
    if (!m_parent)
        return;
    constexpr int far = 1 << 20;
    QRegion covering;
    for (const QObject *child : m_parent->children()) {
        const auto *sibling = qobject_cast<const QWidget *>(child);
        if (!sibling || !sibling->isVisible() || !coversGraphicControls(sibling))
            continue;
        QRect box = sibling->geometry();
        if (sibling->property(CoversAboveProperty).toBool())
            box.setTop(-far);
        covering += box;
    }
    if (!covering.intersects(bounds)) {
        // Nothing lies over the control: paint it unclipped, which is faster.
        if (!mask().isEmpty())
            clearMask();
        return;
    }
    // Everything of the parent's surface but its windowed controls, in our own
    // coordinates: it stays the same while the control only changes its size.
    const QRegion uncovered
        = (QRegion(QRect(QPoint(-far, -far), QPoint(far, far))) - covering).translated(-bounds.topLeft());
    if (uncovered != mask())
        setMask(uncovered);
}

TCanvas &TGraphicControl::Canvas()
{
    Q_ASSERT(m_canvas);
    return *m_canvas;
}

void TGraphicControl::paintEvent(QPaintEvent *)
{
    {
        QPainter painter(this);
        TCanvas canvas(painter);
        m_canvas = &canvas;
        Paint();
        m_canvas = nullptr;
    }
    ++m_paintCount;
}

// The control takes its own mouse events: a click on it never reaches the window beneath.
void TGraphicControl::mousePressEvent(QMouseEvent *event)
{
    event->accept();
}

void TGraphicControl::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
}

void TGraphicControl::mouseDoubleClickEvent(QMouseEvent *event)
{
    event->accept();
}
