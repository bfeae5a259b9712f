// SPDX-License-Identifier: MIT
#include "Printer.h"

#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include <cups/cups.h>

#include <cmath>

EPrinterError::EPrinterError(const QString &printer, const QString &reason)
    : std::runtime_error((printer + QStringLiteral(": ") + reason).toStdString())
    , Printer(printer)
    , Reason(reason)
{
}

QString EPrinterError::Message() const
{
    const QString name = Printer.isEmpty() ? QStringLiteral("（なし）") : Printer;
    return QStringLiteral("プリンタ「%1」で印刷できませんでした。\n%2").arg(name, Reason);
}

namespace {

int roundHalfEven(double value)
{
    return static_cast<int>(std::nearbyint(value));
}

} // namespace

QSize PrintFitSize(QSize image, QSize page)
{
    const int w = image.width();
    const int h = image.height();
    const int W = page.width();
    const int H = page.height();
    if (w <= 0 || h <= 0)
        return {0, 0};
    const int a = roundHalfEven(static_cast<double>(w) * H / h);
    if (a < W)
        return {a, H};
    return {W, roundHalfEven(static_cast<double>(h) * W / w)};
}

TPrinter::TPrinter()
    : m_printer(std::make_unique<QPrinter>(QPrinter::HighResolution))
{
}

TPrinter::~TPrinter() = default;

QString TPrinter::PrinterName() const
{
    if (printsToFile())
        return m_printer->outputFileName();
    return m_printer->printerName();
}

bool TPrinter::printsToFile() const
{
    return m_printer->outputFormat() == QPrinter::PdfFormat && !m_printer->outputFileName().isEmpty();
}

void TPrinter::checkDestination() const
{
    if (printsToFile())
        return;
    const QString name = m_printer->printerName();
    // With no print service or no queue, Qt quietly turns the printer into a PDF
    // writer without a file: nothing would come out.
    if (m_printer->outputFormat() != QPrinter::NativeFormat || name.isEmpty())
        throw EPrinterError(name, QStringLiteral("使えるプリンタがありません。"));

    const QByteArray utf8 = name.toUtf8();
    cups_dest_t *dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, utf8.constData(), nullptr);
    QString reason;
    if (!dest) {
        reason = QStringLiteral("このプリンタは見つかりません。");
    } else {
        const char *state = cupsGetOption("printer-state", dest->num_options, dest->options);
        const char *accepting = cupsGetOption("printer-is-accepting-jobs", dest->num_options, dest->options);
        if (state && QByteArray(state) == "5")
            reason = QStringLiteral("プリンタが停止しています。");
        else if (accepting && (QByteArray(accepting) == "false" || QByteArray(accepting) == "0"))
            reason = QStringLiteral("プリンタが印刷ジョブを受け付けていません。");
        cupsFreeDests(1, dest);
    }
    if (!reason.isEmpty())
        throw EPrinterError(name, reason);
}

void TPrinter::SetOrientationLandscape()
{
    checkDestination();
    // Asking for landscape orientation may reach the print service as a portrait
    // page with the content turned; a landscape paper size in portrait keeps the
    // page the right way up.
    const QPageLayout layout = m_printer->pageLayout();
    const QPageSize paper = layout.pageSize();
    const QSizeF mm = paper.size(QPageSize::Millimeter);
    if (mm.width() < mm.height() || layout.orientation() != QPageLayout::Portrait) {
        const qreal longSide = std::max(mm.width(), mm.height());
        const qreal shortSide = std::min(mm.width(), mm.height());
        QString name = paper.name();
        if (mm.width() < mm.height())
            name += QStringLiteral(" landscape");
        const QPageSize landscape(
            QSizeF(longSide, shortSide), QPageSize::Millimeter, name, QPageSize::ExactMatch);
        m_printer->setPageLayout(
            QPageLayout(landscape, QPageLayout::Portrait, layout.margins(), layout.units()));
    }
}

void TPrinter::PrintImage(const QImage &image)
{
    checkDestination();
    const QString name = PrinterName();
    m_printer->setDocName(m_title);

    QPainter painter;
    if (!painter.begin(m_printer.get()))
        throw EPrinterError(name, QStringLiteral("印刷を始められませんでした。"));
    const QSize page = m_printer->pageLayout().paintRectPixels(m_printer->resolution()).size();
    painter.drawImage(QRect(QPoint(0, 0), PrintFitSize(image.size(), page)), image);
    if (!painter.end())
        throw EPrinterError(name, QStringLiteral("印刷データを送れませんでした。"));

    // Qt reports a job that the service refused as printed: ask the service.
    if (!printsToFile() && cupsLastError() > IPP_STATUS_OK_EVENTS_COMPLETE)
        throw EPrinterError(name, QString::fromUtf8(cupsLastErrorString()));
}

void TPrinter::ExecuteSetupDialog(QWidget *parent)
{
    QPrintDialog dialog(m_printer.get(), parent);
    dialog.setObjectName(QStringLiteral("PrinterSetupDialog1"));
    dialog.setWindowTitle(QStringLiteral("プリンタの設定"));
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    dialog.exec();
}
