// SPDX-License-Identifier: MIT
#pragma once

#include <QSize>
#include <QString>

#include <memory>
#include <stdexcept>

class QImage;
class QPrinter;
class QWidget;

// Raised when the print service cannot take a job: it names the printer and why.
class EPrinterError : public std::runtime_error
{
public:
    EPrinterError(const QString &printer, const QString &reason);

    QString Printer;
    QString Reason;
    // One line for the user, in the window's language.
    QString Message() const;
};

// The size an image of image pixels takes on a printable page of page pixels:
// as large as fits, proportions kept.
QSize PrintFitSize(QSize image, QSize page);

// The printer of the run: its settings last until the program ends. Every
// operation that reaches the print service checks that the chosen printer
// exists and takes jobs, and raises EPrinterError when it does not, so a job
// is never reported printed when it was lost.
class TPrinter
{
public:
    TPrinter();
    ~TPrinter();

    QPrinter &Device() const { return *m_printer; }
    // The printer jobs go to; empty when there is none.
    QString PrinterName() const;

    // Lays the page out landscape on the chosen paper, so that the long side of
    // the sheet lies along the long side of the paper and it reads upright.
    void SetOrientationLandscape();
    void SetTitle(const QString &title) { m_title = title; }
    QString Title() const { return m_title; }
    // One job with one page: the image at the page's top-left, scaled to fit.
    void PrintImage(const QImage &image);

    // The modal set-up dialog; cancelling it keeps the settings as they were.
    void ExecuteSetupDialog(QWidget *parent);

private:
    void checkDestination() const;
    bool printsToFile() const;

    std::unique_ptr<QPrinter> m_printer;
    QString m_title;
};
