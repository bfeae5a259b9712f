// SPDX-License-Identifier: MIT
#include "Printer.h"

#include "CupsLibrary.h"
#include "PrintService.h"
#include "Words.h"

#include <QDialogButtonBox>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintEngine>
#include <QPrinter>
#include <QPushButton>
#include <QScopeGuard>

#include <algorithm>

namespace {

// The one sentence the window and the command line say for each kind.
QString printerErrorReason(EPrinterError::EKind kind)
{
    switch (kind) {
    case EPrinterError::EKind::ServiceNotRunning:
        return TWords::tr("The print service is not running.");
    case EPrinterError::EKind::ServiceNotAnswering:
        return TWords::tr("The print service does not answer.");
    case EPrinterError::EKind::NoPrinter:
        return TWords::tr("There is no printer to print on.");
    case EPrinterError::EKind::NotFound:
        return TWords::tr("This printer cannot be found.");
    case EPrinterError::EKind::Stopped:
        return TWords::tr("The printer is stopped.");
    case EPrinterError::EKind::NotAcceptingJobs:
        return TWords::tr("The printer does not accept jobs.");
    case EPrinterError::EKind::NotStarted:
        return TWords::tr("The job could not be started.");
    case EPrinterError::EKind::NotSent:
        break;
    case EPrinterError::EKind::Refused:
        return TWords::tr("The print service refused the job.");
    }
    return TWords::tr("The pages could not be sent.");
}

} // namespace

EPrinterError::EPrinterError(const QString &printer, EKind kind)
    : std::runtime_error((printer + QStringLiteral(": ") + printerErrorReason(kind)).toStdString())
    , Printer(printer)
    , Kind(kind)
{
}

EPrinterError EPrinterError::Refusal(const QString &printer, const QString &refusal)
{
    EPrinterError error(printer, EKind::Refused);
    error.ServiceWords = refusal;
    return error;
}

EPrinterError EPrinterError::Service(EKind kind)
{
    EPrinterError error(QString(), kind);
    error.AboutPrinter = false;
    return error;
}

QString EPrinterError::Reason() const
{
    return printerErrorReason(Kind);
}

QString EPrinterError::PrinterShown() const
{
    return Printer.isEmpty() ? TWords::tr("(none)") : Printer;
}

QString EPrinterError::Message() const
{
    // The service's words, in whatever language it speaks, follow the program's own.
    QString why = ServiceWords.isEmpty() ? Reason() : Reason() + u'\n' + ServiceWords;
    if (!AboutPrinter)
        return why;
    return TWords::tr("The printer \"%1\" could not print.").arg(PrinterShown()) + u'\n' + why;
}

namespace {

// Raises the error a print would give when the service is not there to take
// it; a service that is not running matters only when `running` is asked for.
void requireService(TPrintService::EState state, bool running)
{
    if (state == TPrintService::EState::NotAnswering)
        throw EPrinterError::Service(EPrinterError::EKind::ServiceNotAnswering);
    if (state == TPrintService::EState::NotRunning && running)
        throw EPrinterError::Service(EPrinterError::EKind::ServiceNotRunning);
}

// Qt sends a landscape page to the print service as the portrait paper with
// a landscape option that may be lost on the way, and the page then comes out
// portrait with the sheet turned. A landscape paper size laid out portrait
// comes out upright. This is that layout for the paper chosen.
QPageLayout uprightLandscape(const QPageLayout &chosen)
{
    const QPageSize paper = chosen.pageSize();
    const QSizeF mm = paper.size(QPageSize::Millimeter);
    const QPageSize across(QSizeF(std::max(mm.width(), mm.height()), std::min(mm.width(), mm.height())),
        QPageSize::Millimeter, paper.name() + QStringLiteral(" landscape"), QPageSize::ExactMatch);
    // The margins stay where they are on the page.
    return QPageLayout(across, QPageLayout::Portrait, chosen.margins(), chosen.units());
}

// The printer's own options (as the CUPS print engine keeps them): pages per
// sheet, page set, banners and the like from the dialog's properties.
constexpr auto CupsOptions = QPrintEngine::PrintEnginePropertyKey(0xfe00);

// Everything the set-up dialog can change, from one printer to the other.
void copySettings(const QPrinter &from, QPrinter &to)
{
    if (from.outputFormat() == QPrinter::PdfFormat) {
        to.setOutputFormat(QPrinter::PdfFormat);
        to.setOutputFileName(from.outputFileName());
    } else {
        to.setOutputFileName(QString());
        to.setOutputFormat(QPrinter::NativeFormat);
        to.setPrinterName(from.printerName());
        if (to.outputFormat() == QPrinter::NativeFormat)
            to.printEngine()->setProperty(CupsOptions, from.printEngine()->property(CupsOptions));
    }
    to.setPageLayout(from.pageLayout());
    to.setCopyCount(from.copyCount());
    to.setCollateCopies(from.collateCopies());
    to.setColorMode(from.colorMode());
    to.setDuplex(from.duplex());
    to.setPageOrder(from.pageOrder());
    to.setPrintRange(from.printRange());
    to.setPageRanges(from.pageRanges());
    to.setFullPage(from.fullPage());
    to.setDocName(from.docName());
    to.setCreator(from.creator());
}

} // namespace

