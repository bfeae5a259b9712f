// SPDX-License-Identifier: MIT
#include "platform/Japanese.h"
#include "platform/RuntimeDir.h"
#include "worksheet/UnitQuorvel.h"

#include <QApplication>
#include <QCommandLineParser>

int main(int argc, char *argv[])
{
    QApplication::setApplicationName(QStringLiteral("Quorvel"));
    QApplication::setApplicationVersion(QStringLiteral(QUORVEL_VERSION));

    // Read before the application object exists, so that --help and --version
    // answer without a display.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Worksheets of long multiplication"));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    if (!parser.parse(arguments)) {
        fprintf(stderr, "%s\n", qPrintable(parser.errorText()));
        return 2;
    }
    if (parser.isSet(help))
        parser.showHelp(0);
    if (parser.isSet(version))
        parser.showVersion();

    EnsureRuntimeDir();
    QApplication app(argc, argv);
    // Ties the window to its menu entry, for the icon on desktops that ask.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.quorvel.Quorvel"));
    japanese::InstallTranslations();
    TFormQuorvel form;
    form.show();
    japanese::WarnWhenNoGothicFace(&form);
    return app.exec();
}
