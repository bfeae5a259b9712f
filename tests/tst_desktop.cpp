// SPDX-License-Identifier: MIT
// What the program asks of the desktop it starts on: a Japanese Gothic face
// (or a clear word about the missing one), Qt's own dialogs in Japanese, and
// a private runtime folder when the session gives none.
#include "process.h"

#include "platform/Japanese.h"
#include "platform/Style.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStyle>
#include <QStyleFactory>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// The real program on the offscreen platform with the environment changed as
// given; stopped once it has run for a while, with what it wrote to stderr.
struct Started {
    bool StillRunning = false;
    QString Errors;
};

Started runProgram(const QProcessEnvironment &env, int ms)
{
    TestProcess::Options options;
    options.Environment = env;
    const TestProcess::Result run = TestProcess::RunFor(QStringLiteral(QUORVEL_BINARY), {}, ms, options);
    Started result;
    if (!run.Started)
        return result;
    result.StillRunning = !run.Finished;
    result.Errors = run.Err;
    return result;
}

bool imagePluginsLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/imageformats/");
}

// A group box of the panel's kind, drawn in the given style.
QImage drawnGroupBox(QStyle *style, const QString &title, bool checkable)
{
    QGroupBox box(title);
    box.setFont(japanese::GothicFont(12));
    box.setCheckable(checkable);
    box.setStyle(style);
    box.resize(161, 93);
    return box.grab().toImage();
}

QProcessEnvironment offscreen()
{
    return TestProcess::With(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
}

} // namespace

class TstDesktop : public QObject
{
    Q_OBJECT

private slots:
    // First: Qt's own Fusion, drawing a group box, would load the plugins.
    void groupBoxFrameLoadsNoImagePlugin();
    void groupBoxFrameIsFusions_data();
    void groupBoxFrameIsFusions();
    void chooseGothicFace_data();
    void chooseGothicFace();
    void ipaIsTheFaceHere();
    void standardButtonsAreJapanese();
    void printDialogsAreJapanese_data();
    void printDialogsAreJapanese();
    void withoutJapaneseFontSaysWhichPackage();
    void runtimeFolderIsPrivate_data();
    void runtimeFolderIsPrivate();
};

void TstDesktop::groupBoxFrameLoadsNoImagePlugin()
{
    QVERIFY2(!imagePluginsLoaded(), "an earlier case loaded the image plugins: this one must run first");
    const std::unique_ptr<QStyle> style(NewFusionStyle());
    const QImage drawn = drawnGroupBox(style.get(), QStringLiteral("問題の型"), false);
    QVERIFY(!drawn.isNull());
    QVERIFY(!imagePluginsLoaded());
}

void TstDesktop::groupBoxFrameIsFusions_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("checkable");
    QTest::newRow("titled") << QStringLiteral("問題の型") << false;
    QTest::newRow("untitled") << QString() << false;
    QTest::newRow("checkable, untitled") << QString() << true;
}

void TstDesktop::groupBoxFrameIsFusions()
{
    QFETCH(QString, title);
    QFETCH(bool, checkable);

    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    const std::unique_ptr<QStyle> ours(NewFusionStyle());
    const QImage expected = drawnGroupBox(fusion.get(), title, checkable);
    const QImage drawn = drawnGroupBox(ours.get(), title, checkable);
    QCOMPARE(drawn.size(), expected.size());
    // There is a frame to compare: its bottom edge is not the box's ground.
    QVERIFY(expected.pixel(expected.width() / 2, expected.height() - 1)
        != expected.pixel(expected.width() / 2, expected.height() / 2));
    QCOMPARE(drawn, expected);
}

void TstDesktop::chooseGothicFace_data()
{
    QTest::addColumn<QStringList>("installed");
    QTest::addColumn<bool>("proportional");
    QTest::addColumn<QString>("face");

    const QStringList everything {"DejaVu Sans", "IPAGothic", "IPAPGothic", "Noto Sans CJK JP", "VL Gothic"};
    QTest::newRow("IPA, proportional") << everything << true << "IPAPGothic";
    QTest::newRow("IPA, fixed") << everything << false << "IPAGothic";
    QTest::newRow("only Noto") << QStringList {"DejaVu Sans", "Noto Sans CJK JP"} << true
                               << "Noto Sans CJK JP";
    QTest::newRow("Noto serves the fixed texts too")
        << QStringList {"Noto Sans CJK JP"} << false << "Noto Sans CJK JP";
    QTest::newRow("VL before Takao") << QStringList {"TakaoPGothic", "VL PGothic"} << true << "VL PGothic";
    QTest::newRow("only Takao") << QStringList {"TakaoGothic"} << true << "TakaoGothic";
    QTest::newRow("names in other case") << QStringList {"ipapgothic"} << true << "IPAPGothic";
    QTest::newRow("no Japanese face") << QStringList {"DejaVu Sans", "Liberation Serif"} << true << "";
    QTest::newRow("nothing at all") << QStringList() << false << "";
}

void TstDesktop::chooseGothicFace()
{
    QFETCH(QStringList, installed);
    QFETCH(bool, proportional);
    QFETCH(QString, face);

    QCOMPARE(japanese::ChooseGothicFace(installed, proportional), face);
}

void TstDesktop::ipaIsTheFaceHere()
{
    // The machines this runs on have the IPA fonts: every figure is measured in them.
    QVERIFY(japanese::HasGothicFace());
    QCOMPARE(japanese::GothicFace(true), QStringLiteral("IPAPGothic"));
    QCOMPARE(japanese::GothicFace(false), QStringLiteral("IPAGothic"));
}

