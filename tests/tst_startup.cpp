// SPDX-License-Identifier: MIT
// The window at start: the choices remembered from the last run, a first
// start, settings that cannot be used, and the command line's options.
#include "checked.h"
#include "faces.h"
#include "sheet_invariants.h"

#include "CommandLine.h"
#include "figure/HissanSeki.h"
#include "platform/Japanese.h"
#include "platform/Printer.h"
#include "platform/RadioGroup.h"
#include "platform/StringGrid.h"
#include "worksheet/Patterns.h"
#include "worksheet/SheetLayout.h"
#include "window/UnitQuorvel.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QSet>
#include <QSettings>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// Starts the program's window on a real settings file again and again, and checks what each new
// window makes of what the last one left. main() points XDG_CONFIG_HOME at a temporary folder
// before the application exists, and init() clears the program's part of it before each test and
// data row. A test writes that file or works the controls, calls start() to replace the window,
// then compares controls, options and sheet, with checkDefaults() as the shared measure of a first
// start. Choices are written when the event loop turns, so tests wait for the file or rely on
// start() ending the old window first. The write-count test leaves this path and gives its window
// a custom QSettings format that counts writes.
class TstStartup : public QObject
{
    Q_OBJECT

public:
    explicit TstStartup(QString configHome)
        : m_configHome(std::move(configHome))
    {
    }

private slots:
    void init();
    void cleanup();

    void firstStartLooksAsDesigned();
    void widenedPanelIsRemembered();
    void choicesAreRememberedAcrossRuns();
    void divisionIsRememberedAcrossRuns();
    void personsChangeWritesTheSettingsOnce_data();
    void personsChangeWritesTheSettingsOnce();
    void unusableSettingsAreIgnored_data();
    void unusableSettingsAreIgnored();
    void commandLineSetsTheWindow_data();
    void commandLineSetsTheWindow();
    void rememberedFaceThatIsMissingFallsBack_data();
    void rememberedFaceThatIsMissingFallsBack();
    void reviewChoicesAreRememberedAcrossRuns_data();
    void reviewChoicesAreRememberedAcrossRuns();
    void brokenReviewSettingsStartAsDesigned_data();
    void brokenReviewSettingsStartAsDesigned();

private:
    // The program's own settings, where it keeps them.
    QString settingsFile() const { return m_configHome + QStringLiteral("/Quorvel/Quorvel.conf"); }
    // A window as the program starts one, on the user's remembered settings.
    void start();
    void checkDefaults();

    // Must be the folder that main() put in XDG_CONFIG_HOME: settingsFile() builds its path from
    // this, while the window's QSettings finds the same file through the environment.
    QString m_configHome;
    // Held by the fixture and not by the test functions, because a failed check returns from the
    // test at once and cleanup() must still find the window to destroy.
    std::unique_ptr<TFormQuorvel> m_form;
};

// Qt Test calls this before each data row as well as each plain test, so no row sees the choices
// of the one before.
void TstStartup::init()
{
    // Removing the folder, not just the file, also clears the row that puts a directory in the
    // file's place. Where the folder does not exist yet, this does nothing.
    QDir(m_configHome + QStringLiteral("/Quorvel")).removeRecursively();
}

// Runs after failed tests too. The window ends here, before the next init() clears the folder, so
// a late write of its choices cannot turn up in the next test's settings.
void TstStartup::cleanup()
{
    m_form.reset();
}

void TstStartup::start()
{
    // The old window has to go first. Assignment alone would build the new window while the old
    // one still lived, since unique_ptr deletes its old object only after make_unique has
    // returned.
    m_form.reset();
    m_form = std::make_unique<TFormQuorvel>();
    // A QSettings without arguments finds its file by the organization and application names set
    // in main(), which gives Quorvel/Quorvel.conf under the configuration folder.
    m_form->UseSettings(std::make_unique<QSettings>());
    m_form->show();
    // A failed check returns from this helper only, not from the test that called it.
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
}

