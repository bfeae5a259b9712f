// SPDX-License-Identifier: MIT
// The window's size and frame: the sheet is laid out for the window's outer
// size, which is known only once the window manager has framed it.
#include "UnitQuorvel.h"

#include "worksheet/SheetLayout.h"

#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QWindow>

#include <cmath>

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
    // sheet is laid out for the size it was placed at, which every pattern fits.
    if (!m_frameKnown)
        return m_placed.size();
    return size().expandedTo(minimumSize()).grownBy(m_frame);
}

sheet::TPlacement TFormQuorvel::placementOnScreen() const
{
    const QRect designed(QPoint(sheet::DesignedLeft, sheet::DesignedTop), sheet::DesignedOuterSize);
    const QScreen *where = screen();
    return sheet::PlaceWindow(where ? where->availableGeometry() : designed, m_frame, m_model.FontSize(),
        m_model.Options().CarryBoxes, m_model.Options().Decimals, DivisionFormOf(m_model.Options()));
}

void TFormQuorvel::place()
{
    // The designed place is the frame's: moved before the window exists, the
    // window manager puts the frame's top-left corner there. The size becomes
    // the outer one once the frame is known (adoptFrame). A screen whose work
    // area does not hold the designed window gets it in its work area, the
    // figures smaller until the sheet fits.
    const sheet::TPlacement placement = placementOnScreen();
    m_placed = placement.Outer;
    m_fittedFontSize = placement.FontSize;
    updateMinimumSize();
    if (!m_frameKnown)
        move(m_placed.topLeft());
    resize(m_placed.size().shrunkBy(m_frame));
}

void TFormQuorvel::fitToScreen(bool comeInside)
{
    // Not on the screen yet: it opens where these choices fit.
    if (!m_frameKnown) {
        place();
        return;
    }
    // Larger figures (carry boxes, decimals) get the size at which the sheet
    // still fits the work area, as on a smaller screen; a window that grew
    // past the work area's edge to hold them comes back inside it.
    m_fittedFontSize = placementOnScreen().FontSize;
    updateMinimumSize();
    const QScreen *where = screen();
    // The window manager places a maximised window, and puts it back where it
    // was on restoring it.
    if (!comeInside || !where || (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        return;
    const QRect work = where->availableGeometry();
    const QRect outer = frameGeometry();
    if (work.contains(outer))
        return;
    const int left = std::max(work.left(), std::min(outer.left(), work.right() + 1 - outer.width()));
    const int top = std::max(work.top(), std::min(outer.top(), work.bottom() + 1 - outer.height()));
    move(left, top);
}

int TFormQuorvel::screenFontSize() const
{
    return std::min(m_model.FontSize(), m_fittedFontSize);
}

void TFormQuorvel::adoptFrame()
{
    const QWindow *window = windowHandle();
    if (!window || !window->isExposed())
        return;
    const QMargins frame = window->frameMargins();
    if (m_frameKnown && frame == m_frame)
        return;
    // A window still at the outer size it was placed at keeps it, the client
    // area giving way to the frame; a window the user has sized keeps its size.
    // (Within a pixel or two: a scaled screen rounds sizes.)
    const QSize expected = m_placed.size().shrunkBy(m_frame);
    const bool placed
        = std::abs(width() - expected.width()) <= 2 && std::abs(height() - expected.height()) <= 2;
    const int fontSize = screenFontSize();
    m_frameKnown = true;
    m_frame = frame;
    // A frame the window manager is still settling is its to place:
    // restoring a maximised window reports it at (-1, -1) for a moment.
    if (placed && !(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        place();
    else
        fitToScreen(false);
    if (screenFontSize() != fontSize && m_builder.GridCols > 0)
        rebuild(this);
}

void TFormQuorvel::updateMinimumSize()
{
    QSize minimum = sheet::MinimumClientSize(screenFontSize(), m_frame, m_model.Options().CarryBoxes,
        m_model.Options().Decimals, DivisionFormOf(m_model.Options()));
    // A screen scaled by a fraction rounds the window's size to its own
    // pixels, which can take one off the size asked for.
    const qreal ratio = devicePixelRatioF();
    if (ratio != std::round(ratio))
        minimum += QSize(1, 1);
    setMinimumSize(minimum);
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
