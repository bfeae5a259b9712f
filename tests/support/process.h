// SPDX-License-Identifier: MIT
// Other programs run from a test: the program under test, the print service's
// tools, the PDF readers. One place for starting, time limits and stopping.
#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace TestProcess {

struct Options {
    QProcessEnvironment Environment = QProcessEnvironment::systemEnvironment();
    // How long the program may run before it is stopped.
    int TimeoutMs = 20000;
};

struct Result {
    bool Started = false;
    // Ended by itself within the time; false when it had to be stopped.
    bool Finished = false;
    // Its exit code when it ended normally, else -1.
    int ExitCode = -1;
    QString Out;
    QString Err;
};

// Runs a program to its end, its standard input closed; one that runs past
// the time limit is stopped and counts as not finished.
Result Run(const QString &program, const QStringList &arguments, const Options &options = {});

// Starts a program, lets it run up to ms and then stops it if it still runs:
// for a program that is meant to keep running, such as a window.
Result RunFor(const QString &program, const QStringList &arguments, int ms, const Options &options = {});

// Stops a running program: asks it to end, and kills it if it does not within 10 s.
void Stop(QProcess &process);

// The system's environment with the given variables removed.
QProcessEnvironment Without(const QStringList &names);
// The system's environment with a variable set.
QProcessEnvironment With(const QString &name, const QString &value);

} // namespace TestProcess
