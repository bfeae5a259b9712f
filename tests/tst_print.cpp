// SPDX-License-Identifier: MIT
// Printing seen from outside: a person clicks the buttons of the real window,
// and the test reads what reached the print service: the jobs, their titles
// and order, and the printed pages rendered back to pixels.
#include "print_page.h"
#include "print_service.h"

#include "figure/FigureGeometry.h"
#include "figure/HissanSeki.h"
#include "platform/Printer.h"
#include "platform/StringGrid.h"
#include "worksheet/UnitQuorvel.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// Pages are read back at 96 pixels per inch: one window pixel then covers about one page pixel.
constexpr int Dpi = 96;
// A4 and US Letter with their long side across, in points.
const QSizeF A4Across(842, 595);
const QSizeF LetterAcross(792, 612);

const QString ProblemTitle = QStringLiteral("Quorvel解答値なし");
const QString AnswerTitle = QStringLiteral("Quorvel解答値あり");

// A queue that the test adds, lets the window choose and then removes again.
const QString RemovedQueue = QStringLiteral("QuorvelRemoved");

struct Problem {
    QString Multiplicand;
    QString Multiplier;
    friend bool operator==(const Problem &a, const Problem &b)
    {
        return a.Multiplicand == b.Multiplicand && a.Multiplier == b.Multiplier;
    }
};

// The problems of the sheet on the window, as its problem table holds them.
QList<Problem> problemsOf(const TFormQuorvel &form)
{
    QList<Problem> problems;
    for (int k = 1; k <= UnitQuorvel::GridRows * UnitQuorvel::GridCols; ++k)
        problems << Problem {form.StringGrid1->Cell(k, 1), form.StringGrid1->Cell(k, 2)};
    return problems;
}

QString describe(const QList<Problem> &problems)
{
    QStringList texts;
    for (const Problem &p : problems)
        texts << p.Multiplicand + u'×' + p.Multiplier;
    return texts.join(QLatin1String(", "));
}

QList<THissanSeki *> figuresOf(const TFormQuorvel &form)
{
    QList<THissanSeki *> figures;
    for (int k = 1; k <= UnitQuorvel::GridRows * UnitQuorvel::GridCols; ++k)
        figures << form.Figure(k);
    return figures;
}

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
    const uint32_t multiplicand = figure.VL1_100() * 100u + figure.VL1_10() * 10u + figure.VL1_1();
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

