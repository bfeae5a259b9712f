// SPDX-License-Identifier: MIT
// The sheet drawn as pages: a PDF file saved from the window holds vector
// text in the Japanese face, every problem and its worked answer, laid out as
// the window shows the sheet; a failing save leaves nothing behind; the window
// never shows answers while pages are drawn; the preview shows what prints;
// every page keeps its edges clear; the window says where the file went.
#include "checked.h"
#include "print_page.h"
#include "print_service.h"
#include "sheet_invariants.h"

#include "worksheet/PrintLayout.h"
#include "worksheet/SheetPage.h"
#include "window/UnitQuorvel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <QTest>

#include <algorithm>
#include <csignal>
#include <functional>
#include <memory>
#include <sys/resource.h>

namespace {

struct Problem {
    int Multiplicand;
    int Multiplier;
};

QList<Problem> problemsOf(const TFormQuorvel &form)
{
    QList<Problem> problems;
    const int count = form.Builder().GridRows * form.Builder().GridCols;
    for (int k = 1; k <= count; ++k)
        problems << Problem {form.StringGrid1->Cell(k, 1).toInt(), form.StringGrid1->Cell(k, 2).toInt()};
    return problems;
}

// What an answer figure shows as rows of its own, checked by our own
// multiplication: with a multiplier of two or three non-zero digits, each
// partial product; always the product. (A multiplier with zero digits moves
// its working rows together, and one of a single digit has its partial
// product in the product's row.)
QStringList workedRows(const Problem &p)
{
    QStringList rows;
    const int digits[] = {p.Multiplier % 10, p.Multiplier / 10 % 10, p.Multiplier / 100};
    const int places = p.Multiplier >= 100 ? 3 : p.Multiplier >= 10 ? 2 : 1;
    const bool noZeros = std::all_of(digits, digits + places, [](int d) { return d != 0; });
    if (places > 1 && noZeros) {
        for (int i = 0; i < places; ++i)
            rows << QString::number(p.Multiplicand * digits[i]);
    }
    rows << QString::number(p.Multiplicand * p.Multiplier);
    return rows;
}

// The modal windows that open while action runs, by name; each is closed.
QStringList modalsDuring(QObject *context, const std::function<void()> &action)
{
    QStringList names;
    QTimer timer;
    timer.setInterval(20);
    QObject::connect(&timer, &QTimer::timeout, context, [&names] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            names << modal->objectName();
            modal->close();
        }
    });
    timer.start();
    action();
    timer.stop();
    return names;
}

} // namespace

class TstPages : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void savedPdfIsVectorAndComplete_data();
    void savedPdfIsVectorAndComplete();
    void pageLayoutIsTheWindows_data();
    void pageLayoutIsTheWindows();
    void pagesKeepClearOfEveryEdge_data();
    void pagesKeepClearOfEveryEdge();
    void windowSaysWhereTheFileWent_data();
    void windowSaysWhereTheFileWent();
    void savingShowsNoAnswersOnTheWindow();
    void failedSaveLeavesNoFile_data();
    void failedSaveLeavesNoFile();
    void proposedFileName();
    void previewShowsThePagesThatPrint_data();
    void previewShowsThePagesThatPrint();
    void previewKeepsClearOfEveryEdge_data();
    void previewKeepsClearOfEveryEdge();
    void classSetFileHoldsEachSheetOnce();
    void divisionFileAtEveryPrintSize_data();
    void divisionFileAtEveryPrintSize();

private:
    void selectPattern(int index);

    std::unique_ptr<TFormQuorvel> m_form;
    QTemporaryDir m_dir;
};

void TstPages::init()
{
    m_form = std::make_unique<TFormQuorvel>();
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    QVERIFY(m_dir.isValid());
}

void TstPages::cleanup()
{
    m_form.reset();
}

void TstPages::selectPattern(int index)
{
    m_form->SelectPattern(index);
    QCOMPARE(m_form->Sheet().Pattern, index);
}

