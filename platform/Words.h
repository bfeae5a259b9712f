// SPDX-License-Identifier: MIT
#pragma once

#include <QCoreApplication>

// The program's own words, written in English in the sources and read
// through this one translation context, whose Japanese is
// platform/translations/quorvel_ja.ts. The window reads them in Japanese
// whatever the locale; the command line in the run's language.
struct TWords {
    Q_DECLARE_TR_FUNCTIONS(quorvel)
};

namespace japanese {

// Reads the program's own words in Japanese for the application object that
// exists, however often it is asked. Whether the translation was found.
bool UseJapaneseWords();

} // namespace japanese
