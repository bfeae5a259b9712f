// SPDX-License-Identifier: MIT
#include "GraphicControl.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

TGraphicControl::TGraphicControl(QWidget *owner)
    : QWidget(owner)
{
    // Without a parent of its own the control is not shown, even inside a visible owner.
    hide();
    setGeometry(0, 0, 0, 0);
}

void TGraphicControl::SetBounds(int left, int top, int width, int height)
{
    m_left = left;
    m_top = top;
    m_width = std::max(0, width);
    m_height = std::max(0, height);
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
    m_boundsQueued = false;
    const QRect bounds(m_left, m_top, m_width, m_height);
    if (geometry() != bounds)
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
    repaint(uncoveredRegion());
    applyBounds();
}

QRegion TGraphicControl::uncoveredRegion() const
{
    // Windowed controls of the parent keep their own surface: painting beneath
    // them would only make them paint themselves again.
    QRegion region = rect();
    for (const QObject *child : m_parent->children()) {
        const auto *sibling = qobject_cast<const QWidget *>(child);
        if (sibling && sibling->isVisible() && !qobject_cast<const TGraphicControl *>(sibling))
            region -= sibling->geometry().translated(-pos());
    }
    return region;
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
    // A size set during the paint takes effect once the painter is gone; the
    // change of geometry then asks for the next paint at the new size.
    if (!m_boundsQueued && geometry() != QRect(m_left, m_top, m_width, m_height)) {
        m_boundsQueued = true;
        QMetaObject::invokeMethod(this, &TGraphicControl::applyBounds, Qt::QueuedConnection);
    }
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
