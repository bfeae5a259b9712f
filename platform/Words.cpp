// SPDX-License-Identifier: MIT
#include "Words.h"

#include <QTranslator>

namespace japanese {

bool UseJapaneseWords()
{
    static QTranslator translator;
    if (translator.isEmpty() && !translator.load(QStringLiteral(":/i18n/quorvel_ja.qm")))
        return false;
    // Each application object keeps its own list: installed again for a new
    // one, and never twice in one list.
    QCoreApplication::removeTranslator(&translator);
    return QCoreApplication::installTranslator(&translator);
}

} // namespace japanese