void TstDesktop::standardButtonsAreJapanese()
{
    QVERIFY2(japanese::InstallTranslations(), "Qt's Japanese translations are not installed");
    QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Save);
    QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("キャンセル"));
    QCOMPARE(buttons.button(QDialogButtonBox::Save)->text(), QStringLiteral("保存"));
    QCOMPARE(QCoreApplication::translate("QPrintDialog", "Print"), QStringLiteral("印刷"));
}

void TstDesktop::printDialogsAreJapanese_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::newRow("printer set-up") << "print";
    QTest::newRow("page set-up") << "page";
    QTest::newRow("print preview") << "preview";
}

// Every word the print dialogs show, hidden parts included, is Japanese:
// what Qt's own translation leaves in English too.
void TstDesktop::printDialogsAreJapanese()
{
    QFETCH(QString, dialog);

    // Without a print service the dialogs show their own words only, none
    // of a printer's description. The programs the other tests start keep
    // the service they were given.
    const QByteArray service = qgetenv("CUPS_SERVER");
    const bool hadService = qEnvironmentVariableIsSet("CUPS_SERVER");
    const auto restore = qScopeGuard([&] {
        if (hadService)
            qputenv("CUPS_SERVER", service);
        else
            qunsetenv("CUPS_SERVER");
    });
    qputenv("CUPS_SERVER", "/nonexistent/quorvel/cups.sock");
    QVERIFY(japanese::InstallTranslations());
    QPrinter printer(QPrinter::HighResolution);
    std::unique_ptr<QDialog> shown;
    if (dialog == QLatin1String("print")) {
        auto print = std::make_unique<QPrintDialog>(&printer);
        print->setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize
            | QAbstractPrintDialog::PrintPageRange);
        shown = std::move(print);
    } else if (dialog == QLatin1String("page")) {
        shown = std::make_unique<QPageSetupDialog>(&printer);
    } else {
        shown = std::make_unique<QPrintPreviewDialog>(&printer);
    }

    // A lower-case word of three letters or more is English; PDF, OK and the
    // like are the same in Japanese.
    const QRegularExpression english(QStringLiteral("[a-z]{3,}"));
    QStringList left;
    int texts = 0;
    for (const QWidget *widget : shown->findChildren<QWidget *>()) {
        QStringList said {widget->toolTip()};
        if (const auto *label = qobject_cast<const QLabel *>(widget))
            said << label->text();
        else if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
            said << button->text();
        else if (const auto *group = qobject_cast<const QGroupBox *>(widget))
            said << group->title();
        else if (const auto *tabs = qobject_cast<const QTabWidget *>(widget))
            for (int i = 0; i < tabs->count(); ++i)
                said << tabs->tabText(i);
        for (const QString &text : std::as_const(said)) {
            texts += text.isEmpty() ? 0 : 1;
            if (text.contains(english))
                left << widget->objectName() + QStringLiteral(": ") + text;
        }
    }
    QVERIFY(texts > 0);
    QVERIFY2(left.isEmpty(), qPrintable(left.join(QStringLiteral("\n"))));
}

void TstDesktop::withoutJapaneseFontSaysWhichPackage()
{
    // A fontconfig that knows only the DejaVu faces, which have no kana.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile config(dir.filePath(QStringLiteral("fonts.conf")));
    QVERIFY(config.open(QIODevice::WriteOnly));
    config.write(
        QStringLiteral("<?xml version=\"1.0\"?>\n<fontconfig><dir>/usr/share/fonts/truetype/dejavu</dir>"
                       "<cachedir>%1</cachedir></fontconfig>\n")
            .arg(dir.filePath(QStringLiteral("cache")))
            .toUtf8());
    config.close();

    QProcessEnvironment env = offscreen();
    env.insert(QStringLiteral("FONTCONFIG_FILE"), config.fileName());
    const Started run = runProgram(env, 3000);
    QVERIFY2(run.StillRunning, qPrintable(run.Errors));
    QCOMPARE(run.Errors.count(japanese::FontPackage), 1);

    // With the fonts there, not a word about them.
    const Started normal = runProgram(offscreen(), 1500);
    QVERIFY(normal.StillRunning);
    QVERIFY2(!normal.Errors.contains(japanese::FontPackage), qPrintable(normal.Errors));
}

void TstDesktop::runtimeFolderIsPrivate_data()
{
    QTest::addColumn<bool>("takenByOthers");
    QTest::newRow("free") << false;
    // A folder of that name that others may write into is not used.
    QTest::newRow("taken by a world-writable folder") << true;
}

void TstDesktop::runtimeFolderIsPrivate()
{
    QFETCH(bool, takenByOthers);

    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    const QString usual = temp.filePath(QStringLiteral("quorvel-runtime-%1").arg(getuid()));
    if (takenByOthers) {
        QVERIFY(QDir().mkpath(usual));
        QVERIFY(chmod(QFile::encodeName(usual).constData(), 0777) == 0);
    }

    QProcessEnvironment env = offscreen();
    env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    env.insert(QStringLiteral("TMPDIR"), temp.path());
    const Started run = runProgram(env, 1500);
    QVERIFY(run.StillRunning);
    QVERIFY2(!run.Errors.contains(QStringLiteral("XDG_RUNTIME_DIR")), qPrintable(run.Errors));

    const QStringList made
        = QDir(temp.path())
              .entryList({QStringLiteral("quorvel-runtime-*")}, QDir::Dirs | QDir::NoDotAndDotDot);
    QCOMPARE(made.size(), takenByOthers ? 2 : 1);
    for (const QString &name : made) {
        struct stat st {
        };
        QCOMPARE(stat(QFile::encodeName(temp.filePath(name)).constData(), &st), 0);
        const bool theirs = takenByOthers && temp.filePath(name) == usual;
        QCOMPARE(st.st_mode & 0777, theirs ? 0777u : 0700u);
    }
}

QTEST_MAIN(TstDesktop)
#include "tst_desktop.moc"
