// SPDX-License-Identifier: MIT
#include "process.h"

namespace TestProcess {

namespace {

Result runFor(const QString &program, const QStringList &arguments, int ms, const Options &options)
{
    QProcess process;
    process.setProcessEnvironment(options.Environment);
    process.start(program, arguments);
    Result result;
    if (!process.waitForStarted(5000))
        return result;
    result.Started = true;
    process.closeWriteChannel();
    result.Finished = process.waitForFinished(ms);
    if (!result.Finished)
        Stop(process);
    else if (process.exitStatus() == QProcess::NormalExit)
        result.ExitCode = process.exitCode();
    result.Out = QString::fromUtf8(process.readAllStandardOutput());
    result.Err = QString::fromUtf8(process.readAllStandardError());
    return result;
}

} // namespace

Result Run(const QString &program, const QStringList &arguments, const Options &options)
{
    return runFor(program, arguments, options.TimeoutMs, options);
}

Result RunFor(const QString &program, const QStringList &arguments, int ms, const Options &options)
{
    return runFor(program, arguments, ms, options);
}

void Stop(QProcess &process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(10000))
        process.kill();
    process.waitForFinished();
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