TPrinter::TPrinter() = default;

TPrinter::~TPrinter() = default;

QPrinter &TPrinter::Device() const
{
    if (!m_printer) {
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        // Qt would keep a name it does not know and print nowhere: ask first.
        if (!m_preferredName.isEmpty() && TPrintService().Printer(m_preferredName).Exists)
            m_printer->setPrinterName(m_preferredName);
        if (m_preferredPaper.isValid())
            m_printer->setPageSize(m_preferredPaper);
    }
    return *m_printer;
}

void TPrinter::Prefer(const QString &name, const QPageSize &paper)
{
    m_preferredName = name;
    m_preferredPaper = paper;
}

QString TPrinter::ChosenPrinter() const
{
    if (!m_printer || m_printer->outputFormat() != QPrinter::NativeFormat)
        return {};
    return m_printer->printerName();
}

QPageSize TPrinter::ChosenPaper() const
{
    if (!m_printer)
        return m_preferredPaper;
    return m_printer->pageLayout().pageSize();
}

QString TPrinter::PrinterName() const
{
    if (!m_printer)
        return {};
    if (PrintsToFile())
        return m_printer->outputFileName();
    return m_printer->printerName();
}

bool TPrinter::PrintsToFile() const
{
    return m_printer && m_printer->outputFormat() == QPrinter::PdfFormat
        && !m_printer->outputFileName().isEmpty();
}

void TPrinter::checkDestination()
{
    if (PrintsToFile())
        return;
    TPrintService service;
    // With no print service or no queue, Qt quietly turns the printer into a PDF
    // writer without a file: first make sure the service is not the reason.
    if (!m_printer || m_printer->outputFormat() != QPrinter::NativeFormat
        || m_printer->printerName().isEmpty())
        requireService(service.State(), true);
    const QPrinter &printer = Device();
    const QString name = printer.printerName();
    if (printer.outputFormat() != QPrinter::NativeFormat || name.isEmpty())
        throw EPrinterError(name, EPrinterError::EKind::NoPrinter);

    const TPrintService::TPrinterState state = service.Printer(name);
    requireService(state.Service, true);
    if (!state.Refusal.isEmpty())
        throw EPrinterError::Refusal(name, state.Refusal);
    if (!state.Exists)
        throw EPrinterError(name, EPrinterError::EKind::NotFound);
    if (state.Stopped)
        throw EPrinterError(name, EPrinterError::EKind::Stopped);
    if (!state.AcceptingJobs)
        throw EPrinterError(name, EPrinterError::EKind::NotAcceptingJobs);
}

void TPrinter::SelectPrinter(const QString &name)
{
    TPrintService service;
    const TPrintService::TPrinterState state = service.Printer(name);
    requireService(state.Service, true);
    if (!state.Exists)
        throw EPrinterError(name, EPrinterError::EKind::NotFound);
    // Qt keeps its old printer when it does not know the name.
    Device().setPrinterName(name);
    if (Device().printerName() != name)
        throw EPrinterError(name, EPrinterError::EKind::NotFound);
}

void TPrinter::SetOrientationLandscape()
{
    checkDestination();
    // Only the orientation: the paper stays the one chosen, so that the set-up
    // dialog shows and keeps it. Each job turns it into an upright layout.
    Device().setPageOrientation(QPageLayout::Landscape);
}