// The window exactly as it was designed to start.
void TstStartup::checkDefaults()
{
    // Callers wrap this function in CHECKED because QCOMPARE and QVERIFY return only from the
    // function they stand in.
    QCOMPARE(m_form->RadioGroupDangumi->ItemIndex(), 0);
    QCOMPARE(m_form->LabelHyoudai->text(), QStringLiteral("？？？×？？？"));
    QVERIFY(m_form->CheckBoxRuledLine->isChecked());
    QVERIFY(m_form->CheckBoxPrintAnswer->isChecked());
    QVERIFY(m_form->CheckBoxPrintCode->isChecked());
    QCOMPARE(m_form->SpinEditSheets->value(), 1);
    QCOMPARE(m_form->ComboBoxCarries->currentText(), QStringLiteral("指定なし"));
    QCOMPARE(m_form->ComboBoxMultiplicandZero->currentText(), QStringLiteral("なし"));
    QCOMPARE(m_form->ComboBoxDecimals->currentText(), QStringLiteral("なし"));
    QVERIFY(!m_form->CheckBoxCarryBoxes->isChecked());
    QVERIFY(!m_form->CheckBoxScore->isChecked());
    QCOMPARE(m_form->ComboBoxPrintSize->currentText(), QStringLiteral("標準"));
    // The box shows the Japanese name of the face, while the options hold the family name that
    // fonts are looked up by; both are checked because they are different strings.
    QCOMPARE(m_form->ComboBoxFace->currentText(), QStringLiteral("IPAゴシック"));
    QCOMPARE(m_form->Model().Options().Face, QStringLiteral("IPAGothic"));
    QVERIFY(!m_form->LabelPdfSaved->isVisible());
    // The version in the sheet's id tells which choices went into it: lessons, decimals, division
    // and review sheets are told apart by it, and a designed start must have the plain one.
    QCOMPARE(m_form->SheetId().Version, sheetcode::PlainVersion);
    QCOMPARE(m_form->ClassSet().size(), 1);
    QCOMPARE(figuresOf(*m_form).size(), 8);
    for (const THissanSeki *f : figuresOf(*m_form)) {
        QVERIFY(f->ShowRuledLine());
        // The answers box is ticked, yet the figures in the window show none: the choice concerns
        // the paper, not the screen.
        QVERIFY(!f->ShowAnswer());
        QVERIFY(!f->ShowCarryBoxes());
    }
    // With no folder remembered, or one that does not exist, the proposed PDF goes to the user's
    // documents folder.
    QCOMPARE(QFileInfo(m_form->ProposedPdfPath()).absolutePath(),
        QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    QCOMPARE(m_form->Printer().LandscapeLayout().pageSize().id(), QPageSize::A4);
    QVERIFY(m_form->GroupBoxStart->isVisible());
}

void TstStartup::firstStartLooksAsDesigned()
{
    start();
    CHECKED(checkDefaults());
    // Starting remembers nothing by itself.
    QVERIFY(!QFile::exists(settingsFile()));
}

// The panel opens as designed until a person widens it; from then on it
// opens as that person left it.
void TstStartup::widenedPanelIsRemembered()
{
    start();
    QCOMPARE(m_form->GroupBoxStart->geometry(), sheet::SettingsPanel);
    QVERIFY(!m_form->ComboBoxFace->isVisible());
    m_form->ButtonWidePanel->click();
    // The click only schedules the write, so the test waits for the file to appear before it
    // starts the next window.
    QTRY_VERIFY(QFile::exists(settingsFile()));

    start();
    QCOMPARE(m_form->GroupBoxStart->geometry(), sheet::WideSettingsPanel);
    QVERIFY(m_form->ComboBoxFace->isVisible());
    m_form->ButtonWidePanel->click();
    // Waiting for the file would prove nothing here, as it exists since the first click. One turn
    // of the event loop lets the second choice be written over the first.
    QCoreApplication::processEvents();

    start();
    QCOMPARE(m_form->GroupBoxStart->geometry(), sheet::SettingsPanel);
    QVERIFY(!m_form->ComboBoxFace->isVisible());
}

// わり算 with its pattern, form and lesson comes back at the next start;
// かけ算 then keeps them for when わり算 is chosen again.
void TstStartup::divisionIsRememberedAcrossRuns()
{
    start();
    // Setting the index moves the box, and the handler called after it stands for the person's
    // choice. The tests here work each combo box by such a pair.
    m_form->ComboBoxOperation->setCurrentIndex(int(EOperation::Divide));
    m_form->ComboBoxOperationChange(m_form->ComboBoxOperation);
    m_form->SelectPattern(3);
    // A remainder in the tenths of a dividend with one place: 9.7 ÷ 12 = 0.8 あまり 0.1.
    const TDecimals places {1, 0};
    // The quotient box stores the rule's index plus one as its data. The same number is used to
    // pick the entry here and to recognize it after the restart.
    const int quotient = hissan::TQuotientRule {hissan::EQuotient::Remainder, 1}.Index() + 1;
    // Entries are found by their data and not by their place in the list, so reordering or adding
    // entries does not change what the test picks.
    m_form->ComboBoxDivisionDecimals->setCurrentIndex(
        m_form->ComboBoxDivisionDecimals->findData(places.Index()));
    m_form->ComboBoxDivisionFormChange(m_form->ComboBoxDivisionDecimals);
    m_form->ComboBoxQuotient->setCurrentIndex(m_form->ComboBoxQuotient->findData(quotient));
    m_form->ComboBoxDivisionFormChange(m_form->ComboBoxQuotient);
    m_form->ComboBoxRemainder->setCurrentIndex(int(ERemainder::Some));
    m_form->ComboBoxDivisionLessonChange(m_form->ComboBoxRemainder);
    QTRY_VERIFY(QFile::exists(settingsFile()));

    // Used twice: once after a plain restart, and once after かけ算 was chosen, the window restarted
    // and わり算 chosen again. Both must give the same pattern, form and lesson.
    const auto checkDivision = [this, places] {
        QCOMPARE(m_form->ComboBoxOperation->currentIndex(), int(EOperation::Divide));
        QCOMPARE(m_form->RadioGroupDangumi->Items().size(), DivisionPatternCount);
        QCOMPARE(m_form->RadioGroupDangumi->ItemIndex(), 3);
        QCOMPARE(m_form->LabelHyoudai->text(), DivisionPatterns()[3].Title);
        QCOMPARE(m_form->SheetId().Version, sheetcode::DivisionVersion);
        QCOMPARE(m_form->Sheet().DivisionLesson.Remainder, ERemainder::Some);
        QCOMPARE(m_form->ComboBoxRemainder->currentIndex(), int(ERemainder::Some));
        QCOMPARE(m_form->ComboBoxDivisionDecimals->currentData().toInt(), places.Index());
        QCOMPARE(m_form->ComboBoxQuotient->currentData().toInt(), quotient);
        QCOMPARE(m_form->Sheet().DivisionForm(), (TDivisionForm {places, {hissan::EQuotient::Remainder, 1}}));
        // A sheet has figures of one operation at a time: under わり算 the first division figure
        // exists and the first multiplication figure is null.
        QVERIFY(m_form->DivisionFigure(1));
        QVERIFY(!m_form->Figure(1));
        // The lesson asks for a remainder in each problem. The numbers are held as whole digits
        // without the point, so 9.7 ÷ 12 is tested as 97 % 12 = 1, which is the 0.1 left over.
        for (const TProblem &problem : m_form->Sheet().Problems)
            QVERIFY(problem.First % problem.Second != 0);
    };
    start();
    CHECKED(checkDivision());

    m_form->ComboBoxOperation->setCurrentIndex(int(EOperation::Multiply));
    m_form->ComboBoxOperationChange(m_form->ComboBoxOperation);
    start();
    QCOMPARE(m_form->Sheet().Operation, EOperation::Multiply);
    QCOMPARE(m_form->RadioGroupDangumi->Items().size(), PatternCount);
    // かけ算 was never given a pattern of its own, so it shows its first one; the 3 chosen for わり算
    // must not carry over to it.
    QCOMPARE(m_form->RadioGroupDangumi->ItemIndex(), 0);
    QVERIFY(m_form->Figure(1));
    // This window was started under かけ算, so the division choices that return now can only have
    // come from the settings file, not from controls left as they were.
    m_form->ComboBoxOperation->setCurrentIndex(int(EOperation::Divide));
    m_form->ComboBoxOperationChange(m_form->ComboBoxOperation);
    CHECKED(checkDivision());
}

void TstStartup::choicesAreRememberedAcrossRuns()
{
    start();
    m_form->SelectPattern(7);
    // The clicks toggle, so this relies on the three boxes being ticked at a first start. The same
    // clicks further down tick them again.
    m_form->CheckBoxRuledLine->click();
    m_form->CheckBoxPrintAnswer->click();
    m_form->CheckBoxPrintCode->click();
    m_form->SpinEditSheets->setValue(7);
    m_form->ComboBoxCarries->setCurrentIndex(int(ECarries::Multiply));
    m_form->ComboBoxLessonChange(m_form->ComboBoxCarries);
    m_form->ComboBoxMultiplicandZero->setCurrentIndex(int(EZero::Ones));
    m_form->ComboBoxLessonChange(m_form->ComboBoxMultiplicandZero);
    m_form->CheckBoxCarryBoxes->click();
    m_form->CheckBoxScore->click();
    // A zero in the ones leaves the multiplicand whole: 2.00 is no textbook's number.
    m_form->ComboBoxDecimals->setCurrentIndex(m_form->ComboBoxDecimals->findData(TDecimals {0, 2}.Index()));
    m_form->ComboBoxDecimalsChange(m_form->ComboBoxDecimals);
    m_form->ComboBoxPrintSize->setCurrentIndex(int(EPrintSize::Larger));
    m_form->ComboBoxPrintSizeChange(m_form->ComboBoxPrintSize);
    m_form->ComboBoxFace->setCurrentIndex(m_form->ComboBoxFace->findData(QStringLiteral("Klee One")));
    m_form->ComboBoxFaceChange(m_form->ComboBoxFace);
    // Must outlive the next start(): the folder of the last saved PDF is remembered, and a
    // remembered folder that no longer exists gives way to the documents folder.
    QTemporaryDir folder;
    QVERIFY(m_form->SavePdf(QDir(folder.path()).filePath(QStringLiteral("a.pdf"))));
    // Written once the event loop turns.
    QTRY_VERIFY(QFile::exists(settingsFile()));

    start();
    QCOMPARE(m_form->RadioGroupDangumi->ItemIndex(), 7);
    QCOMPARE(m_form->LabelHyoudai->text(), Patterns()[7].Title);
    QCOMPARE(m_form->SheetId().Pattern, 7);
    QVERIFY(!m_form->CheckBoxRuledLine->isChecked());
    QVERIFY(!m_form->CheckBoxPrintAnswer->isChecked());
    QVERIFY(!m_form->CheckBoxPrintCode->isChecked());
    QCOMPARE(m_form->SpinEditSheets->value(), 7);
    // Seven sheets chosen means seven in the class set, drawn again at this start; the spin box
    // alone would not show that the number was acted on.
    QCOMPARE(m_form->ClassSet().size(), 7);
    QCOMPARE(figuresOf(*m_form).size(), 10);
    for (const THissanSeki *f : figuresOf(*m_form)) {
        QVERIFY(!f->ShowRuledLine());
        QVERIFY(f->ShowCarryBoxes());
        // TDecimals {0, 2} puts no places in the multiplicand and two in the multiplier, as in 20
        // × 1.25.
        QCOMPARE(int(f->MultiplicandPlaces()), 0);
        QCOMPARE(int(f->MultiplierPlaces()), 2);
    }
    QCOMPARE(m_form->ComboBoxDecimals->currentData().toInt(), (TDecimals {0, 2}).Index());
    QCOMPARE(m_form->SheetId().Version, sheetcode::DecimalVersion);
    QCOMPARE(m_form->ComboBoxCarries->currentIndex(), int(ECarries::Multiply));
    QCOMPARE(m_form->ComboBoxMultiplicandZero->currentIndex(), int(EZero::Ones));
    QVERIFY(m_form->CheckBoxCarryBoxes->isChecked());
    QVERIFY(m_form->CheckBoxScore->isChecked());
    // Checked besides the boxes because the sheet is what gets drawn: a box could show the
    // remembered lesson while the problems were made without it.
    QCOMPARE(m_form->Sheet().Lesson, (TLesson {ECarries::Multiply, EZero::Ones}));
    QVERIFY(m_form->Model().Print().Score);
    QCOMPARE(m_form->ComboBoxPrintSize->currentIndex(), int(EPrintSize::Larger));
    QCOMPARE(m_form->Model().Options().Size, EPrintSize::Larger);
    QCOMPARE(m_form->ComboBoxFace->currentData().toString(), QStringLiteral("Klee One"));
    QCOMPARE(m_form->Model().Print().Face, QStringLiteral("Klee One"));
    for (const THissanSeki *f : figuresOf(*m_form))
        QCOMPARE(f->Face(), QStringLiteral("Klee One"));
    QVERIFY(DrawnIn(m_form->LabelHyoudai->font(), QStringLiteral("Klee One")));
    // The last window showed a note about the saved PDF. The folder is remembered, the note is
    // not.
    QVERIFY(!m_form->LabelPdfSaved->isVisible());
    QCOMPARE(QFileInfo(m_form->ProposedPdfPath()).absolutePath(), folder.path());
    // The sheet is one drawn for the pattern, as its code says.
    QCOMPARE(problemTexts(ProblemsOf(m_form->SheetId())), tableProblems(*m_form));

    // And back: the defaults are remembered too.
    m_form->SelectPattern(0);
    m_form->CheckBoxRuledLine->click();
    m_form->CheckBoxPrintAnswer->click();
    m_form->CheckBoxPrintCode->click();
    m_form->SpinEditSheets->setValue(1);
    // Both lesson boxes are put back before a single handler call, and the check after the restart
    // looks at both of them.
    m_form->ComboBoxCarries->setCurrentIndex(0);
    m_form->ComboBoxMultiplicandZero->setCurrentIndex(0);
    m_form->ComboBoxLessonChange(m_form->ComboBoxCarries);
    m_form->CheckBoxCarryBoxes->click();
    m_form->CheckBoxScore->click();
    m_form->ComboBoxDecimals->setCurrentIndex(0);
    m_form->ComboBoxDecimalsChange(m_form->ComboBoxDecimals);
    m_form->ComboBoxPrintSize->setCurrentIndex(0);
    m_form->ComboBoxPrintSizeChange(m_form->ComboBoxPrintSize);
    m_form->ComboBoxFace->setCurrentIndex(0);
    m_form->ComboBoxFaceChange(m_form->ComboBoxFace);
    // There is no wait here, as the file has long existed. The choices were made just before
    // start() destroys the window, so this also requires that ending a window loses none of them.
    start();
    // No control puts the PDF folder back, so it is deleted instead. It still existed when the
    // window started, which means ProposedPdfPath() has to notice that it is gone when asked, not
    // just at the start.
    folder.remove();
    CHECKED(checkDefaults());
}

// The folder column asks for a directory in the file's place, and pattern is the index expected
// after the start; 0 stands for a window wholly as designed.
void TstStartup::unusableSettingsAreIgnored_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("folder");
    QTest::addColumn<int>("pattern");

    QByteArray junk;
    // The bytes are the same on each run, so a failure can be repeated. They begin 13, 252, 235,
    // and as 7919 is odd each value from 0 to 255 occurs 16 times in the 4096, zero bytes and line
    // ends included.
    for (int i = 0; i < 4096; ++i)
        junk += static_cast<char>((i * 7919 + 13) % 256);
    QTest::newRow("binary junk") << junk << false << 0;
    QTest::newRow("an empty file") << QByteArray() << false << 0;
    QTest::newRow("nonsense values") << QByteArray(
        "[General]\npattern=99\ncells=maybe\nanswers=2\nprintCode=\nsheets=0\n"
        "pdfFolder=/no/such/folder\npaper=-5\nprinter=@Invalid()\n")
                                     << false << 0;
    QTest::newRow("words for numbers") << QByteArray("[General]\npattern=four\nsheets=seven\n") << false << 0;
    // Each key is judged by itself: the pattern is kept although its neighbours are refused. A
    // refused number falls back to the default and is not moved to the nearest limit, so 41 sheets
    // become 1.
    QTest::newRow("too many sheets, a good pattern")
        << QByteArray("[General]\npattern=4\nsheets=41\npaper=99999\n") << false << 4;
    // Nothing can be read from or written to a directory, so this row also covers a run in which
    // choices cannot be kept.
    QTest::newRow("a folder where the file belongs") << QByteArray() << true << 0;
}

