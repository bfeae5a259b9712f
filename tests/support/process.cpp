// SPDX-License-Identifier: MIT
#include "process.h"

#include <QtGlobal>

namespace TestProcess {

namespace {

// Asks a running program to end, and kills it if it does not within 10 s.
void stop(QProcess &process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(10000))
        process.kill();
    // After a kill this waits for the process to be gone, so that its last output can be read and
    // the QProcess is not destroyed while it runs. If it has already ended, this returns at once.
    process.waitForFinished();
}

Result runFor(const QString &program, const QStringList &arguments, int ms, const Options &options)
{
    QProcess process;
    process.setProcessEnvironment(options.Environment);
    process.start(program, arguments);
    Result result;
    // A program that did not start leaves the defaults: Started and Finished false, ExitCode -1.
    if (!process.waitForStarted(5000))
        return result;
    result.Started = true;
    // A program that reads its standard input meets the end of it at once, instead of waiting
    // until the time is up.
    process.closeWriteChannel();
    result.Finished = process.waitForFinished(ms);
    // A stopped program keeps ExitCode -1 even if it ends with 0 when asked to, and so does one
    // that crashed.
    if (!result.Finished)
        stop(process);
    else if (process.exitStatus() == QProcess::NormalExit)
        result.ExitCode = process.exitCode();
    result.Out = QString::fromUtf8(process.readAllStandardOutput());
    result.Err = QString::fromUtf8(process.readAllStandardError());
    return result;
}

} // namespace

Result Run(const QString &program, const QStringList &arguments, const Options &options)
{
    Result result = runFor(program, arguments, options.TimeoutMs, options);
    // Only Run drops partial output; RunFor returns it as it is.
    if (!result.Finished)
        result.Out.clear();
    return result;
}

QString Output(const QString &program, const QStringList &arguments, const Options &options)
{
    const Result run = Run(program, arguments, options);
    // One test covers a failed start, a crash and a timeout as well, since each leaves -1 here.
    if (run.ExitCode != 0) {
        qWarning("%s failed: %s", qPrintable(program), qPrintable(run.Err));
        return {};
    }
    return run.Out;
}

Result RunFor(const QString &program, const QStringList &arguments, int ms, const Options &options)
{
    // The limit is ms alone; options.TimeoutMs has no effect here.
    return runFor(program, arguments, ms, options);
}

Program::~Program()
{
    Stop();
}

void Program::Stop()
{
    stop(m_process);
}

bool Program::Start(const QString &program, const QStringList &arguments, const Options &options)
{
    m_process.setProcessEnvironment(options.Environment);
    // Set before the start, since the channel mode applies to the next program started.
    m_process.setProcessChannelMode(QProcess::ForwardedChannels);
    m_process.start(program, arguments);
    return m_process.waitForStarted();
}

QProcessEnvironment Without(const QStringList &names)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const QString &name : names)
        env.remove(name);
    return env;
}

QProcessEnvironment With(const QString &name, const QString &value)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(name, value);
    return env;
}

} // namespace TestProcess
