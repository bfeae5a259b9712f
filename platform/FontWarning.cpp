// SPDX-License-Identifier: MIT
#include "FontWarning.h"

#include "Japanese.h"

#include <QMessageBox>

#include <cstdio>

namespace japanese {

// Reports a missing Japanese font in English on stderr and in both languages in a message box.
void WarnWhenNoGothicFace(QWidget *window)
{
    if (HasGothicFace())
        return;
    const QString text
        = QStringLiteral("No Japanese font is installed: the texts cannot be shown. Install the package %1.")
              .arg(FontPackage);
    std::fprintf(stderr, "quorvel: %s\n", qPrintable(text));
    auto *box = new QMessageBox(QMessageBox::Warning, QStringLiteral("Quorvel"),
        QStringLiteral("日本語のフォントがありません。パッケージ %1 をインストールしてください。\n\n")
                .arg(FontPackage)
            + text,
        QMessageBox::Ok, window);
    box->setObjectName(QStringLiteral("NoFontBox"));
    // open() returns at once, unlike exec(), so the box must outlive this function: it lives on
    // the heap and deletes itself when closed.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

} // namespace japanese
