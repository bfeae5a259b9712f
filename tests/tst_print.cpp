// SPDX-License-Identifier: MIT
// Printing seen from outside: a person clicks the buttons of the real window,
// and the test reads what reached the print service: the jobs, their titles
// and order, and the printed pages rendered back to pixels.
#include "checked.h"
#include "modals.h"
#include "print_page.h"
#include "print_service.h"
#include "print_service_fakes.h"
#include "process.h"
#include "sheet_invariants.h"

#include "figure/FigureGeometry.h"
#include "figure/HissanSeki.h"
#include "platform/Printer.h"
#include "platform/StringGrid.h"
#include "worksheet/SheetPage.h"
#include "window/UnitQuorvel.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QMouseEvent>
#include <QStyleHints>
#include <QTest>

#include <cups/cups.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace {

// Pages are read back at 96 pixels per inch: one window pixel then covers about one page pixel.
constexpr int Dpi = 96;
// A4 and US Letter with their long side across, in points.
const QSizeF A4Across(842, 595);
const QSizeF LetterAcross(792, 612);

// What a job holds, as its title names it less the sheet's code and count:
// "Quorvel 3E5T-Z2QX 解答（5枚）" holds answer pages.
const QString ProblemTitle = QStringLiteral("Quorvel 問題");
const QString AnswerTitle = QStringLiteral("Quorvel 解答");
QString heldIn(QString jobName)
{
    static const QRegularExpression code(QStringLiteral(" [0-9A-Z]{4}-[0-9A-Z]{4} "));
    static const QRegularExpression count(QStringLiteral("（[0-9]+枚）$"));
    if (!jobName.contains(code))
        return jobName;
    return jobName.replace(code, QStringLiteral(" ")).remove(count);
}

// A queue that the test adds, lets the window choose and then removes again.
const QString RemovedQueue = QStringLiteral("QuorvelRemoved");
// A second queue for the set-up dialog to offer, removed after the test.
const QString OtherQueue = QStringLiteral("QuorvelOther");

// The controls that a print hides, so that none of them is on paper.
QList<QWidget *> printHiddenControls(const TFormQuorvel &form)
{
    return {form.ButtonPrintOut, form.ButtonPrinterSetup, form.ButtonKoushin, form.GroupBoxStart,
        form.ButtonStart};
}

// Where one figure's digits stand on the window.
struct FigurePlaces {
    QRect Bounds;
    // The multiplicand row, the sign and the multiplier row, down to just above the first rule.
    QRect ProblemRows;
    // The text cell of every digit of the partial products and of the product.
    QList<QRect> AnswerCells;
};

FigurePlaces placesOf(const THissanSeki &figure)
{
    FigurePlaces places;
    places.Bounds = figure.geometry();
    const int F = figure.FontSize();
    const int width = figure.width();
    const QPoint origin = places.Bounds.topLeft();
    const hissan::RowGeometry g = hissan::ComputeRows(F, figure.VL2_1(), figure.VL2_10(), figure.VL2_100());
    places.ProblemRows = QRect(origin, QSize(width, g.Rule1Y - 1));

    auto cell = [&](int place, uint16_t top, uint16_t bottom) {
        const TRect r = hissan::TextRect(width, F, place, top, bottom);
        places.AnswerCells << QRect(
            QPoint(r.Left, r.Top) + origin, QPoint(r.Right - 1, r.Bottom - 1) + origin);
    };
    // Every digit from the highest non-zero one down to the ones, which is always there.
    auto number = [&](uint32_t value, int shift, uint16_t top, uint16_t bottom) {
        int digits = 1;
        for (uint32_t v = value; v >= 10; v /= 10)
            ++digits;
        for (int place = 0; place < digits; ++place)
            cell(shift + place, top, bottom);
    };
    const auto multiplicand = static_cast<uint32_t>(figureMultiplicand(figure));
    const uint8_t multiplierDigits[3] = {figure.VL2_1(), figure.VL2_10(), figure.VL2_100()};
    const uint16_t tops[3] = {g.Row3Top, g.Row4Top, g.Row5Top};
    const uint16_t bottoms[3] = {g.Row3Bottom, g.Row4Bottom, g.Row5Bottom};
    for (int n = 0; n < 3; ++n) {
        if (multiplierDigits[n] != 0)
            number(multiplicand * multiplierDigits[n], n, tops[n], bottoms[n]);
        else if (n == 0)
            cell(0, tops[0], bottoms[0]); // the "0" of a zero ones digit
    }
    const uint32_t multiplier = multiplierDigits[2] * 100u + multiplierDigits[1] * 10u + multiplierDigits[0];
    number(multiplicand * multiplier, 0, g.Row6Top, g.Row6Bottom);
    return places;
}

// What a page should show: a window of the same size with the given
// problems, its buttons and panel hidden; and where each figure's digits stand.
struct ExpectedSheet {
    QImage Image;
    QList<FigurePlaces> Figures;
};

ExpectedSheet expectedSheet(const QList<TableProblem> &problems, bool answers)
{
    // A second window of its own, with the same problems.
    TFormQuorvel window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return {};
    for (int k = 1; k <= problems.size(); ++k) {
        window.StringGrid1->SetCell(k, 1, problems.at(k - 1).Multiplicand);
        window.StringGrid1->SetCell(k, 2, problems.at(k - 1).Multiplier);
    }
    window.Builder().ShowAnswerFlag = answers;
    window.Sakujo(&window);
    window.Sakusei(&window);
    window.Builder().ShowAnswerFlag = false;
    for (QWidget *control : printHiddenControls(window))
        control->hide();
    QCoreApplication::processEvents();

    // A page is the designed window as a whole, whatever frame the window has.
    ExpectedSheet sheet;
    sheet.Image = QImage(sheetpage::Size, QImage::Format_RGB32);
    sheet.Image.fill(Qt::white);
    window.render(&sheet.Image, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    for (const THissanSeki *figure : numberedFigures(window)) {
        if (figure)
            sheet.Figures << placesOf(*figure);
    }
    return sheet;
}

// A control as it looked on the window before printing.
struct ControlLook {
    QString Name;
    QRect Geometry;
    QImage Image;
};

QList<ControlLook> visibleControls(const TFormQuorvel &form)
{
    QList<ControlLook> looks;
    for (QWidget *control : printHiddenControls(form)) {
        if (control->isVisible())
            looks << ControlLook {control->objectName(), control->geometry(), control->grab().toImage()};
    }
    return looks;
}

// The sheet as it would print if the controls had been left on it.
QImage withControls(QImage sheet, const QList<ControlLook> &controls)
{
    QPainter painter(&sheet);
    for (const ControlLook &control : controls)
        painter.drawImage(control.Geometry.topLeft(), control.Image);
    return sheet;
}

// A page of a finished job, read back.
struct PrintedSheet {
    PrintService::Job Job;
    PrintedPage::Info Info;
    QImage Page;
};

// The set-up dialog's parts, by the names Qt gives them.
QComboBox *printerChoice(QWidget *dialog)
{
    return dialog->findChild<QComboBox *>(QStringLiteral("printers"));
}

QDialogButtonBox *dialogButtons(QWidget *dialog)
{
    return dialog->findChild<QDialogButtonBox *>();
}

// Steps through the set-up dialog: open the printer's properties, pick the
// paper there and confirm both; or, with no paper, just confirm.
QList<ModalStep> choosePaperSteps(const std::optional<QPageSize::PageSizeId> &paper, QString *shownPaper)
{
    QList<ModalStep> steps;
    if (paper || shownPaper) {
        steps << [](QWidget *modal) {
            auto *properties = modal->findChild<QPushButton *>(QStringLiteral("properties"));
            if (!qobject_cast<QPrintDialog *>(modal) || !properties)
                return false;
            QMetaObject::invokeMethod(properties, &QPushButton::click, Qt::QueuedConnection);
            return true;
        };
        steps << [paper, shownPaper](QWidget *modal) {
            auto *combo = modal->findChild<QComboBox *>(QStringLiteral("pageSizeCombo"));
            auto *dialog = qobject_cast<QDialog *>(modal);
            if (qobject_cast<QPrintDialog *>(modal) || !combo || !dialog)
                return false;
            if (shownPaper)
                *shownPaper = combo->currentText();
            // A paper the dialog does not offer shows in the page printed next.
            if (const int index = paper ? combo->findText(QPageSize::name(*paper)) : -1; index >= 0)
                combo->setCurrentIndex(index);
            dialog->accept();
            return true;
        };
    }
    steps << [](QWidget *modal) {
        QDialogButtonBox *buttons = dialogButtons(modal);
        if (!qobject_cast<QPrintDialog *>(modal) || !buttons || !buttons->button(QDialogButtonBox::Ok))
            return false;
        buttons->button(QDialogButtonBox::Ok)->click();
        return true;
    };
    return steps;
}

// CI sets CI=true; there a print service must be there.
bool serviceRequired()
{
    const QString ci = qEnvironmentVariable("CI").toLower();
    return ci == QLatin1String("true") || ci == QLatin1String("1");
}

// The printer settings that the set-up dialog may change.
struct PrinterSettings {
    QString Name;
    QPrinter::OutputFormat Format;
    QString OutputFile;
    QPageLayout Layout;
    int Copies;
    QPrinter::ColorMode Color;
    QPrinter::DuplexMode Duplex;
};

PrinterSettings settingsOf(const QPrinter &printer)
{
    return {printer.printerName(), printer.outputFormat(), printer.outputFileName(), printer.pageLayout(),
        printer.copyCount(), printer.colorMode(), printer.duplex()};
}

enum class Failure { QueueRemoved, NoPrinter, StoppedQueue, RejectingQueue, UnwritableFile };

// What a person does while the print service hangs.
enum class HungAction { FirstPrint, LaterPrint, Setup };

QtMessageHandler testMessageHandler = nullptr;

// The offscreen platform says this whenever a dialog opens; it is none of the
// program's doing. Everything else goes on to the test's own handler.
void dropPlatformChatter(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message == QLatin1String("This plugin does not support propagateSizeHints()"))
        return;
    testMessageHandler(type, context, message);
}

} // namespace

