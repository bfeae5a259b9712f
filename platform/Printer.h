// SPDX-License-Identifier: MIT
#pragma once

#include "Pages.h"

#include <QPageLayout>
#include <QList>
#include <QPageSize>
#include <QString>

#include <functional>
#include <memory>
#include <stdexcept>

class QPainter;
class QPrinter;
class QWidget;

// Raised when the print service cannot take a job or set a printer up: it
// says why, and names the printer when the printer is what is wrong. The
// window and the command line say why in the same sentence, Reason's.
class EPrinterError : public std::runtime_error
{
public:
    enum class EKind {
        ServiceNotRunning,
        ServiceNotAnswering,
        NoPrinter, // no printer to send jobs to
        NotFound,
        Stopped,
        NotAcceptingJobs,
        NotStarted, // the job could not begin
        NotSent, // the pages could not be sent
        Refused, // the service said no, in its own words (ServiceWords)
    };

    // The printer is what is wrong; an empty name means there is none.
    EPrinterError(const QString &printer, EKind kind);
    // The service refused, and refusal is how it said so.
    static EPrinterError Refusal(const QString &printer, const QString &refusal);
    // The print service as a whole is what is wrong: no printer is named.
    static EPrinterError Service(EKind kind);

    QString Printer;
    EKind Kind;
    // How the service said no when it refused; its words, in its language.
    QString ServiceWords;
    bool AboutPrinter = true;
    // Why, one sentence for the kind, in the language of the program's words
    // (platform/Words.h).
    QString Reason() const;
    // The printer as messages name it: "(none)" when there is none.
    QString PrinterShown() const;
    // What the window says: which printer could not print, and why.
    QString Message() const;
};

// The printer of the run: its settings last until the program ends. Nothing
// of printing happens before the first print or set-up. Every operation that
// reaches the print service first asks it, with a time limit, whether it
// answers and whether the chosen printer exists and takes jobs, and raises
// EPrinterError when not, so a job is never reported printed when it was lost
// and a hung service costs seconds.
class TPrinter
{
public:
    TPrinter();
    ~TPrinter();
    TPrinter(const TPrinter &) = delete;
    TPrinter &operator=(const TPrinter &) = delete;

    // Qt's printer, made on first use. Making it asks the print service for
    // its default printer without a time limit; the operations below ask
    // the service with one first.
    QPrinter &Device() const;
    // The printer jobs go to (or the file); empty when there is none yet.
    QString PrinterName() const;
    // Whether jobs go to a PDF file rather than to the print service.
    bool PrintsToFile() const;

    // Jobs go to the printer of this name; raises EPrinterError when there is none.
    void SelectPrinter(const QString &name);
    // The printer and paper of an earlier run, taken up when printing first
    // needs the printer. A printer that is gone leaves the default one; an
    // invalid paper leaves the printer's own.
    void Prefer(const QString &name, const QPageSize &paper);
    // What the set-up chose, to be preferred next time: the printer's name
    // (empty when jobs go to a file), and the paper.
    QString ChosenPrinter() const;
    QPageSize ChosenPaper() const;

    // Lays the pages out landscape on the chosen paper, so that the long side
    // of the sheet lies along the long side of the paper and it reads upright.
    // The paper stays the one chosen.
    void SetOrientationLandscape();
    void SetTitle(const QString &title) { m_title = title; }
    QString Title() const { return m_title; }
    // One job with every page, each at the top-left of the page less
    // ClearMargins of the printer's unprintable edges, scaled by
    // PrintFitSize. No pages, no job.
    void Print(const TPages &pages);
    // The jobs in turn, laid out landscape, each under its title. Printing to
    // a file, where each job would write the same file, one job holds every
    // page under the first title.
    void PrintJobs(const QList<TPrintJob> &jobs);
    // The chosen paper laid out landscape, for pages made elsewhere (a PDF
    // file, a preview). Before the first print or set-up it is A4, and the
    // print service is not asked.
    QPageLayout LandscapeLayout() const;

    // The modal set-up dialog. Cancelling it keeps every setting as it was;
    // its OK button keeps what was chosen. Whether it was confirmed.
    bool ExecuteSetupDialog(QWidget *parent);

private:
    void checkDestination();
    // Checks the destination, then sends one job of pageCount pages that
    // paint draws, on the chosen paper turned upright.
    void printJob(int pageCount, const std::function<void(QPainter &, QPrinter &)> &paint);

    mutable std::unique_ptr<QPrinter> m_printer;
    QString m_preferredName;
    QPageSize m_preferredPaper;
    QString m_title;
};
