// SPDX-License-Identifier: MIT
#pragma once

#include "Canvas.h"

#include <QWidget>

class QPaintEvent;

// A control without a window of its own, drawn on its parent's surface.
// The owner given at construction frees it. It becomes visible once it has
// a parent. Bounds set while the control paints itself are applied as soon
// as that paint ends, so a paint may resize the control it draws.
// A control may hold its own size: SetBounds then takes what ConstrainedSize
// makes of the size asked for.
class TGraphicControl : public QWidget
{
    Q_OBJECT

public:
    explicit TGraphicControl(QWidget *owner);
    ~TGraphicControl() override;

    int Left() const { return m_left; }
    int Top() const { return m_top; }
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    void SetBounds(int left, int top, int width, int height);
    void SetWidth(int width);
    void SetHeight(int height);

    QWidget *Parent() const { return m_parent; }
    void SetParent(QWidget *parent);

    QString Name() const { return objectName(); }
    void SetName(const QString &name) { setObjectName(name); }
    QString Hint() const { return m_hint; }
    void SetHint(const QString &hint);
    void SetShowHint(bool show);

    // Follows the parent's background colour.
    QColor Color() const;

    // Paints the control at once when it is visible and has a parent; otherwise nothing.
    void Refresh();
    // Asks for a paint on a later turn of the event loop when the control is
    // visible and has a parent; however often it is asked before then, it paints once.
    void Invalidate();

    // Clips the control to the part of it that no windowed control of its parent
    // covers; called as those controls show, hide, move or resize.
    void UpdateCover();
    // Makes a windowed control cover, besides its own box, everything above
    // that box in its columns: a panel laid over the top of a sheet leaves
    // no top of a figure peeking out above it.
    static void CoverAbove(QWidget *windowed);

    // Number of completed paints, for tests and benchmarks that watch repaints.
    int PaintCount() const { return m_paintCount; }

protected:
    virtual void Paint() = 0;
    // The size the control takes when asked for `requested`: by default that size.
    virtual QSize ConstrainedSize(QSize requested) const { return requested; }
    // Only valid inside Paint.
    TCanvas &Canvas();

    void paintEvent(QPaintEvent *event) final;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    void applyBounds();
    void coverFor(const QRect &bounds);
    void updateToolTip();

    QWidget *m_parent = nullptr;
    int m_left = 0;
    int m_top = 0;
    int m_width = 0;
    int m_height = 0;
    QString m_hint;
    bool m_showHint = false;
    TCanvas *m_canvas = nullptr;
    int m_paintCount = 0;
};
