// SPDX-License-Identifier: MIT
#include "widgets.h"

#include <QCoreApplication>
#include <QPalette>

void settle()
{
    // A fixed number of rounds, not a test for an empty queue: events posted late in the last
    // round may still be pending on return.
    for (int i = 0; i < 20; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

std::unique_ptr<QWidget> whiteWindow(QSize size)
{
    auto window = std::make_unique<QWidget>();
    QPalette palette = window->palette();
    // Qt fills the background from the Window role, so the white does not depend on the desktop's
    // theme.
    palette.setColor(QPalette::Window, Qt::white);
    window->setPalette(palette);
    window->setAutoFillBackground(true);
    window->resize(size);
    return window;
}
