// SPDX-License-Identifier: MIT
#include "print_service.h"

#include "process.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QTest>
#include <QUrl>

#include <algorithm>

namespace PrintService {

namespace {

// Runs one of the print service's tools in the C locale: their words are
// read here, and a Japanese desktop would have them in Japanese.
TestProcess::Result cups(const QString &program, const QStringList &arguments)
{
    TestProcess::Options options;
    options.Environment = TestProcess::With(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    return TestProcess::Run(program, arguments, options);
}

// ipptool does not follow CUPS_SERVER: it wants the server in the URI, a
// domain socket URL-encoded as the host. An empty queue names the whole service.
QString ippUri(const QString &queue)
{
    QString server = qEnvironmentVariable("CUPS_SERVER");
    if (server.isEmpty())
        server = QStringLiteral("localhost");
    else if (server.startsWith(u'/'))
        server = QString::fromLatin1(QUrl::toPercentEncoding(server));
    if (queue.isEmpty())
        return QStringLiteral("ipp://%1/").arg(server);
    return QStringLiteral("ipp://%1/printers/%2").arg(server, queue);
}

QString testFile(const char *name)
{
    return QStringLiteral(QUORVEL_PRINT_TEST_FILES "/") + QLatin1String(name);
}

// The fields of one line of ipptool's CSV output.
QStringList csvFields(const QString &line)
{
    QStringList fields;
    QString field;
    bool quoted = false;
    for (int i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        if (quoted) {
            if (c == u'"' && i + 1 < line.size() && line.at(i + 1) == u'"') {
                field += c;
                ++i;
            } else if (c == u'"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == u'"') {
            quoted = true;
        } else if (c == u',') {
            fields << field;
            field.clear();
        } else {
            field += c;
        }
    }
    fields << field;
    return fields;
}

// Rows of an ipptool CSV answer, without its header.
QList<QStringList> ipptoolRows(const QStringList &arguments)
{
    const TestProcess::Result out
        = cups(QStringLiteral("ipptool"), QStringList {QStringLiteral("-c")} + arguments);
    QList<QStringList> rows;
    if (out.ExitCode != 0)
        return rows;
    const QStringList lines = out.Out.split(u'\n', Qt::SkipEmptyParts);
    for (int i = 1; i < lines.size(); ++i)
        rows << csvFields(lines.at(i));
    return rows;
}

bool finished(const Job &job)
{
    return job.State == QLatin1String("completed");
}

} // namespace

bool Reachable()
{
    return cups(QStringLiteral("lpstat"), {QStringLiteral("-r")})
        .Out.contains(QLatin1String("scheduler is running"));
}

bool QueueExists(const QString &queue)
{
    return cups(QStringLiteral("lpstat"), {QStringLiteral("-p"), queue}).ExitCode == 0;
}

bool AddQueue(const QString &queue)
{
    // "device for PDF: <uri>"
    const QString line = cups(QStringLiteral("lpstat"), {QStringLiteral("-v"), Queue}).Out.trimmed();
    const qsizetype colon = line.indexOf(QLatin1String(": "));
    if (colon < 0)
        return false;
    const QString uri = line.mid(colon + 2);
    return cups(QStringLiteral("lpadmin"),
               {QStringLiteral("-p"), queue, QStringLiteral("-v"), uri, QStringLiteral("-m"),
                   QStringLiteral("raw"), QStringLiteral("-E")})
               .ExitCode
        == 0
        && QueueExists(queue);
}

bool RemoveQueue(const QString &queue)
{
    if (QueueExists(queue))
        cups(QStringLiteral("lpadmin"), {QStringLiteral("-x"), queue});
    return !QueueExists(queue);
}

qint64 SchedulerPid()
{
    return qEnvironmentVariable("QUORVEL_CUPSD_PID").toLongLong();
}

QString OutputFolder()
{
    return qEnvironmentVariable("QUORVEL_PDF_DIR");
}

QList<Job> JobsAfter(int id, const QString &queue)
{
    QList<Job> jobs;
    for (const QStringList &row : ipptoolRows({ippUri(queue), testFile("print_get_jobs.test")})) {
        if (row.size() < 2 || row.at(0).toInt() <= id)
            continue;
        Job job;
        job.Id = row.at(0).toInt();
        job.State = row.at(1);
        // A finished job's name is only given when the job is asked for by itself.
        const QList<QStringList> one = ipptoolRows({QStringLiteral("-d"),
            QStringLiteral("job=%1").arg(job.Id), ippUri(queue), testFile("print_get_job.test")});
        if (!one.isEmpty() && one.first().size() >= 3) {
            job.Name = one.first().at(1);
            job.State = one.first().at(2);
        }
        jobs << job;
    }
    std::sort(jobs.begin(), jobs.end(), [](const Job &a, const Job &b) { return a.Id < b.Id; });
    return jobs;
}

int LastJobId()
{
    int last = 0;
    for (const QStringList &row : ipptoolRows({ippUri(QString()), testFile("print_get_jobs.test")}))
        last = std::max(last, row.value(0).toInt());
    return last;
}

bool Idle()
{
    const TestProcess::Result out = cups(QStringLiteral("lpstat"),
        {QStringLiteral("-W"), QStringLiteral("not-completed"), QStringLiteral("-o")});
    return out.ExitCode == 0 && out.Out.trimmed().isEmpty();
}

QString PdfOf(const Job &job)
{
    return QDir(OutputFolder()).filePath(QStringLiteral("%1-job_%2.pdf").arg(job.Name).arg(job.Id));
}

QStringList PdfFiles()
{
    return QDir(OutputFolder()).entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name);
}

QList<Job> WaitForFinishedJobs(int afterId, int count, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    QList<Job> jobs;
    for (;;) {
        jobs = JobsAfter(afterId);
        const bool done = jobs.size() >= count && std::all_of(jobs.begin(), jobs.end(), [](const Job &job) {
            return finished(job) && QFileInfo(PdfOf(job)).size() > 0;
        });
        if ((done && Idle()) || deadline.hasExpired())
            return jobs;
        QTest::qWait(100);
    }
}

bool WaitForPdfs(const QStringList &pdfs, int timeoutMs, int pollMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        const bool written = std::all_of(
            pdfs.begin(), pdfs.end(), [](const QString &pdf) { return QFileInfo(pdf).size() > 0; });
        if (written && Idle())
            return true;
        if (deadline.hasExpired())
            return false;
        QTest::qWait(pollMs);
    }
}

void RestoreQueue()
{
    cups(QStringLiteral("cupsenable"), {Queue});
    cups(QStringLiteral("cupsaccept"), {Queue});
}

void CancelJobsAfter(int afterId)
{
    for (const Job &job : JobsAfter(afterId)) {
        if (!finished(job) && job.State != QLatin1String("canceled") && job.State != QLatin1String("aborted"))
            cups(QStringLiteral("cancel"), {QStringLiteral("%1-%2").arg(Queue).arg(job.Id)});
    }
}

} // namespace PrintService