ExpectedSheet expectedSheet(const QList<Problem> &problems, bool answers)
{
    // A second window shares the worksheet globals with the one under test;
    // both show the same pattern, so the layout it leaves behind is the same.
    TFormQuorvel window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return {};
    for (int k = 1; k <= problems.size(); ++k) {
        window.StringGrid1->SetCell(k, 1, problems.at(k - 1).Multiplicand);
        window.StringGrid1->SetCell(k, 2, problems.at(k - 1).Multiplier);
    }
    UnitQuorvel::ShowAnswerFlag = answers;
    window.Sakujo(&window);
    window.Sakusei(&window);
    UnitQuorvel::ShowAnswerFlag = false;
    for (QWidget *control : printHiddenControls(window))
        control->hide();
    QCoreApplication::processEvents();

    ExpectedSheet sheet;
    sheet.Image = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (const THissanSeki *figure : figuresOf(window)) {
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

// A modal window that opened while an action ran.
struct ModalRecord {
    QString Name;
    QString Text;
    bool IsPrintDialog = false;
};

// Runs action, catching every modal window that opens meanwhile as a person
// would: it notes the window's name and text, then closes it.
QList<ModalRecord> closingModals(const std::function<void()> &action)
{
    QList<ModalRecord> seen;
    QTimer timer;
    timer.setInterval(50);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        ModalRecord record;
        record.Name = modal->objectName();
        record.IsPrintDialog = qobject_cast<QPrintDialog *>(modal) != nullptr;
        if (auto *box = qobject_cast<QMessageBox *>(modal))
            record.Text = box->text();
        seen << record;
        if (auto *dialog = qobject_cast<QDialog *>(modal))
            dialog->reject();
        else
            modal->close();
    });
    timer.start();
    action();
    timer.stop();
    return seen;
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

enum class Failure { RemovedQueue, NoPrinter, StoppedQueue, RejectingQueue, UnwritableFile };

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

// Calls a checking helper and ends the test at once if the helper failed.
#define CHECKED(call)                                                                                        \
    do {                                                                                                     \
        call;                                                                                                \
        if (QTest::currentTestFailed())                                                                      \
            return;                                                                                          \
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
            sheet.Page = PrintedPage::Render(PrintService::PdfOf(job), Dpi);
            sheets << sheet;
        }
        return sheets;
    }

    // Where the window's image lands on the pages, by the printer's printable area.
    SheetOnPage sheetOnPage() const
    {
        return SheetOnPage(
            m_form->Printer().Device().pageLayout().paintRect(QPageLayout::Point), m_form->size(), Dpi);
    }

    // The print service got exactly these jobs since the test began, in this
    // order, all completed, each written as one page of the given size, long side across.
    void checkJobs(const QList<PrintedSheet> &sheets, const QStringList &titles, QSizeF pageSize = A4Across)
    {
        QStringList names;
        for (const PrintedSheet &sheet : sheets)
            names << sheet.Job.Name;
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

    // The page reads upright and shows the expected sheet, every digit where it belongs.
    void checkPageShows(const PrintedSheet &sheet, const ExpectedSheet &expected)
    {
        QVERIFY(!expected.Image.isNull());
        const SheetOnPage place = sheetOnPage();
        // Upright: the program's name stands in the top-left corner of the page.
        const QRect name = place.Inside(m_form->LabelProjectName->geometry());
        QVERIFY2(name.top() < sheet.Page.height() / 10 && name.left() < sheet.Page.width() / 10,
            qPrintable(sheet.Job.Name));
        QVERIFY2(InkPixels(sheet.Page, name) > 20, qPrintable(sheet.Job.Name));

        const QImage page = place.ExpectedPage(expected.Image, sheet.Page.size());
        QStringList unmatched;
        for (int k = 1; k <= expected.Figures.size(); ++k) {
            const QRect figure = place.Inside(expected.Figures.at(k - 1).Bounds).adjusted(-3, -3, 3, 3);
            if (const int n = UnmatchedInk(sheet.Page, page, figure, 128, 2); n > 0)
                unmatched << QStringLiteral("figure %1: %2 px").arg(k).arg(n);
        }
        const int total = UnmatchedInk(sheet.Page, page, page.rect(), 128, 2);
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
        const SheetOnPage place = sheetOnPage();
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
    void checkControlsBack(const QString &title)
    {
        QVERIFY(m_form->GroupBoxStart->isVisible());
        QVERIFY(m_form->ButtonPrinterSetup->isVisible());
        QVERIFY(m_form->ButtonPrintOut->isVisible());
        QVERIFY(m_form->ButtonKoushin->isVisible());
        QVERIFY(m_form->ButtonStart->isHidden());
        QVERIFY(!UnitQuorvel::ShowAnswerFlag);
        QCOMPARE(m_form->LabelHyoudai->text(), title);
    }

    // After a print: the window is back, with no answers anywhere and a new
    // sheet of the same pattern drawn afresh.
    void checkWindowAfterPrint(const QList<Problem> &printed, const QString &title)
    {
        CHECKED(checkControlsBack(title));

        const QList<Problem> now = problemsOf(*m_form);
        QCOMPARE(now.size(), printed.size());
        QVERIFY2(!(now == printed), qPrintable(describe(now)));
        const QList<THissanSeki *> figures = figuresOf(*m_form);
        for (int k = 1; k <= figures.size(); ++k) {
            const THissanSeki *figure = figures.at(k - 1);
            QVERIFY2(figure, qPrintable(QStringLiteral("figure %1").arg(k)));
            QVERIFY(!figure->ShowAnswer());
            QVERIFY(figure->isVisible());
            const int multiplicand = figure->VL1_100() * 100 + figure->VL1_10() * 10 + figure->VL1_1();
            const int multiplier = figure->VL2_100() * 100 + figure->VL2_10() * 10 + figure->VL2_1();
            QCOMPARE(QString::number(multiplicand), now.at(k - 1).Multiplicand);
            QCOMPARE(QString::number(multiplier), now.at(k - 1).Multiplier);
        }
    }

private slots:
    void initTestCase() { testMessageHandler = qInstallMessageHandler(dropPlatformChatter); }
    void cleanupTestCase() { qInstallMessageHandler(testMessageHandler); }

    void init()
    {
        UnitQuorvel::ShowAnswerFlag = false;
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
            if (PrintService::Run(QStringLiteral("lpstat"), {QStringLiteral("-p"), RemovedQueue}).ExitCode
                == 0)
                PrintService::Run(QStringLiteral("lpadmin"), {QStringLiteral("-x"), RemovedQueue});
        }
        UnitQuorvel::ShowAnswerFlag = false;
    }

    void printFitSize_data()
    {
        QTest::addColumn<QSize>("image");
        QTest::addColumn<QSize>("page");
        QTest::addColumn<QSize>("printed");

        QTest::newRow("page wider than the image: full height")
            << QSize(1000, 700) << QSize(6000, 4000) << QSize(5714, 4000);
        QTest::newRow("image wider than the page: full width")
            << QSize(1000, 500) << QSize(6000, 4000) << QSize(6000, 3000);
        QTest::newRow("same proportions: the whole page")
            << QSize(600, 400) << QSize(6000, 4000) << QSize(6000, 4000);
        QTest::newRow("window on landscape A4 at 1200 dpi")
            << QSize(1036, 766) << QSize(13699, 9583) << QSize(12961, 9583);
        // 766 × 9583 / 1036 = 7085.5 exactly.
        QTest::newRow("window on portrait A4: a half goes to the even height")
            << QSize(1036, 766) << QSize(9583, 13699) << QSize(9583, 7086);
        // 1 × 5 / 2 = 2.5.
        QTest::newRow("a half goes to the even width") << QSize(1, 2) << QSize(10, 5) << QSize(2, 5);
    }

    void printFitSize()
    {
        QFETCH(QSize, image);
        QFETCH(QSize, page);
        QFETCH(QSize, printed);
        QCOMPARE(PrintFitSize(image, page), printed);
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
        for (const THissanSeki *figure : figuresOf(*m_form))
            QCOMPARE(figure->ShowAnswer(), answersOnScreen);
        const QList<Problem> problems = problemsOf(*m_form);
        const QString title = m_form->LabelHyoudai->text();

        click(m_form->ButtonPrintOut);

        // The click returns once every job has been handed over.
        QCOMPARE(PrintService::JobsAfter(m_lastJobBefore).size(), titles.size());
        const QList<PrintedSheet> sheets = finishedSheets(titles.size());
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
        const QList<Problem> problems = problemsOf(*m_form);
        const QString title = m_form->LabelHyoudai->text();

        click(m_form->ButtonPrintOut);

        const QList<PrintedSheet> sheets = finishedSheets(2);
        CHECKED(checkJobs(sheets, {ProblemTitle, AnswerTitle}));
        CHECKED(checkWindowAfterPrint(problems, title));

        const SheetOnPage place = sheetOnPage();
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
        const QList<Problem> problems = problemsOf(*m_form);

        click(m_form->ButtonPrintOut);

        const QList<PrintedSheet> sheets = finishedSheets(2);
        CHECKED(checkJobs(sheets, {ProblemTitle, AnswerTitle}, pageSize));
        CHECKED(checkPageShows(sheets.at(0), expectedSheet(problems, false)));
        CHECKED(checkPageShows(sheets.at(1), expectedSheet(problems, true)));
    }

    void cancellingPrinterSetupChangesNothing()
    {
        REQUIRE_PRINT_SERVICE();
        const PrinterSettings before = settingsOf(m_form->Printer().Device());

        const QList<ModalRecord> modals = closingModals([&] { click(m_form->ButtonPrinterSetup); });

        QCOMPARE(modals.size(), 1);
        QCOMPARE(modals.first().Name, QStringLiteral("PrinterSetupDialog1"));
        QVERIFY(modals.first().IsPrintDialog);
        const PrinterSettings after = settingsOf(m_form->Printer().Device());
        QCOMPARE(after.Name, before.Name);
        QCOMPARE(after.Format, before.Format);
        QCOMPARE(after.OutputFile, before.OutputFile);
        QCOMPARE(after.Layout.orientation(), before.Layout.orientation());
        QCOMPARE(after.Layout.pageSize().name(), before.Layout.pageSize().name());
        QVERIFY(after.Layout == before.Layout);
        QCOMPARE(after.Copies, before.Copies);
        QCOMPARE(after.Color, before.Color);
        QCOMPARE(after.Duplex, before.Duplex);

        // The next print still goes to the same printer, as before.
        click(m_form->CheckBoxPrintAnswer);
        const QList<Problem> problems = problemsOf(*m_form);
        click(m_form->ButtonPrintOut);
        const QList<PrintedSheet> sheets = finishedSheets(1);
        CHECKED(checkJobs(sheets, {ProblemTitle}));
        CHECKED(checkPageShows(sheets.at(0), expectedSheet(problems, false)));
    }

    void failureLeavesSheetAndWindow_data()
    {
        QTest::addColumn<Failure>("failure");
        QTest::addColumn<QString>("printer");
        QTest::addColumn<QString>("reason");

        QTest::newRow("chosen printer removed from the service")
            << Failure::RemovedQueue << RemovedQueue << QStringLiteral("見つかりません");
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
            return PrintService::Run(program, arguments).ExitCode == 0;
        };
        switch (failure) {
        case Failure::RemovedQueue:
            QVERIFY(run(QStringLiteral("lpadmin"),
                {QStringLiteral("-p"), RemovedQueue, QStringLiteral("-v"), QStringLiteral("cups-pdf:/"),
                    QStringLiteral("-E"), QStringLiteral("-P"),
                    QStringLiteral("/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd")}));
            device.setPrinterName(RemovedQueue);
            QCOMPARE(device.printerName(), RemovedQueue);
            QVERIFY(run(QStringLiteral("lpadmin"), {QStringLiteral("-x"), RemovedQueue}));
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
        const QList<Problem> problems = problemsOf(*m_form);
        const QString title = m_form->LabelHyoudai->text();

        const QList<ModalRecord> modals = closingModals([&] { click(m_form->ButtonPrintOut); });

        QCOMPARE(modals.size(), 1);
        QCOMPARE(modals.first().Name, QStringLiteral("PrintErrorBox"));
        QVERIFY2(modals.first().Text.contains(printer), qPrintable(modals.first().Text));
        QVERIFY2(modals.first().Text.contains(reason), qPrintable(modals.first().Text));

        CHECKED(checkControlsBack(title));
        QCOMPARE(describe(problemsOf(*m_form)), describe(problems));
        const QList<THissanSeki *> figures = figuresOf(*m_form);
        for (int k = 1; k <= figures.size(); ++k) {
            const THissanSeki *figure = figures.at(k - 1);
            QVERIFY2(figure, qPrintable(QStringLiteral("figure %1").arg(k)));
            QVERIFY(!figure->ShowAnswer());
            const int multiplicand = figure->VL1_100() * 100 + figure->VL1_10() * 10 + figure->VL1_1();
            QCOMPARE(QString::number(multiplicand), problems.at(k - 1).Multiplicand);
        }

        // Nothing reached the print service, and nothing is waiting there.
        QCOMPARE(PrintService::JobsAfter(m_lastJobBefore).size(), 0);
        QVERIFY(PrintService::Idle());
        QCOMPARE(PrintService::PdfFiles(), pdfsBefore);
    }
};

QTEST_MAIN(TstPrint)
#include "tst_print.moc"
