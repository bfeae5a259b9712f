// SPDX-License-Identifier: MIT
// A seeded storm of user actions on the live window. After every action the
// sheet must match its table and pattern and the code shown must name it, the
// panel must be either open or closed, and no control may stay hidden after a
// print. Replay a failing run
// with QUORVEL_STORM_SEED=<seed>; QUORVEL_STORM_ACTIONS sets how many actions.
#include "print_service.h"
#include "process.h"
#include "sheet_invariants.h"

#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>
#include <QTest>

#include <random>

class TestStorm : public QObject
{
    Q_OBJECT

private slots:
    void randomActionsKeepTheWindowWhole();
};

namespace {

// Clicks or double-clicks whatever stands at a point of the window, as the mouse would.
void mouseAt(TFormQuorvel &form, QPoint pos, bool twice)
{
    QWidget *target = form.childAt(pos);
    if (!target)
        target = &form;
    const QPoint local = target->mapFrom(&form, pos);
    if (twice)
        QTest::mouseDClick(target, Qt::LeftButton, Qt::NoModifier, local);
    else
        QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, local);
}

void clickIfVisible(QWidget *control)
{
    if (control->isVisible())
        QTest::mouseClick(control, Qt::LeftButton, Qt::NoModifier, control->rect().center());
}

} // namespace