void TstPages::savedPdfIsVectorAndComplete_data()
{
    QTest::addColumn<int>("pattern");
    QTest::addColumn<bool>("answers");
    QTest::newRow("3 x 3 digits with answers") << 0 << true;
    QTest::newRow("2 x 3 digits, zero tens, with answers") << 9 << true;
    QTest::newRow("1 x 1 digit, 28 problems, with answers") << 14 << true;
    QTest::newRow("problems only") << 4 << false;
    QTest::newRow("zero ones digit") << 1 << true;
    QTest::newRow("zero tens and ones") << 3 << true;
    QTest::newRow("2 x 2 digits") << 11 << true;
}

void TstPages::savedPdfIsVectorAndComplete()
{
    QFETCH(int, pattern);
    QFETCH(bool, answers);

    selectPattern(pattern);
    setTicked(m_form->CheckBoxPrintAnswer, answers);
    const QList<Problem> problems = problemsOf(*m_form);
    const QString pdf = m_dir.filePath(QStringLiteral("sheet.pdf"));
    QVERIFY(m_form->SavePdf(pdf));

    const PrintedPage::Info info = PrintedPage::Inspect(pdf);
    QCOMPARE(info.Pages, answers ? 2 : 1);
    // A4 landscape, upright.
    QCOMPARE(qRound(info.SizeInPoints.width()), 842);
    QCOMPARE(qRound(info.SizeInPoints.height()), 595);
    QCOMPARE(info.Rotation, 0);

    // Text in the embedded Japanese face, and no picture of the sheet.
    const QString fonts = PrintedPage::Fonts(pdf);
    QVERIFY2(fonts.contains(QStringLiteral("IPAPGothic")), qPrintable(fonts));
    QVERIFY2(fonts.contains(QStringLiteral("IPAGothic")), qPrintable(fonts));
    for (const QString &line : fonts.split(u'\n').mid(2)) {
        if (!line.trimmed().isEmpty())
            QVERIFY2(
                line.contains(QStringLiteral(" yes ")), qPrintable(QStringLiteral("not embedded: ") + line));
    }
    QCOMPARE(PrintedPage::Images(pdf), 0);
    // Each page carries the sheet's code.
    const QString code = sheetcode::Encode(m_form->SheetId());
    for (int page = 1; page <= info.Pages; ++page)
        QCOMPARE(PrintedPage::Codes(pdf, page), QStringList {code});

    // The problem page: both factors of every problem, and no working.
    QStringList first = PrintedPage::Numbers(pdf, 1);
    for (const Problem &p : problems) {
        QVERIFY2(
            first.removeOne(QString::number(p.Multiplicand)), qPrintable(QString::number(p.Multiplicand)));
        QVERIFY2(first.removeOne(QString::number(p.Multiplier)), qPrintable(QString::number(p.Multiplier)));
    }
    QVERIFY2(first.isEmpty(), qPrintable(first.join(u' ')));
    if (!answers)
        return;
    // The answer page: the factors again, and the working.
    QStringList second = PrintedPage::Numbers(pdf, 2);
    for (const Problem &p : problems) {
        QStringList expected {QString::number(p.Multiplicand), QString::number(p.Multiplier)};
        expected << workedRows(p);
        for (const QString &n : std::as_const(expected))
            QVERIFY2(second.removeOne(n),
                qPrintable(n + QStringLiteral(" missing for ") + expected.join(u' ') + QStringLiteral(" in ")
                    + second.join(u' ')));
    }
}

void TstPages::pageLayoutIsTheWindows_data()
{
    QTest::addColumn<int>("pattern");
    QTest::addColumn<QSize>("windowSize");
    QTest::addColumn<QPageSize::PageSizeId>("paper");
    QTest::newRow("designed size") << 0 << QSize(1036, 766) << QPageSize::A4;
    QTest::newRow("28 figures") << 14 << QSize(1036, 766) << QPageSize::A4;
    // The page is laid out as the designed window, whatever size the window has.
    QTest::newRow("window made larger") << 7 << QSize(1300, 900) << QPageSize::A4;
    QTest::newRow("A3 paper") << 0 << QSize(1036, 766) << QPageSize::A3;
    QTest::newRow("US Letter paper") << 14 << QSize(1036, 766) << QPageSize::Letter;
}