void TstStartup::unusableSettingsAreIgnored()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, folder);
    QFETCH(int, pattern);

    // init() removed this folder, and opening a file for writing does not create the folders above
    // it.
    QVERIFY(QDir().mkpath(QFileInfo(settingsFile()).absolutePath()));
    if (folder) {
        QVERIFY(QDir().mkpath(settingsFile()));
    } else {
        // The file object ends with this block, which flushes and closes it before the window
        // reads the settings.
        QFile file(settingsFile());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    start();
    if (pattern == 0) {
        CHECKED(checkDefaults());
    } else {
        QCOMPARE(m_form->RadioGroupDangumi->ItemIndex(), pattern);
        QCOMPARE(m_form->SpinEditSheets->value(), 1);
        QCOMPARE(m_form->Printer().LandscapeLayout().pageSize().id(), QPageSize::A4);
    }
    QCOMPARE(sheetProblem(*m_form), QString());

    // The window goes on as usual, and the next choice is kept where it can be.
    m_form->SelectPattern(3);
    QCOMPARE(figuresOf(*m_form).size(), 16);
    start();
    // A file with unusable content is replaced by the next choice, so pattern 3 returns. Where a
    // directory blocks the file nothing could be kept, and the start is again the designed one.
    QCOMPARE(m_form->RadioGroupDangumi->ItemIndex(), folder ? 0 : 3);
}

