// SPDX-License-Identifier: MIT
#include "modals.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QTimer>

// Handles modal windows from a timer, because the action does not return while one holds it in a
// nested event loop. Each tick looks up the active modal window afresh, notes a new one, then
// tries the current step or dismisses the window.
QList<ModalRecord> answeringModals(const std::function<void()> &action, const QList<ModalStep> &steps)
{
    QList<ModalRecord> seen;
    // A QPointer turns null when its window is destroyed, so a later window at the same address is
    // noted too.
    QList<QPointer<QWidget>> noted;
    qsizetype next = 0;
    int waited = 0;
    QTimer timer;
    timer.setInterval(50);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        if (!noted.contains(modal)) {
            noted << modal;
            ModalRecord record;
            record.Name = modal->objectName();
            record.IsPrintDialog = qobject_cast<QPrintDialog *>(modal) != nullptr;
            if (auto *box = qobject_cast<QMessageBox *>(modal))
                record.Text = box->text();
            seen << record;
        }
        if (next < steps.size()) {
            // A step that never finds its part gives up after a while, so
            // that the test fails instead of waiting on an open dialog.
            if (steps.at(next)(modal)) {
                ++next;
                waited = 0;
                return;
            }
            // 200 failed tries at 50 ms are about ten seconds; then all remaining steps are
            // dropped.
            if (++waited < 200)
                return;
            next = steps.size();
        }
        if (auto *dialog = qobject_cast<QDialog *>(modal))
            dialog->reject();
        else
            modal->close();
    });
    timer.start();
    action();
    timer.stop();
    return seen;
}

QList<ModalRecord> closingModals(const std::function<void()> &action)
{
    return answeringModals(action, {});
}
