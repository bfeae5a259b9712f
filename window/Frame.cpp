// SPDX-License-Identifier: MIT
// The window's size and frame: the sheet is laid out for the window's outer
// size, which is known only once the window manager has framed it.
#include "UnitQuorvel.h"

#include "worksheet/SheetLayout.h"

#include <QMouseEvent>
#include <QPushButton>
#include <QWindow>

int TFormQuorvel::OuterWidth() const
{
    return layoutOuterSize().width();
}

int TFormQuorvel::OuterHeight() const
{
    return layoutOuterSize().height();
}

QSize TFormQuorvel::layoutOuterSize() const
{
    // A window that is being mapped can report any size for a moment; the
    // sheet is laid out for a size that every pattern fits.
    if (!m_frameKnown)
        return sheet::DesignedOuterSize;
    return size().expandedTo(minimumSize()).grownBy(m_frame);
}

void TFormQuorvel::adoptFrame()
{
    const QWindow *window = windowHandle();
    if (!window || !window->isExposed())
        return;
    const QMargins frame = window->frameMargins();
    if (m_frameKnown && frame == m_frame)
        return;
    // A window still at the designed outer size keeps it, the client area
    // giving way to the frame; a window the user has sized keeps its size.
    const bool designed = size() == sheet::DesignedOuterSize.shrunkBy(m_frame);
    m_frameKnown = true;
    m_frame = frame;
    updateMinimumSize();
    if (designed && !(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        resize(sheet::DesignedOuterSize.shrunkBy(frame));
}

void TFormQuorvel::updateMinimumSize()
{
    setMinimumSize(sheet::MinimumClientSize(m_model.FontSize(), m_frame, m_model.Options().CarryBoxes));
}

void TFormQuorvel::relayout()
{
    // The same problems, laid out again for the window's new size.
    if (m_printing || m_builder.GridCols <= 0 || m_builder.GridRows <= 0)
        return;
    if (sheet::CellSize(layoutOuterSize(), m_builder.GridCols, m_builder.GridRows)
        != QSize(m_builder.CellWidth, m_builder.CellHeight))
        rebuild(this);
}

void TFormQuorvel::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (QWindow *window = windowHandle())
        window->installEventFilter(this);
    adoptFrame();
}

void TFormQuorvel::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    adoptFrame();
}

void TFormQuorvel::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    adoptFrame();
    relayout();
}

bool TFormQuorvel::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == windowHandle() && event->type() == QEvent::Expose) {
        adoptFrame();
    } else if (watched == ButtonPrintOut) {
        if (event->type() == QEvent::MouseButtonDblClick)
            return true;
        if (event->type() == QEvent::MouseButtonPress)
            return dropPrintPress(*static_cast<QMouseEvent *>(event));
    }
    return QWidget::eventFilter(watched, event);
}