// The rows depend on the fonts that the run can see, so the same test covers both a machine with
// the offered faces and one with the default alone.
void TstStartup::rememberedFaceThatIsMissingFallsBack_data()
{
    QTest::addColumn<QString>("remembered");
    QTest::addColumn<QString>("face");
    QTest::addColumn<bool>("said");
    QTest::addColumn<QString>("package"); // named to bring the face back; empty: none

    // Run again where fontconfig knows IPA Gothic alone (tst_startup_ipa_only):
    // the faces offered there are missing.
    if (japanese::UsableFaces() == QStringList {japanese::DefaultFace}) {
        QTest::newRow("Klee One, not installed") << "Klee One"
                                                 << "IPAGothic" << true << "fonts-klee";
        // Written in small letters on purpose: the package to install must be found whatever the
        // case of the remembered name.
        QTest::newRow("BIZ UDGothic, not installed") << "biz udgothic"
                                                     << "IPAGothic" << true << "fonts-morisawa-bizud-gothic";
        QTest::newRow("the default") << "IPAGothic"
                                     << "IPAGothic" << false << "";
        return;
    }
    // This face is not one the program offers, so the note says that it is missing but names no
    // package.
    QTest::newRow("a face that is not installed") << "Noto Serif Display"
                                                  << "IPAGothic" << true << "";
    QTest::newRow("an installed face") << "BIZ UDGothic"
                                       << "BIZ UDGothic" << false << "";
    // The name is matched without regard to case, and what is kept from then on is the family's
    // own spelling.
    QTest::newRow("an installed face in small letters") << "klee one"
                                                        << "Klee One" << false << "";
    QTest::newRow("the default") << "IPAGothic"
                                 << "IPAGothic" << false << "";
}

