// SPDX-License-Identifier: MIT
#include "Japanese.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFont>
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

// Every name of every family that writes Japanese, in each language
// fontconfig knows it by: a Japanese desktop calls IPAGothic IPAゴシック, and
// the program looks for it by its English name whatever the locale.
QStringList japaneseFamilies()
{
    QStringList families;
    FcPattern *pattern = FcNameParse(reinterpret_cast<const FcChar8 *>(":lang=ja"));
    FcObjectSet *objects = FcObjectSetBuild(FC_FAMILY, nullptr);
    if (pattern && objects) {
        if (FcFontSet *fonts = FcFontList(nullptr, pattern, objects)) {
            for (int i = 0; i < fonts->nfont; ++i) {
                FcChar8 *name = nullptr;
                for (int n = 0; FcPatternGetString(fonts->fonts[i], FC_FAMILY, n, &name) == FcResultMatch;
                     ++n)
                    families << QString::fromUtf8(reinterpret_cast<const char *>(name));
            }
            FcFontSetDestroy(fonts);
        }
    }
    if (objects)
        FcObjectSetDestroy(objects);
    if (pattern)
        FcPatternDestroy(pattern);
    families.removeDuplicates();
    return families;
}

QString installedFace(bool proportional)
{
    // Fonts are not installed while the program runs: look once.
    static const QStringList families = japaneseFamilies();
    static const QString faces[] = {ChooseGothicFace(families, false), ChooseGothicFace(families, true)};
    return faces[proportional ? 1 : 0];
}

// The folders that hold a family's files, as fontconfig knows them now.
QStringList foldersOf(const QString &family)
{
    QStringList folders;
    FcPattern *pattern = FcPatternCreate();
    FcObjectSet *objects = FcObjectSetBuild(FC_FILE, nullptr);
    if (pattern && objects) {
        FcPatternAddString(
            pattern, FC_FAMILY, reinterpret_cast<const FcChar8 *>(family.toUtf8().constData()));
        if (FcFontSet *fonts = FcFontList(nullptr, pattern, objects)) {
            for (int i = 0; i < fonts->nfont; ++i) {
                FcChar8 *file = nullptr;
                if (FcPatternGetString(fonts->fonts[i], FC_FILE, 0, &file) == FcResultMatch) {
                    const QString folder
                        = QFileInfo(QString::fromUtf8(reinterpret_cast<const char *>(file))).absolutePath();
                    if (!folders.contains(folder))
                        folders << folder;
                }
            }
            FcFontSetDestroy(fonts);
        }
    }
    if (objects)
        FcObjectSetDestroy(objects);
    if (pattern)
        FcPatternDestroy(pattern);
    return folders;
}

const TFace *offeredFace(const QString &family)
{
    for (const TFace &face : OfferedFaces()) {
        if (face.Family == family)
            return &face;
    }
    return nullptr;
}

} // namespace

const std::vector<TFace> &OfferedFaces()
{
    static const std::vector<TFace> faces {
        {DefaultFace, QStringLiteral("IPAPGothic"), FontPackage, QStringLiteral("IPAゴシック")},
        // A universal-design Gothic, made to be read with low vision.
        {QStringLiteral("BIZ UDGothic"), QStringLiteral("BIZ UDPGothic"),
            QStringLiteral("fonts-morisawa-bizud-gothic"), QStringLiteral("BIZ UDゴシック")},
        // Digits as pupils are taught to write them.
        {QStringLiteral("Klee One"), QStringLiteral("Klee One"), QStringLiteral("fonts-klee"),
            QStringLiteral("クレー（教科書体）")},
    };
    return faces;
}

QStringList UsableFaces()
{
    // Fonts are not installed while the program runs: look once, before any
    // narrower configuration hides them.
    static const QStringList usable = [] {
        QStringList families;
        for (const TFace &face : OfferedFaces()) {
            if (face.Family == DefaultFace || !foldersOf(face.Family).isEmpty())
                families << face.Family;
        }
        return families;
    }();
    return usable;
}

QString UsableFace(const QString &name)
{
    for (const QString &face : UsableFaces()) {
        if (face.compare(name, Qt::CaseInsensitive) == 0)
            return face;
        // As the panel names it, with or without what it says in brackets.
        const QString shown = offeredFace(face)->Shown;
        if (!name.isEmpty() && (name == shown || name == shown.section(u'（', 0, 0)))
            return face;
    }
    return {};
}

void KnowOnlyFaces(const QString &face)
{
    static const char ipaFolder[] = "/usr/share/fonts/opentype/ipafont-gothic";
    if (qEnvironmentVariableIsSet("FONTCONFIG_FILE") || !QFileInfo(QString::fromLatin1(ipaFolder)).isDir())
        return;
    QStringList folders {QString::fromLatin1(ipaFolder)};
    if (!face.isEmpty() && face != DefaultFace)
        folders += foldersOf(face);
    QByteArray dirs;
    for (const QString &folder : std::as_const(folders))
        dirs += QByteArrayLiteral("<dir>") + folder.toHtmlEscaped().toUtf8() + QByteArrayLiteral("</dir>");
    // The hinting is the one Debian sets up: glyph advances, and so the
    // places of the characters on the page, depend on it.
    const QByteArray xml = QByteArrayLiteral("<?xml version=\"1.0\"?>\n<fontconfig>") + dirs
        + QByteArrayLiteral("<cachedir>/var/cache/fontconfig</cachedir>"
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

QString GothicFace(bool proportional, const QString &face)
{
    if (const TFace *chosen = offeredFace(face); chosen && face != DefaultFace)
        return proportional ? chosen->Proportional : chosen->Family;
    const QString installed = installedFace(proportional);
    return installed.isEmpty() ? Fallback[proportional ? 1 : 0] : installed;
}

bool HasGothicFace()
{
    return !installedFace(true).isEmpty();
}

QFont GothicFont(int pixels, const QString &face)
{
    QFont font(GothicFace(false, face));
    font.setPixelSize(pixels);
    return font;
}

} // namespace japanese
