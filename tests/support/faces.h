// SPDX-License-Identifier: MIT
#pragma once

// Whether a font is drawn in a face, by the face's English family name: a
// Japanese desktop names the same family otherwise (クレー One for Klee One,
// IPAゴシック for IPAGothic), so the name Qt reports is not compared as text.
#include "platform/Japanese.h"

#include <QFont>
#include <QFontInfo>

inline bool DrawnIn(const QFont &font, const QString &family)
{
    const QString drawn = QFontInfo(font).family();
    const QString named = QFontInfo(QFont(family)).family();
    // A family that is not installed falls back to the default's: no answer.
    return drawn == named
        && (family == japanese::DefaultFace || named != QFontInfo(QFont(japanese::DefaultFace)).family());
}
