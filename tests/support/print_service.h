// SPDX-License-Identifier: MIT
// The print service as a test sees it from outside: the jobs of the PDF queue,
// the queue's state and the PDF files that the queue writes.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace PrintService {

// The queue that the test environment makes the default printer.
inline const QString Queue = QStringLiteral("PDF");

// Whether a print scheduler answers at all.
bool Reachable();
// Whether the queue exists.
bool QueueExists(const QString &queue = Queue);
// Adds a queue that writes to the same folder as the PDF queue, and takes jobs.
bool AddQueue(const QString &queue);
// Removes a queue, with its jobs; whether it is gone.
bool RemoveQueue(const QString &queue);
// The pid of the private print scheduler (QUORVEL_CUPSD_PID), 0 when unknown.
qint64 SchedulerPid();
// The folder the PDF queue writes to, from QUORVEL_PDF_DIR; empty when unset.
QString OutputFolder();

struct Job {
    int Id = 0;
    QString Name;
    QString
        State; // as the service names it: pending, held, processing, stopped, canceled, aborted, completed
};

// Every job the queue has had, finished or not, by id, with its name.
QList<Job> JobsAfter(int id, const QString &queue = Queue);
// The highest job id the service has given so far, on any queue; 0 for none.
int LastJobId();
// Nothing is waiting or printing, as the service answers; false when it does not answer.
bool Idle();
// The file the PDF queue writes for a job: <name>-job_<id>.pdf in the output folder.
QString PdfOf(const Job &job);
// The PDF files in the output folder.
QStringList PdfFiles();

// Waits, at most timeoutMs, until `count` jobs after `afterId` are completed,
// each has its non-empty PDF and nothing is left in the queue. Returns the
// jobs after `afterId` as they stand when it stops waiting.
QList<Job> WaitForFinishedJobs(int afterId, int count, int timeoutMs = 20000);
// Waits, at most timeoutMs, until every one of these PDFs is non-empty and
// nothing is left in the queue; looks every pollMs. Whether that happened.
bool WaitForPdfs(const QStringList &pdfs, int timeoutMs = 20000, int pollMs = 100);

// Puts the queue back to taking and printing jobs.
void RestoreQueue();
// Cancels every job after `afterId` that is not finished.
void CancelJobsAfter(int afterId);

} // namespace PrintService
