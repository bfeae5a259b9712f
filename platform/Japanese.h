// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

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

// A face a person can choose for the sheet's texts: its fixed-width family,
// by which it is chosen and remembered, the proportional one the figures'
// digits are written in, the Debian package that brings it, and its name as
// the window shows it.
struct TFace {
    QString Family;
    QString Proportional;
    QString Package;
    QString Shown;
};

// The face every figure is measured in, and the one used when none is chosen.
inline const QString DefaultFace = QStringLiteral("IPAGothic");

// The faces offered, the default first.
const std::vector<TFace> &OfferedFaces();

// The offered faces installed on this machine, in the order offered, the
// default always among them (it falls back as GothicFace does). Asks
// fontconfig once, with no application object needed.
QStringList UsableFaces();

// The usable face of that name, whatever its letters' case, or as the
// panel shows it (IPAゴシック, クレー); empty when none is.
QString UsableFace(const QString &name);

// The family that texts are drawn in on this machine for a chosen face
// (empty: the default). The default is IPA Gothic where it is installed,
// the other common Japanese Gothic faces otherwise; without any Japanese
// face it names IPA, and fontconfig falls back as it can.
QString GothicFace(bool proportional, const QString &face = {});

// The fixed-width face at a size in pixels, as every text of the window and
// the pages is written.
QFont GothicFont(int pixels, const QString &face = {});

// Whether a Japanese Gothic face is installed.
bool HasGothicFace();

// Lets fontconfig know the IPA faces alone, and the chosen face's folder
// besides, with the usual slight hinting, rather than read every
// configuration file and font of the machine: that reading is about a tenth
// of a `quorvel --pdf`. For pages without a window, before the application
// object. Nothing when FONTCONFIG_FILE names a configuration or the faces are
// not where their package puts them.
void KnowOnlyFaces(const QString &face = {});

// The package that brings the face every figure is measured in.
inline const QString FontPackage = QStringLiteral("fonts-ipafont-gothic");

} // namespace japanese
