// SPDX-License-Identifier: MIT
#include "Japanese.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QTranslator>

#include <fontconfig/fontconfig.h>

namespace japanese {

namespace {

struct FacePair {
    QString Proportional;
    QString Fixed;
};

// In order of preference; IPA is what every figure is measured in.
const FacePair Faces[] = {
    {QStringLiteral("IPAPGothic"), QStringLiteral("IPAGothic")},
    {QStringLiteral("Noto Sans CJK JP"), QStringLiteral("Noto Sans Mono CJK JP")},
    {QStringLiteral("VL PGothic"), QStringLiteral("VL Gothic")},
    {QStringLiteral("TakaoPGothic"), QStringLiteral("TakaoGothic")},
};

const QString Fallback[] = {QStringLiteral("IPAGothic"), QStringLiteral("IPAPGothic")};

QString installedFace(bool proportional)
{
    // Fonts are not installed while the program runs: look once.
    static const QStringList families = QFontDatabase::families(QFontDatabase::Japanese);
    static const QString faces[] = {ChooseGothicFace(families, false), ChooseGothicFace(families, true)};
    return faces[proportional ? 1 : 0];
}

} // namespace

void KnowOnlyIpaFaces()
{
    static const char folder[] = "/usr/share/fonts/opentype/ipafont-gothic";
    if (qEnvironmentVariableIsSet("FONTCONFIG_FILE") || !QFileInfo(QString::fromLatin1(folder)).isDir())
        return;
    // The hinting is the one Debian sets up: glyph advances, and so the
    // places of the characters on the page, depend on it.
    const QByteArray xml = QByteArrayLiteral("<?xml version=\"1.0\"?>\n<fontconfig>"
                                             "<dir>")
        + folder
        + QByteArrayLiteral("</dir>"
                            "<cachedir>/var/cache/fontconfig</cachedir>"
                            "<cachedir prefix=\"xdg\">fontconfig</cachedir>"
                            "<match target=\"pattern\"><edit name=\"hintstyle\" mode=\"append\">"
                            "<const>hintslight</const></edit></match>"
                            "<match target=\"pattern\"><edit name=\"antialias\" mode=\"append\">"
                            "<bool>true</bool></edit></match>"
                            "</fontconfig>");
    // Should any step fail, fontconfig keeps the machine's configuration.
    FcConfig *config = FcConfigCreate();
    if (!config)
        return;
    if (FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8 *>(xml.constData()), FcTrue)
        && FcConfigBuildFonts(config))
        FcConfigSetCurrent(config);
    FcConfigDestroy(config); // the current configuration keeps its own reference
}

bool InstallTranslations()
{
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    if (!QCoreApplication::installTranslator(translator))
        return false;
    // What Qt's own translation leaves in English; installed last, so asked first.
    auto *missing = new QTranslator(QCoreApplication::instance());
    if (missing->load(QStringLiteral(":/i18n/qt_dialogs_ja.qm")))
        QCoreApplication::installTranslator(missing);
    else
        delete missing;
    return true;
}

QString ChooseGothicFace(const QStringList &installed, bool proportional)
{
    for (const FacePair &pair : Faces) {
        // A family with only one of the pair serves for both.
        const QString first = proportional ? pair.Proportional : pair.Fixed;
        const QString second = proportional ? pair.Fixed : pair.Proportional;
        for (const QString &face : {first, second}) {
            if (installed.contains(face, Qt::CaseInsensitive))
                return face;
        }
    }
    return {};
}

QString GothicFace(bool proportional)
{
    const QString face = installedFace(proportional);
    return face.isEmpty() ? Fallback[proportional ? 1 : 0] : face;
}

bool HasGothicFace()
{
    return !installedFace(true).isEmpty();
}

QFont GothicFont(int pixels)
{
    QFont font(GothicFace(false));
    font.setPixelSize(pixels);
    return font;
}

} // namespace japanese