void TstPages::pageLayoutIsTheWindows()
{
    QFETCH(int, pattern);
    QFETCH(QSize, windowSize);
    QFETCH(QPageSize::PageSizeId, paper);

    TOptions options = m_form->Model().Options();
    options.Paper = QPageSize(paper);
    m_form->ShowOptions(options);
    selectPattern(pattern);
    setTicked(m_form->CheckBoxPrintAnswer, true);
    m_form->Builder().ShowAnswerFlag = true;
    m_form->ButtonKoushinClick(m_form->ButtonKoushin);
    QVERIFY(QTest::qWaitFor([this] { return sheetSettled(*m_form); }));

    // The window at its designed size, less its buttons and panel, as the
    // sheet was once printed: the reference for the answer page.
    for (QWidget *control :
        {static_cast<QWidget *>(m_form->ButtonPrintOut), static_cast<QWidget *>(m_form->ButtonPrinterSetup),
            static_cast<QWidget *>(m_form->ButtonKoushin), static_cast<QWidget *>(m_form->GroupBoxStart),
            static_cast<QWidget *>(m_form->ButtonStart)})
        control->hide();
    // The page is the designed window as a whole, frame or none.
    QImage window(sheetpage::Size, QImage::Format_RGB32);
    window.fill(Qt::white);
    m_form->render(&window, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);

    // Figure boxes: where the window has them.
    QList<QRect> boxes;
    for (int k = 1; k <= m_form->Builder().GridRows * m_form->Builder().GridCols; ++k) {
        QCOMPARE(sheetpage::FigureBox(m_form->Sheet(), k, m_form->Model().Print().Figures),
            m_form->Figure(k)->geometry());
        boxes << m_form->Figure(k)->geometry();
    }

    m_form->resize(windowSize);
    const QString pdf = m_dir.filePath(QStringLiteral("layout.pdf"));
    QVERIFY(m_form->SavePdf(pdf));
    constexpr int Dpi = 150;
    const QImage page = PrintedPage::Render(pdf, Dpi, 2);
    QVERIFY(!page.isNull());
    const PrintedPage::Info info = PrintedPage::Inspect(pdf);
    const QSizeF across = QPageSize(paper).size(QPageSize::Point).transposed();
    QVERIFY2(qAbs(info.SizeInPoints.width() - across.width()) <= 1.5
            && qAbs(info.SizeInPoints.height() - across.height()) <= 1.5,
        qPrintable(
            QStringLiteral("%1 x %2 pt").arg(info.SizeInPoints.width()).arg(info.SizeInPoints.height())));
    const SheetOnPage place(PrintedPage::ClearArea(info.SizeInPoints), window.size(), Dpi);
    const QImage expected = place.ExpectedPage(window, page.size());

    // Every figure's ink lands where the window's does, scaled by the fit rule.
    for (qsizetype k = 0; k < boxes.size(); ++k) {
        const QRect box = place.Inside(QRectF(boxes.at(k)).adjusted(-2, -2, 2, 2));
        QVERIFY2(InkPixels(page, box) > 100, qPrintable(QString::number(k + 1)));
        const int unmatched = UnmatchedInk(page, expected, box, 128, 2);
        QVERIFY2(unmatched < InkPixels(page, box) / 50,
            qPrintable(QStringLiteral("figure %1: %2 unmatched").arg(k + 1).arg(unmatched)));
    }
}

void TstPages::pagesKeepClearOfEveryEdge_data()
{
    QTest::addColumn<QPageSize::PageSizeId>("paper");
    QTest::addColumn<int>("sheets");
    QTest::addColumn<bool>("answers");
    QTest::addColumn<bool>("helps");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("pagesPerSheet");
    const int normal = int(EPrintSize::Normal);
    const int large = int(EPrintSize::Large);
    const int larger = int(EPrintSize::Larger);
    QTest::newRow("A4, one sheet with answers") << QPageSize::A4 << 1 << true << false << normal << 1;
    QTest::newRow("A4, class set of 3 with answers") << QPageSize::A4 << 3 << true << false << normal << 1;
    QTest::newRow("A4, score box and carry boxes") << QPageSize::A4 << 1 << true << true << normal << 1;
    QTest::newRow("A3, class set of 2 with answers") << QPageSize::A3 << 2 << true << true << normal << 1;
    QTest::newRow("US Letter, class set of 3, problems only")
        << QPageSize::Letter << 3 << false << false << normal << 1;
    QTest::newRow("A4, large, score box and carry boxes") << QPageSize::A4 << 1 << true << true << large << 3;
    QTest::newRow("US Letter, larger, class set of 2")
        << QPageSize::Letter << 2 << true << true << larger << 4;
}

