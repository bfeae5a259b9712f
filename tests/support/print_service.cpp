// SPDX-License-Identifier: MIT
#include "print_service.h"

#include "process.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QTest>

#include <cups/cups.h>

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

// Every job of the queue, or of the whole service for an empty queue,
// finished or not, asked of the service through libcups (which follows
// CUPS_SERVER) on this thread's connection: a test polls it every tenth of
// a second, which a program started each time made a fifth of its work.
QList<Job> jobsOf(const QString &queue, int which)
{
    const QByteArray name = queue.toUtf8();
    cups_job_t *found = nullptr;
    const int count
        = cupsGetJobs2(CUPS_HTTP_DEFAULT, &found, queue.isEmpty() ? nullptr : name.constData(), 0, which);
    QList<Job> jobs;
    for (int i = 0; i < count; ++i)
        jobs << Job {found[i].id, QString::fromUtf8(found[i].title),
            QString::fromLatin1(ippEnumString("job-state", found[i].state))};
    cupsFreeJobs(count, found);
    return jobs;
}

// The queue's address on the service, for a request about it.
QByteArray queueUri(const QString &queue)
{
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", 0, "/printers/%s",
        queue.toUtf8().constData());
    return uri;
}

// Sends one request about the queue on this thread's connection, as the
// service's own tools would (lpstat, cupsenable, cupsaccept): starting one
// of those at each test's set-up and clean-up cost more than the test.
// The answer, to be freed with ippDelete; null when none came.
ipp_t *ask(ipp_op_t operation, const QString &queue, const char *resource, const char *attribute = nullptr)
{
    ipp_t *request = ippNewRequest(operation);
    ippAddString(
        request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, queueUri(queue).constData());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
    if (attribute)
        ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr, attribute);
    ipp_t *answer = cupsDoRequest(CUPS_HTTP_DEFAULT, request, resource);
    if (cupsLastError() > IPP_STATUS_OK_CONFLICTING) {
        ippDelete(answer);
        return nullptr;
    }
    return answer;
}

// Asks the service to do something to the queue; what it answers is seen in
// what the queue does next.
void tell(ipp_op_t operation, const QString &queue)
{
    ippDelete(ask(operation, queue, "/admin/"));
}

bool finished(const Job &job)
{
    return job.State == QLatin1String("completed");
}

} // namespace

bool Reachable()
{
    // As lpstat -r tells it: the scheduler takes a connection. A stopped
    // one still does, and a test that stops it counts on that.
    http_t *connection
        = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, 1000, nullptr);
    httpClose(connection);
    return connection != nullptr;
}

bool QueueExists(const QString &queue)
{
    ipp_t *answer = ask(IPP_OP_GET_PRINTER_ATTRIBUTES, queue, "/", "printer-name");
    ippDelete(answer);
    return answer != nullptr;
}

bool AddQueue(const QString &queue)
{
    ipp_t *answer = ask(IPP_OP_GET_PRINTER_ATTRIBUTES, Queue, "/", "device-uri");
    const char *device
        = answer ? ippGetString(ippFindAttribute(answer, "device-uri", IPP_TAG_URI), 0, nullptr) : nullptr;
    const QString uri = QString::fromUtf8(device);
    ippDelete(answer);
    if (uri.isEmpty())
        return false;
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
    for (const Job &job : jobsOf(queue, CUPS_WHICHJOBS_ALL))
        if (job.Id > id)
            jobs << job;
    std::sort(jobs.begin(), jobs.end(), [](const Job &a, const Job &b) { return a.Id < b.Id; });
    return jobs;
}

int LastJobId()
{
    int last = 0;
    for (const Job &job : jobsOf(QString(), CUPS_WHICHJOBS_ALL))
        last = std::max(last, job.Id);
    return last;
}

bool Idle()
{
    cups_job_t *found = nullptr;
    const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &found, nullptr, 0, CUPS_WHICHJOBS_ACTIVE);
    cupsFreeJobs(count, found);
    return count == 0; // -1 when the service did not answer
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
    tell(IPP_OP_RESUME_PRINTER, Queue);
    tell(IPP_OP_CUPS_ACCEPT_JOBS, Queue);
}

void CancelJobsAfter(int afterId)
{
    for (const Job &job : JobsAfter(afterId)) {
        if (!finished(job) && job.State != QLatin1String("canceled") && job.State != QLatin1String("aborted"))
            cups(QStringLiteral("cancel"), {QStringLiteral("%1-%2").arg(Queue).arg(job.Id)});
    }
}

} // namespace PrintService