// A face remembered from an earlier run that is not installed now gives way
// to the default, the window and the paper alike, and the panel says so in a
// note that needs no closing; the rest of the remembered choices are kept.
void TstStartup::rememberedFaceThatIsMissingFallsBack()
{
    QFETCH(QString, remembered);
    QFETCH(QString, face);
    QFETCH(bool, said);
    QFETCH(QString, package);

    {
        QSettings settings;
        settings.setValue(QStringLiteral("face"), remembered);
        // An unrelated choice in the same file, to show that refusing the face does not discard
        // the rest.
        settings.setValue(QStringLiteral("pattern"), 5);
    }
    start();
    QCOMPARE(m_form->RadioGroupDangumi->ItemIndex(), 5);
    QCOMPARE(m_form->Model().Options().Face, face);
    QCOMPARE(m_form->ComboBoxFace->currentData().toString(), face);
    for (const THissanSeki *f : figuresOf(*m_form))
        QCOMPARE(f->Face(), face);
    QCOMPARE(m_form->Model().Print().Face, face);
    // The missing face must not be announced by a dialog that the person has to close.
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QCOMPARE(m_form->LabelPdfSaved->isVisible(), said);
    if (said) {
        QVERIFY2(
            m_form->LabelPdfSaved->text().contains(remembered), qPrintable(m_form->LabelPdfSaved->text()));
        QVERIFY2(m_form->LabelPdfSaved->text().contains(QStringLiteral("IPAゴシック")),
            qPrintable(m_form->LabelPdfSaved->text()));
        QCOMPARE(m_form->LabelPdfSaved->text().contains(QStringLiteral("パッケージ")), !package.isEmpty());
        // With an empty package this holds for any text, because each string contains the empty
        // one. The line before is what tells rows with a package from those without.
        QVERIFY2(m_form->LabelPdfSaved->text().contains(package), qPrintable(m_form->LabelPdfSaved->text()));
        // A widget's geometry is in its parent's coordinates and rect() starts at 0, 0, so the
        // comparison is meaningful while the label is a direct child of the panel.
        QVERIFY(m_form->GroupBoxStart->rect().contains(m_form->LabelPdfSaved->geometry()));
    }
    // Saving a file says where it went instead.
    QTemporaryDir folder;
    QVERIFY(m_form->SavePdf(folder.filePath(QStringLiteral("a.pdf"))));
    QVERIFY(m_form->LabelPdfSaved->text().startsWith(QStringLiteral("保存しました")));
}

// Patterns are counted from 1 on the command line and from 0 in the column, so --pattern 15
// expects 14.
void TstStartup::commandLineSetsTheWindow_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("pattern");
    QTest::addColumn<int>("sheets");
    QTest::addColumn<bool>("cells");
    QTest::addColumn<bool>("answers");
    QTest::addColumn<bool>("printCode");
    QTest::addColumn<QStringList>("codes");

    // The last run chose pattern 6 and 3 sheets.
    QTest::newRow("nothing given keeps the remembered")
        << QStringList() << 5 << 3 << true << true << true << QStringList();
    QTest::newRow("--pattern 15") << QStringList {"--pattern", "15"} << 14 << 3 << true << true << true
                                  << QStringList();
    QTest::newRow("switches and sheets")
        << QStringList {"--sheets", "12", "--no-cells", "--no-answers", "--no-code"} << 5 << 12 << false
        << false << false << QStringList();
    QTest::newRow("switches, pattern and sheets")
        << QStringList {"--no-answers", "--no-cells", "--pattern", "7", "--sheets", "5"} << 6 << 5 << false
        << false << true << QStringList();
    // A code decides the pattern and, given alone, the number of sheets: 1 instead of the
    // remembered 3. Small letters are accepted, and the code reads back in capitals.
    QTest::newRow("a code") << QStringList {"--code", "nmvc-hb36"} << 14 << 1 << true << true << true
                            << QStringList {"NMVC-HB36"};
    // The codes win over --pattern 2, which would give index 1: the window shows the first code's
    // pattern, 0. The number of sheets is the number of codes.
    QTest::newRow("two codes make the class set")
        << QStringList {"--code", "3E5T-Z2QX", "--code", "N9H3-KKX2", "--pattern", "2"} << 0 << 2 << true
        << true << true << QStringList {"3E5T-Z2QX", "N9H3-KKX2"};
    // When more sheets are asked for than codes given, the coded ones come first and new ones fill
    // up the set: here 2 given and 2 drawn.
    QTest::newRow("two codes and new sheets after them")
        << QStringList {"--code", "3E5T-Z2QX", "--code", "N9H3-KKX2", "--sheets", "4"} << 0 << 4 << true
        << true << true << QStringList {"3E5T-Z2QX", "N9H3-KKX2"};
}