Q_DECLARE_METATYPE(Failure)
Q_DECLARE_METATYPE(HungAction)

// Runs at the start of every test that needs the print service: without any
// service it skips, unless it runs in CI, where that is a failure.
#define REQUIRE_PRINT_SERVICE()                                                                              \
    do {                                                                                                     \
        if (!PrintService::Reachable()) {                                                                    \
            if (serviceRequired())                                                                           \
                QFAIL("No print service is reachable; in CI printing must be tested.");                      \
            QSKIP("No print service is reachable; run the tests through scripts/with-cups.sh.");             \
        }                                                                                                    \
        QVERIFY2(PrintService::QueueExists(), "The print service has no queue named PDF.");                  \
        QVERIFY2(!PrintService::OutputFolder().isEmpty(), "QUORVEL_PDF_DIR names no folder for the PDFs.");  \
        QCOMPARE(m_form->Printer().Device().printerName(), PrintService::Queue);                             \
    } while (false)

class TstPrint : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TFormQuorvel> m_form;
    int m_lastJobBefore = 0;

    void click(QAbstractButton *button) { QTest::mouseClick(button, Qt::LeftButton); }

    // Waits for the jobs that the click gave and reads back each one's page.
    QList<PrintedSheet> finishedSheets(int expectedJobs)
    {
        QList<PrintedSheet> sheets;
        for (const PrintService::Job &job :
            PrintService::WaitForFinishedJobs(m_lastJobBefore, expectedJobs)) {
            PrintedSheet sheet;
            sheet.Job = job;
            sheet.Info = PrintedPage::Inspect(PrintService::PdfOf(job));
            sheet.Page = PrintedPage::Render(PrintService::PdfOf(job), sheetDpi(sheet.Info.SizeInPoints));
            sheets << sheet;
        }
        return sheets;
    }

    // The resolution at which a printed page shows the sheet pixel for pixel
    // as the window does: compared at any other scale, the dots of the cells
    // drift against the window's by up to a whole dot across the page.
    static double sheetDpi(QSizeF pageInPoints)
    {
        const QRectF area = PrintedPage::ClearArea(pageInPoints);
        const double pointsPerPixel
            = std::min(area.width() / sheetpage::Size.width(), area.height() / sheetpage::Size.height());
        return 72.0 / pointsPerPixel;
    }

    // Where the window's image lands on a printed page: the queue prints to
    // the paper's edges, so the sheet fits the paper less 5 mm on every side.
    static SheetOnPage sheetOnPage(const PrintedSheet &sheet)
    {
        return SheetOnPage(PrintedPage::ClearArea(sheet.Info.SizeInPoints), sheetpage::Size,
            sheetDpi(sheet.Info.SizeInPoints));
    }

    // The print service got exactly these jobs since the test began, in this
    // order, all completed, each written as one page of the given size, long side across.
    void checkJobs(const QList<PrintedSheet> &sheets, const QStringList &titles, QSizeF pageSize = A4Across)
    {
        QStringList names;
        for (const PrintedSheet &sheet : sheets)
            names << heldIn(sheet.Job.Name);
        QCOMPARE(names, titles);
        for (const PrintedSheet &sheet : sheets) {
            const QString pdf = PrintService::PdfOf(sheet.Job);
            QCOMPARE(sheet.Job.State, QStringLiteral("completed"));
            QVERIFY2(QFileInfo(pdf).size() > 0, qPrintable(pdf));
            QCOMPARE(sheet.Info.Pages, 1);
            const QSizeF size = sheet.Info.SizeInPoints;
            const QString sizeText
                = QStringLiteral("%1: %2 x %3 pt").arg(pdf).arg(size.width()).arg(size.height());
            QVERIFY2(qAbs(size.width() - pageSize.width()) <= 1.5
                    && qAbs(size.height() - pageSize.height()) <= 1.5,
                qPrintable(sizeText));
            QCOMPARE(sheet.Info.Rotation, 0);
            QVERIFY2(!sheet.Page.isNull(), qPrintable(pdf));
            QVERIFY(sheet.Page.width() > sheet.Page.height());
        }
        QVERIFY(PrintService::Idle());
    }

    // The page reads upright: the program's name stands in its top-left corner.
    void checkUpright(const PrintedSheet &sheet)
    {
        const QRect name = sheetOnPage(sheet).Inside(m_form->LabelProjectName->geometry());
        QVERIFY2(name.top() < sheet.Page.height() / 10 && name.left() < sheet.Page.width() / 10,
            qPrintable(sheet.Job.Name));
        QVERIFY2(InkPixels(sheet.Page, name) > 20, qPrintable(sheet.Job.Name));
    }

    // The page reads upright and shows the expected sheet, every digit where it belongs.
    void checkPageShows(const PrintedSheet &sheet, const ExpectedSheet &expected)
    {
        QVERIFY(!expected.Image.isNull());
        CHECKED(checkUpright(sheet));
        const SheetOnPage place = sheetOnPage(sheet);
        const QImage page = place.ExpectedPage(expected.Image, sheet.Page.size());
        QStringList unmatched;
        for (int k = 1; k <= expected.Figures.size(); ++k) {
            const QRect figure = place.Inside(expected.Figures.at(k - 1).Bounds).adjusted(-3, -3, 3, 3);
            if (const int n = UnmatchedInk(sheet.Page, page, figure, 128, 2); n > 0)
                unmatched << QStringLiteral("figure %1: %2 px").arg(k).arg(n);
        }
        // The sheet's code is on the page and not on the window.
        const int total = UnmatchedInk(sheet.Page, page, page.rect(), 128, 2)
            - UnmatchedInk(sheet.Page, page, place.Inside(sheetpage::CodeBox), 128, 2);
        QVERIFY2(total <= 10,
            qPrintable(QStringLiteral("%1 differs from the window's sheet in %2 px (%3)")
                           .arg(sheet.Job.Name)
                           .arg(total)
                           .arg(unmatched.join(QLatin1String(", ")))));
    }

    // The problem page and the answer page show the same problems at the same
    // places; only the answer page has the digits of the working rows.
    void checkAnswersOnlyOnAnswerPage(
        const PrintedSheet &problemPage, const PrintedSheet &answerPage, const ExpectedSheet &expected)
    {
        const SheetOnPage place = sheetOnPage(problemPage);
        QVERIFY(!expected.Figures.isEmpty());
        for (int k = 1; k <= expected.Figures.size(); ++k) {
            const FigurePlaces &figure = expected.Figures.at(k - 1);
            const QRect rows = place.Inside(figure.ProblemRows, 1);
            QVERIFY2(InkPixels(problemPage.Page, rows) > 200, qPrintable(QStringLiteral("figure %1").arg(k)));
            QCOMPARE(DifferentPixels(problemPage.Page, answerPage.Page, rows, 48), 0);
            QVERIFY(!figure.AnswerCells.isEmpty());
            for (const QRect &cell : figure.AnswerCells) {
                const QRect inside = place.Inside(cell, 2);
                const QString where
                    = QStringLiteral("figure %1, cell at %2,%3").arg(k).arg(cell.x()).arg(cell.y());
                QVERIFY2(InkPixels(answerPage.Page, inside) >= 40, qPrintable(where));
                QVERIFY2(InkPixels(problemPage.Page, inside, 230) == 0, qPrintable(where));
            }
        }
    }

    // After a print, whether it worked or not: the panel and the buttons are
    // back, ButtonStart hidden, the answer switch off, the same pattern.
    void checkControlsBack(const QString &title, const TFormQuorvel *window = nullptr)
    {
        const TFormQuorvel &form = window ? *window : *m_form;
        QVERIFY(form.GroupBoxStart->isVisible());
        QVERIFY(form.ButtonPrinterSetup->isVisible());
        QVERIFY(form.ButtonPrintOut->isVisible());
        QVERIFY(form.ButtonKoushin->isVisible());
        QVERIFY(form.ButtonStart->isHidden());
        QVERIFY(!form.Builder().ShowAnswerFlag);
        QCOMPARE(form.LabelHyoudai->text(), title);
    }

    // Nothing that the set-up dialog can change has changed.
    void checkSameSettings(const PrinterSettings &after, const PrinterSettings &before)
    {
        QCOMPARE(after.Name, before.Name);
        QCOMPARE(after.Format, before.Format);
        QCOMPARE(after.OutputFile, before.OutputFile);
        QCOMPARE(after.Layout.orientation(), before.Layout.orientation());
        QCOMPARE(after.Layout.pageSize().name(), before.Layout.pageSize().name());
        QVERIFY(after.Layout == before.Layout);
        QCOMPARE(after.Copies, before.Copies);
        QCOMPARE(after.Color, before.Color);
        QCOMPARE(after.Duplex, before.Duplex);
    }

    // Prints the problem sheet alone and checks that it went to the PDF queue,
    // on paper of the given size, long side across, upright. (What the page
    // shows is the business of the tests above.)
    // readPage: the printed page is also read back against the window's problems.
    void checkNextPrint(QSizeF pageSize = A4Across, bool readPage = false)
    {
        if (m_form->CheckBoxPrintAnswer->isChecked())
            click(m_form->CheckBoxPrintAnswer);
        const QList<TableProblem> problems = tableFactors(*m_form);
        m_lastJobBefore = PrintService::LastJobId();
        const QList<ModalRecord> modals = closingModals([&] { click(m_form->ButtonPrintOut); });
        QVERIFY2(modals.isEmpty(), qPrintable(modals.value(0).Name + u' ' + modals.value(0).Text));
        const QList<PrintedSheet> sheets = finishedSheets(1);
        CHECKED(checkJobs(sheets, {ProblemTitle}, pageSize));
        CHECKED(checkUpright(sheets.at(0)));
        if (readPage)
            CHECKED(checkPageShows(sheets.at(0), expectedSheet(problems, false)));
    }

    // After a print: the window is back, with no answers anywhere and a new
    // sheet of the same pattern drawn afresh.
    void checkWindowAfterPrint(const QList<TableProblem> &printed, const QString &title)
    {
        CHECKED(checkControlsBack(title));

        const QList<TableProblem> now = tableFactors(*m_form);
        QCOMPARE(now.size(), printed.size());
        QVERIFY2(!(now == printed), qPrintable(describe(now)));
        const QList<THissanSeki *> figures = numberedFigures(*m_form);
        for (int k = 1; k <= figures.size(); ++k) {
            const THissanSeki *figure = figures.at(k - 1);
            QVERIFY2(figure, qPrintable(QStringLiteral("figure %1").arg(k)));
            QVERIFY(!figure->ShowAnswer());
            QVERIFY(figure->isVisible());
            const int multiplicand = figureMultiplicand(*figure);
            const int multiplier = figureMultiplier(*figure);
            QCOMPARE(QString::number(multiplicand), now.at(k - 1).Multiplicand);
            QCOMPARE(QString::number(multiplier), now.at(k - 1).Multiplier);
        }
    }

