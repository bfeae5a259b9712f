// SPDX-License-Identifier: MIT
#pragma once

#include <QTest>

// QVERIFY2 with a message built only when the check fails: Qt builds
// QVERIFY2's message every time, and some tests check millions of cases.
#define VERIFY_OR_SAY(statement, message)                                                                    \
    do {                                                                                                     \
        if (!(statement)) {                                                                                  \
            QTest::qVerify(false, #statement, qPrintable(message), __FILE__, __LINE__);                      \
            return;                                                                                          \
        }                                                                                                    \
    } while (false)