void TstStartup::commandLineSetsTheWindow()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, pattern);
    QFETCH(int, sheets);
    QFETCH(bool, cells);
    QFETCH(bool, answers);
    QFETCH(bool, printCode);
    QFETCH(QStringList, codes);

    start();
    m_form->SelectPattern(5);
    m_form->SpinEditSheets->setValue(3);
    // Started again so that pattern 5 and 3 sheets come from the file, as they would from an
    // earlier run, and not from the controls just used.
    start();

    QFile remembered(settingsFile());
    QVERIFY(remembered.open(QIODevice::ReadOnly));
    // Kept as raw bytes, so that the later comparison notices even an added or reordered key and
    // not just a changed pattern.
    const QByteArray before = remembered.readAll();
    remembered.close();

    // The program's name goes first, as in the argument list of a running program.
    const TRequest request = ParseRequest(QStringList {QStringLiteral("quorvel")} + arguments);
    QCOMPARE(request.Error, QString());
    QCOMPARE(request.Mode, TRequest::EMode::Window);
    // The request is laid over the options the window already has, so whatever the command line
    // leaves out stays as remembered.
    m_form->ShowOptions(RequestedOptions(request, m_form->Model().Options()), request.Codes);

    QCOMPARE(m_form->RadioGroupDangumi->ItemIndex(), pattern);
    QCOMPARE(m_form->SheetId().Pattern, pattern);
    QCOMPARE(m_form->LabelHyoudai->text(), Patterns()[static_cast<size_t>(pattern)].Title);
    QCOMPARE(m_form->SpinEditSheets->value(), sheets);
    QCOMPARE(m_form->CheckBoxRuledLine->isChecked(), cells);
    QCOMPARE(m_form->CheckBoxPrintAnswer->isChecked(), answers);
    QCOMPARE(m_form->CheckBoxPrintCode->isChecked(), printCode);
    for (const THissanSeki *f : figuresOf(*m_form)) {
        QCOMPARE(f->ShowRuledLine(), cells);
        QVERIFY(!f->ShowAnswer());
    }
    QCOMPARE(sheetProblem(*m_form), QString());
    QCOMPARE(problemTexts(ProblemsOf(m_form->SheetId())), tableProblems(*m_form));
    if (!codes.isEmpty()) {
        QStringList set;
        for (const TSheet &sheet : m_form->ClassSet())
            set << sheetcode::Encode(sheet.Id);
        // The given codes must open the class set in the order they were given; sheets after them
        // are new and have no expected code.
        QCOMPARE(set.mid(0, codes.size()), codes);
        // Counting distinct codes shows that the new sheets repeat neither each other nor the
        // given ones.
        QCOMPARE(QSet<QString>(set.begin(), set.end()).size(), sheets);
        QCOMPARE(m_form->EditSheetCode->text(), codes.constFirst());
    }

    // What the command line set is for that run only: the next start has
    // what the person chose last.
    QVERIFY(remembered.open(QIODevice::ReadOnly));
    QCOMPARE(remembered.readAll(), before);
    remembered.close();
    // This also ends the window that was set from the command line; the remembered 5 and 3 show
    // that its end did not save those options either.
    start();
    QCOMPARE(m_form->RadioGroupDangumi->ItemIndex(), 5);
    QCOMPARE(m_form->SpinEditSheets->value(), 3);
    QVERIFY(m_form->CheckBoxRuledLine->isChecked());
    QVERIFY(m_form->CheckBoxPrintAnswer->isChecked());
    QVERIFY(m_form->CheckBoxPrintCode->isChecked());
}

// Kinds are numbered through both operations: below PatternCount they are the かけ算 patterns, and
// PatternCount + n is pattern n of わり算. No row may list kind 0, which the test uses as the first
// sheet's own.
void TstStartup::reviewChoicesAreRememberedAcrossRuns_data()
{
    QTest::addColumn<QList<int>>("kinds"); // ticked in order, the first sheet's own unticked after the first
    QTest::addColumn<bool>("fade");
    QTest::addColumn<int>("diagnostic");

    QTest::newRow("two kinds of either operation") << QList<int> {PatternCount + 1, 6} << false << 0;
    QTest::newRow("four kinds, the help fading")
        << QList<int> {9, PatternCount + 5, 13, PatternCount + 0} << true << 0;
    QTest::newRow("one division kind, the help fading") << QList<int> {PatternCount + 3} << true << 0;
    QTest::newRow("わり算's diagnostic") << QList<int> {4, 8} << false << 2;
}

