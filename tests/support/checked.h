// SPDX-License-Identifier: MIT
#pragma once

#include <QAbstractButton>
#include <QTest>

// Calls a checking helper and ends the test at once if the helper failed.
#define CHECKED(call)                                                                                        \
    do {                                                                                                     \
        call;                                                                                                \
        if (QTest::currentTestFailed())                                                                      \
            return;                                                                                          \
    } while (false)

// Ticks or unticks a box as a person would, by clicking it when it is not
// as wanted: the window's handlers take the change.
inline void setTicked(QAbstractButton *box, bool on)
{
    if (box->isChecked() != on)
        box->click();
}
