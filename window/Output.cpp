// SPDX-License-Identifier: MIT
// The ways a sheet leaves the window: the printer and its set-up, a PDF file
// and the print preview. The pages come from the worksheet.
#include "UnitQuorvel.h"

#include "platform/PrintService.h"
#include "platform/Printer.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QStyleHints>
#include <QTreeView>

bool TFormQuorvel::dropPrintPress(const QMouseEvent &press)
{
    // A print takes the button's first click; a second click of the same
    // double-click, or one made while the print ran, is no new print.
    const quint64 at = press.timestamp();
    const auto interval = static_cast<quint64>(QGuiApplication::styleHints()->mouseDoubleClickInterval());
    if (m_printing || (m_lastPrintPress && at >= *m_lastPrintPress && at - *m_lastPrintPress < interval))
        return true;
    m_lastPrintPress = at;
    return false;
}

void TFormQuorvel::showError(const QString &objectName, const QString &message)
{
    QMessageBox box(QMessageBox::Critical, windowTitle(), message, QMessageBox::Ok, this);
    box.setObjectName(objectName);
    // Messages can quote what the user typed: shown as it is, never as markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void TFormQuorvel::ButtonPrinterSetupClick(QObject *)
{
    try {
        if (m_printer->ExecuteSetupDialog(this)) {
            TOptions options = m_model.Options();
            options.Printer = m_printer->ChosenPrinter();
            options.Paper = m_printer->ChosenPaper();
            personChanged(m_model.SetOptions(options));
        }
    } catch (const EPrinterError &error) {
        showError(QStringLiteral("PrintErrorBox"), error.Message());
    }
}

void TFormQuorvel::ButtonPrintOutClick(QObject *sender)
{
    if (m_printing)
        return;
    m_printing = true;
    const auto done = qScopeGuard([this] {
        // Clicks made while the print ran are waiting: they are dropped, not printed.
        QCoreApplication::processEvents();
        m_printing = false;
    });
    // The pages are drawn from the worksheet, off the screen: the window shows
    // neither answers nor half-built problems while they print.
    try {
        m_printer->PrintJobs(m_model.PrintJobs());
    } catch (const EPrinterError &error) {
        // The job that failed never reached the printer. The problems stay on
        // the window, without answers.
        m_builder.ShowAnswerFlag = false;
        rebuild(sender);
        showError(QStringLiteral("PrintErrorBox"), error.Message());
        return;
    }
    m_builder.ShowAnswerFlag = false;
    FormDblClick(sender);
    // The settings panel is open again after every print.
    ButtonStart->hide();
    GroupBoxStart->show();
}

QString TFormQuorvel::ProposedPdfPath() const
{
    QString folder = m_lastPdfFolder;
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty())
        folder = QDir::homePath();
    // Named by the code printed on the paper, so that a teacher finds the
    // file of a sheet in hand; a class set says how many sheets it holds.
    const int sheets = m_model.Options().Sheets;
    const QString code = sheetcode::Encode(m_model.SheetId());
    const QString name = sheets > 1 ? QStringLiteral("Quorvel-%1-%2枚.pdf").arg(code).arg(sheets)
                                    : QStringLiteral("Quorvel-%1.pdf").arg(code);
    return QDir(folder).filePath(name);
}

bool TFormQuorvel::SavePdf(const QString &path)
{
    try {
        m_model.WritePdf(path);
    } catch (const EFileError &error) {
        clearNote();
        showError(QStringLiteral("PdfErrorBox"), error.Message());
        return false;
    }
    const QFileInfo saved(path);
    m_lastPdfFolder = saved.absolutePath();
    rememberPdfFolder();
    // Said on the panel, with nothing to close: a long path breaks only after
    // its separators, so that every folder and the file's name stay whole.
    const QString shown = QDir::toNativeSeparators(saved.absoluteFilePath());
    QString breakable = shown;
    breakable.replace(QDir::separator(), QString(QDir::separator()) + QChar(0x200B));
    showNote(QStringLiteral("保存しました：") + breakable, shown);
    return true;
}

void TFormQuorvel::ButtonSavePdfClick(QObject *)
{
    QFileDialog dialog(this, QStringLiteral("PDFに保存"), ProposedPdfPath(), QStringLiteral("PDF (*.pdf)"));
    dialog.setObjectName(QStringLiteral("PdfFileDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // Qt's own size cuts the dates, and the sizes and types of a Japanese
    // header: every column as wide as its header and its entries, the
    // names taking the rest of a dialog wide enough for them.
    dialog.resize(dialog.sizeHint().expandedTo(QSize(800, 480)));
    if (auto *files = dialog.findChild<QTreeView *>(QStringLiteral("treeView"))) {
        QHeaderView *header = files->header();
        header->setStretchLastSection(false);
        header->setSectionResizeMode(QHeaderView::ResizeToContents);
        header->setSectionResizeMode(0, QHeaderView::Stretch);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    SavePdf(dialog.selectedFiles().constFirst());
}

void TFormQuorvel::ButtonPreviewClick(QObject *)
{
    // Qt's preview asks the print service for its default printer without a
    // time limit: ask first, and go on without printers when none runs.
    if (TPrintService().State() == TPrintService::EState::NotAnswering) {
        showError(QStringLiteral("PrintErrorBox"),
            EPrinterError::Service(EPrinterError::EKind::ServiceNotAnswering).Message());
        return;
    }
    const TPages pages = m_model.Pages();
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(m_model.PaperLayout());
    QPrintPreviewDialog dialog(&printer, this);
    dialog.setObjectName(QStringLiteral("PrintPreviewDialog"));
    dialog.setWindowTitle(QStringLiteral("印刷プレビュー"));
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this, [&pages](QPrinter *device) {
        QPainter painter(device);
        PaintPages(painter, *device, pages);
    });
    // Printing from the preview is the print button's own sequence: two
    // jobs with their titles, and a fresh sheet after. The action is named
    // in Qt's words, which Qt's translation says: none of the program's.
    const char *const previewContext = "QPrintPreviewDialog";
    bool print = false;
    for (QAction *action : dialog.findChildren<QAction *>()) {
        if (action->text() == QCoreApplication::translate(previewContext, "Print")) {
            disconnect(action, &QAction::triggered, &dialog, nullptr);
            connect(action, &QAction::triggered, &dialog, [&dialog, &print] {
                print = true;
                dialog.accept();
            });
        }
    }
    dialog.exec();
    if (print)
        ButtonPrintOutClick(ButtonPrintOut);
}