// Printers clip what lies near the paper's edges: the program's name, the
// sheet's code and everything between keep 5 mm from every edge of every page.
void TstPages::pagesKeepClearOfEveryEdge()
{
    QFETCH(QPageSize::PageSizeId, paper);
    QFETCH(int, sheets);
    QFETCH(bool, answers);
    QFETCH(bool, helps);
    QFETCH(int, size);
    QFETCH(int, pagesPerSheet);

    TOptions options = m_form->Model().Options();
    options.Paper = QPageSize(paper);
    options.Sheets = sheets;
    options.Answers = answers;
    options.PrintCode = true;
    options.Score = helps;
    options.CarryBoxes = helps;
    options.Size = EPrintSize(size);
    m_form->ShowOptions(options);
    const QString pdf = m_dir.filePath(QStringLiteral("clear.pdf"));
    QVERIFY(m_form->SavePdf(pdf));

    const int pages = sheets * pagesPerSheet * (answers ? 2 : 1);
    QCOMPARE(PrintedPage::Inspect(pdf).Pages, pages);
    const QSizeF across = QPageSize(paper).size(QPageSize::Millimeter).transposed();
    // Large print's many pages share one frame.
    if (pagesPerSheet > 1) {
        const QString crowded = PrintedPage::CrowdedPages(pdf, pages, across);
        QVERIFY2(crowded.isEmpty(), qPrintable(crowded));
        return;
    }
    for (int page = 1; page <= pages; ++page) {
        const QString crowded = PrintedPage::CrowdedEdges(pdf, page, across);
        QVERIFY2(crowded.isEmpty(), qPrintable(crowded));
    }
}

void TstPages::windowSaysWhereTheFileWent_data()
{
    QTest::addColumn<bool>("throughTheButton");
    QTest::addColumn<QString>("then");
    QTest::newRow("saved, then a new sheet") << false << "new sheet";
    QTest::newRow("saved through the button, then a new sheet") << true << "new sheet";
    QTest::newRow("saved, then a save that fails") << false << "failed save";
    QTest::newRow("saved, then saved elsewhere") << false << "second save";
}

// Once saved, the settings panel names the file, with nothing to close; it
// says so until the next save or another sheet, and never after a failure.
void TstPages::windowSaysWhereTheFileWent()
{
    QFETCH(bool, throughTheButton);
    QFETCH(QString, then);

    QVERIFY(m_form->GroupBoxStart->isVisible());
    QVERIFY(!m_form->LabelPdfSaved->isVisible());
    // A folder of the row's own: the file is new, and no dialog asks to replace it.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString folder = dir.filePath(QStringLiteral("class 3"));
    QVERIFY(QDir().mkpath(folder));
    const QString path = QDir(folder).filePath(QStringLiteral("first sheet.pdf"));
    QStringList modals;
    if (throughTheButton) {
        QTimer::singleShot(0, this, [&path] {
            QTRY_VERIFY(qobject_cast<QFileDialog *>(QApplication::activeModalWidget()));
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            dialog->selectFile(path);
            QVERIFY(QMetaObject::invokeMethod(dialog, "accept"));
        });
        QTest::mouseClick(m_form->ButtonSavePdf, Qt::LeftButton);
    } else {
        modals = modalsDuring(this, [&] { QVERIFY(m_form->SavePdf(path)); });
    }
    QVERIFY(QFileInfo::exists(path));
    QCOMPARE(modals, QStringList());
    QCoreApplication::processEvents();
    QCOMPARE(QApplication::activeModalWidget(), nullptr);

    // The label stands in the panel, within it and clear of its other controls.
    QLabel *label = m_form->LabelPdfSaved;
    QVERIFY(label->isVisible());
    QCOMPARE(label->parentWidget(), m_form->GroupBoxStart);
    QVERIFY(m_form->GroupBoxStart->rect().contains(label->geometry()));
    for (QWidget *other :
        m_form->GroupBoxStart->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (other != label && other->isVisible())
            QVERIFY2(!other->geometry().intersects(label->geometry()), qPrintable(other->objectName()));
    }
    // What it says reads as the file's whole path, and all of it fits.
    const QString said = label->text().remove(QChar(0x200B));
    QCOMPARE(said, QStringLiteral("保存しました：") + QDir::toNativeSeparators(path));
    QVERIFY(label->heightForWidth(label->width()) <= label->height());

    if (then == QLatin1String("new sheet")) {
        QTest::mouseClick(m_form->ButtonKoushin, Qt::LeftButton);
        QVERIFY(!label->isVisible());
    } else if (then == QLatin1String("failed save")) {
        const QString nowhere = dir.filePath(QStringLiteral("no/such/folder/sheet.pdf"));
        bool saved = true;
        const QStringList boxes = modalsDuring(this, [&] { saved = m_form->SavePdf(nowhere); });
        QVERIFY(!saved);
        // Today's message box says why.
        QCOMPARE(boxes, QStringList {QStringLiteral("PdfErrorBox")});
        QVERIFY2(!label->isVisible() || !label->text().contains(QStringLiteral("保存しました")),
            qPrintable(label->text()));
    } else {
        const QString second = dir.filePath(QStringLiteral("second.pdf"));
        QVERIFY(m_form->SavePdf(second));
        QVERIFY(label->isVisible());
        QCOMPARE(label->text().remove(QChar(0x200B)),
            QStringLiteral("保存しました：") + QDir::toNativeSeparators(second));
    }
}

