// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>

class QFont;

// What a Japanese program needs of the desktop it runs on: Qt's own dialogs
// in Japanese, and a Japanese Gothic face for its texts.
namespace japanese {

// Loads Qt's Japanese translations, and the program's own for what they leave
// in English, so that the standard dialogs and buttons are Japanese whatever
// the locale. Whether Qt's were found.
bool InstallTranslations();

// The Gothic face to use among the installed families: IPA first, then the
// other common Japanese Gothic faces; empty when there is none.
QString ChooseGothicFace(const QStringList &installed, bool proportional);

// The face that texts are drawn in on this machine. Without any Japanese
// face it names IPA, and fontconfig falls back as it can.
QString GothicFace(bool proportional);

// The fixed-width Gothic face at a size in pixels, as every text of the
// window and the pages is written.
QFont GothicFont(int pixels);

// Whether a Japanese Gothic face is installed.
bool HasGothicFace();

// Lets fontconfig know the IPA faces alone, with the usual slight hinting,
// rather than read every configuration file and font of the machine: that
// reading is about a tenth of a `quorvel --pdf`. For pages without a window,
// before the application object. Nothing when FONTCONFIG_FILE names a
// configuration or the faces are not where their package puts them.
void KnowOnlyIpaFaces();

// The package that brings the face every figure is measured in.
inline const QString FontPackage = QStringLiteral("fonts-ipafont-gothic");

} // namespace japanese