void TPrinter::printJob(int pageCount, const std::function<void(QPainter &, QPrinter &)> &paint)
{
    // A job with no pages would still give a blank sheet.
    if (pageCount <= 0)
        return;
    checkDestination();
    QPrinter &printer = Device();
    const QString name = PrinterName();
    printer.setDocName(m_title);

    const QPageLayout chosen = printer.pageLayout();
    // Should the printer refuse that paper size, the layout stays landscape.
    if (chosen.orientation() == QPageLayout::Landscape)
        printer.setPageLayout(uprightLandscape(chosen));
    const auto keepChosen = qScopeGuard([&] { printer.setPageLayout(chosen); });
    // The printer has just told what it cannot print on this paper; the
    // margins used are those, or ClearMargins' own where they are less, and
    // never what an earlier job or the set-up left behind.
    QPageLayout own = printer.pageLayout();
    own.setUnits(QPageLayout::Millimeter);
    printer.setPageMargins(ClearMargins(own.minimumMargins()), QPageLayout::Millimeter);

    QPainter painter;
    if (!painter.begin(&printer))
        throw EPrinterError(name, EPrinterError::EKind::NotStarted);
    paint(painter, printer);
    if (!painter.end())
        throw EPrinterError(name, EPrinterError::EKind::NotSent);

    // Qt reports a job that the service refused as printed: ask the service.
    const TCupsLibrary *cups = PrintsToFile() ? nullptr : Cups();
    if (cups && cups->CupsLastError() > IPP_STATUS_OK_EVENTS_COMPLETE)
        throw EPrinterError::Refusal(name, QString::fromUtf8(cups->CupsLastErrorString()));
}

void TPrinter::Print(const TPages &pages)
{
    printJob(pages.Count, [this, &pages](QPainter &painter, QPrinter &printer) {
        if (!PaintPages(painter, printer, pages)) {
            // Half a job is no job: none is sent.
            printer.abort();
            throw EPrinterError(PrinterName(), EPrinterError::EKind::NotSent);
        }
    });
}

void TPrinter::PrintJobs(const QList<TPrintJob> &jobs)
{
    if (jobs.isEmpty())
        return;
    SetOrientationLandscape();
    if (PrintsToFile()) {
        TPages all = jobs.constFirst().Pages;
        all.Count = 0;
        for (const TPrintJob &job : jobs)
            all.Count += job.Pages.Count;
        all.Draw = [jobs](QPainter &painter, int index) {
            for (const TPrintJob &job : jobs) {
                if (index < job.Pages.Count) {
                    job.Pages.Draw(painter, index);
                    return;
                }
                index -= job.Pages.Count;
            }
        };
        SetTitle(jobs.constFirst().Title);
        Print(all);
        return;
    }
    for (const TPrintJob &job : jobs) {
        SetTitle(job.Title);
        Print(job.Pages);
    }
}

QPageLayout TPrinter::LandscapeLayout() const
{
    if (!m_printer)
        return QPageLayout(m_preferredPaper.isValid() ? m_preferredPaper : QPageSize(QPageSize::A4),
            QPageLayout::Landscape, QMarginsF());
    QPageLayout layout = m_printer->pageLayout();
    layout.setOrientation(QPageLayout::Landscape);
    return layout;
}

bool TPrinter::ExecuteSetupDialog(QWidget *parent)
{
    // Qt's dialog lists the printers through the service with no time limit.
    // A service that is not running is no reason to refuse: the dialog can
    // still print to a file.
    requireService(TPrintService().State(), false);
    QPrinter &printer = Device();

    // The dialog changes its printer while choices are made, Cancel or not:
    // it works on a copy, and only OK copies the choice back.
    QPrinter choice(QPrinter::HighResolution);
    copySettings(printer, choice);
    QPrintDialog dialog(&choice, parent);
    dialog.setObjectName(QStringLiteral("PrinterSetupDialog1"));
    dialog.setWindowTitle(QStringLiteral("プリンタの設定"));
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    // It sets the printer up; it prints nothing.
    if (auto *buttons = dialog.findChild<QDialogButtonBox *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (QPushButton *ok = buttons->button(QDialogButtonBox::Ok))
            ok->setText(QStringLiteral("OK"));
    }
    if (dialog.exec() != QDialog::Accepted)
        return false;
    copySettings(choice, printer);
    return true;
}
