// SPDX-License-Identifier: MIT
#pragma once

#include <QtTest>

// Calls a checking helper and ends the test at once if the helper failed.
#define CHECKED(call)                                                                                        \
    do {                                                                                                     \
        call;                                                                                                \
        if (QTest::currentTestFailed())                                                                      \
            return;                                                                                          \
    } while (false)