void TstPages::savingShowsNoAnswersOnTheWindow()
{
    setTicked(m_form->CheckBoxPrintAnswer, true);
    QVERIFY(QTest::qWaitFor([this] { return sheetSettled(*m_form); }));
    const QList<THissanSeki *> figures = figuresOf(*m_form);
    QList<int> paints;
    for (const THissanSeki *f : figures)
        paints << f->PaintCount();

    QVERIFY(m_form->SavePdf(m_dir.filePath(QStringLiteral("quiet.pdf"))));
    QCoreApplication::processEvents();

    // The same figures, unpainted since, none with answers.
    QCOMPARE(figuresOf(*m_form), figures);
    for (qsizetype i = 0; i < figures.size(); ++i) {
        QCOMPARE(figures.at(i)->PaintCount(), paints.at(i));
        QVERIFY(!figures.at(i)->ShowAnswer());
    }
    QVERIFY(m_form->ButtonPrintOut->isVisible());
    QVERIFY(m_form->GroupBoxStart->isVisible());
}

void TstPages::failedSaveLeavesNoFile_data()
{
    QTest::addColumn<QString>("kind");
    // Why, in the window's own words; empty: only that it failed.
    QTest::addColumn<QString>("reason");
    QTest::newRow("folder that does not exist") << "missing folder"
                                                << "保存先のフォルダがありません。";
    QTest::newRow("a file where the folder should be") << "file as folder"
                                                       << "保存先のフォルダがありません。";
    QTest::newRow("full disk") << "full disk"
                               << "";
    // Even root may not make files there.
    QTest::newRow("a folder nobody may write in") << "kernel folder"
                                                  << "このフォルダに保存する権限がありません。";
}

void TstPages::failedSaveLeavesNoFile()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString folder = dir.path();
    QString path = dir.filePath(QStringLiteral("sheet.pdf"));
    if (kind == QLatin1String("missing folder")) {
        path = dir.filePath(QStringLiteral("no/such/folder/sheet.pdf"));
    } else if (kind == QLatin1String("file as folder")) {
        QFile file(dir.filePath(QStringLiteral("plain")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        path = dir.filePath(QStringLiteral("plain/sheet.pdf"));
    } else if (kind == QLatin1String("kernel folder")) {
        path = QStringLiteral("/sys/quorvel-sheet.pdf");
    }
    const QStringList filesBefore = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
    const QStringList problems = [this] {
        QStringList texts;
        for (const Problem &p : problemsOf(*m_form))
            texts << QString::number(p.Multiplicand);
        return texts;
    }();

    // A disk that fills up after a few kilobytes: writes beyond it fail.
    rlimit before {};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &before), 0);
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    if (kind == QLatin1String("full disk")) {
        rlimit small = before;
        small.rlim_cur = 4096;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    }
    QString message;
    QTimer::singleShot(0, this, [&message] {
        QTRY_VERIFY(qobject_cast<QMessageBox *>(QApplication::activeModalWidget()));
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        message = box->text();
        box->accept();
    });
    const bool saved = m_form->SavePdf(path);
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, previous);

    QVERIFY(!saved);
    QVERIFY2(message.contains(path), qPrintable(message));
    QVERIFY2(message.contains(QStringLiteral("保存できませんでした")), qPrintable(message));
    QVERIFY2(message.contains(reason), qPrintable(message));
    // The window's language alone, whatever the system says in its own.
    QString said = message;
    said.remove(path);
    QVERIFY2(!said.contains(QRegularExpression(QStringLiteral("[A-Za-z]"))), qPrintable(message));
    QVERIFY(!QFileInfo::exists(path));
    // Nothing half-written is left beside it either.
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System), filesBefore);

    // The window is as it was, and usable.
    QStringList now;
    for (const Problem &p : problemsOf(*m_form))
        now << QString::number(p.Multiplicand);
    QCOMPARE(now, problems);
    QVERIFY(m_form->ButtonSavePdf->isEnabled());
    QVERIFY(m_form->SavePdf(QDir(folder).filePath(QStringLiteral("again.pdf"))));
}

