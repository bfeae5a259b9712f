// SPDX-License-Identifier: MIT
// Widgets on their own, as the figure tests and benchmarks paint them: a
// plain white window to stand figures in, and the event loop run until the
// posted layouts and repaints are done.
#pragma once

#include <QSize>
#include <QWidget>

#include <memory>

// Delivers the posted events and processes the rest, a few rounds over, so
// that the updates those events post are done too.
void settle();

// A window that fills its background white, not yet shown; the default size
// holds one figure of font size 30 with room around it.
std::unique_ptr<QWidget> whiteWindow(QSize size = QSize(320, 300));