private slots:
    void initTestCase() { testMessageHandler = qInstallMessageHandler(dropPlatformChatter); }
    void cleanupTestCase() { qInstallMessageHandler(testMessageHandler); }

    void init()
    {
        m_form = std::make_unique<TFormQuorvel>();
        m_form->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
        m_lastJobBefore = PrintService::Reachable() ? PrintService::LastJobId() : 0;
    }

    void cleanup()
    {
        m_form.reset();
        if (PrintService::Reachable()) {
            PrintService::RestoreQueue();
            PrintService::CancelJobsAfter(m_lastJobBefore);
            PrintService::RemoveQueue(RemovedQueue);
            PrintService::RemoveQueue(OtherQueue);
        }
    }

    void printsTheSheets_data()
    {
        QTest::addColumn<bool>("answersOnScreen");
        QTest::addColumn<bool>("answerSheetWanted");
        QTest::addColumn<QStringList>("titles");

        QTest::newRow("answer sheet wanted") << false << true << QStringList {ProblemTitle, AnswerTitle};
        QTest::newRow("answer sheet not wanted") << false << false << QStringList {ProblemTitle};
        QTest::newRow("answers shown on the screen")
            << true << true << QStringList {ProblemTitle, AnswerTitle};
        QTest::newRow("answers shown on the screen, answer sheet not wanted")
            << true << false << QStringList {ProblemTitle};
    }

    void printsTheSheets()
    {
        QFETCH(bool, answersOnScreen);
        QFETCH(bool, answerSheetWanted);
        QFETCH(QStringList, titles);
        REQUIRE_PRINT_SERVICE();

        if (answersOnScreen) {
            // Unticking and ticking the box turns answers on for the next sheet.
            click(m_form->CheckBoxPrintAnswer);
            click(m_form->CheckBoxPrintAnswer);
            click(m_form->ButtonKoushin);
        }
        if (!answerSheetWanted)
            click(m_form->CheckBoxPrintAnswer);
        QCOMPARE(m_form->CheckBoxPrintAnswer->isChecked(), answerSheetWanted);
        for (const THissanSeki *figure : numberedFigures(*m_form))
            QCOMPARE(figure->ShowAnswer(), answersOnScreen);
        const QList<TableProblem> problems = tableFactors(*m_form);
        const QString title = m_form->LabelHyoudai->text();

        click(m_form->ButtonPrintOut);

        // The click returns once every job has been handed over.
        QCOMPARE(PrintService::JobsAfter(m_lastJobBefore).size(), titles.size());
        const QList<PrintedSheet> sheets = finishedSheets(static_cast<int>(titles.size()));
        CHECKED(checkJobs(sheets, titles));
        CHECKED(checkWindowAfterPrint(problems, title));

        const ExpectedSheet problemSheet = expectedSheet(problems, false);
        CHECKED(checkPageShows(sheets.at(0), problemSheet));
        if (answerSheetWanted) {
            CHECKED(checkPageShows(sheets.at(1), expectedSheet(problems, true)));
            CHECKED(checkAnswersOnlyOnAnswerPage(sheets.at(0), sheets.at(1), problemSheet));
        }
    }

    void printedPagesShowNoControls_data()
    {
        QTest::addColumn<bool>("closePanel");
        QTest::newRow("settings panel open") << false;
        QTest::newRow("settings panel closed") << true;
    }

    void printedPagesShowNoControls()
    {
        QFETCH(bool, closePanel);
        REQUIRE_PRINT_SERVICE();

        if (closePanel) {
            click(m_form->ButtonRadioGroupBoxStartClose);
            QVERIFY(m_form->GroupBoxStart->isHidden());
            QVERIFY(m_form->ButtonStart->isVisible());
        }
        const QList<ControlLook> controls = visibleControls(*m_form);
        QCOMPARE(controls.size(), 4);
        const QList<TableProblem> problems = tableFactors(*m_form);
        const QString title = m_form->LabelHyoudai->text();

        click(m_form->ButtonPrintOut);

        const QList<PrintedSheet> sheets = finishedSheets(2);
        CHECKED(checkJobs(sheets, {ProblemTitle, AnswerTitle}));
        CHECKED(checkWindowAfterPrint(problems, title));

        const SheetOnPage place = sheetOnPage(sheets.at(0));
        const ExpectedSheet expected[] = {expectedSheet(problems, false), expectedSheet(problems, true)};
        for (int i = 0; i < 2; ++i) {
            const QImage &page = sheets.at(i).Page;
            const QImage clean = place.ExpectedPage(expected[i].Image, page.size());
            const QImage covered = place.ExpectedPage(withControls(expected[i].Image, controls), page.size());
            for (const ControlLook &control : controls) {
                const QRect where = place.Inside(control.Geometry);
                // Had the control been printed, its frame and caption would show here.
                QVERIFY2(UnmatchedInk(covered, clean, where, 200, 2) > 50, qPrintable(control.Name));
                QVERIFY2(UnmatchedInk(page, clean, where, 128, 2) == 0,
                    qPrintable(QStringLiteral("%1 on %2").arg(control.Name, sheets.at(i).Job.Name)));
                QVERIFY2(UnmatchedInk(page, clean, where, 200, 2) == 0,
                    qPrintable(QStringLiteral("%1 on %2").arg(control.Name, sheets.at(i).Job.Name)));
            }
            CHECKED(checkPageShows(sheets.at(i), expected[i]));
        }
    }

    void printsLandscapeWhateverWasChosen_data()
    {
        QTest::addColumn<QPageSize::PageSizeId>("paper");
        QTest::addColumn<QPageLayout::Orientation>("orientation");
        QTest::addColumn<bool>("printedBefore");
        QTest::addColumn<QSizeF>("pageSize");

        QTest::newRow("portrait A4") << QPageSize::A4 << QPageLayout::Portrait << false << A4Across;
        QTest::newRow("landscape A4") << QPageSize::A4 << QPageLayout::Landscape << false << A4Across;
        QTest::newRow("portrait A4 after an earlier print")
            << QPageSize::A4 << QPageLayout::Portrait << true << A4Across;
        QTest::newRow("portrait US Letter")
            << QPageSize::Letter << QPageLayout::Portrait << false << LetterAcross;
    }

    void printsLandscapeWhateverWasChosen()
    {
        QFETCH(QPageSize::PageSizeId, paper);
        QFETCH(QPageLayout::Orientation, orientation);
        QFETCH(bool, printedBefore);
        QFETCH(QSizeF, pageSize);
        REQUIRE_PRINT_SERVICE();

        if (printedBefore) {
            click(m_form->ButtonPrintOut);
            QCOMPARE(finishedSheets(2).size(), 2);
            m_lastJobBefore = PrintService::LastJobId();
        }
        // As the set-up dialog leaves the printer when the user picks this paper and orientation.
        QPrinter &printer = m_form->Printer().Device();
        QVERIFY(printer.setPageSize(QPageSize(paper)));
        QVERIFY(printer.setPageOrientation(orientation));
        const QList<TableProblem> problems = tableFactors(*m_form);

        click(m_form->ButtonPrintOut);

        const QList<PrintedSheet> sheets = finishedSheets(2);
        CHECKED(checkJobs(sheets, {ProblemTitle, AnswerTitle}, pageSize));
        CHECKED(checkPageShows(sheets.at(0), expectedSheet(problems, false)));
        CHECKED(checkPageShows(sheets.at(1), expectedSheet(problems, true)));
    }

    void printedPagesKeepClearOfEveryEdge_data()
    {
        QTest::addColumn<QPageSize::PageSizeId>("paper");
        QTest::addColumn<int>("sheets");
        QTest::addColumn<QSizeF>("pageSize");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("pagesPerSheet");
        QTest::addColumn<int>("division"); // the division pattern; -1: a multiplication sheet
        QTest::newRow("A4, one sheet") << QPageSize::A4 << 1 << A4Across << 0 << 1 << -1;
        QTest::newRow("A4, class set of 3") << QPageSize::A4 << 3 << A4Across << 0 << 1 << -1;
        QTest::newRow("US Letter, class set of 2") << QPageSize::Letter << 2 << LetterAcross << 0 << 1 << -1;
        QTest::newRow("A4, class set of 2, large")
            << QPageSize::A4 << 2 << A4Across << int(EPrintSize::Large) << 3 << -1;
        QTest::newRow("US Letter, one sheet, larger")
            << QPageSize::Letter << 1 << LetterAcross << int(EPrintSize::Larger) << 4 << -1;
        // Ten tall figures at least 1.4 times as large: four pages a sheet.
        QTest::newRow("A4, class set of 2, division 4/2, large")
            << QPageSize::A4 << 2 << A4Across << int(EPrintSize::Large) << 4 << 5;
    }

    // Printers clip what lies near the paper's edges: every printed page,
    // problems and answers, keeps 5 mm clear of every edge. In large print
    // each job holds every sheet's pages in turn, each with its code and its
    // place within its sheet. The jobs' titles name the first sheet's code.
    void printedPagesKeepClearOfEveryEdge()
    {
        QFETCH(QPageSize::PageSizeId, paper);
        QFETCH(int, sheets);
        QFETCH(QSizeF, pageSize);
        QFETCH(int, size);
        QFETCH(int, pagesPerSheet);
        QFETCH(int, division);
        REQUIRE_PRINT_SERVICE();

        if (division >= 0) {
            TOptions options = m_form->Model().Options();
            options.Operation = EOperation::Divide;
            options.Division = division;
            m_form->ShowOptions(options);
            QCOMPARE(m_form->Sheet().Operation, EOperation::Divide);
        }

        QVERIFY(m_form->Printer().Device().setPageSize(QPageSize(paper)));
        m_form->SpinEditSheets->setValue(sheets);
        m_form->ComboBoxPrintSize->setCurrentIndex(size);
        m_form->ComboBoxPrintSizeChange(m_form->ComboBoxPrintSize);
        if (!m_form->CheckBoxPrintAnswer->isChecked())
            click(m_form->CheckBoxPrintAnswer);
        QStringList codes;
        for (const sheetcode::TSheetId &id : m_form->Model().SheetIds())
            codes << sheetcode::Encode(id);
        click(m_form->ButtonPrintOut);

        const QList<PrintService::Job> jobs = PrintService::WaitForFinishedJobs(m_lastJobBefore, 2);
        QCOMPARE(jobs.size(), 2);
        const QSizeF pageMm = pageSize * 25.4 / 72;
        const int pages = sheets * pagesPerSheet;
        for (const PrintService::Job &job : jobs) {
            QCOMPARE(job.Name, sheetpage::JobTitle(codes.constFirst(), sheets, &job == &jobs.constLast()));
            const QString pdf = PrintService::PdfOf(job);
            QCOMPARE(PrintedPage::Inspect(pdf).Pages, pages);
            if (pagesPerSheet > 1) {
                // Large print's many pages share one frame.
                const QString crowded = PrintedPage::CrowdedPages(pdf, pages, pageMm);
                QVERIFY2(crowded.isEmpty(), qPrintable(job.Name + u' ' + crowded));
                for (int page = 1; page <= pages; ++page) {
                    const int sheet = (page - 1) / pagesPerSheet;
                    QCOMPARE(PrintedPage::Codes(pdf, page), QStringList {codes.at(sheet)});
                    QCOMPARE(PrintedPage::PageNumbers(pdf, page),
                        QStringList {
                            QStringLiteral("%1/%2").arg((page - 1) % pagesPerSheet + 1).arg(pagesPerSheet)});
                }
                continue;
            }
            for (int page = 1; page <= pages; ++page) {
                const QString crowded = PrintedPage::CrowdedEdges(pdf, page, pageMm);
                QVERIFY2(crowded.isEmpty(), qPrintable(job.Name + u' ' + crowded));
            }
        }
        // After the print the window shows a new sheet of the same kind.
        QVERIFY(sheetcode::Encode(m_form->SheetId()) != codes.constFirst());
        QCOMPARE(m_form->Sheet().Operation, division >= 0 ? EOperation::Divide : EOperation::Multiply);
        if (division >= 0)
            QCOMPARE(m_form->Sheet().Pattern, division);
    }

    void pdfAfterPrintIsTheSame_data()
    {
        QTest::addColumn<QPageSize::PageSizeId>("printerPaper");
        QTest::addColumn<int>("sheets");
        QTest::newRow("printed on A4") << QPageSize::A4 << 1;
        QTest::newRow("class set printed on US Letter") << QPageSize::Letter << 2;
    }

    // A PDF file of the same sheets holds the same pages before and after a
    // print, whatever paper the printer had.
    void pdfAfterPrintIsTheSame()
    {
        QFETCH(QPageSize::PageSizeId, printerPaper);
        QFETCH(int, sheets);
        REQUIRE_PRINT_SERVICE();
        QTemporaryDir dir;
        QVERIFY(dir.isValid());

        m_form->SpinEditSheets->setValue(sheets);
        const TOptions options = m_form->Model().Options();
        const QList<sheetcode::TSheetId> ids = m_form->Model().SheetIds();
        const QString before = dir.filePath(QStringLiteral("before.pdf"));
        QVERIFY(m_form->SavePdf(before));

        QVERIFY(m_form->Printer().Device().setPageSize(QPageSize(printerPaper)));
        click(m_form->ButtonPrintOut);
        QCOMPARE(PrintService::WaitForFinishedJobs(m_lastJobBefore, options.Answers ? 2 : 1).size(),
            options.Answers ? 2 : 1);

        // The print drew new sheets: the same ones again.
        m_form->ShowOptions(options, ids);
        QCOMPARE(m_form->Model().SheetIds(), ids);
        const QString after = dir.filePath(QStringLiteral("after.pdf"));
        QVERIFY(m_form->SavePdf(after));

        const int pages = PrintedPage::Inspect(before).Pages;
        QCOMPARE(pages, sheets * (options.Answers ? 2 : 1));
        QCOMPARE(PrintedPage::Inspect(after).Pages, pages);
        for (int page = 1; page <= pages; ++page) {
            const QList<PrintedPage::Word> words = PrintedPage::Words(before, page);
            QVERIFY(!words.isEmpty());
            QVERIFY2(PrintedPage::Words(after, page) == words, qPrintable(QString::number(page)));
            const PrintedPage::Marks was = PrintedPage::MarksOf(before, page);
            const PrintedPage::Marks is = PrintedPage::MarksOf(after, page);
            QCOMPARE(is.PageMm, was.PageMm);
            QCOMPARE(is.InkMm, was.InkMm);
        }
    }

    void failureLeavesSheetAndWindow_data()
    {
        QTest::addColumn<Failure>("failure");
        QTest::addColumn<QString>("printer");
        QTest::addColumn<QString>("reason");

        QTest::newRow("chosen printer removed from the service")
            << Failure::QueueRemoved << RemovedQueue << QStringLiteral("見つかりません");
        QTest::newRow("no printer: output fell back to a PDF without a file")
            << Failure::NoPrinter << QStringLiteral("（なし）") << QStringLiteral("プリンタがありません");
        QTest::newRow("queue stopped")
            << Failure::StoppedQueue << PrintService::Queue << QStringLiteral("停止しています");
        QTest::newRow("queue refuses jobs")
            << Failure::RejectingQueue << PrintService::Queue << QStringLiteral("受け付けていません");
        QTest::newRow("painter cannot start: no such folder")
            << Failure::UnwritableFile << QStringLiteral("/nonexistent/dir/x.pdf")
            << QStringLiteral("印刷を始められませんでした");
    }

    void failureLeavesSheetAndWindow()
    {
        QFETCH(Failure, failure);
        QFETCH(QString, printer);
        QFETCH(QString, reason);
        REQUIRE_PRINT_SERVICE();

        QPrinter &device = m_form->Printer().Device();
        const auto run = [](const QString &program, const QStringList &arguments) {
            return TestProcess::Run(program, arguments).ExitCode == 0;
        };
        switch (failure) {
        case Failure::QueueRemoved:
            QVERIFY(PrintService::AddQueue(RemovedQueue));
            device.setPrinterName(RemovedQueue);
            QCOMPARE(device.printerName(), RemovedQueue);
            QVERIFY(PrintService::RemoveQueue(RemovedQueue));
            break;
        case Failure::NoPrinter:
            device.setOutputFormat(QPrinter::PdfFormat);
            QVERIFY(device.outputFileName().isEmpty());
            break;
        case Failure::StoppedQueue:
            QVERIFY(run(QStringLiteral("cupsdisable"), {PrintService::Queue}));
            break;
        case Failure::RejectingQueue:
            QVERIFY(run(QStringLiteral("cupsreject"), {PrintService::Queue}));
            break;
        case Failure::UnwritableFile:
            device.setOutputFileName(QStringLiteral("/nonexistent/dir/x.pdf"));
            QTest::ignoreMessage(QtWarningMsg, "QPainter::begin(): Returned false");
            break;
        }
        const QStringList pdfsBefore = PrintService::PdfFiles();
        const QList<TableProblem> problems = tableFactors(*m_form);
        const QString title = m_form->LabelHyoudai->text();

        const QList<ModalRecord> modals = closingModals([&] { click(m_form->ButtonPrintOut); });

        QCOMPARE(modals.size(), 1);
        QCOMPARE(modals.first().Name, QStringLiteral("PrintErrorBox"));
        QVERIFY2(modals.first().Text.contains(printer), qPrintable(modals.first().Text));
        QVERIFY2(modals.first().Text.contains(reason), qPrintable(modals.first().Text));

        CHECKED(checkControlsBack(title));
        QCOMPARE(describe(tableFactors(*m_form)), describe(problems));
        const QList<THissanSeki *> figures = numberedFigures(*m_form);
        for (int k = 1; k <= figures.size(); ++k) {
            const THissanSeki *figure = figures.at(k - 1);
            QVERIFY2(figure, qPrintable(QStringLiteral("figure %1").arg(k)));
            QVERIFY(!figure->ShowAnswer());
            const int multiplicand = figureMultiplicand(*figure);
            QCOMPARE(QString::number(multiplicand), problems.at(k - 1).Multiplicand);
        }

        // Nothing reached the print service, and nothing is waiting there.
        QCOMPARE(PrintService::JobsAfter(m_lastJobBefore).size(), 0);
        QVERIFY(PrintService::Idle());
        QCOMPARE(PrintService::PdfFiles(), pdfsBefore);
    }

    void hungServiceGivesUpInTime_data()
    {
        QTest::addColumn<HungAction>("action");
        QTest::addColumn<int>("limitMs"); // 0: the program's own 3 s
        QTest::newRow("first print of a new window") << HungAction::FirstPrint << 0;
        QTest::newRow("print after an earlier print") << HungAction::LaterPrint << 500;
        QTest::newRow("printer set-up") << HungAction::Setup << 500;
    }

    // A print service that takes connections but never answers: the program
    // gives up within seconds, says so, prints nothing and stays usable.
    void hungServiceGivesUpInTime()
    {
        QFETCH(HungAction, action);
        QFETCH(int, limitMs);
        REQUIRE_PRINT_SERVICE();
        // A shorter time limit gives up sooner, and only sooner.
        if (limitMs > 0)
            qputenv("QUORVEL_PRINT_TIME_LIMIT_MS", QByteArray::number(limitMs));
        const auto realLimit = qScopeGuard([] { qunsetenv("QUORVEL_PRINT_TIME_LIMIT_MS"); });
        const qint64 pid = PrintService::SchedulerPid();
        if (pid <= 0) {
            if (serviceRequired())
                QFAIL("QUORVEL_CUPSD_PID names no print scheduler to stop.");
            QSKIP("QUORVEL_CUPSD_PID names no print scheduler to stop; run through scripts/with-cups.sh.");
        }
        if (action == HungAction::LaterPrint)
            CHECKED(checkNextPrint());
        m_lastJobBefore = PrintService::LastJobId();
        const QStringList pdfsBefore = PrintService::PdfFiles();

        StoppedScheduler stopped(pid, std::chrono::seconds(30));
        QVERIFY(stopped.Stopped());
        QElapsedTimer elapsed;
        elapsed.start();
        std::unique_ptr<TFormQuorvel> fresh;
        TFormQuorvel *window = m_form.get();
        if (action == HungAction::FirstPrint) {
            // Opening the window asks nothing of the print service.
            fresh = std::make_unique<TFormQuorvel>();
            fresh->show();
            QVERIFY(QTest::qWaitForWindowExposed(fresh.get()));
            QVERIFY2(elapsed.elapsed() < 3000, qPrintable(QStringLiteral("%1 ms").arg(elapsed.elapsed())));
            window = fresh.get();
        }
        const QString title = window->LabelHyoudai->text();
        const QList<TableProblem> problems = tableFactors(*window);

        QString message;
        QList<ModalRecord> modals;
        if (action == HungAction::Setup) {
            modals = closingModals([&] {
                try {
                    window->Printer().ExecuteSetupDialog(window);
                } catch (const EPrinterError &error) {
                    message = error.Message();
                }
            });
            // No dialog that would wait for the service.
            QCOMPARE(modals.size(), 0);
        } else {
            modals = closingModals([&] { click(window->ButtonPrintOut); });
            QCOMPARE(modals.size(), 1);
            QCOMPARE(modals.first().Name, QStringLiteral("PrintErrorBox"));
            message = modals.first().Text;
        }
        const qint64 took = elapsed.elapsed();
        qInfo("gave up after %lld ms", took);
        QVERIFY2(took < (limitMs > 0 ? 6 * limitMs : 10000), qPrintable(QStringLiteral("%1 ms").arg(took)));
        QVERIFY2(message.contains(QStringLiteral("応答しません")), qPrintable(message));
        // The printer is not what is wrong.
        QVERIFY2(!message.contains(PrintService::Queue), qPrintable(message));
        if (action != HungAction::Setup) {
            CHECKED(checkControlsBack(title, window));
            QCOMPARE(describe(tableFactors(*window)), describe(problems));
        }

        // Back again, the service holds nothing from the attempt.
        stopped.Continue();
        QTRY_VERIFY_WITH_TIMEOUT(PrintService::Reachable(), 10000);
        QTest::qWait(1000);
        QCOMPARE(PrintService::JobsAfter(m_lastJobBefore).size(), 0);
        QVERIFY(PrintService::Idle());
        QCOMPARE(PrintService::PdfFiles(), pdfsBefore);

        // And the window goes on working: each sheet printed once.
        if (action == HungAction::Setup) {
            modals = closingModals([&] { window->Printer().ExecuteSetupDialog(window); });
            QCOMPARE(modals.size(), 1);
            QVERIFY(modals.first().IsPrintDialog);
        } else {
            const bool answers = window->CheckBoxPrintAnswer->isChecked();
            modals = closingModals([&] { click(window->ButtonPrintOut); });
            QVERIFY2(modals.isEmpty(), qPrintable(modals.value(0).Text));
            const QStringList titles
                = answers ? QStringList {ProblemTitle, AnswerTitle} : QStringList {ProblemTitle};
            CHECKED(checkJobs(finishedSheets(static_cast<int>(titles.size())), titles));
        }
    }

    void serviceDownIsNamed_data()
    {
        QTest::addColumn<bool>("socketThere");
        QTest::newRow("no socket") << false;
        QTest::newRow("a socket nobody listens on") << true;
    }

    // With no print service running, the message says so, and names no printer.
    void serviceDownIsNamed()
    {
        QFETCH(bool, socketThere);
        REQUIRE_PRINT_SERVICE();
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString socket = dir.filePath(QStringLiteral("cups.sock"));
        std::optional<DeafSocket> deaf;
        if (socketThere) {
            deaf.emplace(socket);
            QVERIFY(deaf->Bound());
        }
        const QString title = m_form->LabelHyoudai->text();
        const QStringList pdfsBefore = PrintService::PdfFiles();
        {
            // libcups reads the server once per thread: point it elsewhere, then back.
            cupsSetServer(QFile::encodeName(socket).constData());
            const auto back = qScopeGuard([] { cupsSetServer(nullptr); });
            const QList<ModalRecord> modals = closingModals([&] { click(m_form->ButtonPrintOut); });
            QCOMPARE(modals.size(), 1);
            QCOMPARE(modals.first().Name, QStringLiteral("PrintErrorBox"));
            const QString message = modals.first().Text;
            QVERIFY2(message.contains(QStringLiteral("印刷サービスが動いていません")), qPrintable(message));
            QVERIFY2(!message.contains(PrintService::Queue), qPrintable(message));
            QVERIFY2(!message.contains(QStringLiteral("見つかりません")), qPrintable(message));
            CHECKED(checkControlsBack(title));
        }
        QCOMPARE(PrintService::JobsAfter(m_lastJobBefore).size(), 0);
        QCOMPARE(PrintService::PdfFiles(), pdfsBefore);
        // With the service back, printing works again.
        CHECKED(checkNextPrint());
    }

    void cancelledSetupKeepsPrinter_data()
    {
        QTest::addColumn<bool>("picks"); // whether a printer is picked before Cancel
        QTest::addColumn<QString>("choice"); // a printer of the dialog's list; empty for Print to File
        QTest::newRow("nothing picked") << false << QString();
        QTest::newRow("another printer picked") << true << OtherQueue;
        QTest::newRow("print to file picked") << true << QString();
    }

    // Whatever is picked in the set-up dialog, Cancel leaves everything as it was.
    void cancelledSetupKeepsPrinter()
    {
        QFETCH(bool, picks);
        QFETCH(QString, choice);
        REQUIRE_PRINT_SERVICE();
        QVERIFY(PrintService::AddQueue(OtherQueue));
        const PrinterSettings before = settingsOf(m_form->Printer().Device());

        QString picked;
        const ModalStep pickThenCancel = [&](QWidget *modal) {
            QComboBox *printers = printerChoice(modal);
            if (!qobject_cast<QPrintDialog *>(modal) || !printers)
                return false;
            if (!picks) {
                static_cast<QDialog *>(modal)->reject();
                return true;
            }
            const int index = choice.isEmpty() ? printers->count() - 1 : printers->findText(choice);
            printers->setCurrentIndex(index);
            picked = printers->currentText();
            static_cast<QDialog *>(modal)->reject();
            return true;
        };
        const QList<ModalRecord> modals
            = answeringModals([&] { click(m_form->ButtonPrinterSetup); }, {pickThenCancel});

        QCOMPARE(modals.size(), 1);
        QCOMPARE(modals.first().Name, QStringLiteral("PrinterSetupDialog1"));
        QVERIFY(modals.first().IsPrintDialog);
        if (picks)
            QCOMPARE(picked,
                choice.isEmpty() ? QCoreApplication::translate("QPrintDialog", "Print to File (PDF)")
                                 : choice);
        CHECKED(checkSameSettings(settingsOf(m_form->Printer().Device()), before));
        // The next print still goes to the same printer, as before, and shows the sheet.
        CHECKED(checkNextPrint(A4Across, true));
        QCOMPARE(PrintService::JobsAfter(m_lastJobBefore, OtherQueue).size(), 0);
    }

    void setupKeepsChosenPaper_data()
    {
        QTest::addColumn<QPageSize::PageSizeId>("paper");
        QTest::addColumn<QSizeF>("pageSize"); // long side across, in points

        QTest::newRow("A4") << QPageSize::A4 << A4Across;
        QTest::newRow("A3") << QPageSize::A3 << QSizeF(1191, 842);
        QTest::newRow("B4") << QPageSize::B4 << QSizeF(1001, 709);
        QTest::newRow("JIS B4") << QPageSize::JisB4 << QSizeF(1032, 729);
        QTest::newRow("US Letter") << QPageSize::Letter << LetterAcross;
    }

    // The paper picked in the set-up dialog is printed on, shown again when
    // the dialog reopens, and kept when it is confirmed unchanged.
    void setupKeepsChosenPaper()
    {
        QFETCH(QPageSize::PageSizeId, paper);
        QFETCH(QSizeF, pageSize);
        REQUIRE_PRINT_SERVICE();

        QList<ModalRecord> modals
            = answeringModals([&] { click(m_form->ButtonPrinterSetup); }, choosePaperSteps(paper, nullptr));
        QCOMPARE(modals.size(), 2); // the dialog and its printer properties
        QVERIFY(modals.first().IsPrintDialog);
        CHECKED(checkNextPrint(pageSize));

        for (int round = 1; round <= 2; ++round) {
            QString shown;
            modals = answeringModals(
                [&] { click(m_form->ButtonPrinterSetup); }, choosePaperSteps(std::nullopt, &shown));
            QCOMPARE(modals.size(), 2);
            QCOMPARE(shown, QPageSize::name(paper));
            CHECKED(checkNextPrint(pageSize));
        }
    }

    // The dialog sets the printer up; it prints nothing, and its button says so.
    void setupConfirmsWithOk()
    {
        REQUIRE_PRINT_SERVICE();
        QString ok;
        QStringList buttons;
        const ModalStep readButtons = [&](QWidget *modal) {
            QDialogButtonBox *box = dialogButtons(modal);
            if (!qobject_cast<QPrintDialog *>(modal) || !box || !box->button(QDialogButtonBox::Ok))
                return false;
            ok = box->button(QDialogButtonBox::Ok)->text();
            for (const QAbstractButton *button : box->buttons())
                buttons << button->text().remove(u'&');
            static_cast<QDialog *>(modal)->reject();
            return true;
        };
        const QList<ModalRecord> modals
            = answeringModals([&] { click(m_form->ButtonPrinterSetup); }, {readButtons});
        QCOMPARE(modals.size(), 1);
        QCOMPARE(ok, QStringLiteral("OK"));
        for (const QString &text : {QStringLiteral("Print"), QStringLiteral("印刷")})
            QVERIFY2(!buttons.contains(text), qPrintable(buttons.join(u',')));
    }

    void printPagesMakesOneJob_data()
    {
        QTest::addColumn<bool>("toFile");
        QTest::newRow("to the PDF queue") << false;
        QTest::newRow("to a file") << true;
    }

    // Several pages print as one job, in order, each at the top-left of its
    // paper less 5 mm on every side.
    void printPagesMakesOneJob()
    {
        QFETCH(bool, toFile);
        REQUIRE_PRINT_SERVICE();
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString file = dir.filePath(QStringLiteral("pages.pdf"));
        TPrinter printer;
        printer.SetTitle(QStringLiteral("QuorvelPages"));
        if (toFile)
            printer.Device().setOutputFileName(file);
        QCOMPARE(printer.PrintsToFile(), toFile);
        printer.SetOrientationLandscape();
        // Each page is black on one half: the left half, then the right one.
        const QSize size(800, 600);
        const QRect halves[2] = {QRect(0, 0, 400, 600), QRect(400, 0, 400, 600)};
        TPages pages;
        pages.Size = size;
        pages.Count = 2;
        pages.Draw = [&halves, size](QPainter &painter, int index) {
            painter.fillRect(QRect(QPoint(0, 0), size), Qt::white);
            painter.fillRect(halves[index], Qt::black);
        };

        printer.Print(pages);

        QString pdf = file;
        if (!toFile) {
            const QList<PrintService::Job> jobs = PrintService::WaitForFinishedJobs(m_lastJobBefore, 1);
            QCOMPARE(jobs.size(), 1);
            QCOMPARE(jobs.first().Name, QStringLiteral("QuorvelPages"));
            QCOMPARE(jobs.first().State, QStringLiteral("completed"));
            pdf = PrintService::PdfOf(jobs.first());
        } else {
            QCOMPARE(PrintService::JobsAfter(m_lastJobBefore).size(), 0);
        }
        const PrintedPage::Info info = PrintedPage::Inspect(pdf);
        QCOMPARE(info.Pages, 2);
        QVERIFY2(qAbs(info.SizeInPoints.width() - A4Across.width()) <= 1.5
                && qAbs(info.SizeInPoints.height() - A4Across.height()) <= 1.5,
            qPrintable(
                QStringLiteral("%1 x %2 pt").arg(info.SizeInPoints.width()).arg(info.SizeInPoints.height())));
        const SheetOnPage place(PrintedPage::ClearArea(info.SizeInPoints), size, Dpi);
        for (int i = 0; i < 2; ++i) {
            const QImage page = PrintedPage::Render(pdf, Dpi, i + 1);
            QVERIFY(!page.isNull());
            QVERIFY(page.width() > page.height());
            const QRect black = place.Inside(halves[i], 2);
            const QRect white = place.Inside(halves[1 - i], 2);
            QCOMPARE(InkPixels(page, black), black.width() * black.height());
            QCOMPARE(InkPixels(page, white, 230), 0);
        }
    }

    // Printing to a file puts both sheets in it, the problems first.
    void printedPagesAreTextAndLines()
    {
        REQUIRE_PRINT_SERVICE();
        const QList<TableProblem> problems = tableFactors(*m_form);

        click(m_form->ButtonPrintOut);

        const QList<PrintedSheet> sheets = finishedSheets(2);
        CHECKED(checkJobs(sheets, {ProblemTitle, AnswerTitle}));
        for (int i = 0; i < 2; ++i) {
            const QString pdf = PrintService::PdfOf(sheets.at(i).Job);
            // The Japanese face travels with the page; no picture of the sheet does.
            QVERIFY2(PrintedPage::Fonts(pdf).contains(QStringLiteral("IPAPGothic")), qPrintable(pdf));
            QCOMPARE(PrintedPage::Images(pdf), 0);
            QStringList numbers = PrintedPage::Numbers(pdf, 1);
            for (const TableProblem &p : problems) {
                QVERIFY2(numbers.removeOne(p.Multiplicand), qPrintable(p.Multiplicand));
                QVERIFY2(numbers.removeOne(p.Multiplier), qPrintable(p.Multiplier));
                // Only the answer page holds the products.
                const QString product = QString::number(p.Multiplicand.toInt() * p.Multiplier.toInt());
                QCOMPARE(numbers.contains(product), i == 1);
            }
        }
    }

    void printingFromThePreviewPrintsTheSheets()
    {
        REQUIRE_PRINT_SERVICE();
        const QList<TableProblem> problems = tableFactors(*m_form);
        const QString title = m_form->LabelHyoudai->text();

        bool triggered = false;
        QTimer::singleShot(0, this, [&triggered] {
            QTRY_VERIFY(qobject_cast<QPrintPreviewDialog *>(QApplication::activeModalWidget()));
            auto *dialog = qobject_cast<QPrintPreviewDialog *>(QApplication::activeModalWidget());
            const QString print = QCoreApplication::translate("QPrintPreviewDialog", "Print");
            for (QAction *action : dialog->findChildren<QAction *>()) {
                if (action->text() == print && !triggered) {
                    triggered = true;
                    action->trigger();
                }
            }
        });
        click(m_form->ButtonPreview);
        QVERIFY(triggered);

        // The print button's own sequence: both jobs with their titles, and a fresh sheet.
        const QList<PrintedSheet> sheets = finishedSheets(2);
        CHECKED(checkJobs(sheets, {ProblemTitle, AnswerTitle}));
        CHECKED(checkWindowAfterPrint(problems, title));
        CHECKED(checkPageShows(sheets.at(0), expectedSheet(problems, false)));
        CHECKED(checkPageShows(sheets.at(1), expectedSheet(problems, true)));
    }

    void classSetPrintsEachSheetOnce_data()
    {
        QTest::addColumn<int>("sheets");
        QTest::addColumn<bool>("answers");
        QTest::addColumn<bool>("printCode");

        QTest::newRow("3 sheets with answers") << 3 << true << true;
        QTest::newRow("5 sheets, no answers") << 5 << false << true;
        QTest::newRow("2 sheets without codes") << 2 << true << false;
    }

    // 枚数 different sheets: one job of problem pages, then one of answer
    // pages in the same order, the window's sheet first, each page with its
    // code and exactly the problems the code names.
    void classSetPrintsEachSheetOnce()
    {
        QFETCH(int, sheets);
        QFETCH(bool, answers);
        QFETCH(bool, printCode);
        REQUIRE_PRINT_SERVICE();

        m_form->SpinEditSheets->setValue(sheets);
        setTicked(m_form->CheckBoxPrintAnswer, answers);
        setTicked(m_form->CheckBoxPrintCode, printCode);
        const sheetcode::TSheetId shown = m_form->SheetId();
        const QList<TSheet> set = m_form->ClassSet();
        QCOMPARE(int(set.size()), sheets);

        const QList<ModalRecord> modals = closingModals([&] { click(m_form->ButtonPrintOut); });
        QVERIFY2(modals.isEmpty(), qPrintable(modals.value(0).Name + u' ' + modals.value(0).Text));

        const QList<PrintService::Job> jobs
            = PrintService::WaitForFinishedJobs(m_lastJobBefore, answers ? 2 : 1);
        QStringList titles;
        for (const PrintService::Job &job : jobs)
            titles << heldIn(job.Name);
        const QStringList expectedTitles
            = answers ? QStringList {ProblemTitle, AnswerTitle} : QStringList {ProblemTitle};
        QCOMPARE(titles, expectedTitles);

        QStringList codes;
        for (int j = 0; j < jobs.size(); ++j) {
            const QString pdf = PrintService::PdfOf(jobs.at(j));
            QCOMPARE(PrintedPage::Inspect(pdf).Pages, sheets);
            for (int page = 1; page <= sheets; ++page) {
                const QStringList onPage = PrintedPage::Codes(pdf, page);
                if (!printCode) {
                    QVERIFY2(onPage.isEmpty(), qPrintable(onPage.join(u' ')));
                    continue;
                }
                QCOMPARE(onPage.size(), 1);
                if (j == 0)
                    codes << onPage.constFirst();
                else
                    QCOMPARE(onPage.constFirst(), codes.at(page - 1));
                // The page holds the problems its code names, products only on the key.
                const std::optional<sheetcode::TSheetId> id = sheetcode::Decode(onPage.constFirst());
                QVERIFY(id.has_value());
                QStringList numbers = PrintedPage::Numbers(pdf, page);
                for (const TProblemDigits &d : ProblemsOf(*id)) {
                    const int a = Multiplicand(d);
                    const int b = Multiplier(d);
                    QVERIFY2(numbers.removeOne(QString::number(a)), qPrintable(QString::number(a)));
                    QVERIFY2(numbers.removeOne(QString::number(b)), qPrintable(QString::number(b)));
                    if (j == 1)
                        QVERIFY2(
                            numbers.contains(QString::number(a * b)), qPrintable(QString::number(a * b)));
                }
            }
        }
        if (printCode) {
            // The window's sheet first, and no sheet twice.
            QCOMPARE(codes.constFirst(), sheetcode::Encode(shown));
            QCOMPARE(int(QSet<QString>(codes.begin(), codes.end()).size()), sheets);
        }
        // A fresh sheet and a fresh set after the print.
        QVERIFY(!(m_form->SheetId() == shown));
        QVERIFY(!codes.contains(m_form->EditSheetCode->text()));
        QCOMPARE(int(m_form->ClassSet().size()), sheets);
    }

    // The printer and paper chosen in the set-up are those of the next run.
    // The tests' print service keeps its list of printers in its own
    // folder: the machine's /run/cups/printcap is its own service's.
    void printcapStaysInTheServiceFolder()
    {
        QVERIFY(PrintService::Reachable());
        const QString run = QFileInfo(qEnvironmentVariable("CUPS_SERVER")).absolutePath();
        const QByteArray service = QFileInfo(run).absolutePath().toUtf8();
        QFile printcap(run + QStringLiteral("/printcap"));
        QTRY_VERIFY_WITH_TIMEOUT(printcap.exists(), 15000);
        QVERIFY(printcap.open(QIODevice::ReadOnly));
        QVERIFY(printcap.readAll().contains("PDF"));
        QFile machine(QStringLiteral("/run/cups/printcap"));
        if (machine.open(QIODevice::ReadOnly))
            QVERIFY(!machine.readAll().contains(service));
    }

    void printerAndPaperAreRemembered()
    {
        REQUIRE_PRINT_SERVICE();
        QVERIFY(PrintService::AddQueue(OtherQueue));
        QTemporaryDir config;
        const QString file = config.filePath(QStringLiteral("Quorvel.conf"));
        m_form->UseSettings(std::make_unique<QSettings>(file, QSettings::IniFormat));

        const ModalStep pickOther = [](QWidget *modal) {
            QComboBox *printers = printerChoice(modal);
            if (!qobject_cast<QPrintDialog *>(modal) || !printers || printers->findText(OtherQueue) < 0)
                return false;
            printers->setCurrentIndex(printers->findText(OtherQueue));
            return true;
        };
        const QList<ModalRecord> modals = answeringModals([&] { click(m_form->ButtonPrinterSetup); },
            QList<ModalStep> {pickOther} + choosePaperSteps(QPageSize::A3, nullptr));
        QCOMPARE(modals.size(), 2);

        // The next run: a new window on the same settings prints there at once.
        m_form = std::make_unique<TFormQuorvel>();
        m_form->UseSettings(std::make_unique<QSettings>(file, QSettings::IniFormat));
        m_form->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
        setTicked(m_form->CheckBoxPrintAnswer, false);
        m_lastJobBefore = PrintService::LastJobId();
        const QList<ModalRecord> errors = closingModals([&] { click(m_form->ButtonPrintOut); });
        QVERIFY2(errors.isEmpty(), qPrintable(errors.value(0).Text));
        const QList<PrintService::Job> jobs = PrintService::JobsAfter(m_lastJobBefore, OtherQueue);
        QCOMPARE(jobs.size(), 1);
        QVERIFY(PrintService::WaitForPdfs({PrintService::PdfOf(jobs.constFirst())}));
        const QSizeF size = PrintedPage::Inspect(PrintService::PdfOf(jobs.constFirst())).SizeInPoints;
        QVERIFY2(qAbs(size.width() - 1191) <= 1.5 && qAbs(size.height() - 842) <= 1.5,
            qPrintable(QStringLiteral("%1 x %2").arg(size.width()).arg(size.height())));
        QCOMPARE(PrintService::JobsAfter(m_lastJobBefore).size(), 0);

        // A printer that is gone leaves the default one.
        QVERIFY(PrintService::RemoveQueue(OtherQueue));
        m_form = std::make_unique<TFormQuorvel>();
        m_form->UseSettings(std::make_unique<QSettings>(file, QSettings::IniFormat));
        m_form->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
        CHECKED(checkNextPrint(QSizeF(1191, 842)));
    }

    void doubleClickPrintsOnce_data()
    {
        QTest::addColumn<bool>("clickWhilePrinting");
        QTest::newRow("double-click") << false;
        QTest::newRow("a click waiting while the print runs") << true;
    }

    void doubleClickPrintsOnce()
    {
        QFETCH(bool, clickWhilePrinting);
        REQUIRE_PRINT_SERVICE();

        const QList<TableProblem> problems = tableFactors(*m_form);
        const QString title = m_form->LabelHyoudai->text();
        if (clickWhilePrinting) {
            // A second click, made while the print runs, waits in the queue until it ends.
            const QPointF at = QRectF(m_form->ButtonPrintOut->rect()).center();
            const QPointF global = m_form->ButtonPrintOut->mapToGlobal(at);
            QCoreApplication::postEvent(m_form->ButtonPrintOut,
                new QMouseEvent(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, {}));
            QCoreApplication::postEvent(m_form->ButtonPrintOut,
                new QMouseEvent(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, {}));
            click(m_form->ButtonPrintOut);
        } else {
            QTest::mouseDClick(m_form->windowHandle(), Qt::LeftButton, {},
                m_form->ButtonPrintOut->mapTo(m_form.get(), m_form->ButtonPrintOut->rect().center()));
        }
        QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval());
        QCoreApplication::processEvents();

        // One print: the problem sheet and the answer sheet of the problems shown.
        const QList<PrintedSheet> sheets = finishedSheets(2);
        QCOMPARE(PrintService::JobsAfter(m_lastJobBefore).size(), 2);
        CHECKED(checkJobs(sheets, {ProblemTitle, AnswerTitle}));
        CHECKED(checkWindowAfterPrint(problems, title));
        CHECKED(checkPageShows(sheets.at(0), expectedSheet(problems, false)));
    }

    void printToFileKeepsBothSheets()
    {
        REQUIRE_PRINT_SERVICE();
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString file = dir.filePath(QStringLiteral("sheets.pdf"));
        m_form->Printer().Device().setOutputFileName(file);
        QVERIFY(m_form->CheckBoxPrintAnswer->isChecked());
        const QList<TableProblem> problems = tableFactors(*m_form);
        const QString title = m_form->LabelHyoudai->text();

        const QList<ModalRecord> modals = closingModals([&] { click(m_form->ButtonPrintOut); });

        QVERIFY2(modals.isEmpty(), qPrintable(modals.value(0).Text));
        CHECKED(checkWindowAfterPrint(problems, title));
        const PrintedPage::Info info = PrintedPage::Inspect(file);
        QCOMPARE(info.Pages, 2);
        QVERIFY2(qAbs(info.SizeInPoints.width() - A4Across.width()) <= 1.5
                && qAbs(info.SizeInPoints.height() - A4Across.height()) <= 1.5,
            qPrintable(
                QStringLiteral("%1 x %2 pt").arg(info.SizeInPoints.width()).arg(info.SizeInPoints.height())));
        PrintedSheet pages[2];
        for (int i = 0; i < 2; ++i) {
            pages[i].Job.Name = QStringLiteral("page %1 of %2").arg(i + 1).arg(file);
            pages[i].Info = info;
            pages[i].Page = PrintedPage::Render(file, sheetDpi(info.SizeInPoints), i + 1);
            QVERIFY2(!pages[i].Page.isNull(), qPrintable(pages[i].Job.Name));
            QVERIFY(pages[i].Page.width() > pages[i].Page.height());
        }
        const ExpectedSheet problemSheet = expectedSheet(problems, false);
        CHECKED(checkPageShows(pages[0], problemSheet));
        CHECKED(checkPageShows(pages[1], expectedSheet(problems, true)));
        CHECKED(checkAnswersOnlyOnAnswerPage(pages[0], pages[1], problemSheet));
        // Nothing went to the print service.
        QCOMPARE(PrintService::JobsAfter(m_lastJobBefore).size(), 0);
    }
};

QTEST_MAIN(TstPrint)
#include "tst_print.moc"
