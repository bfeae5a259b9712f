// SPDX-License-Identifier: MIT
#include "CommandLine.h"
#include "platform/FontWarning.h"
#include "platform/Japanese.h"
#include "platform/RuntimeDir.h"
#include "platform/Style.h"
#include "window/UnitQuorvel.h"

#include <QApplication>
#include <QByteArray>
#include <QSettings>

#include <cstdio>
#include <cstdlib>

namespace {

// Said in the run's language, made ready while there is an application
// object to translate it: the one that fails to find the display is not ready.
QByteArray &noDisplay()
{
    static QByteArray line;
    return line;
}

// What Qt says while it looks for the display, held back until it is found.
QStringList &heldMessages()
{
    static QStringList messages;
    return messages;
}

// Qt gives up on a display it cannot reach with a fatal message that
// advises reinstalling; the program says plainly what is missing instead,
// without the plugin's chatter before it.
void noDisplayHandler(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type != QtFatalMsg) {
        heldMessages() << message;
        return;
    }
    std::fputs(noDisplay().constData(), stderr);
    std::_Exit(TRequest::Failed);
}

bool displayNamed()
{
    return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || !qEnvironmentVariableIsEmpty("DISPLAY")
        || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication::setOrganizationName(QStringLiteral("Quorvel"));
    QApplication::setApplicationName(QStringLiteral("Quorvel"));
    QApplication::setApplicationVersion(QStringLiteral(QUORVEL_VERSION));

    // Read before the run's application object exists, so that --help,
    // --version and a usage error answer without a display. Translations go
    // through an application object: a plain one serves until then.
    TRequest request;
    {
        QCoreApplication reader(argc, argv);
        UseRunLanguage();
        QStringList arguments;
        for (int i = 0; i < argc; ++i)
            arguments << QString::fromLocal8Bit(argv[i]);
        request = ParseRequest(arguments);
        if (!request.Error.isEmpty()) {
            std::fprintf(stderr, "quorvel: %s\n", request.Error.toLocal8Bit().constData());
            return TRequest::Usage;
        }
        if (request.Mode == TRequest::EMode::Help || request.Mode == TRequest::EMode::Version) {
            std::fputs(request.Text.toLocal8Bit().constData(), stdout);
            return TRequest::Done;
        }
        noDisplay() = QCoreApplication::translate("quorvel",
                          "quorvel: no display was found to open the window on; "
                          "--pdf FILE and --print work without one")
                          .toLocal8Bit()
            + '\n';
    }

    EnsureRuntimeDir();
    const bool window = request.Mode == TRequest::EMode::Window;
    // Pages need fonts but no screen.
    if (!window && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (request.Mode == TRequest::EMode::Pdf || request.Mode == TRequest::EMode::List) {
        // A file, or the list of a sheet's problems, needs fonts but no widgets.
        japanese::KnowOnlyFaces(request.Options.Face);
        QGuiApplication app(argc, argv);
        UseRunLanguage();
        const int status = RunWithoutWindow(request);
        // The file is complete and the codes are out: taking the fonts and
        // plugins down again would only keep a waiting script waiting.
        std::fflush(nullptr);
        std::_Exit(status);
    }
    if (window && !displayNamed()) {
        std::fputs(noDisplay().constData(), stderr);
        return TRequest::Failed;
    }
    const QtMessageHandler standard = window ? qInstallMessageHandler(noDisplayHandler) : nullptr;
    QApplication app(argc, argv);
    if (window) {
        qInstallMessageHandler(standard);
        for (const QString &message : std::as_const(heldMessages()))
            qWarning("%s", qPrintable(message));
    }
    if (!window) {
        UseRunLanguage();
        return RunWithoutWindow(request);
    }

    // Ties the window to its menu entry, for the icon on desktops that ask.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.quorvel.Quorvel"));
    japanese::InstallTranslations();
    UseFusionWithoutImagePlugins();
    TFormQuorvel form;
    form.UseSettings(std::make_unique<QSettings>());
    // What the command line sets is for this run only: nothing of it is remembered.
    form.ShowOptions(RequestedOptions(request, form.Model().Options()), request.Codes);
    form.show();
    japanese::WarnWhenNoGothicFace(&form);
    return app.exec();
}
