// SPDX-License-Identifier: MIT
// Other programs run from a test: the program under test, the print service's
// tools, the PDF readers, the screen grabber. One place for starting, time
// limits and stopping, whether a program runs to its end, for a while, or
// beside the test until the test is done with it.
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

// Runs a program to its end, its standard input closed. One that runs past
// the time limit is stopped and counts as not finished; it gave no answer, so
// Out is left empty, while Err keeps what it said for a test's message.
Result Run(const QString &program, const QStringList &arguments, const Options &options = {});

// Standard output of a program that must succeed; a null string, with a
// warning that names the program, when it fails or runs past the time limit.
QString Output(const QString &program, const QStringList &arguments, const Options &options = {});

// Starts a program, lets it run up to ms and then stops it if it still runs:
// for a program that is meant to keep running, such as a window. Its output
// is what it wrote until then.
Result RunFor(const QString &program, const QStringList &arguments, int ms, const Options &options = {});

// A program that runs beside the test, its output going to the test's own;
// stopped by Stop() or when it goes out of scope.
class Program
{
public:
    Program() = default;
    Program(const Program &) = delete;
    Program &operator=(const Program &) = delete;
    ~Program();

    // Whether it started; else Error() says why.
    bool Start(const QString &program, const QStringList &arguments, const Options &options = {});
    QProcess::ProcessState State() const { return m_process.state(); }
    QString Error() const { return m_process.errorString(); }
    // Asks it to end, and kills it if it does not within 10 s.
    void Stop();

private:
    QProcess m_process;
};

// The system's environment with the given variables removed.
QProcessEnvironment Without(const QStringList &names);
// The system's environment with a variable set.
QProcessEnvironment With(const QString &name, const QString &value);

} // namespace TestProcess