// The review page's choices come back at the next start, the sheet they
// make with them; put back as they were, the next start is the first's.
void TstStartup::reviewChoicesAreRememberedAcrossRuns()
{
    QFETCH(QList<int>, kinds);
    QFETCH(bool, fade);
    QFETCH(int, diagnostic);

    start();
    m_form->ButtonWidePanel->click();
    m_form->ButtonMixPage->click();
    QVERIFY(m_form->MixPageShown());
    m_form->CheckBoxKinds.at(kinds.constFirst())->click();
    // Kind 0 is ticked at a first start. Unticking it after the first wanted kind keeps at least
    // one box ticked throughout, and doing so before the others keeps a row of four from passing
    // through five: the ticked boxes number 2, 1, 2, 3, 4.
    m_form->CheckBoxKinds.at(0)->click();
    for (const int kind : kinds.mid(1))
        m_form->CheckBoxKinds.at(kind)->click();
    if (fade)
        m_form->CheckBoxHelpFade->click();
    if (diagnostic != 0) {
        m_form->ComboBoxDiagnostic->setCurrentIndex(m_form->ComboBoxDiagnostic->findData(diagnostic));
        m_form->ComboBoxDiagnosticChange(m_form->ComboBoxDiagnostic);
    }
    // Taken before the restart, so that the options are compared as a whole, including those this
    // test does not name.
    const TOptions chosen = m_form->Model().Options();
    const QString title = m_form->LabelHyoudai->text();
    QTRY_VERIFY(QFile::exists(settingsFile()));

    start();
    std::vector<TKind> mixed;
    for (const int kind : std::as_const(kinds))
        mixed.push_back(TKind::FromIndex(kind));
    QCOMPARE(m_form->Model().Options(), chosen);
    // The mix keeps the order of ticking. A single kind is no mix: it is held as the ordinary
    // pattern, and the list stays empty.
    QCOMPARE(m_form->Model().Options().Mix, kinds.size() > 1 ? mixed : std::vector<TKind> {});
    for (int index = 0; index < KindCount; ++index)
        QCOMPARE(m_form->CheckBoxKinds.at(index)->isChecked(), kinds.contains(index));
    QCOMPARE(m_form->CheckBoxHelpFade->isChecked(), fade);
    QCOMPARE(m_form->ComboBoxDiagnostic->currentData().toInt(), diagnostic);
    // Each row must give a review sheet. The row with a single division kind does so because of
    // the fading help alone.
    QCOMPARE(m_form->SheetId().Version, sheetcode::ReviewVersion);
    QCOMPARE(m_form->Sheet().Fade, fade);
    QCOMPARE(int(m_form->Sheet().Diagnostic), diagnostic);
    QCOMPARE(m_form->LabelHyoudai->text(), title);
    // A mixed sheet belongs to no single pattern, so no radio button is chosen. For the single
    // kind, PatternCount + 3 gives button 3 of the division patterns.
    QCOMPARE(
        m_form->RadioGroupDangumi->ItemIndex(), kinds.size() > 1 ? -1 : kinds.constFirst() - PatternCount);

    // And back to the first start's choices.
    m_form->ComboBoxDiagnostic->setCurrentIndex(0);
    m_form->ComboBoxDiagnosticChange(m_form->ComboBoxDiagnostic);
    if (fade)
        m_form->CheckBoxHelpFade->click();
    // The ticking in reverse: the extra kinds go first, then kind 0 is ticked before the last
    // wanted kind is unticked, so the page is never left without a kind.
    for (const int kind : kinds.mid(1))
        m_form->CheckBoxKinds.at(kind)->click();
    m_form->CheckBoxKinds.at(0)->click();
    m_form->CheckBoxKinds.at(kinds.constFirst())->click();
    m_form->ComboBoxOperation->setCurrentIndex(int(EOperation::Multiply));
    m_form->ComboBoxOperationChange(m_form->ComboBoxOperation);
    start();
    // The panel was widened and stays so. checkDefaults() asks only whether it is visible, so its
    // remembered width does not matter here.
    CHECKED(checkDefaults());
}

void TstStartup::brokenReviewSettingsStartAsDesigned_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("pattern");

    // The quotes matter: in an INI file QSettings takes a bare comma as a list separator, so this
    // arrives as one string, while the unquoted 2,2 of the last row arrives as a list. Both forms
    // have to be refused.
    QTest::newRow("a kind twice") << QByteArray("[General]\nmix=\"5,5\"\n") << 0;
    QTest::newRow("a kind that is not one") << QByteArray("[General]\nmix=\"1,16\"\n") << 0;
    QTest::newRow("a division that is not one") << QByteArray("[General]\nmix=\"1,5/1\"\n") << 0;
    QTest::newRow("five kinds") << QByteArray("[General]\nmix=\"1,2,3,4,5\"\n") << 0;
    // One kind alone is an ordinary pattern and is never held as a mix, so it is refused here
    // although 3 could be a kind in a longer list.
    QTest::newRow("one kind") << QByteArray("[General]\nmix=3\n") << 0;
    QTest::newRow("words") << QByteArray("[General]\nmix=all\nhelpFade=yes\ndiagnostic=both\n") << 0;
    // The fade and the diagnostic are kept as words, so numbers are refused even where they look
    // like a switch or match the data of a diagnostic box entry.
    QTest::newRow("numbers for words") << QByteArray("[General]\nhelpFade=1\ndiagnostic=2\n") << 0;
    QTest::newRow("unquoted, beside a good pattern") << QByteArray("[General]\npattern=5\nmix=2,2\n") << 5;
}