void TstPages::proposedFileName()
{
    // The sheet's code, to find the file by the code printed on the paper,
    // and the number of sheets when there are several.
    const QString code = m_form->EditSheetCode->text();
    QCOMPARE(QFileInfo(m_form->ProposedPdfPath()).fileName(), QStringLiteral("Quorvel-%1.pdf").arg(code));
    m_form->SpinEditSheets->setValue(5);
    QCOMPARE(QFileInfo(m_form->ProposedPdfPath()).fileName(), QStringLiteral("Quorvel-%1-5枚.pdf").arg(code));
    // After a save, the folder saved into is proposed.
    const QString folder = m_dir.filePath(QStringLiteral("class 3"));
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(m_form->SavePdf(QDir(folder).filePath(QStringLiteral("a.pdf"))));
    QCOMPARE(QFileInfo(m_form->ProposedPdfPath()).absolutePath(), folder);
}

void TstPages::previewShowsThePagesThatPrint_data()
{
    QTest::addColumn<int>("sheets");
    QTest::addColumn<bool>("answers");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("pagesPerSheet");
    QTest::newRow("problems and answers") << 1 << true << 0 << 1;
    QTest::newRow("problems only") << 1 << false << 0 << 1;
    QTest::newRow("4 sheets with answers") << 4 << true << 0 << 1;
    QTest::newRow("40 sheets, problems only") << 40 << false << 0 << 1;
    QTest::newRow("large, 4 sheets with answers") << 4 << true << int(EPrintSize::Large) << 3;
    QTest::newRow("larger, 40 sheets, problems only") << 40 << false << int(EPrintSize::Larger) << 4;
}

void TstPages::previewShowsThePagesThatPrint()
{
    QFETCH(int, sheets);
    QFETCH(bool, answers);
    QFETCH(int, size);
    QFETCH(int, pagesPerSheet);
    setTicked(m_form->CheckBoxPrintAnswer, answers);
    m_form->SpinEditSheets->setValue(sheets);
    m_form->ComboBoxPrintSize->setCurrentIndex(size);
    m_form->ComboBoxPrintSizeChange(m_form->ComboBoxPrintSize);

    int pages = -1;
    QTimer::singleShot(0, this, [&pages] {
        QTRY_VERIFY(qobject_cast<QPrintPreviewDialog *>(QApplication::activeModalWidget()));
        auto *dialog = qobject_cast<QPrintPreviewDialog *>(QApplication::activeModalWidget());
        auto *view = dialog->findChild<QPrintPreviewWidget *>();
        QVERIFY(view);
        QTRY_VERIFY(view->pageCount() > 0);
        pages = view->pageCount();
        dialog->reject();
    });
    QTest::mouseClick(m_form->ButtonPreview, Qt::LeftButton);
    QCOMPARE(pages, sheets * pagesPerSheet * (answers ? 2 : 1));
    QVERIFY(m_form->isEnabled());
}

