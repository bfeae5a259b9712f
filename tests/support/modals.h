// SPDX-License-Identifier: MIT
// Modal windows met while an action runs: each noted with its name and text,
// and answered as a person would, by given steps or else by closing it.
#pragma once

#include <QList>
#include <QString>
#include <QWidget>

#include <functional>

// A modal window that opened while an action ran.
struct ModalRecord {
    QString Name;
    QString Text;
    bool IsPrintDialog = false;
};

// A step of a person answering a modal window: given the active modal window,
// it does its part and says whether it did; until it does, it is asked again.
using ModalStep = std::function<bool(QWidget *)>;

// Runs action while a person answers the modal windows that open meanwhile:
// the steps in turn, then, once the steps are done, any further modal window
// is noted and closed. Each modal window is noted once, with its name and text.
// A step that opens another modal window must do so through a queued call, so
// that the person is there to answer that one too.
QList<ModalRecord> answeringModals(const std::function<void()> &action, const QList<ModalStep> &steps);

// Runs action, closing every modal window that opens meanwhile as a person
// would, after noting its name and text.
QList<ModalRecord> closingModals(const std::function<void()> &action);