// Review choices in the settings file that are none of the values they take
// start the window as designed, the rest of the file kept.
void TstStartup::brokenReviewSettingsStartAsDesigned()
{
    QFETCH(QByteArray, content);
    QFETCH(int, pattern);

    QVERIFY(QDir().mkpath(QFileInfo(settingsFile()).absolutePath()));
    {
        QFile file(settingsFile());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    start();
    // The rows that expect pattern 0 must look designed in full. The row with pattern 5 differs
    // from that by its one good key, so it gets just the checks below.
    if (pattern == 0)
        CHECKED(checkDefaults());
    QCOMPARE(m_form->RadioGroupDangumi->ItemIndex(), pattern);
    QVERIFY(m_form->Model().Options().Mix.empty());
    QVERIFY(!m_form->Model().Options().HelpFade);
    QCOMPARE(m_form->Model().Options().Diagnostic, EDiagnostic::None);
    // With no mix, the box ticked on the review page is the pattern's own and no other.
    for (int index = 0; index < KindCount; ++index)
        QCOMPARE(m_form->CheckBoxKinds.at(index)->isChecked(), index == pattern);
    QVERIFY(!m_form->CheckBoxHelpFade->isChecked());
    QCOMPARE(m_form->ComboBoxDiagnostic->currentIndex(), 0);
    QCOMPARE(sheetProblem(*m_form), QString());
}

namespace {

// A settings format that counts how often its file is written.
int settingsWrites = 0;

// Reads what writeCounted() writes: one line per key, a tab between key and value. The first tab
// divides, so a value may contain tabs. Lines without a tab or with nothing before it are skipped,
// among them the empty piece after the last line end.
bool readCounted(QIODevice &device, QSettings::SettingsMap &map)
{
    for (const QByteArray &line : device.readAll().split('\n')) {
        const qsizetype tab = line.indexOf('\t');
        if (tab > 0)
            map.insert(QString::fromUtf8(line.left(tab)), QString::fromUtf8(line.mid(tab + 1)));
    }
    return true;
}

// QSettings calls this when it syncs changes to the file, so the counter counts writes of the file
// and not calls of setValue(). Values go out as their text, so a value must survive toString(),
// and one with a line end in it would not read back whole.
bool writeCounted(QIODevice &device, const QSettings::SettingsMap &map)
{
    ++settingsWrites;
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        device.write((it.key() + u'\t' + it.value().toString() + u'\n').toUtf8());
    return true;
}

} // namespace

// The number selects the branch in the test's switch; 3, the number of sheets, is the default
// branch.
void TstStartup::personsChangeWritesTheSettingsOnce_data()
{
    QTest::addColumn<int>("change");
    QTest::newRow("a pattern that lacks the lesson") << 0;
    QTest::newRow("a code typed in") << 1;
    QTest::newRow("carry boxes") << 2;
    QTest::newRow("the number of sheets") << 3;
}

// Each change a person makes is one write of the settings file, however
// many options it changes, and the file holds them all.
void TstStartup::personsChangeWritesTheSettingsOnce()
{
    QFETCH(int, change);
    // Static because the body runs once per row: each registerFormat() call takes another of the
    // few custom formats that QSettings has.
    static const QSettings::Format counted
        = QSettings::registerFormat(QStringLiteral("counted"), readCounted, writeCounted);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Quorvel.counted"));
    // start() is not used, since it would give the window the ordinary settings file, whose writes
    // are not counted.
    m_form = std::make_unique<TFormQuorvel>();
    m_form->UseSettings(std::make_unique<QSettings>(path, counted));
    // A lesson that pattern 15 lacks, remembered first.
    m_form->ComboBoxCarries->setCurrentIndex(int(ECarries::Add));
    m_form->ComboBoxLessonChange(m_form->ComboBoxCarries);
    // Waits until the preparing change is on disk, so that its write cannot be counted with the
    // one under test. It relies on the counter being 0 at the start of the row.
    QTRY_COMPARE(settingsWrites, 1);

    settingsWrites = 0;
    switch (change) {
    case 0:
        m_form->SelectPattern(14);
        // The new pattern cannot have the remembered lesson, so one click changes two options, the
        // pattern and the lesson, and still may cost only one write.
        QCOMPARE(LessonOf(m_form->Model().Options()), TLesson {});
        break;
    case 1:
        m_form->EditCode->setText(QStringLiteral("3E5T-Z2QX"));
        m_form->ButtonFromCodeClick(m_form->ButtonFromCode);
        QCOMPARE(sheetcode::Encode(m_form->SheetId()), QStringLiteral("3E5T-Z2QX"));
        break;
    case 2:
        m_form->CheckBoxCarryBoxes->click();
        break;
    default:
        m_form->SpinEditSheets->setValue(4);
    }
    // One turn of the event loop, then an exact count. A retrying comparison would stop at the
    // first write and miss a second one.
    QCoreApplication::processEvents();
    QCOMPARE(settingsWrites, 1);
    const TOptions shown = m_form->Model().Options();
    // The window and its QSettings go first, so that what is read back comes from the file through
    // readCounted().
    m_form.reset();
    QCOMPARE(ReadSettings(QSettings(path, counted)), shown);
    // The next row's first wait expects the counter to go from 0 to 1.
    settingsWrites = 0;
}

// Written out instead of using QTEST_MAIN, because the environment has to be set before the
// application object exists and the test object needs the folder's path.
int main(int argc, char *argv[])
{
    // Remembered settings go to a folder of this run, never the user's.
    QTemporaryDir configHome;
    if (!configHome.isValid())
        return 1;
    // Must come before the application and the first QSettings, which take the configuration
    // folder from this variable.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(configHome.path()));
    QApplication app(argc, argv);
    // Together the two names make the Quorvel/Quorvel.conf that settingsFile() expects; changing
    // either one here means changing it there.
    QApplication::setOrganizationName(QStringLiteral("Quorvel"));
    QApplication::setApplicationName(QStringLiteral("Quorvel"));
    QTEST_SET_MAIN_SOURCE_PATH
    TstStartup test(configHome.path());
    // The temporary folder was declared before the test object, so it outlives it and is deleted
    // when main() returns.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_startup.moc"