void TstPages::previewKeepsClearOfEveryEdge_data()
{
    QTest::addColumn<QPageSize::PageSizeId>("paper");
    QTest::addColumn<int>("sheets");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("pagesPerSheet");
    QTest::newRow("A4, one sheet") << QPageSize::A4 << 1 << 0 << 1;
    QTest::newRow("A3, class set of 2") << QPageSize::A3 << 2 << 0 << 1;
    QTest::newRow("A4, one sheet, large") << QPageSize::A4 << 1 << int(EPrintSize::Large) << 3;
    QTest::newRow("A4, class set of 2, larger") << QPageSize::A4 << 2 << int(EPrintSize::Larger) << 4;
}

// The preview's pages, written out by the preview itself, keep 5 mm clear of
// every edge, as a PDF file's do, and show what the file shows: each page's
// code, its place within its sheet and its numbers.
void TstPages::previewKeepsClearOfEveryEdge()
{
    QFETCH(QPageSize::PageSizeId, paper);
    QFETCH(int, sheets);
    QFETCH(int, size);
    QFETCH(int, pagesPerSheet);
    TOptions options = m_form->Model().Options();
    options.Paper = QPageSize(paper);
    options.Sheets = sheets;
    options.Answers = true;
    options.Size = EPrintSize(size);
    m_form->ShowOptions(options);
    const QString saved = m_dir.filePath(QStringLiteral("saved.pdf"));
    QVERIFY(m_form->SavePdf(saved));

    const QString pdf = m_dir.filePath(QStringLiteral("preview.pdf"));
    QTimer::singleShot(0, this, [&pdf] {
        QTRY_VERIFY(qobject_cast<QPrintPreviewDialog *>(QApplication::activeModalWidget()));
        auto *dialog = qobject_cast<QPrintPreviewDialog *>(QApplication::activeModalWidget());
        auto *view = dialog->findChild<QPrintPreviewWidget *>();
        QVERIFY(view);
        QTRY_VERIFY(view->pageCount() > 0);
        dialog->printer()->setOutputFileName(pdf);
        view->print();
        dialog->reject();
    });
    QTest::mouseClick(m_form->ButtonPreview, Qt::LeftButton);

    const int pages = sheets * pagesPerSheet * 2;
    QCOMPARE(PrintedPage::Inspect(pdf).Pages, pages);
    QCOMPARE(PrintedPage::Inspect(saved).Pages, pages);
    const QSizeF across = QPageSize(paper).size(QPageSize::Millimeter).transposed();
    for (int page = 1; page <= pages; ++page) {
        QCOMPARE(PrintedPage::Codes(pdf, page), PrintedPage::Codes(saved, page));
        QCOMPARE(PrintedPage::PageNumbers(pdf, page), PrintedPage::PageNumbers(saved, page));
        QCOMPARE(PrintedPage::Numbers(pdf, page), PrintedPage::Numbers(saved, page));
        if (pagesPerSheet == 1) {
            const QString crowded = PrintedPage::CrowdedEdges(pdf, page, across);
            QVERIFY2(crowded.isEmpty(), qPrintable(crowded));
        }
    }
    // Large print's many pages share one frame.
    if (pagesPerSheet > 1) {
        const QString crowded = PrintedPage::CrowdedPages(pdf, pages, across);
        QVERIFY2(crowded.isEmpty(), qPrintable(crowded));
    }
}

// A class set in a file: every problem page, then every answer page in the
// same order, the window's sheet first. Saving again gives the same sheets,
// as printing would.
void TstPages::classSetFileHoldsEachSheetOnce()
{
    m_form->SpinEditSheets->setValue(4);
    const QString pdf = m_dir.filePath(QStringLiteral("class.pdf"));
    QVERIFY(m_form->SavePdf(pdf));
    QCOMPARE(PrintedPage::Inspect(pdf).Pages, 8);

    QStringList codes;
    for (int page = 1; page <= 8; ++page)
        codes += PrintedPage::Codes(pdf, page);
    QCOMPARE(codes.size(), 8);
    QCOMPARE(codes.constFirst(), m_form->EditSheetCode->text());
    QCOMPARE(codes.mid(4), codes.mid(0, 4));
    QCOMPARE(int(QSet<QString>(codes.begin(), codes.end()).size()), 4);

    const QString again = m_dir.filePath(QStringLiteral("again.pdf"));
    QVERIFY(m_form->SavePdf(again));
    QStringList codesAgain;
    for (int page = 1; page <= 8; ++page)
        codesAgain += PrintedPage::Codes(again, page);
    QCOMPARE(codesAgain, codes);

    // Fewer sheets keep the first ones.
    m_form->SpinEditSheets->setValue(2);
    QVERIFY(m_form->SavePdf(again));
    QCOMPARE(PrintedPage::Codes(again, 2), codes.mid(1, 1));
    QCOMPARE(PrintedPage::Codes(again, 4), codes.mid(1, 1));
}