void TestStorm::randomActionsKeepTheWindowWhole()
{
    const bool service = PrintService::Reachable() && PrintService::QueueExists();
    if (!service && qEnvironmentVariable("CI") != QLatin1String("true"))
        QSKIP("no print service with a PDF queue; run through scripts/with-cups.sh");
    QVERIFY2(service, "the print service with its PDF queue must run");
    const int firstJob = PrintService::LastJobId();
    auto restore = qScopeGuard([firstJob] {
        PrintService::RestoreQueue();
        PrintService::CancelJobsAfter(firstJob);
    });

    bool seeded = false;
    const uint seed = qEnvironmentVariableIntValue("QUORVEL_STORM_SEED", &seeded);
    const uint usedSeed = seeded ? seed : static_cast<uint>(QDateTime::currentMSecsSinceEpoch());
    bool counted = false;
    const int wanted = qEnvironmentVariableIntValue("QUORVEL_STORM_ACTIONS", &counted);
    const int actions = counted ? wanted : 10000;
    qInfo("storm seed %u, %d actions (replay with QUORVEL_STORM_SEED=%u)", usedSeed, actions, usedSeed);
    std::mt19937 random(usedSeed);
    auto below = [&random](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };

    TFormQuorvel form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    // Answers whatever a print or the printer set-up puts up: messages are
    // acknowledged, dialogs cancelled, as a person would.
    int messages = 0;
    QTimer closer;
    connect(&closer, &QTimer::timeout, this, [&messages] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            ++messages;
            box->accept();
        } else if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
            dialog->reject();
        }
    });
    closer.start(10);

    bool queueStopped = false;
    const int keys[]
        = {Qt::Key_N, Qt::Key_K, Qt::Key_O, Qt::Key_C, Qt::Key_S, Qt::Key_D, Qt::Key_B, Qt::Key_G, Qt::Key_M};
    int prints = 0;
    for (int n = 0; n < actions; ++n) {
        QString action;
        const int roll = below(1000);
        if (roll < 150) {
            action = QStringLiteral("click 更新");
            clickIfVisible(form.ButtonKoushin);
        } else if (roll < 300) {
            const QPoint pos(below(form.width()), below(form.height()));
            action = QStringLiteral("double click at %1,%2").arg(pos.x()).arg(pos.y());
            mouseAt(form, pos, true);
        } else if (roll < 380) {
            action = QStringLiteral("click the cells box");
            clickIfVisible(form.CheckBoxRuledLine);
        } else if (roll < 460) {
            action = QStringLiteral("click the answers box");
            clickIfVisible(form.CheckBoxPrintAnswer);
        } else if (roll < 560) {
            const int index = form.RadioGroupDangumi->ItemIndex();
            const bool down = below(2) == 0;
            action = QStringLiteral("pattern %1 by the %2 key").arg(index).arg(down ? "down" : "up");
            if (form.GroupBoxStart->isVisible()) {
                QRadioButton *button = form.RadioGroupDangumi->Button(index);
                button->setFocus();
                QTest::keyClick(button, down ? Qt::Key_Down : Qt::Key_Up);
            }
        } else if (roll < 640) {
            const int index = below(PatternCount);
            action = QStringLiteral("click pattern %1").arg(index);
            clickIfVisible(form.RadioGroupDangumi->Button(index));
        } else if (roll < 720) {
            action = QStringLiteral("close or open the panel");
            clickIfVisible(form.ButtonRadioGroupBoxStartClose);
            clickIfVisible(form.ButtonStart);
        } else if (roll < 860) {
            const QPoint pos(below(form.width()), below(form.height()));
            action = QStringLiteral("click at %1,%2").arg(pos.x()).arg(pos.y());
            mouseAt(form, pos, false);
        } else if (roll < 900) {
            // A code as a pupil's sheet shows it, or one with a typing mistake.
            const sheetcode::TSheetId id {1, below(PatternCount), static_cast<uint64_t>(below(1 << 30))};
            QString code = sheetcode::Encode(id);
            if (below(3) == 0)
                code[below(int(code.size()))] = sheetcode::Alphabet.at(below(sheetcode::Base));
            action = QStringLiteral("type %1 and build").arg(code);
            form.EditCode->setText(code);
            clickIfVisible(form.ButtonFromCode);
        } else if (roll < 920) {
            const int sheets = 1 + below(4);
            action = QStringLiteral("%1 sheets").arg(sheets);
            form.SpinEditSheets->setValue(sheets);
        } else if (roll < 990) {
            const int key = keys[below(9)];
            action = QStringLiteral("Alt+%1").arg(QKeySequence(key).toString());
            QTest::keyClick(&form, static_cast<Qt::Key>(key), Qt::AltModifier);
        } else if (roll < 995) {
            action = QStringLiteral("print, answers %1")
                         .arg(form.CheckBoxPrintAnswer->isChecked() ? "on" : "off");
            ++prints;
            form.ButtonPrintOut->isVisible() ? QTest::mouseClick(form.ButtonPrintOut, Qt::LeftButton)
                                             : void();
        } else {
            queueStopped = !queueStopped;
            action = queueStopped ? QStringLiteral("stop the queue") : QStringLiteral("start the queue");
            TestProcess::Run(queueStopped ? QStringLiteral("cupsdisable") : QStringLiteral("cupsenable"),
                {PrintService::Queue});
        }

        // The review page's sheets of several kinds are tst_window's to drive;
        // a click that turned the panel to it is taken back before the next,
        // and the storm keeps to the sheets of one multiplication pattern.
        if (form.MixPageShown())
            form.ButtonMixPage->click();

        // Bytes the message owns: a pointer into the lambda's temporary string
        // would dangle by the time QVERIFY2 prints it.
        const auto fail = [&](const QString &what) {
            return QStringLiteral("seed %1, action %2 (%3): %4")
                .arg(usedSeed)
                .arg(n)
                .arg(action, what)
                .toLocal8Bit();
        };
        const QString problem = sheetProblem(form);
        QVERIFY2(problem.isEmpty(), fail(problem).constData());
        // The code shown brings back the very sheet shown.
        QVERIFY2(form.EditSheetCode->text() == sheetcode::Encode(form.SheetId()),
            fail(QStringLiteral("code shown %1").arg(form.EditSheetCode->text())).constData());
        QVERIFY2(ProblemsOf(form.SheetId()) == DigitsOf(form.Sheet()),
            fail(QStringLiteral("code %1 names other problems").arg(form.EditSheetCode->text())).constData());
        QVERIFY2(form.GroupBoxStart->isVisible() != form.ButtonStart->isVisible(),
            fail(QStringLiteral("panel and its open button both %1")
                     .arg(form.ButtonStart->isVisible() ? "shown" : "hidden"))
                .constData());
        QVERIFY2(form.ButtonPrintOut->isVisible() && form.ButtonPrinterSetup->isVisible()
                && form.ButtonKoushin->isVisible(),
            fail(QStringLiteral("a button stayed hidden")).constData());
    }
    qInfo("%d prints, %d messages answered", prints, messages);
}

QTEST_MAIN(TestStorm)
#include "tst_storm.moc"