void TstPages::divisionFileAtEveryPrintSize_data()
{
    QTest::addColumn<int>("pattern");
    QTest::addColumn<int>("size");
    QTest::newRow("4/2, normal") << 5 << int(EPrintSize::Normal);
    QTest::newRow("2/1, large") << 0 << int(EPrintSize::Large);
    QTest::newRow("3/2, larger") << 4 << int(EPrintSize::Larger);
}

// A division sheet saved at each print size, read back: its pages as the
// page model lays them out, each with the pattern's title and the code, 5 mm
// clear of the paper's edges; the problem pages hold each problem's divisor
// and dividend once, in the sheet's order, and no quotient; the answer
// pages add the answers.
void TstPages::divisionFileAtEveryPrintSize()
{
    QFETCH(int, pattern);
    QFETCH(int, size);

    TOptions options = m_form->Model().Options();
    options.Operation = EOperation::Divide;
    options.Division = pattern;
    options.Answers = true;
    options.Size = EPrintSize(size);
    m_form->ShowOptions(options);
    const TSheet &sheet = m_form->Sheet();
    QCOMPARE(sheet.Operation, EOperation::Divide);
    QCOMPARE(sheet.Pattern, pattern);
    const std::vector<printlayout::TSheetPage> laid
        = printlayout::SheetPages(sheet.GridCols(), sheet.GridRows(), sheet.ProblemCount(),
            sheet::LargestFigure(sheet, m_form->Model().Print().Figures.FontSize), EPrintSize(size));
    const int pages = 2 * int(laid.size());

    const QString pdf = m_dir.filePath(QStringLiteral("division.pdf"));
    QVERIFY(m_form->SavePdf(pdf));
    QCOMPARE(PrintedPage::Inspect(pdf).Pages, pages);
    const QString code = sheetcode::Encode(m_form->SheetId());
    for (int page = 1; page <= pages; ++page) {
        QCOMPARE(PrintedPage::Codes(pdf, page), QStringList {code});
        QStringList words;
        for (const PrintedPage::Word &word : PrintedPage::Words(pdf, page))
            words << word.Text;
        QVERIFY2(words.contains(sheet.Title()), qPrintable(words.join(u' ')));
    }
    // The divisor and the dividend stand a column apart on one line and read
    // as one number; the quotient over them would read as one of its own.
    for (const printlayout::TSheetPage &page : laid) {
        QStringList problems;
        QStringList quotients;
        for (const printlayout::TPlace &place : page.Figures) {
            const TProblem &problem = sheet.Problems.at(size_t(place.Problem - 1));
            problems << QString::number(problem.Second) + QString::number(problem.First);
            quotients << QString::number(problem.First / problem.Second);
        }
        QCOMPARE(PrintedPage::Numbers(pdf, page.Number), problems);
        QStringList answers = PrintedPage::Numbers(pdf, int(laid.size()) + page.Number);
        for (const QString &p : std::as_const(problems))
            QVERIFY2(answers.removeOne(p), qPrintable(p));
        for (const QString &q : std::as_const(quotients))
            QVERIFY2(
                answers.removeOne(q), qPrintable(q + QStringLiteral(" missing from ") + answers.join(u' ')));
    }
    const QSizeF across = QPageSize(QPageSize::A4).size(QPageSize::Millimeter).transposed();
    if (EPrintSize(size) == EPrintSize::Normal) {
        for (int page = 1; page <= pages; ++page) {
            const QString crowded = PrintedPage::CrowdedEdges(pdf, page, across);
            QVERIFY2(crowded.isEmpty(), qPrintable(crowded));
        }
    } else {
        const QString crowded = PrintedPage::CrowdedPages(pdf, pages, across);
        QVERIFY2(crowded.isEmpty(), qPrintable(crowded));
    }
}

QTEST_MAIN(TstPages)
#include "tst_pages.moc"
