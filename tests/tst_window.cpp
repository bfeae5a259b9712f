// SPDX-License-Identifier: MIT
// The window's handlers, driven as a person would: clicks and double clicks at
// places of the window, the keyboard's accelerators, arrow keys and Tab.
#include "checked.h"
#include "digit_sources.h"
#include "faces.h"
#include "modals.h"
#include "sheet_invariants.h"

#include "figure/Carries.h"
#include "figure/HissanSeki.h"
#include "figure/WarizanSeki.h"
#include "platform/Japanese.h"
#include "platform/RadioGroup.h"
#include "platform/StringGrid.h"
#include "worksheet/Decimals.h"
#include "worksheet/DigitSource.h"
#include "worksheet/Patterns.h"
#include "worksheet/Sheet.h"
#include "worksheet/SheetLayout.h"
#include "window/UnitQuorvel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QStandardItemModel>
#include <QStyleOptionComboBox>
#include <QClipboard>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShortcut>
#include <QSpinBox>
#include <QTimer>
#include <QTemporaryDir>
#include <QToolTip>
#include <QTreeView>
#include <QInputMethodEvent>
#include <QTest>

#include <algorithm>
#include <functional>
#include <memory>

// Makes TLesson and TDecimals usable as columns of a data table: QTest keeps each cell with its
// meta-type, and QFETCH reads it back by that type. choicesThatMakeNoSheetAreDisabled fetches
// both.
Q_DECLARE_METATYPE(TLesson)
Q_DECLARE_METATYPE(TDecimals)

namespace {

// The hint that hints() expects where a control has none of its own, as over 更新 or the title: Qt
// passes an unanswered tooltip event on to the parent, up to the window.
const QString WindowHint = QStringLiteral("ダブルクリックで更新します。");
// The same for controls inside the settings panel: the event stops at the panel, which has this
// hint, before it reaches the window.
const QString PanelHint = QStringLiteral("初期設定：紙面には表示されません。");

// Takes guarded pointers to the sheet's figures before an action. A QPointer turns null when its
// object is destroyed, so the list tells afterwards whether the same objects still stand.
// Comparing plain addresses would not do, since a new figure can be allocated where an old one
// was.
QList<QPointer<THissanSeki>> watch(const TFormQuorvel &form)
{
    QList<QPointer<THissanSeki>> watched;
    for (THissanSeki *f : figuresOf(form))
        watched << f;
    return watched;
}

// True when the sheet was built anew: not one of the watched figures lives on. An empty list also
// gives true, so it says something only when figures were watched.
bool allFreed(const QList<QPointer<THissanSeki>> &watched)
{
    return std::all_of(watched.begin(), watched.end(), [](const auto &f) { return f.isNull(); });
}

// This is not the opposite of allFreed(). When some figures were replaced and others kept, both
// give false, so a half-renewed sheet fails whichever of the two a test asks for.
bool noneFreed(const QList<QPointer<THissanSeki>> &watched)
{
    return std::none_of(watched.begin(), watched.end(), [](const auto &f) { return f.isNull(); });
}

// Gives the focused control a name that tests can compare and print. Most controls go by their
// object name; a button of a TRadioGroup is named by its place in the group, so the third one
// gives "item 2".
QString focusName()
{
    QWidget *w = QApplication::focusWidget();
    // Without a focused widget the text is one that matches no control, so a comparison fails with
    // a readable message and no null pointer is followed.
    if (!w)
        return QStringLiteral("(none)");
    // A radio button whose parent is no TRadioGroup, or that the group does not list, falls
    // through to its object name below.
    if (auto *radio = qobject_cast<QRadioButton *>(w)) {
        if (auto *group = qobject_cast<TRadioGroup *>(radio->parentWidget())) {
            for (int i = 0; i < group->Items().size(); ++i)
                if (group->Button(i) == radio)
                    return QStringLiteral("item %1").arg(i);
        }
    }
    return w->objectName();
}

} // namespace

// Each test row has a window of its own: init() builds it and cleanup() destroys it, so no choice
// carries over to the next row. A test acts through the click helpers or key events and then
// compares table, figures and controls. Tests that work with codes replace the counting digit
// source by a seeded one and clear m_source in the same step.
class TstWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void doubleClick_data();
    void doubleClick();
    void panelClosesAndReopensAtTheSameSpot();
    void panelFrameRunsAboveItsFirstBox();
    void closingThePanelUncoversWholeFigures();
    void cellsCheckBoxGivesNewProblems();
    void answerCheckBoxTakesEffectAtTheNextSheet();
    void renewButtonKeepsThePattern();
    void fontSizeKeepsTheProblems();
    void accelerators_data();
    void accelerators();
    void acceleratorsAreOneEach_data();
    void acceleratorsAreOneEach();
    void patternAcceleratorFocusesTheChoice();
    void arrowKeysChangeThePattern();
    void clickingTheSelectedItemDoesNothing_data();
    void clickingTheSelectedItemDoesNothing();
    void hints_data();
    void hints();
    void choicesShowWhole();
    void tabOrder_data();
    void tabOrder();

    void codeNamesTheSheetShown_data();
    void codeNamesTheSheetShown();
    void buildFromCode_data();
    void buildFromCode();
    void invalidCodeChangesNothing_data();
    void invalidCodeChangesNothing();
    void lessonChoicesChooseTheProblems();
    void choicesThatMakeNoSheetAreDisabled_data();
    void choicesThatMakeNoSheetAreDisabled();
    void decimalsChoiceMovesThePoints();
    void divisionSheetsFromThePanel();
    void divisionFormFromThePanel_data();
    void divisionFormFromThePanel();
    void divisionShortfallCountsTheFormsProblems();
    void printSizeLeavesTheScreenSheetAlone();
    void faceChangesTheSheetsTextsOnly();
    void newSheetWorksOutEachFigureOnce_data();
    void newSheetWorksOutEachFigureOnce();

    void firstStartShowsTheDesignedPanel();
    void widenedPanelShowsEveryChoice_data();
    void widenedPanelShowsEveryChoice();
    void panelControlsStandApart_data();
    void panelControlsStandApart();
    void nothingOfAFigureShowsAroundThePanel_data();
    void nothingOfAFigureShowsAroundThePanel();
    void savedNoteGoesWithAChange_data();
    void savedNoteGoesWithAChange();
    void faceListItemsLookEnabled_data();
    void faceListItemsLookEnabled();

    void reviewPageStandsInPlaceOfThePatterns_data();
    void reviewPageStandsInPlaceOfThePatterns();
    void tickedKindsTakeTurns_data();
    void tickedKindsTakeTurns();
    void kindsBeyondFourAreRefused_data();
    void kindsBeyondFourAreRefused();
    void oneKindAloneIsItsPatternsSheet_data();
    void oneKindAloneIsItsPatternsSheet();
    void kindsThatMakeNoSheetAreDisabled_data();
    void kindsThatMakeNoSheetAreDisabled();
    void helpFadesDownTheRows_data();
    void helpFadesDownTheRows();
    void diagnosticSheetFromThePanel_data();
    void diagnosticSheetFromThePanel();
    void codeBringsBackAReviewSheet_data();
    void codeBringsBackAReviewSheet();
    void reviewSheetsFitTheSmallestWindow_data();
    void reviewSheetsFitTheSmallestWindow();
    void moreFiguresAndLargerAtOnce_data();
    void moreFiguresAndLargerAtOnce();
    // Last: it installs Qt's Japanese translation for the rest of the run.
    void pdfDialogIsJapaneseAndWhole();

private:
    // Maps the middle of a control, however deeply nested, to the window's coordinates, which are
    // what click() and the pointer moves take. The control must be a descendant of the window.
    QPoint centreOf(const QWidget *w) const { return w->mapTo(m_form.get(), w->rect().center()); }
    QPoint pointFor(const QString &target, QPoint fallback) const;
    // The press goes to the native window and not to a widget, so Qt picks the receiver by
    // position, as with a real mouse. A control that is covered or has moved does not get the
    // click, and the test notices.
    void click(QPoint at) { QTest::mouseClick(m_form->windowHandle(), Qt::LeftButton, {}, at); }
    void click(const QWidget *w) { click(centreOf(w)); }
    // Aims 7 pixels from the left edge at half the height, which is on the box itself. The centre
    // of a wide control can lie to the right of its words, where QCheckBox does not react.
    void clickCheckBox(const QCheckBox *box)
    {
        click(box->mapTo(m_form.get(), QPoint(7, box->height() / 2)));
    }
    void clickItem(int i);
    // Waits until no button of the window is held down by an accelerator's animated click.
    void settleButtons();
    // Waits until every figure has painted at the size its paint gave it.
    void settleSheet();
    // Whether the figure shows dotted cells: the cells of its top row begin on
    // its first line. As the figure draws itself, where the open panel hides it too.
    bool showsCells(THissanSeki *f) const;
    // Whether the figure draws dotted lines anywhere, as its cells are drawn.
    bool showsDottedLines(QWidget *f) const;
    void checkSheetMatchesTable() const;
    // The kind of problem figure k (from 1) shows, read from its digits: a
    // multiplication's pattern by which of its digits are drawn, a
    // division's by how many digits its dividend and divisor have.
    std::optional<TKind> figureKind(int k) const;
    // What is wrong with where the sheet's figures of either operation
    // stand: one for each problem, each inside the window, clear of the
    // buttons below the panel and of each other.
    QString figuresStandApart() const;
    // Turns the widened panel to its review page: its key, or a click on
    // その他 when the panel is narrow and on the page's button.
    void openReviewPage(bool keyboard);
    // Ticks or unticks a kind: a click on its box, or Tab to it and Space.
    void toggleKind(TKind kind, bool keyboard);

    // Owns the window for one test row. cleanup() destroys it, and with it the figures that tests
    // have looked at.
    std::unique_ptr<TFormQuorvel> m_form;
    // Points into the digit source that the window was given and does not own it. It holds only
    // until another source is set, which is why the tests that call SetDigitSource() put it to
    // null right after.
    TSequenceDigitSource *m_source = nullptr;
};

// Leaves an active window with a settled first sheet and counters at zero. The order matters:
// focus and accelerators need the active window, and the counting source goes in only after the
// first sheet is made, so that sheet is not counted.
void TstWindow::init()
{
    // The tooltip belongs to the application and not to the window, so one left by the row before
    // would still be there when hints() reads QToolTip::text().
    QToolTip::hideText();
    m_form = std::make_unique<TFormQuorvel>();
    m_form->show();
    m_form->activateWindow();
    // If the window does not become active, QTest fails the row here and does not run its test
    // function, whose key presses would have no window to go to.
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
    settleSheet();
    // From here on every new problem is a counted draw.
    auto source = std::make_unique<TSequenceDigitSource>(QList<int> {}, 7);
    // The plain pointer is taken before the next line moves the source into the window, since the
    // local unique_ptr is empty after that.
    m_source = source.get();
    m_form->SetDigitSource(std::move(source));
}

// Clears the plain pointer first, then destroys the window that it points into, so m_source does
// not outlive its source.
void TstWindow::cleanup()
{
    m_source = nullptr;
    m_form.reset();
}

// An unknown name gives the fallback as well. The rows that name a control pass QPoint() there, so
// a misspelt name comes back as a null point, which the callers reject with QVERIFY(!at.isNull()).
// A real target at 0,0 could not be told from that.
QPoint TstWindow::pointFor(const QString &target, QPoint fallback) const
{
    if (target.isEmpty())
        return fallback;
    const auto *w = m_form->findChild<QWidget *>(target);
    return w ? centreOf(w) : fallback;
}

// Clicks 8 pixels into the button at half its height, on the round mark, and checks that the group
// took the choice. On an item that is already selected it passes too, which
// clickingTheSelectedItemDoesNothing uses.
void TstWindow::clickItem(int i)
{
    QRadioButton *item = m_form->RadioGroupDangumi->Button(i);
    QVERIFY(item);
    click(item->mapTo(m_form.get(), QPoint(8, item->height() / 2)));
    QCOMPARE(m_form->RadioGroupDangumi->ItemIndex(), i);
}

// An accelerator presses a button with an animated click: the button stays down for a moment, and
// its clicked signal comes with the release. Without this wait a test would look at the window
// before the handler has run.
void TstWindow::settleButtons()
{
    const QList<QAbstractButton *> buttons = m_form->findChildren<QAbstractButton *>();
    QTRY_VERIFY(std::none_of(buttons.begin(), buttons.end(), [](QAbstractButton *b) { return b->isDown(); }));
    // One more turn of the event loop delivers what the handlers posted when the buttons came up.
    QCoreApplication::processEvents();
}

// Keeps the event loop turning until the helper finds the sheet settled, then handles what the
// last paints posted. Sizes or pixels read before that could be those of figures still about to
// change.
void TstWindow::settleSheet()
{
    QTRY_VERIFY(sheetSettled(*m_form));
    QCoreApplication::processEvents();
}

// Looks for a horizontal dotted line by drawing the figure into an image and matching a fixed
// pixel pattern. Unlike showsCells() it scans all rows of the image, so it serves figures of
// either operation, wherever their cells begin.
bool TstWindow::showsDottedLines(QWidget *f) const
{
    QImage image(f->size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    // IgnoreMask draws the parts that the open panel masks away too. As it is the only flag given,
    // render() leaves out the background, so the image has to be filled with white beforehand.
    f->render(&image, QPoint(), QRegion(), QWidget::IgnoreMask);
    // Three black pixels, three white, four times over: a cell's dotted
    // edge; digits, rules and carry boxes are drawn solid.
    const int run = 24;
    // Only pure black counts, so grey edges of smoothed digits are not taken for parts of a dotted
    // line.
    const auto black = [&image](int x, int y) { return image.pixelColor(x, y) == QColor(Qt::black); };
    for (int y = 0; y < image.height(); ++y) {
        // Tries each start column, so it does not matter where in the row the dots begin. The
        // bound keeps all 24 pixels inside the image; a figure narrower than that has no start to
        // try and gives false.
        for (int x = 0; x + run <= image.width(); ++x) {
            bool dotted = true;
            // With a period of 6, offsets 0 to 2 must be black and 3 to 5 not, then 6 to 8 black
            // again, and so on up to 23. A solid rule fails at offset 3 and blank paper at offset
            // 0.
            for (int i = 0; i < run && dotted; ++i)
                dotted = black(x + i, y) == (i % 6 < 3);
            if (dotted)
                return true;
        }
    }
    return false;
}

// Draws the figure as showsDottedLines() does, but looks at pixel row 0 alone, where one black
// pixel is enough. It takes a multiplication figure; the fading help test uses the dotted-line
// search for both operations.
bool TstWindow::showsCells(THissanSeki *f) const
{
    QImage image(f->size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    f->render(&image, QPoint(), QRegion(), QWidget::IgnoreMask);
    for (int x = 0; x < image.width(); ++x)
        if (image.pixelColor(x, 0) == QColor(Qt::black))
            return true;
    return false;
}

// Compares the window's table with the digits that each figure holds. It reads multiplication
// figures only, so the division tests have checks of their own. A test that changes the sheet
// calls this to show that table and figures changed together.
void TstWindow::checkSheetMatchesTable() const
{
    const QStringList problems = tableProblems(*m_form, m_form->Sheet().ProblemCount());
    // Counting first catches a figure too many, which the loop below would not meet because it
    // asks only for as many figures as the table has problems.
    QCOMPARE(figuresOf(*m_form).size(), problems.size());
    // Figures count from 1 and the list from 0, so figure 1 is held against problems.at(0).
    for (int k = 1; k <= problems.size(); ++k) {
        const THissanSeki *f = m_form->Figure(k);
        QVERIFY2(f, qPrintable(QStringLiteral("figure %1").arg(k)));
        QCOMPARE(figureProblem(*f), problems.at(k - 1));
    }
}

// Works backwards from what a figure shows to its kind, independently of the order in which the
// sheet was asked for. It gives nothing when there is no figure k or when no pattern fits, and the
// callers treat that as a failure.
std::optional<TKind> TstWindow::figureKind(int k) const
{
    // The number of decimal digits, by the length of the written number: 84 gives 2 and 3 gives 1,
    // so 84 ÷ 3 fits the pattern with a dividend of two digits and a divisor of one.
    const auto digits = [](int n) { return static_cast<int>(QString::number(n).size()); };
    if (const TWarizanSeki *f = m_form->DivisionFigure(k)) {
        for (int p = 0; p < DivisionPatternCount; ++p) {
            const TDivisionPattern &pattern = DivisionPatterns()[size_t(p)];
            if (pattern.DividendDigits == digits(f->Figure().Dividend())
                && pattern.DivisorDigits == digits(f->Figure().Divisor()))
                return TKind {EOperation::Divide, p};
        }
        return std::nullopt;
    }
    // Reached when figure k is no division figure; on a review sheet the two sorts stand side by
    // side, so both have to be asked.
    const THissanSeki *f = m_form->Figure(k);
    if (!f)
        return std::nullopt;
    // Ones, tens and hundreds of the first number, then of the second, in the order that a
    // pattern's Drawn flags are compared in.
    const std::array<int, 6> shown {
        f->VL1_1(), f->VL1_10(), f->VL1_100(), f->VL2_1(), f->VL2_10(), f->VL2_100()};
    for (int p = 0; p < PatternCount; ++p) {
        // A place counts as drawn when its digit is not 0. For 123 × 50 the digits are 3, 2, 1, 0,
        // 5, 0, which gives yes, yes, yes, no, yes, no, and only a pattern with exactly these
        // flags fits.
        const std::array<bool, 6> &drawn = Patterns()[size_t(p)].Drawn;
        bool same = true;
        for (size_t d = 0; d < drawn.size(); ++d)
            same = same && drawn[d] == (shown[d] != 0);
        if (same)
            return TKind {EOperation::Multiply, p};
    }
    return std::nullopt;
}

// Gives the first thing wrong as text and an empty string when all is well, so that a test can
// repeat it with QTRY_COMPARE until the figures have their sizes and print the reason if they
// never do.
QString TstWindow::figuresStandApart() const
{
    QList<const QWidget *> figures;
    for (int k = 1; k <= m_form->Sheet().ProblemCount(); ++k) {
        // A problem may be of either operation, so the multiplication figure is asked for first
        // and the division figure after it. A place with neither is reported by its number.
        const QWidget *figure = m_form->Figure(k);
        if (!figure)
            figure = m_form->DivisionFigure(k);
        if (!figure)
            return QStringLiteral("no figure %1").arg(k);
        figures << figure;
    }
    // Counts the figures that are children of the window, whether or not a problem owns them. A
    // figure left over from an earlier sheet shows here: 12 children for 10 problems give "12
    // figures for 10 problems".
    const auto count = m_form->findChildren<THissanSeki *>(QString(), Qt::FindDirectChildrenOnly).size()
        + m_form->findChildren<TWarizanSeki *>(QString(), Qt::FindDirectChildrenOnly).size();
    if (count != figures.size())
        return QStringLiteral("%1 figures for %2 problems").arg(count).arg(figures.size());
    for (const QWidget *f : std::as_const(figures)) {
        if (!m_form->rect().contains(f->geometry()))
            return f->objectName() + QStringLiteral(" leaves the window");
        for (const QWidget *button : {static_cast<const QWidget *>(m_form->ButtonPrintOut),
                 static_cast<const QWidget *>(m_form->ButtonPrinterSetup),
                 static_cast<const QWidget *>(m_form->ButtonKoushin)}) {
            if (f->geometry().intersects(button->geometry()))
                return f->objectName() + QStringLiteral(" under ") + button->objectName();
        }
        // Compares each figure with all the others. geometry() can be used as it is, because the
        // figures are direct children of the same window and so share its coordinates.
        for (const QWidget *other : std::as_const(figures)) {
            if (other != f && other->geometry().intersects(f->geometry()))
                return f->objectName() + QStringLiteral(" over ") + other->objectName();
        }
    }
    return {};
}

// Must be called while the page is not shown: the same button turns the page back, so a second
// click would leave it. Both ways end with the same checks, that the page is up and its
// multiplication group visible.
void TstWindow::openReviewPage(bool keyboard)
{
    if (keyboard) {
        QTest::keyClick(m_form.get(), Qt::Key_1, Qt::AltModifier);
        settleButtons();
    } else {
        // ButtonMixPage shows only in the widened panel, so the panel is widened first when the
        // button cannot be seen.
        if (!m_form->ButtonMixPage->isVisible())
            click(m_form->ButtonWidePanel);
        click(m_form->ButtonMixPage);
    }
    QTRY_VERIFY(m_form->MixPageShown());
    QVERIFY(m_form->GroupBoxMixMultiply->isVisible());
}

// The box is fetched by its kind and must be visible, since neither a click nor the Tab key would
// reach a hidden one. The helper does not check the new state, because some callers expect the
// tick to be refused.
void TstWindow::toggleKind(TKind kind, bool keyboard)
{
    QCheckBox *box = m_form->KindBox(kind);
    QVERIFY(box);
    QVERIFY2(box->isVisible(), qPrintable(box->objectName()));
    if (!keyboard) {
        clickCheckBox(box);
        return;
    }
    // Walks the focus on with Tab, sending each key to the widget that has the focus at that
    // moment. The limit of 80 ends the walk when the box cannot be reached; the comparison after
    // it then names the control where the focus stopped.
    for (int i = 0; i < 80 && QApplication::focusWidget() != box; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(focusName(), box->objectName());
    QTest::keyClick(box, Qt::Key_Space);
}

// ---------------------------------------------------------------- the mouse

void TstWindow::doubleClick_data()
{
    QTest::addColumn<QString>("target"); // a control's centre, or empty for the point
    QTest::addColumn<QPoint>("point");
    // Whether the double click is to draw a new sheet: yes on free parts of the window, no on
    // figures, labels and the panel.
    QTest::addColumn<bool>("renews");

    QTest::newRow("free spot at the lower left") << QString() << QPoint(20, 700) << true;
    QTest::newRow("right of the last figure of row 1") << QString() << QPoint(1020, 200) << true;
    QTest::newRow("below figure 1, above the buttons") << QString() << QPoint(100, 340) << true;
    QTest::newRow("between the rows, right of the panel") << QString() << QPoint(1000, 380) << true;
    QTest::newRow("on figure 1") << "Quorfig1" << QPoint() << false;
    QTest::newRow("on figure 6") << "Quorfig6" << QPoint() << false;
    QTest::newRow("on the title") << "LabelHyoudai" << QPoint() << false;
    QTest::newRow("on the date and name line") << "LabelGappiNamae" << QPoint() << false;
    QTest::newRow("on the program name") << "LabelProjectName" << QPoint() << false;
    // The panel's corner is at 264,56 and the point lies 110,330 inside it, so the click lands at
    // 374,386. The panel is 347 high and ends at 403, which leaves the point on its face near the
    // lower edge.
    QTest::newRow("on the settings panel's face") << QString() << QPoint(264 + 110, 56 + 330) << false;
}

// One body serves both outcomes: the row's flag turns each comparison into "did change" or "did
// not change". Counters, table and figure objects are looked at separately, because a sheet could
// be drawn anew without its figures being replaced, or the other way round.
void TstWindow::doubleClick()
{
    QFETCH(QString, target);
    QFETCH(QPoint, point);
    QFETCH(bool, renews);

    const QPoint at = pointFor(target, point);
    QVERIFY(!at.isNull());
    const QStringList before = tableProblems(*m_form);
    const auto figures = watch(*m_form);

    // Sent to the native window like click(), so whatever stands at that point decides what
    // becomes of the event.
    QTest::mouseDClick(m_form->windowHandle(), Qt::LeftButton, {}, at);

    QCOMPARE(m_source->Randomizes, renews ? 1 : 0);
    // The first pattern has 8 problems with 3 + 3 digits each, so a new sheet takes at least 8 × 6
    // = 48 draws. More are allowed, fewer are not.
    QCOMPARE(m_source->Draws >= 48, renews);
    QCOMPARE(tableProblems(*m_form) != before, renews);
    // Either the old figures are gone without exception or they are still there without exception;
    // a mixture fails in both cases.
    QCOMPARE(renews ? allFreed(figures) : noneFreed(figures), true);
    QCOMPARE(m_form->LabelHyoudai->text(), QStringLiteral("？？？×？？？"));
    checkSheetMatchesTable();
}

// The button that closes the panel and the one that opens it lie under the same point, so a second
// click without moving the mouse undoes the first.
void TstWindow::panelClosesAndReopensAtTheSameSpot()
{
    // In window coordinates this is 303,388. The childAt() checks around the clicks prove which of
    // the two buttons takes each one.
    const QPoint spot(266 + 37, 376 + 12);
    const QStringList problems = tableProblems(*m_form);
    QCOMPARE(m_form->childAt(spot), m_form->ButtonRadioGroupBoxStartClose);

    click(spot);
    QVERIFY(!m_form->GroupBoxStart->isVisible());
    QVERIFY(m_form->ButtonStart->isVisible());
    QCOMPARE(m_form->childAt(spot), m_form->ButtonStart);

    click(spot);
    QVERIFY(m_form->GroupBoxStart->isVisible());
    QVERIFY(!m_form->ButtonStart->isVisible());
    QCOMPARE(m_form->childAt(spot), m_form->ButtonRadioGroupBoxStartClose);

    // Opening and closing the panel draws nothing: the counter stays at 0 and the table is as
    // before.
    QCOMPARE(m_source->Draws, 0);
    QCOMPARE(tableProblems(*m_form), problems);
    // The font size controls stay hidden even with the panel open, so fontSizeKeepsTheProblems
    // sets the value from code.
    QVERIFY(!m_form->SpinEditFontSize->isVisible());
    QVERIFY(!m_form->LabelFontSize->isVisible());
}

// The panel's frame runs through its title, above the first check box: in
// the box's rows, the strip between the frame's left edge and the box is bare.
void TstWindow::panelFrameRunsAboveItsFirstBox()
{
    // A picture of the panel alone, so the coordinates below are the panel's own, the same as
    // those of its check box.
    const QImage panel = m_form->GroupBoxStart->grab().toImage();
    const QColor background = m_form->GroupBoxStart->palette().color(QPalette::Window);
    const QRect box = m_form->CheckBoxRuledLine->geometry();
    // Goes over the rows of the check box from column 3 on, leaving the first three columns to the
    // frame's left edge. One pixel of another colour there would be a piece of the frame running
    // through the box's rows.
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = 3; x < box.left(); ++x)
            QVERIFY2(panel.pixelColor(x, y) == background, qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
    }
    // The frame itself is there: a line above the box, across the panel.
    bool line = false;
    // Looks down the panel's middle column only and takes a pixel that differs from the background
    // as the line. Without this check a panel with no frame at all would pass the loop above.
    for (int y = 0; y < box.top(); ++y)
        line = line || panel.pixelColor(panel.width() / 2, y) != background;
    QVERIFY(line);
}

// Figures made while the panel covers them must show whole on the screen once
// it closes: the rule under each multiplier runs across the figure's full width.
void TstWindow::closingThePanelUncoversWholeFigures()
{
    // The sheet is renewed with the panel open, so figures 2 and 3 are made and sized while they
    // are hidden. Only after they settle is the panel closed.
    click(m_form->ButtonKoushin);
    settleSheet();
    click(m_form->ButtonRadioGroupBoxStartClose);
    QVERIFY(!m_form->GroupBoxStart->isVisible());
    QCoreApplication::processEvents();

    // Reads the screen and not the widget: grab() would have the figures painted afresh and could
    // not show a part that was left unpainted when the panel went away.
    const QImage screen = m_form->screen()->grabWindow(m_form->winId()).toImage();
    for (int k : {2, 3}) {
        const THissanSeki *figure = m_form->Figure(k);
        QVERIFY(figure);
        // Makes sure that figures 2 and 3 really lie where the panel stood; otherwise they would
        // have been whole from the start and the test would say nothing.
        QVERIFY(figure->geometry().intersects(QRect(264, 56, 377, 347)));
        // The rule is looked for 85 pixels below the figure's top, at each column of the figure's
        // width. Dark grey passes too, as the limit is a grey value of 64 and not pure black.
        const int y = figure->Top() + 85;
        for (int x = figure->Left(); x < figure->Left() + figure->Width(); ++x)
            QVERIFY2(qGray(screen.pixel(x, y)) < 64,
                qPrintable(QStringLiteral("figure %1: no rule at %2,%3").arg(k).arg(x).arg(y)));
    }
}

// A click on the box changes the help and draws new problems at once, exactly one new sheet for
// each click. The state is checked twice, by the figure's flag and by its pixels, since a flag
// could change without the drawing following it.
void TstWindow::cellsCheckBoxGivesNewProblems()
{
    QVERIFY(showsCells(m_form->Figure(1)));
    QStringList problems = tableProblems(*m_form);

    clickCheckBox(m_form->CheckBoxRuledLine);
    QVERIFY(!m_form->CheckBoxRuledLine->isChecked());
    QCOMPARE(m_source->Randomizes, 1);
    QVERIFY(tableProblems(*m_form) != problems);
    checkSheetMatchesTable();
    for (THissanSeki *f : figuresOf(*m_form)) {
        QCOMPARE(f->ShowRuledLine(), false);
        QVERIFY2(!showsCells(f), qPrintable(f->objectName()));
    }

    // Taken again, because the second click has to change the problems of the sheet that the first
    // click made.
    problems = tableProblems(*m_form);
    clickCheckBox(m_form->CheckBoxRuledLine);
    QVERIFY(m_form->CheckBoxRuledLine->isChecked());
    QCOMPARE(m_source->Randomizes, 2);
    QVERIFY(tableProblems(*m_form) != problems);
    checkSheetMatchesTable();
    for (THissanSeki *f : figuresOf(*m_form)) {
        QCOMPARE(f->ShowRuledLine(), true);
        QVERIFY2(showsCells(f), qPrintable(f->objectName()));
    }
}

// The flag reaches the builder at once, but the figures that already stand keep theirs; only the
// next sheet's figures are made with it. The pictures taken first show that not even a pixel of
// the standing sheet changes.
void TstWindow::answerCheckBoxTakesEffectAtTheNextSheet()
{
    const QStringList problems = tableProblems(*m_form);
    const auto figures = watch(*m_form);
    QList<QImage> looks;
    for (const THissanSeki *f : figuresOf(*m_form))
        looks << m_form->grab(f->geometry()).toImage();

    // The box starts ticked. One click clears it and the next sets it again, so the builder's flag
    // is seen following in both directions and ends as true.
    clickCheckBox(m_form->CheckBoxPrintAnswer);
    QVERIFY(!m_form->CheckBoxPrintAnswer->isChecked());
    QCOMPARE(m_form->Builder().ShowAnswerFlag, false);
    clickCheckBox(m_form->CheckBoxPrintAnswer);
    QVERIFY(m_form->CheckBoxPrintAnswer->isChecked());
    QCOMPARE(m_form->Builder().ShowAnswerFlag, true);

    // Nothing on the sheet changed.
    QCOMPARE(m_source->Draws, 0);
    QCOMPARE(tableProblems(*m_form), problems);
    QVERIFY(noneFreed(figures));
    const QList<THissanSeki *> same = figuresOf(*m_form);
    // Still false although the builder's flag is now true: these figures were made before the
    // clicks.
    for (int i = 0; i < same.size(); ++i) {
        QCOMPARE(same.at(i)->ShowAnswer(), false);
        QCOMPARE(m_form->grab(same.at(i)->geometry()).toImage(), looks.at(i));
    }

    // The new sheet picks up the builder's flag, so its figures have ShowAnswer() set.
    click(m_form->ButtonKoushin);
    QCOMPARE(m_source->Randomizes, 1);
    checkSheetMatchesTable();
    for (const THissanSeki *f : figuresOf(*m_form))
        QCOMPARE(f->ShowAnswer(), true);
}

void TstWindow::renewButtonKeepsThePattern()
{
    // A pattern other than the first, so a renewal that fell back to pattern 0 would show in the
    // title, in the selected item and in the count of 10 figures.
    clickItem(9);
    QCOMPARE(m_source->Randomizes, 1);
    const QStringList problems = tableProblems(*m_form);

    click(m_form->ButtonKoushin);
    QCOMPARE(m_source->Randomizes, 2);
    QVERIFY(tableProblems(*m_form) != problems);
    QCOMPARE(m_form->LabelHyoudai->text(), QStringLiteral("　？？×？０？"));
    QCOMPARE(m_form->RadioGroupDangumi->ItemIndex(), 9);
    checkSheetMatchesTable();
    QCOMPARE(figuresOf(*m_form).size(), 10);
}

// A new size makes new figure objects but keeps the problems and the top left corners. It works on
// the table's numbers, so the digit source is not asked at all.
void TstWindow::fontSizeKeepsTheProblems()
{
    const QStringList problems = tableProblems(*m_form);
    QList<QPoint> corners;
    for (int k = 1; k <= 8; ++k)
        corners << m_form->Figure(k)->geometry().topLeft();
    const auto figures = watch(*m_form);

    // Set from code, as the control is hidden and cannot be clicked.
    m_form->SpinEditFontSize->setValue(24);

    QCOMPARE(m_source->Draws, 0);
    QCOMPARE(tableProblems(*m_form), problems);
    QVERIFY(allFreed(figures));
    checkSheetMatchesTable();
    for (int k = 1; k <= 8; ++k) {
        THissanSeki *f = m_form->Figure(k);
        QCOMPARE(f->FontSize(), 24);
        QCOMPARE(f->geometry().topLeft(), corners.at(k - 1));
        // Once painted, the figure is as large as 24-pixel columns make it:
        // five or six product digits, three rows of work.
        QTRY_VERIFY(f->width() == 24 * 5 + 20 || f->width() == 24 * 6 + 20);
        // That is 9 × 24 − 12 = 204 pixels, and the widths allowed above are 24 × 5 + 20 = 140 or
        // 24 × 6 + 20 = 164. The checks are retried because the figure takes its size only while
        // painting.
        QTRY_COMPARE(f->height(), 9 * 24 - 12);
    }
}

// ---------------------------------------------------------------- the keyboard

void TstWindow::accelerators_data()
{
    // The columns after the key hold the state that is expected once the key has worked, not the
    // change. Both check boxes start ticked, so false stands only where the key unticks one.
    QTest::addColumn<bool>("panelClosedFirst");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<bool>("renews");
    QTest::addColumn<bool>("cellsTicked");
    QTest::addColumn<bool>("answersTicked");
    QTest::addColumn<bool>("panelOpen");

    QTest::newRow("Alt+N renews the sheet") << false << Qt::Key_N << true << true << true << true;
    // Toggling the cells draws a new sheet, so this row expects a renewal. Toggling the answers,
    // in the next row, does not.
    QTest::newRow("Alt+K toggles the cells") << false << Qt::Key_K << true << false << true << true;
    QTest::newRow("Alt+O toggles printing answers") << false << Qt::Key_O << false << true << false << true;
    QTest::newRow("Alt+C closes the panel") << false << Qt::Key_C << false << true << true << false;
    QTest::newRow("Alt+S opens the closed panel") << true << Qt::Key_S << false << true << true << true;
    // With the panel open its opening button is hidden, and the key of a hidden button does
    // nothing. The row after shows the same for the closing button once the panel is closed.
    QTest::newRow("Alt+S with the panel open") << false << Qt::Key_S << false << true << true << true;
    QTest::newRow("Alt+C with the panel closed") << true << Qt::Key_C << false << true << true << false;
    // The check box is hidden along with the panel, so its key must neither change the box nor
    // draw a sheet. 更新 stands outside the panel, and its key still works in the row below.
    QTest::newRow("Alt+K with the panel closed") << true << Qt::Key_K << false << true << true << false;
    QTest::newRow("Alt+N with the panel closed") << true << Qt::Key_N << true << true << true << false;
}

// Brings the panel to the row's starting state, sends one key with Alt to the window and then
// compares all the states that a key could have changed, also those that the key in question must
// leave alone.
void TstWindow::accelerators()
{
    QFETCH(bool, panelClosedFirst);
    QFETCH(Qt::Key, key);
    QFETCH(bool, renews);
    QFETCH(bool, cellsTicked);
    QFETCH(bool, answersTicked);
    QFETCH(bool, panelOpen);

    if (panelClosedFirst) {
        click(m_form->ButtonRadioGroupBoxStartClose);
        QVERIFY(!m_form->GroupBoxStart->isVisible());
    }
    const QStringList problems = tableProblems(*m_form);

    QTest::keyClick(m_form.get(), key, Qt::AltModifier);
    // The key starts an animated click, so the handler has run only once the button is up again.
    settleButtons();

    QCOMPARE(m_source->Randomizes, renews ? 1 : 0);
    QCOMPARE(m_source->Draws >= 48, renews);
    QCOMPARE(tableProblems(*m_form) != problems, renews);
    QCOMPARE(m_form->CheckBoxRuledLine->isChecked(), cellsTicked);
    QCOMPARE(m_form->CheckBoxPrintAnswer->isChecked(), answersTicked);
    QCOMPARE(m_form->GroupBoxStart->isVisible(), panelOpen);
    // Exactly one of the panel and its opening button shows, whichever key was pressed.
    QCOMPARE(m_form->ButtonStart->isVisible(), !panelOpen);
    checkSheetMatchesTable();
    for (const THissanSeki *f : figuresOf(*m_form))
        QCOMPARE(f->ShowRuledLine(), cellsTicked);
}

void TstWindow::acceleratorsAreOneEach_data()
{
    QTest::addColumn<EOperation>("operation");
    QTest::addColumn<bool>("wide");
    QTest::addColumn<bool>("review"); // the widened panel turned to its review page

    QTest::newRow("かけ算") << EOperation::Multiply << false << false;
    QTest::newRow("かけ算, panel widened") << EOperation::Multiply << true << false;
    QTest::newRow("わり算") << EOperation::Divide << false << false;
    QTest::newRow("わり算, panel widened") << EOperation::Divide << true << false;
    QTest::newRow("かけ算, the review page") << EOperation::Multiply << true << true;
    QTest::newRow("わり算, the review page") << EOperation::Divide << true << true;
}

// Every key with Alt does one thing: no two controls that show and can be
// used have the same one, nor one of them and a key that widens the panel.
// A key shared is no key: Qt gives it to neither at the first press.
void TstWindow::acceleratorsAreOneEach()
{
    QFETCH(EOperation, operation);
    QFETCH(bool, wide);
    QFETCH(bool, review);

    // Chosen in the list with the keyboard as a user would, and confirmed on the sheet, because
    // the operation decides which controls show and so which keys are in use.
    if (operation == EOperation::Divide) {
        m_form->ComboBoxOperation->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(m_form->ComboBoxOperation, Qt::Key_Down);
        QCOMPARE(m_form->Sheet().Operation, EOperation::Divide);
    }
    // ComboBoxOperation shows in the widened panel only, as long as the review page is not up, so
    // its visibility tells the present width. The button is clicked only when that differs from
    // the row's.
    if (wide != m_form->ComboBoxOperation->isVisible())
        click(m_form->ButtonWidePanel);
    QCOMPARE(m_form->GroupBoxStart->geometry(), wide ? sheet::WideSettingsPanel : sheet::SettingsPanel);
    if (review)
        click(m_form->ButtonMixPage);
    QCOMPARE(m_form->MixPageShown(), review);

    // Collects, for each key, the names of those that answer to it. A list with two names is a
    // clash, and the message then prints both.
    QMap<QKeySequence, QStringList> owners;
    for (const QWidget *control : m_form->findChildren<QWidget *>()) {
        // A control that is hidden or disabled does not answer to its key, so it may share one
        // with a control that takes its place.
        if (!control->isVisible() || !control->isEnabled())
            continue;
        QString text;
        // Where the key is written depends on the control: a button's text, a group box's title,
        // or a label's text. A label counts only with a buddy, since without one Qt shows its
        // ampersand as text and gives it no key.
        if (const auto *button = qobject_cast<const QAbstractButton *>(control))
            text = button->text();
        else if (const auto *label = qobject_cast<const QLabel *>(control); label && label->buddy())
            text = label->text();
        else if (const auto *group = qobject_cast<const QGroupBox *>(control))
            text = group->title();
        // Reads the letter after the ampersand, so (&1) becomes Alt+1. Text without an ampersand
        // gives an empty sequence, which is left out.
        const QKeySequence key = QKeySequence::mnemonic(text);
        if (!key.isEmpty())
            owners[key] << control->objectName();
    }
    // Keys held by shortcut objects have no text on the window, so they are added apart, under a
    // name that explains them in a message.
    for (const QShortcut *shortcut : m_form->findChildren<QShortcut *>()) {
        if (shortcut->isEnabled())
            owners[shortcut->key()] << QStringLiteral("a key that widens the panel");
    }
    // Guards against a search that found too little: with an empty map the loop below would pass
    // without comparing anything.
    QVERIFY(owners.size() >= 12);
    for (auto owner = owners.cbegin(); owner != owners.cend(); ++owner)
        QVERIFY2(owner.value().size() == 1,
            qPrintable(
                owner.key().toString() + QStringLiteral(": ") + owner.value().join(QStringLiteral(", "))));
}

// The key moves the focus to the item that is already selected. With item 3 chosen, landing on
// item 0 would select that one and draw a new sheet, which the unchanged counter rules out.
void TstWindow::patternAcceleratorFocusesTheChoice()
{
    clickItem(3);
    QCOMPARE(m_source->Randomizes, 1);
    QTest::keyClick(m_form.get(), Qt::Key_D, Qt::AltModifier);
    QTRY_COMPARE(focusName(), QStringLiteral("item 3"));
    QCOMPARE(m_source->Randomizes, 1);
    QCOMPARE(m_form->RadioGroupDangumi->ItemIndex(), 3);
}

// In a radio group an arrow key moves the focus and selects in one step, so each press is a new
// pattern and one new sheet: three presses take the counter from 0 to 3, the way back up included.
void TstWindow::arrowKeysChangeThePattern()
{
    QTest::keyClick(m_form.get(), Qt::Key_D, Qt::AltModifier);
    QTRY_COMPARE(focusName(), QStringLiteral("item 0"));

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QCOMPARE(focusName(), QStringLiteral("item 1"));
    QCOMPARE(m_form->RadioGroupDangumi->ItemIndex(), 1);
    QCOMPARE(m_form->LabelHyoudai->text(), QStringLiteral("？？？×？？０"));
    QCOMPARE(m_source->Randomizes, 1);
    checkSheetMatchesTable();
    // The pattern with a 0 at the end of its title has no ones digit in the second number, and the
    // figures must agree with the title.
    for (const THissanSeki *f : figuresOf(*m_form))
        QCOMPARE(f->VL2_1(), 0);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QCOMPARE(m_form->RadioGroupDangumi->ItemIndex(), 2);
    QCOMPARE(m_form->LabelHyoudai->text(), QStringLiteral("？？？×？０？"));
    QCOMPARE(m_source->Randomizes, 2);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    QCOMPARE(m_form->RadioGroupDangumi->ItemIndex(), 1);
    QCOMPARE(m_source->Randomizes, 3);
    checkSheetMatchesTable();
}

// Gives for each item how many figures its sheet has and its title, so the test first makes sure
// that it stands on the sheet it means to click again.
void TstWindow::clickingTheSelectedItemDoesNothing_data()
{
    QTest::addColumn<int>("item");
    QTest::addColumn<int>("figures");
    QTest::addColumn<QString>("title");

    QTest::newRow("item 0 as started") << 0 << 8 << "？？？×？？？";
    QTest::newRow("item 14 once chosen") << 14 << 28 << "　　？×　　？";
    QTest::newRow("item 7 once chosen") << 7 << 10 << "　？？×？？？";
}

void TstWindow::clickingTheSelectedItemDoesNothing()
{
    QFETCH(int, item);
    QFETCH(int, figures);
    QFETCH(QString, title);

    // Item 0 is selected from the start. The others are chosen first, and the draws this takes are
    // part of the count noted below.
    if (item != 0) {
        clickItem(item);
        QVERIFY(m_source->Draws > 0);
    }
    QCOMPARE(m_form->LabelHyoudai->text(), title);
    QCOMPARE(figuresOf(*m_form).size(), figures);
    // Noted after the first choice, so the second click is judged by the difference alone: the
    // same count of draws, the same table and the same figure objects.
    const int draws = m_source->Draws;
    const QStringList problems = tableProblems(*m_form);
    const auto watched = watch(*m_form);

    clickItem(item);

    QCOMPARE(m_source->Draws, draws);
    QCOMPARE(tableProblems(*m_form), problems);
    QVERIFY(noneFreed(watched));
    QCOMPARE(figuresOf(*m_form).size(), figures);
}

// Three sorts of place are covered: controls with their own hint, controls that fall back on the
// panel's, and places that fall back on the window's.
void TstWindow::hints_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QString>("hint");

    QTest::newRow("figure 6 shows its name") << "Quorfig6" << QPoint() << "Quorfig6";
    QTest::newRow("figure 1 shows its name") << "Quorfig1" << QPoint() << "Quorfig1";
    QTest::newRow("print button") << "ButtonPrintOut" << QPoint() << "プリンタで印刷します。";
    QTest::newRow("renew button, no hint of its own") << "ButtonKoushin" << QPoint() << WindowHint;
    QTest::newRow("free spot of the sheet") << QString() << QPoint(20, 700) << WindowHint;
    QTest::newRow("title") << "LabelHyoudai" << QPoint() << WindowHint;
    QTest::newRow("cells check box") << "CheckBoxRuledLine" << QPoint()
                                     << "位取りの枠線の表示/非表示を決めます。";
    QTest::newRow("pattern choice, inside the panel") << "RadioGroupDangumi" << QPoint() << PanelHint;
    QTest::newRow("close button, inside the panel")
        << "ButtonRadioGroupBoxStartClose" << QPoint() << PanelHint;
}

void TstWindow::hints()
{
    QFETCH(QString, target);
    QFETCH(QPoint, point);
    QFETCH(QString, hint);

    const QPoint at = pointFor(target, point);
    QVERIFY(!at.isNull());
    // A single move over the window starts Qt's own tooltip delay. The text is therefore waited
    // for and not read at once.
    QTest::mouseMove(m_form->windowHandle(), at);
    QTRY_COMPARE(QToolTip::text(), hint);
}

// Every item of the panel's choices, once chosen, shows whole in its closed
// box: nothing cut off at the arrow.
void TstWindow::choicesShowWhole()
{
    // Finds the lists of the narrow and the widened panel alike, since findChildren() also returns
    // hidden ones. The least number of 5 keeps the loop from passing on an empty search.
    const QList<QComboBox *> boxes = m_form->GroupBoxStart->findChildren<QComboBox *>();
    QVERIFY(boxes.size() >= 5);
    for (QComboBox *box : boxes) {
        for (int i = 0; i < box->count(); ++i) {
            box->setCurrentIndex(i);
            // A style option filled from the box lets the style answer how much room it leaves for
            // the text beside the arrow, which depends on the style and the font and so cannot be
            // a fixed number.
            QStyleOptionComboBox option;
            option.initFrom(box);
            option.currentText = box->currentText();
            const QRect field = box->style()->subControlRect(
                QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box);
            // Measures the text in the box's own font. As each item is chosen in turn, the longest
            // one is found without naming it.
            const int text = box->fontMetrics().horizontalAdvance(box->itemText(i));
            QVERIFY2(text <= field.width(),
                qPrintable(QStringLiteral("%1: %2 is %3 px in a field of %4")
                               .arg(box->objectName(), box->itemText(i))
                               .arg(text)
                               .arg(field.width())));
        }
    }
}

// The selected item matters because a radio group is a single stop for Tab, at its selected
// button. Each operation and page shows other controls and so has an order of its own.
void TstWindow::tabOrder_data()
{
    QTest::addColumn<EOperation>("operation");
    QTest::addColumn<int>("item");
    QTest::addColumn<bool>("wide");
    QTest::addColumn<bool>("review"); // the widened panel turned to its review page

    QTest::newRow("item 0 selected") << EOperation::Multiply << 0 << false << false;
    QTest::newRow("item 5 selected") << EOperation::Multiply << 5 << false << false;
    QTest::newRow("item 14 selected") << EOperation::Multiply << 14 << false << false;
    QTest::newRow("item 0 selected, panel widened") << EOperation::Multiply << 0 << true << false;
    QTest::newRow("item 14 selected, panel widened") << EOperation::Multiply << 14 << true << false;
    QTest::newRow("わり算, item 3 selected, panel widened") << EOperation::Divide << 3 << true << false;
    QTest::newRow("the review page") << EOperation::Multiply << 0 << true << true;
    QTest::newRow("わり算, the review page") << EOperation::Divide << 3 << true << true;
}

// Builds the expected order from the row, then walks it. The walk starts on ButtonPrintOut and
// ends there too, which shows that the order closes into a ring and passes through no unexpected
// control.
void TstWindow::tabOrder()
{
    QFETCH(EOperation, operation);
    QFETCH(int, item);
    QFETCH(bool, wide);
    QFETCH(bool, review);

    if (operation == EOperation::Divide) {
        m_form->ComboBoxOperation->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(m_form->ComboBoxOperation, Qt::Key_Down);
        QCOMPARE(m_form->Sheet().Operation, EOperation::Divide);
    }
    if (item != 0)
        clickItem(item);
    if (wide)
        click(m_form->ButtonWidePanel);
    if (review)
        click(m_form->ButtonMixPage);
    // The focus is set by hand to a known start after the clicks above have moved it.
    m_form->ButtonPrintOut->setFocus(Qt::OtherFocusReason);
    QTRY_COMPARE(focusName(), QStringLiteral("ButtonPrintOut"));

    QStringList expected = {
        QStringLiteral("ButtonPrinterSetup"),
        QStringLiteral("CheckBoxRuledLine"),
        QStringLiteral("CheckBoxPrintAnswer"),
    };
    // The review page's multiplication kinds stand in the pattern list's place.
    if (review) {
        // The place of the pattern in the array is worked out from its address; one is added
        // because the boxes are numbered from 1, so the first pattern's box is CheckBoxKind1.
        for (const TPattern &pattern : Patterns())
            expected << QStringLiteral("CheckBoxKind%1").arg(&pattern - Patterns().data() + 1);
    } else {
        expected << QStringLiteral("item %1").arg(item);
    }
    expected << QStringList {
        QStringLiteral("EditSheetCode"),
        QStringLiteral("CheckBoxPrintCode"),
        QStringLiteral("EditCode"),
        QStringLiteral("ButtonFromCode"),
        QStringLiteral("SpinEditSheets"),
        QStringLiteral("ButtonSavePdf"),
        QStringLiteral("ButtonPreview"),
        QStringLiteral("ButtonWidePanel"),
    };
    // The choices beyond the designed panel only while it is widened, the
    // sheet's operation's own; division's carry boxes are there, disabled.
    if (review) {
        expected << QStringLiteral("ComboBoxDiagnostic") << QStringLiteral("ButtonMixPage")
                 << QStringLiteral("CheckBoxHelpFade");
        // Division's boxes are named after their patterns and not by number, such as
        // CheckBoxKind2/1.
        for (const TDivisionPattern &pattern : DivisionPatterns())
            expected << QStringLiteral("CheckBoxKind") + pattern.Name;
    } else if (wide && operation == EOperation::Multiply) {
        expected << QStringLiteral("ComboBoxOperation") << QStringLiteral("ButtonMixPage")
                 << QStringLiteral("ComboBoxCarries") << QStringLiteral("ComboBoxMultiplicandZero")
                 << QStringLiteral("ComboBoxDecimals") << QStringLiteral("ComboBoxPrintSize")
                 << QStringLiteral("ComboBoxFace") << QStringLiteral("CheckBoxCarryBoxes")
                 << QStringLiteral("CheckBoxScore");
    } else if (wide) {
        expected << QStringLiteral("ComboBoxOperation") << QStringLiteral("ButtonMixPage")
                 << QStringLiteral("ComboBoxRemainder") << QStringLiteral("ComboBoxQuotientStart")
                 << QStringLiteral("ComboBoxQuotientZero") << QStringLiteral("ComboBoxCorrections")
                 << QStringLiteral("ComboBoxEstimate") << QStringLiteral("ComboBoxDivisionDecimals")
                 << QStringLiteral("ComboBoxQuotient") << QStringLiteral("ComboBoxPrintSize")
                 << QStringLiteral("ComboBoxFace") << QStringLiteral("CheckBoxScore");
    }
    // Whatever the panel shows, the walk ends with the closing button, then 更新 and then the start.
    expected << QStringLiteral("ButtonRadioGroupBoxStartClose") << QStringLiteral("ButtonKoushin")
             << QStringLiteral("ButtonPrintOut");
    QStringList walked;
    // Presses Tab once for each expected name and compares the whole lists at the end, so one
    // missing or extra stop shows at its place in the order.
    for (int i = 0; i < expected.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        walked << focusName();
    }
    QCOMPARE(walked, expected);
}

// ---------------------------------------------------------------- sheet codes

namespace {

// Closes the message box that action opens, and gives its text; empty when none opened.
QString messageFrom(const std::function<void()> &action, const QString &objectName)
{
    QString text;
    // The timer is set before the action, because a modal box keeps the action from returning
    // until it is closed. It fires inside the box's own event loop, reads the text there and
    // closes the box.
    QTimer::singleShot(0, [&text, &objectName] {
        QTRY_VERIFY(qobject_cast<QMessageBox *>(QApplication::activeModalWidget()));
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        // A box with another name is closed as well, so that the action can return, but its text
        // is not handed back. The caller then sees an empty message and fails.
        if (box->objectName() == objectName)
            text = box->text();
        box->accept();
    });
    action();
    return text;
}

} // namespace

// Each action makes a sheet in a different way. The items are written with their index from 0, so
// pattern 15 is "item 14".
void TstWindow::codeNamesTheSheetShown_data()
{
    QTest::addColumn<QString>("action");

    QTest::newRow("a renewed sheet") << "renew";
    QTest::newRow("pattern 15, 28 problems") << "item 14";
    QTest::newRow("pattern 10") << "item 9";
    QTest::newRow("without cells") << "cells";
}

void TstWindow::codeNamesTheSheetShown()
{
    QFETCH(QString, action);

    // The code carries a seed, so the sheet has to be drawn by the seeded source for the code to
    // be able to repeat it. The counting source goes with this, and m_source is cleared with it.
    m_form->SetDigitSource(std::make_unique<TSeededDigitSource>());
    m_source = nullptr;
    // The last branch cuts the number out of the action's text: "item 14" has 14 after its first
    // space.
    if (action == QLatin1String("renew"))
        click(m_form->ButtonKoushin);
    else if (action == QLatin1String("cells"))
        clickCheckBox(m_form->CheckBoxRuledLine);
    else
        clickItem(action.section(u' ', 1).toInt());

    // The code shown brings back exactly the problems on the window.
    const QString code = m_form->EditSheetCode->text();
    // Three things are held against the code on the window: that it can be decoded, that it gives
    // the identity of the window's sheet, and that the problems worked out from that identity
    // alone are those in the table.
    const std::optional<sheetcode::TSheetId> id = sheetcode::Decode(code);
    QVERIFY2(id.has_value(), qPrintable(code));
    QCOMPARE(*id, m_form->SheetId());
    QCOMPARE(id->Pattern, m_form->RadioGroupDangumi->ItemIndex());
    QCOMPARE(problemTexts(ProblemsOf(*id)), tableProblems(*m_form));
    checkSheetMatchesTable();

    // Shown for copying, not for typing over, and it does not look like a
    // field to type in: no frame, and the panel's own background behind it.
    QVERIFY(m_form->EditSheetCode->isVisible());
    QVERIFY(m_form->EditSheetCode->isReadOnly());
    // The field's look is judged by two pixels of its picture, which must have the panel's own
    // colour: one on the top edge and one 4 pixels from the right end.
    const QImage shown = m_form->EditSheetCode->grab().toImage();
    const QColor panel = m_form->GroupBoxStart->palette().color(QPalette::Window);
    // Its top edge, where a frame would run, and its inside beyond the text.
    for (const QPoint place : {QPoint(shown.width() / 2, 0), QPoint(shown.width() - 4, shown.height() / 2)})
        QCOMPARE(shown.pixelColor(place), panel);
    // A read-only field still lets its text be marked and copied, and what arrives on the
    // clipboard must be the code exactly as shown.
    m_form->EditSheetCode->selectAll();
    m_form->EditSheetCode->copy();
    QCOMPARE(QGuiApplication::clipboard()->text(), code);
}

// Types text into a field: keys for what a keyboard types, a commit for
// what an input method gives.
static void typeInto(QLineEdit *field, const QString &text)
{
    // Text that survives the way to Latin-1 and back can be typed with keys. A character outside
    // it comes back changed, so one full-width letter or long vowel mark sends the whole text as a
    // single commit.
    if (QString::fromLatin1(text.toLatin1()) == text) {
        QTest::keyClicks(field, text);
        return;
    }
    QInputMethodEvent commit;
    commit.setCommitString(text);
    QCoreApplication::sendEvent(field, &commit);
}

// Rows pair what a person may type with the code that the window must then show, in capitals and
// with its hyphen. The pattern is the index that this code stands for.
void TstWindow::buildFromCode_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("enterKey");
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("pattern");

    QTest::newRow("as printed") << "3E5T-Z2QX" << false << "3E5T-Z2QX" << 0;
    QTest::newRow("lower case with a space, Enter") << "nmvc hb36" << true << "NMVC-HB36" << 14;
    QTest::newRow("without the hyphen") << "N5JE87PM" << false << "N5JE-87PM" << 9;
    QTest::newRow("spaces around") << "  n9h3-kkx2 " << true << "N9H3-KKX2" << 3;
    QTest::newRow("full-width, from an input method") << "３Ｅ５Ｔ－Ｚ２ＱＸ" << false << "3E5T-Z2QX" << 0;
    QTest::newRow("the long vowel mark for the hyphen, Enter") << "N9H3ーKKX2" << true << "N9H3-KKX2" << 3;
}

// Types the code, builds the sheet with Enter or with the button, and checks that identity,
// pattern, title, table and figures all follow the code and not the choices made before.
void TstWindow::buildFromCode()
{
    QFETCH(QString, typed);
    QFETCH(bool, enterKey);
    QFETCH(QString, code);
    QFETCH(int, pattern);

    m_form->SetDigitSource(std::make_unique<TSeededDigitSource>());
    m_source = nullptr;
    m_form->EditCode->setFocus(Qt::OtherFocusReason);
    typeInto(m_form->EditCode, typed);
    if (enterKey)
        QTest::keyClick(m_form->EditCode, Qt::Key_Return);
    else
        click(m_form->ButtonFromCode);

    const std::optional<sheetcode::TSheetId> id = sheetcode::Decode(code);
    QVERIFY(id.has_value());
    QCOMPARE(m_form->SheetId(), *id);
    QCOMPARE(m_form->EditSheetCode->text(), code);
    // A code that was taken leaves the field empty. One that is refused stays there, which
    // invalidCodeChangesNothing checks.
    QVERIFY(m_form->EditCode->text().isEmpty());
    // The pattern follows the code, and the choice shows it.
    QCOMPARE(m_form->RadioGroupDangumi->ItemIndex(), pattern);
    QVERIFY(m_form->RadioGroupDangumi->Button(pattern)->isChecked());
    QCOMPARE(m_form->LabelHyoudai->text(), Patterns()[static_cast<size_t>(pattern)].Title);
    // The expected problems are worked out from the decoded code and not read from the window, so
    // both ways of getting there are compared.
    const QStringList problems = problemTexts(ProblemsOf(*id));
    QCOMPARE(tableProblems(*m_form), problems);
    QCOMPARE(figuresOf(*m_form).size(), problems.size());
    checkSheetMatchesTable();

    // The same code twice gives the same sheet.
    QVERIFY(m_form->BuildFromCode(code));
    QCOMPARE(tableProblems(*m_form), problems);
}

// The reason is a part of the message, not all of it. The rows cover empty input, typing slips, a
// wrong length, characters that no code uses, and a code of another version.
void TstWindow::invalidCodeChangesNothing_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("reason");

    QTest::newRow("nothing typed") << ""
                                   << "番号が入っていません。";
    QTest::newRow("one character mistyped") << "3E5T-Z2QY"
                                            << "打ち間違い";
    QTest::newRow("neighbours swapped") << "E35T-Z2QX"
                                        << "打ち間違い";
    // Without the hyphen this has 7 characters, one short of the 8 of a plain code.
    QTest::newRow("too short") << "3E5T-Z2Q"
                               << "番号は8文字か12文字です";
    QTest::newRow("a zero") << "3E0T-Z2QX"
                            << "「0」は番号に使われない文字です。";
    QTest::newRow("a full-width zero") << "３Ｅ０Ｔ－Ｚ２ＱＸ"
                                       << "「0」は番号に使われない文字です。";
    QTest::newRow("markup is shown as typed") << "<b>AB</b>"
                                              << "「<b>AB</b>」";
    // Version 4's places after the division patterns are for kinds of sheet to come.
    QTest::newRow("another version") << sheetcode::Encode({4, PatternCount - 1, sheetcode::SeedCount - 1})
                                     << "別の版";
}

// Builds from a code that cannot be taken and checks that the whole window is as it was: sheet,
// figure objects, pattern, shown code and typed text.
void TstWindow::invalidCodeChangesNothing()
{
    QFETCH(QString, typed);
    QFETCH(QString, reason);

    // Starts from pattern 5, so a refusal that nevertheless put the pattern back to the first
    // would show.
    clickItem(5);
    // Choosing the pattern has just counted one new sheet; the counter is set back so that the
    // refused code is judged by itself.
    m_source->Randomizes = 0;
    const QStringList problems = tableProblems(*m_form);
    const QString shown = m_form->EditSheetCode->text();
    const auto figures = watch(*m_form);

    typeInto(m_form->EditCode, typed);
    const QString message
        = messageFrom([&] { click(m_form->ButtonFromCode); }, QStringLiteral("CodeErrorBox"));

    QVERIFY2(message.contains(reason), qPrintable(message));
    // Empty quotation marks would mean that the message was to quote a character and had none to
    // put in.
    QVERIFY2(!message.contains(QStringLiteral("「」")), qPrintable(message));
    QCOMPARE(m_source->Randomizes, 0);
    QCOMPARE(tableProblems(*m_form), problems);
    QVERIFY(noneFreed(figures));
    QCOMPARE(m_form->RadioGroupDangumi->ItemIndex(), 5);
    QCOMPARE(m_form->EditSheetCode->text(), shown);
    // What was typed stays, to be put right.
    QCOMPARE(m_form->EditCode->text(), typed);
    QVERIFY(m_form->isEnabled());
}

// Follows one person's path through the lesson lists: a choice with too few problems, one that
// carries over to another pattern, one that the next pattern cannot have, and at last the helps
// drawn on the paper. Each step builds on the state that the one before left.
void TstWindow::lessonChoicesChooseTheProblems()
{
    m_form->SetDigitSource(std::make_unique<TSeededDigitSource>());
    m_source = nullptr;
    // The lists keep a choice that cannot be had and disable it, so the item's flag in the model
    // is what tells whether it can be chosen.
    const auto enabled = [](const QComboBox *box, int item) {
        return qobject_cast<QStandardItemModel *>(box->model())->item(item)->isEnabled();
    };
    // The table has a column for each problem, from 1: row 1 holds the first number, row 2 the
    // second and row 3 the product.
    const auto products = [this] {
        QList<int> values;
        for (int k = 1; k <= m_form->Sheet().ProblemCount(); ++k)
            values << m_form->StringGrid1->Cell(k, 3).toInt();
        return values;
    };

    // 1 by 1 digit without carrying: 23 problems for 28 places, and the window says so.
    clickItem(14);
    QVERIFY(!enabled(m_form->ComboBoxCarries, 3));
    QVERIFY(!enabled(m_form->ComboBoxMultiplicandZero, 1));
    QVERIFY(!enabled(m_form->ComboBoxMultiplicandZero, 2));
    QTest::keyClick(m_form.get(), Qt::Key_R, Qt::AltModifier);
    QCOMPARE(focusName(), QStringLiteral("ComboBoxCarries"));
    QTest::keyClick(m_form->ComboBoxCarries, Qt::Key_Down);
    QCOMPARE(m_form->ComboBoxCarries->currentText(), QStringLiteral("なし"));
    // The count can be worked out: products of two digits from 1 to 9 that stay below 10 number 9
    // for a first digit of 1, then 4, 3, 2, and one each for 5 to 9, which makes 23. Five of the
    // 28 places stay empty.
    QCOMPARE(m_form->Sheet().ProblemCount(), 23);
    QCOMPARE(figuresOf(*m_form).size(), 23);
    QVERIFY(!m_form->Figure(24));
    QTRY_VERIFY(m_form->LabelShortfall->isVisible());
    QVERIFY(m_form->LabelShortfall->text().contains(QStringLiteral("23問")));
    // In a product of two single digits, nothing to carry means that it stays below 10.
    for (const int product : products())
        QVERIFY(product < 10);
    QCOMPARE(m_form->SheetId().Version, sheetcode::LessonVersion);
    checkSheetMatchesTable();

    // The choice stays with another pattern that has it; a zero in the ones.
    clickItem(0);
    QVERIFY(!m_form->LabelShortfall->isVisible());
    // The choice made for the other pattern is still there, while the note about too few problems
    // has gone because this pattern fills its places.
    QCOMPARE(m_form->ComboBoxCarries->currentIndex(), 1);
    QTest::keyClick(m_form.get(), Qt::Key_Z, Qt::AltModifier);
    QCOMPARE(focusName(), QStringLiteral("ComboBoxMultiplicandZero"));
    QTest::keyClick(m_form->ComboBoxMultiplicandZero, Qt::Key_Down);
    QCOMPARE(figuresOf(*m_form).size(), 8);
    for (int k = 1; k <= 8; ++k) {
        // A zero in the ones alone: 120 passes, as its ones digit is 0 and its tens digit 2, while
        // 100 does not, because its tens digit is 0 as well.
        const int multiplicand = m_form->StringGrid1->Cell(k, 1).toInt();
        QVERIFY2(
            multiplicand % 10 == 0 && multiplicand / 10 % 10 != 0, qPrintable(QString::number(multiplicand)));
        // Works the carries out anew from the two numbers in the table, so the problems are tested
        // against the lesson itself and not against what the sheet says of them.
        const hissan::TCarries carries
            = hissan::WorkCarries(multiplicand, m_form->StringGrid1->Cell(k, 2).toInt());
        QVERIFY(!carries.AnyMultiply && !carries.AnyAdd);
    }
    checkSheetMatchesTable();

    // Adding carries, then a pattern with one row to add: the choice goes back to its first.
    m_form->ComboBoxCarries->setFocus(Qt::OtherFocusReason);
    // Two steps down, from the second item to the fourth, which asks for carries in the addition
    // too.
    QTest::keyClick(m_form->ComboBoxCarries, Qt::Key_Down);
    QTest::keyClick(m_form->ComboBoxCarries, Qt::Key_Down);
    QCOMPARE(m_form->ComboBoxCarries->currentText(), QStringLiteral("たし算でも"));
    // This pattern's second number has a single digit that is not 0, so there is one row of
    // working and no addition to carry in. The choice cannot stand and falls back to the first
    // item.
    clickItem(3);
    QCOMPARE(m_form->ComboBoxCarries->currentIndex(), 0);
    // And the panel says so, in the choice's own words.
    QVERIFY(!m_form->LabelPdfSaved->isHidden());
    QVERIFY2(
        m_form->LabelPdfSaved->text().contains(QStringLiteral("「くり上がり」を「指定なし」に戻しました")),
        qPrintable(m_form->LabelPdfSaved->text()));
    QCOMPARE(m_form->ComboBoxMultiplicandZero->currentIndex(), 1);
    // Only the choice that does not fit was put back; the zero in the ones stays.
    QCOMPARE(LessonOf(m_form->Model().Options()), (TLesson {ECarries::Any, EZero::Ones}));
    QVERIFY(!enabled(m_form->ComboBoxCarries, 3));
    checkSheetMatchesTable();

    // The helps on the paper.
    clickCheckBox(m_form->CheckBoxScore);
    QVERIFY(m_form->Model().Options().Score);
    QVERIFY(m_form->Model().Print().Score);
    // The height is noted after 点数らん is ticked and before the carry boxes come, so the growth
    // checked below is due to the boxes alone.
    const int plainHeight = m_form->Figure(1)->Height();
    clickCheckBox(m_form->CheckBoxCarryBoxes);
    QVERIFY(m_form->Model().Options().CarryBoxes);
    QVERIFY(m_form->Model().Print().Figures.CarryBoxes);
    // The figures on the window get their boxes, and grow to hold them.
    for (const THissanSeki *f : figuresOf(*m_form))
        QVERIFY(f->ShowCarryBoxes());
    QVERIFY(m_form->Figure(1)->Height() > plainHeight);
    checkSheetMatchesTable();
}

// Each row sets pattern, lesson and places, then names one item of one list by the value it stands
// for. A reason is a piece of the tooltip expected on the disabled item.
void TstWindow::choicesThatMakeNoSheetAreDisabled_data()
{
    QTest::addColumn<int>("pattern");
    QTest::addColumn<TLesson>("lesson");
    QTest::addColumn<TDecimals>("places");
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("reason"); // empty: the item can be chosen

    const int add = int(ECarries::Add);
    const int ones = int(EZero::Ones);
    // With a zero in the ones and a 0 in the middle of the second number, the two rows never share
    // a column: 90 × 909 adds 810 and 81000. So no problem has a carry in its addition, and the
    // two choices exclude each other.
    QTest::newRow("たし算でも, with a zero that leaves nothing to carry")
        << 9 << TLesson {ECarries::Any, EZero::Ones} << TDecimals {} << "ComboBoxCarries" << add
        << "合う問題";
    QTest::newRow("the zero, with たし算でも") << 9 << TLesson {ECarries::Add, EZero::None} << TDecimals {}
                                               << "ComboBoxMultiplicandZero" << ones << "合う問題";
    QTest::newRow("たし算でも with one row")
        << 6 << TLesson {} << TDecimals {} << "ComboBoxCarries" << add << "1段";
    QTest::newRow("a multiplier such as 4.50")
        << 1 << TLesson {} << TDecimals {} << "ComboBoxDecimals" << TDecimals {0, 1}.Index() << "2.00";
    QTest::newRow("a multiplicand such as 13.0") << 0 << TLesson {ECarries::Any, EZero::Ones} << TDecimals {}
                                                 << "ComboBoxDecimals" << TDecimals {1, 0}.Index() << "13.0";
    QTest::newRow("the zero, with 2.3")
        << 0 << TLesson {} << TDecimals {1, 0} << "ComboBoxMultiplicandZero" << ones << "13.0";
    // The rows with an empty reason are the counterpart: the same sort of item can be chosen where
    // pattern, lesson and places allow it, so a list that disabled too much would fail.
    QTest::newRow("たし算でも on three digits")
        << 0 << TLesson {} << TDecimals {} << "ComboBoxCarries" << add << "";
    QTest::newRow("2.35 x 0.45 on three digits")
        << 0 << TLesson {} << TDecimals {} << "ComboBoxDecimals" << TDecimals {2, 2}.Index() << "";
    QTest::newRow("the zero, with 23 x 0.7")
        << 0 << TLesson {} << TDecimals {0, 1} << "ComboBoxMultiplicandZero" << ones << "";
}

// A choice that would make no sheet with the others stays in its list,
// disabled, and its tooltip says why.
void TstWindow::choicesThatMakeNoSheetAreDisabled()
{
    QFETCH(int, pattern);
    QFETCH(TLesson, lesson);
    QFETCH(TDecimals, places);
    QFETCH(QString, list);
    QFETCH(int, value);
    QFETCH(QString, reason);

    TOptions options = m_form->Model().Options();
    options.Pattern = pattern;
    SetLesson(options, lesson);
    options.Decimals = places;
    m_form->ShowOptions(options, {});
    // Confirms that the window took the options as given. Had it put one of them back, the item
    // below would be judged beside other choices than the row names.
    QCOMPARE(LessonOf(m_form->Model().Options()), lesson);
    QCOMPARE(m_form->Model().Options().Decimals, places);

    auto *box = m_form->findChild<QComboBox *>(list);
    QVERIFY(box);
    // The item is found by the value stored with it, so the order of the list does not matter
    // here.
    const QStandardItem *item = qobject_cast<QStandardItemModel *>(box->model())->item(box->findData(value));
    QVERIFY(item);
    QCOMPARE(item->isEnabled(), reason.isEmpty());
    QVERIFY2(reason.isEmpty() ? item->toolTip().isEmpty() : item->toolTip().contains(reason),
        qPrintable(item->toolTip()));
    // What the list offers makes a sheet: the one on the window has problems.
    QVERIFY(m_form->Sheet().ProblemCount() > 0);
}

// Takes the decimal places through the list, the keyboard, a code and a change of pattern, and
// checks after each that options, figures and code's version agree.
void TstWindow::decimalsChoiceMovesThePoints()
{
    m_form->SetDigitSource(std::make_unique<TSeededDigitSource>());
    m_source = nullptr;
    QComboBox *box = m_form->ComboBoxDecimals;
    const auto enabled = [box](int item) {
        return qobject_cast<QStandardItemModel *>(box->model())->item(item)->isEnabled();
    };
    // Finds an item by its places and not by its position, because the list's order is not the
    // order of the places' index.
    const auto itemOf = [box](TDecimals places) { return box->findData(places.Index()); };

    // In the panel's third column, below the lessons, clear of the next column.
    QCOMPARE(box->parentWidget(), m_form->GroupBoxStart);
    QCOMPARE(box->geometry(), QRect(376, 177, 153, 24));
    QCOMPARE(m_form->LabelDecimals->geometry(), QRect(376, 160, 153, 15));
    QCOMPARE(m_form->LabelPdfSaved->geometry(), QRect(536, 213, 153, 85));
    QCOMPARE(box->count(), DecimalsCount);
    QCOMPARE(box->currentText(), QStringLiteral("なし"));
    QCOMPARE(m_form->SheetId().Version, sheetcode::PlainVersion);

    // 1 by 1 digit: one place each at most.
    clickItem(14);
    // Goes through all the combinations of places and expects an item to be enabled exactly when
    // neither number has more than one place, since a single digit has no room for a second.
    for (int i = 0; i < DecimalsCount; ++i) {
        const TDecimals places = TDecimals::FromIndex(i);
        QCOMPARE(enabled(itemOf(places)), places.Multiplicand <= 1 && places.Multiplier <= 1);
    }
    QTest::keyClick(m_form.get(), Qt::Key_E, Qt::AltModifier);
    QCOMPARE(focusName(), QStringLiteral("ComboBoxDecimals"));
    QTest::keyClick(box, Qt::Key_Down);
    QCOMPARE(box->currentText(), QStringLiteral("小数×整数 2.3×7"));
    QCOMPARE(m_form->Model().Options().Decimals, (TDecimals {1, 0}));
    QCOMPARE(m_form->SheetId().Version, sheetcode::DecimalVersion);
    QCOMPARE(figuresOf(*m_form).size(), 28);
    for (const THissanSeki *f : figuresOf(*m_form)) {
        QCOMPARE(int(f->MultiplicandPlaces()), 1);
        QCOMPARE(int(f->MultiplierPlaces()), 0);
    }
    checkSheetMatchesTable();
    // The next key skips the choices the pattern lacks: 2 places.
    QTest::keyClick(box, Qt::Key_Down);
    QCOMPARE(m_form->Model().Options().Decimals, (TDecimals {0, 1}));
    QCOMPARE(int(m_form->Figure(1)->MultiplierPlaces()), 1);

    // The code names the sheet shown, places and all.
    const QString code = m_form->EditSheetCode->text();
    // Copies the digits of the sheet now shown, as the next steps replace that sheet. A QList is
    // made of them so that QCOMPARE can compare the two sheets whole.
    const QList<TProblemDigits> shown = [this] {
        const std::vector<TProblemDigits> p = DigitsOf(m_form->Sheet());
        return QList<TProblemDigits>(p.begin(), p.end());
    }();
    // Setting the index from code is not a user's choice, and QComboBox sends activated() only for
    // those, so the handler is called directly. The sheet goes back to whole numbers before the
    // code brings the places back.
    box->setCurrentIndex(itemOf({}));
    m_form->ComboBoxDecimalsChange(box);
    QCOMPARE(m_form->SheetId().Version, sheetcode::PlainVersion);
    QCOMPARE(int(m_form->Figure(1)->MultiplierPlaces()), 0);
    QVERIFY(m_form->BuildFromCode(code));
    QCOMPARE(box->currentIndex(), itemOf({0, 1}));
    QCOMPARE(int(m_form->Figure(1)->MultiplierPlaces()), 1);
    const std::vector<TProblemDigits> back = DigitsOf(m_form->Sheet());
    QCOMPARE(QList<TProblemDigits>(back.begin(), back.end()), shown);

    // The most places on a pattern that has them; a pattern with fewer digits fits them.
    clickItem(11);
    box->setCurrentIndex(itemOf({2, 2}));
    m_form->ComboBoxDecimalsChange(box);
    QCOMPARE(int(m_form->Figure(1)->MultiplicandPlaces()), 2);
    QCOMPARE(int(m_form->Figure(1)->MultiplierPlaces()), 2);
    // A 0 before each point widens the figures by a column; they still stand side by side.
    for (int k = 1; k < m_form->Sheet().Layout().GridCols; ++k)
        QVERIFY(m_form->Figure(k)->geometry().right() < m_form->Figure(k + 1)->geometry().left());
    // The choice of two places in each number is not dropped but cut down to what the new pattern
    // can hold: the second number is left with one place, and the list shows it.
    clickItem(13);
    QCOMPARE(m_form->Model().Options().Decimals, (TDecimals {2, 1}));
    QCOMPARE(box->currentIndex(), itemOf({2, 1}));
    checkSheetMatchesTable();
}

// ---------------------------------------------------------------- paper choices

// 大きさ is a choice for paper: the pages spread over more paper, while the
// window keeps its sheet, figure for figure and pixel for pixel.
void TstWindow::printSizeLeavesTheScreenSheetAlone()
{
    QList<QImage> before;
    QList<QRect> places;
    for (THissanSeki *f : figuresOf(*m_form)) {
        before << f->grab().toImage();
        places << f->geometry();
    }
    const QStringList problems = tableProblems(*m_form);
    // With the normal size there are 2 pages. The two steps below make them 6 and then 8, while
    // the sheet on the window is not touched.
    QCOMPARE(m_form->Model().Pages().Count, 2);

    QTest::keyClick(m_form.get(), Qt::Key_L, Qt::AltModifier);
    QCOMPARE(focusName(), QStringLiteral("ComboBoxPrintSize"));
    QTest::keyClick(m_form->ComboBoxPrintSize, Qt::Key_Down);
    QCOMPARE(m_form->ComboBoxPrintSize->currentText(), QStringLiteral("大（2ページ〜）"));
    QCOMPARE(m_form->Model().Options().Size, EPrintSize::Large);
    // Pattern 1's figures take 3 pages to be 1.4 times as large.
    QCOMPARE(m_form->Model().Pages().Count, 6);
    QTest::keyClick(m_form->ComboBoxPrintSize, Qt::Key_Down);
    QCOMPARE(m_form->Model().Options().Size, EPrintSize::Larger);
    // The 8 pages come as two print jobs of 4 pages, which the next two lines confirm through the
    // number of jobs and the last one's pages.
    QCOMPARE(m_form->Model().Pages().Count, 8);
    QCOMPARE(m_form->Model().PrintJobs().size(), 2);
    QCOMPARE(m_form->Model().PrintJobs().constLast().Pages.Count, 4);

    settleSheet();
    // No new draw and the same table; the loop then compares the place and the picture of each
    // figure with those taken at the start.
    QCOMPARE(m_source->Randomizes, 0);
    QCOMPARE(tableProblems(*m_form), problems);
    const QList<THissanSeki *> figures = figuresOf(*m_form);
    QCOMPARE(figures.size(), before.size());
    for (qsizetype i = 0; i < figures.size(); ++i) {
        QCOMPARE(figures.at(i)->geometry(), places.at(i));
        QCOMPARE(figures.at(i)->grab().toImage(), before.at(i));
    }
}

// 書体 lists the faces installed, the default first; a face chosen writes the
// sheet's heading and digits in it, on the window and the pages, with the
// same problems and every figure where and as large as it was.
void TstWindow::faceChangesTheSheetsTextsOnly()
{
    QCOMPARE(m_form->ComboBoxFace->count(), int(japanese::UsableFaces().size()));
    for (int i = 0; i < m_form->ComboBoxFace->count(); ++i)
        QCOMPARE(m_form->ComboBoxFace->itemData(i).toString(), japanese::UsableFaces().at(i));
    // The test depends on the faces installed: exactly three usable ones, IPAゴシック first and, as
    // the End key below shows, Klee One last.
    QCOMPARE(m_form->ComboBoxFace->count(), 3);
    // The list shows a face's Japanese name, while the value stored with the item is the name used
    // for the font, IPAGothic in this case.
    QCOMPARE(m_form->ComboBoxFace->currentText(), QStringLiteral("IPAゴシック"));

    QList<QImage> before;
    QList<QRect> places;
    for (THissanSeki *f : figuresOf(*m_form)) {
        before << f->grab().toImage();
        places << f->geometry();
    }
    const QStringList problems = tableProblems(*m_form);

    QTest::keyClick(m_form.get(), Qt::Key_Y, Qt::AltModifier);
    QCOMPARE(focusName(), QStringLiteral("ComboBoxFace"));
    QTest::keyClick(m_form->ComboBoxFace, Qt::Key_End);
    QCOMPARE(m_form->ComboBoxFace->currentData().toString(), QStringLiteral("Klee One"));
    QCOMPARE(m_form->Model().Options().Face, QStringLiteral("Klee One"));
    QCOMPARE(m_form->Model().Print().Face, QStringLiteral("Klee One"));
    // The options could name the face without the labels using it, so the labels' fonts are
    // checked too.
    QVERIFY(DrawnIn(m_form->LabelHyoudai->font(), QStringLiteral("Klee One")));
    QVERIFY(DrawnIn(m_form->LabelGappiNamae->font(), QStringLiteral("Klee One")));

    settleSheet();
    QCOMPARE(m_source->Randomizes, 0);
    QCOMPARE(tableProblems(*m_form), problems);
    const QList<THissanSeki *> figures = figuresOf(*m_form);
    QCOMPARE(figures.size(), before.size());
    for (qsizetype i = 0; i < figures.size(); ++i) {
        QCOMPARE(figures.at(i)->Face(), QStringLiteral("Klee One"));
        QCOMPARE(figures.at(i)->geometry(), places.at(i));
        // The picture has to differ while the geometry stays equal: the digits are drawn in
        // another face in a figure of the same size and place.
        QVERIFY2(figures.at(i)->grab().toImage() != before.at(i), qPrintable(QString::number(i + 1)));
    }

    // And back: the figures are as they were.
    QTest::keyClick(m_form->ComboBoxFace, Qt::Key_Home);
    QCOMPARE(m_form->Model().Options().Face, QStringLiteral("IPAGothic"));
    settleSheet();
    // Uses the figure pointers taken before the face went back, which relies on a change of face
    // redrawing the figures and not replacing them.
    for (qsizetype i = 0; i < figures.size(); ++i)
        QCOMPARE(figures.at(i)->grab().toImage(), before.at(i));
}

void TstWindow::newSheetWorksOutEachFigureOnce_data()
{
    // The number picks the case of the switch in the test, so a new row needs a case with the same
    // number; numbers without one fall to the code in the default branch.
    QTest::addColumn<int>("change");
    QTest::newRow("更新") << 0;
    QTest::newRow("a double click on a free spot") << 1;
    QTest::newRow("another pattern") << 2;
    QTest::newRow("the cells") << 3;
    QTest::newRow("places") << 4;
    QTest::newRow("a code") << 5;
}

// A new sheet works each of its figures out once, whatever asked for it:
// the builder's second pass finds them made.
void TstWindow::newSheetWorksOutEachFigureOnce()
{
    QFETCH(int, change);
    const sheetcode::TSheetId before = m_form->SheetId();
    // The count of workings belongs to the class and has been running since the program began, so
    // only its growth during the change is compared.
    const uint64_t workOuts = hissan::TFigure::WorkOuts();
    switch (change) {
    case 0:
        QTest::mouseClick(m_form->ButtonKoushin, Qt::LeftButton);
        break;
    case 1:
        // Calls the window's handler itself and not the mouse, as the place of the click plays no
        // part here.
        m_form->FormDblClick(m_form.get());
        break;
    case 2:
        m_form->SelectPattern(14);
        break;
    case 3:
        clickCheckBox(m_form->CheckBoxRuledLine);
        break;
    case 4:
        m_form->ComboBoxDecimals->setCurrentIndex(
            m_form->ComboBoxDecimals->findData(TDecimals {1, 1}.Index()));
        m_form->ComboBoxDecimalsChange(m_form->ComboBoxDecimals);
        break;
    default:
        QVERIFY(m_form->BuildFromCode(QStringLiteral("3E5T-Z2QX")));
    }
    // Makes sure that a new sheet did come. Without one there would be no working out to count.
    QVERIFY(!(m_form->SheetId() == before));
    // The growth must equal the number of problems exactly: twice as much would mean that a second
    // pass worked the figures out again, and less that some were not worked out.
    QCOMPARE(hissan::TFigure::WorkOuts() - workOuts, uint64_t(m_form->Sheet().ProblemCount()));
    checkSheetMatchesTable();
}

// ---------------------------------------------------------------- the panel

// A first start shows the panel as designed: no wider, clear of the top
// row's fourth figure, which shows whole.
void TstWindow::firstStartShowsTheDesignedPanel()
{
    QCOMPARE(m_form->GroupBoxStart->geometry(), sheet::SettingsPanel);
    // These controls belong to the widened panel, and the narrow one must not show them.
    for (QWidget *choice : std::initializer_list<QWidget *> {m_form->ComboBoxCarries, m_form->CheckBoxScore,
             m_form->ComboBoxDecimals, m_form->ComboBoxPrintSize, m_form->ComboBoxFace,
             m_form->ComboBoxDivisionDecimals, m_form->ComboBoxQuotient})
        QVERIFY2(!choice->isVisible(), qPrintable(choice->objectName()));

    THissanSeki *fourth = m_form->Figure(4);
    QVERIFY(fourth);
    QVERIFY(!fourth->geometry().intersects(m_form->GroupBoxStart->geometry()));
    // The visible region is the whole figure only if neither the panel nor another widget lies
    // over a part of it. The empty mask below shows that nothing has been cut out of it either.
    QCOMPARE(fourth->visibleRegion(), QRegion(fourth->rect()));
    QVERIFY(fourth->mask().isEmpty());
    // The rule under its multiplier runs across its whole width on the window.
    const QImage window = m_form->grab().toImage();
    // The same place for the rule as in closingThePanelUncoversWholeFigures, 85 pixels below the
    // figure's top, here read from a picture of the window.
    const int y = fourth->y() + 85;
    for (int x = fourth->x(); x <= fourth->geometry().right(); ++x)
        QVERIFY2(
            qGray(window.pixel(x, y)) < 64, qPrintable(QStringLiteral("no rule at %1,%2").arg(x).arg(y)));
}

// わり算 in the panel: its patterns in the pattern list, its lessons in the
// multiplication lessons' places, its figures on the sheet; かけ算 brings
// the multiplication sheet's choices back.
void TstWindow::divisionSheetsFromThePanel()
{
    // Walks through a change of operation and back: the lists that are exchanged, the figures that
    // are replaced, the choices of a division sheet, and codes that switch the operation by
    // themselves.
    m_form->SetDigitSource(std::make_unique<TSeededDigitSource>());
    m_source = nullptr;
    const auto enabled = [](const QComboBox *box, int item) {
        return qobject_cast<QStandardItemModel *>(box->model())->item(item)->isEnabled();
    };
    const auto divisionFigures
        = [this] { return m_form->findChildren<TWarizanSeki *>(QString(), Qt::FindDirectChildrenOnly); };
    // One key widens the panel and moves the focus to the list. The operation has not changed yet,
    // so multiplication's choices are the ones showing.
    QTest::keyClick(m_form.get(), Qt::Key_J, Qt::AltModifier);
    QCOMPARE(focusName(), QStringLiteral("ComboBoxOperation"));
    QVERIFY(m_form->ComboBoxCarries->isVisible());
    QVERIFY(!m_form->ComboBoxRemainder->isVisible());
    QTest::keyClick(m_form->ComboBoxOperation, Qt::Key_Down);
    QCOMPARE(m_form->ComboBoxOperation->currentText(), QStringLiteral("わり算"));

    QCOMPARE(m_form->Sheet().Operation, EOperation::Divide);
    QCOMPARE(m_form->SheetId().Version, sheetcode::DivisionVersion);
    // The same radio group serves both operations, so its items must have been exchanged for
    // division's patterns in their order.
    QStringList items;
    for (const TDivisionPattern &pattern : DivisionPatterns())
        items << pattern.ItemText();
    QCOMPARE(m_form->RadioGroupDangumi->Items(), items);
    QCOMPARE(m_form->RadioGroupDangumi->ItemIndex(), 0);
    QCOMPARE(m_form->LabelHyoudai->text(), DivisionPatterns()[0].Title);
    // The lessons of one operation are hidden while the other's show, because they stand in the
    // same places.
    QVERIFY(!m_form->ComboBoxCarries->isVisible());
    QVERIFY(m_form->ComboBoxRemainder->isVisible());
    QVERIFY(!m_form->CheckBoxCarryBoxes->isEnabled());
    // A one-digit divisor has no guesses to correct.
    for (int item = 1; item < m_form->ComboBoxCorrections->count(); ++item)
        QVERIFY(!enabled(m_form->ComboBoxCorrections, item));
    QVERIFY(!enabled(m_form->ComboBoxEstimate, 1));

    // Every problem a figure of its own, side by side inside the window.
    const auto checkFigures = [&](int count) {
        // Holds the figures against the sheet's problems, number by number, and makes sure that no
        // multiplication figure was left behind. The count is passed in by the caller, so a sheet
        // that came up short does not pass as a smaller one.
        const QList<TWarizanSeki *> figures = divisionFigures();
        QCOMPARE(figures.size(), count);
        QCOMPARE(m_form->Sheet().ProblemCount(), count);
        QVERIFY(m_form->findChildren<THissanSeki *>().isEmpty());
        for (int k = 1; k <= count; ++k) {
            const TWarizanSeki *figure = m_form->DivisionFigure(k);
            QVERIFY(figure);
            const TProblem &problem = m_form->Sheet().Problems[size_t(k - 1)];
            QCOMPARE(figure->Figure().Dividend(), problem.First);
            QCOMPARE(figure->Figure().Divisor(), problem.Second);
            QVERIFY2(m_form->rect().contains(figure->geometry()), qPrintable(QString::number(k)));
            // Compares each pair once, a figure with those before it.
            for (int j = 1; j < k; ++j)
                QVERIFY(!figure->geometry().intersects(m_form->DivisionFigure(j)->geometry()));
        }
    };
    // A sheet without a lesson's limits fills its grid, so the count is columns times rows.
    checkFigures(DivisionPatterns()[0].GridCols * DivisionPatterns()[0].GridRows);

    // 3/2 takes corrections; exact division only.
    clickItem(4);
    QCOMPARE(m_form->Sheet().Pattern, 4);
    checkFigures(DivisionPatterns()[4].GridCols * DivisionPatterns()[4].GridRows);
    QVERIFY(enabled(m_form->ComboBoxCorrections, 2));
    QTest::keyClick(m_form.get(), Qt::Key_A, Qt::AltModifier);
    QCOMPARE(focusName(), QStringLiteral("ComboBoxRemainder"));
    QTest::keyClick(m_form->ComboBoxRemainder, Qt::Key_Down);
    QCOMPARE(m_form->Sheet().DivisionLesson.Remainder, ERemainder::None);
    // Exact division is tested on the numbers themselves: dividing leaves nothing over.
    for (const TProblem &problem : m_form->Sheet().Problems)
        QCOMPARE(problem.First % problem.Second, 0);
    // 更新 and a double-click draw other problems of the same choices.
    for (const bool doubleClick : {false, true}) {
        // A copy, since the renewal below replaces the sheet's own list. Both ways of renewing
        // must keep the pattern and the lesson while the problems change.
        const std::vector<TProblem> before = m_form->Sheet().Problems;
        if (doubleClick)
            m_form->FormDblClick(m_form.get());
        else
            click(m_form->ButtonKoushin);
        QVERIFY(m_form->Sheet().Problems != before);
        QCOMPARE(m_form->Sheet().Pattern, 4);
        QCOMPARE(m_form->Sheet().DivisionLesson.Remainder, ERemainder::None);
        checkFigures(DivisionPatterns()[4].GridCols * DivisionPatterns()[4].GridRows);
    }

    // A code of a multiplication sheet brings multiplication back, and one of
    // a division sheet division.
    QVERIFY(m_form->BuildFromCode(QStringLiteral("3E5T-Z2QX")));
    QCOMPARE(m_form->Sheet().Operation, EOperation::Multiply);
    QCOMPARE(m_form->RadioGroupDangumi->Items().size(), PatternCount);
    QCOMPARE(figuresOf(*m_form).size(), 8);
    QVERIFY(divisionFigures().isEmpty());
    QVERIFY(m_form->BuildFromCode(QStringLiteral("QC63-5GG9")));
    QCOMPARE(m_form->ComboBoxOperation->currentText(), QStringLiteral("わり算"));
    // The problem that this code must begin with, 50 ÷ 2 in whole numbers, is written out, so a
    // change in how codes turn into problems would be noticed here.
    QCOMPARE(m_form->Sheet().Problems.front(), (TProblem {EOperation::Divide, 50, 2, 0, 0, {}}));
    checkFigures(12);

    // かけ算 again: its pattern and lessons as they were left.
    QTest::keyClick(m_form->ComboBoxOperation, Qt::Key_Up);
    QCOMPARE(m_form->Sheet().Operation, EOperation::Multiply);
    // Multiplication's own pattern and lessons are kept apart from division's, and the detour
    // through division has not touched them.
    QCOMPARE(m_form->RadioGroupDangumi->ItemIndex(), 0);
    QVERIFY(m_form->CheckBoxCarryBoxes->isEnabled());
    QVERIFY(m_form->ComboBoxCarries->isVisible());
    QVERIFY(divisionFigures().isEmpty());
    checkSheetMatchesTable();
}

void TstWindow::divisionFormFromThePanel_data()
{
    QTest::addColumn<int>("pattern");
    QTest::addColumn<TDecimals>("places");
    QTest::addColumn<int>("quotient"); // the 商 list's item, TOptions::Quotient
    QTest::addColumn<int>("rule"); // hissan::TQuotientRule::Index() of the problems
    QTest::addColumn<bool>("remainders"); // あまり's なし and あり can be chosen

    // A list value is the rule's index plus 1, as 2 and 1 in this row or 10 and 9 two rows on.
    // Value 0 leaves the rule to the places, which for 8.4 ÷ 0.3 gives index 3, as in the last
    // row.
    QTest::newRow("2/1, 8.4÷3, a remainder in the tenths") << 0 << TDecimals {1, 0} << 2 << 1 << true;
    QTest::newRow("4/2, 84÷0.03, until it divides") << 5 << TDecimals {0, 2} << 4 << 3 << false;
    QTest::newRow("2/2, 0.84÷0.3, three figures") << 3 << TDecimals {2, 1} << 10 << 9 << false;
    QTest::newRow("3/1, whole numbers rounded to the ones") << 1 << TDecimals {} << 5 << 4 << false;
    QTest::newRow("2/1, 8.4÷0.3, the places' own rule") << 0 << TDecimals {1, 1} << 0 << 3 << false;
}

// 小数 and 商 in the widened panel, for division only: chosen by their keys,
// they make a sheet of that form, its figures inside the window and apart,
// whose code brings it back; the remainder's choices go with a rule that
// stops with one. かけ算 hides them again.
void TstWindow::divisionFormFromThePanel()
{
    // Chooses a form through the panel, checks problems, working, smallest window and the
    // remainder's choices, then leaves the form and comes back to it by its code.
    QFETCH(int, pattern);
    QFETCH(TDecimals, places);
    QFETCH(int, quotient);
    QFETCH(int, rule);
    QFETCH(bool, remainders);

    m_form->SetDigitSource(std::make_unique<TSeededDigitSource>());
    m_source = nullptr;
    // The labels are checked with their lists, so a label left standing alone when its list is
    // hidden is noticed.
    const QList<QWidget *> formControls {m_form->LabelDivisionDecimals, m_form->ComboBoxDivisionDecimals,
        m_form->LabelQuotient, m_form->ComboBoxQuotient};
    QTest::keyClick(m_form.get(), Qt::Key_J, Qt::AltModifier);
    for (QWidget *control : formControls)
        QVERIFY2(!control->isVisible(), qPrintable(control->objectName()));
    QTest::keyClick(m_form->ComboBoxOperation, Qt::Key_Down);
    QCOMPARE(m_form->Sheet().Operation, EOperation::Divide);
    for (QWidget *control : formControls)
        QVERIFY2(control->isVisible(), qPrintable(control->objectName()));
    if (pattern != 0)
        clickItem(pattern);

    // Each list by its key, the panel narrowed first: the key widens it.
    // Down steps through the items that can be chosen.
    const auto choose = [this](Qt::Key key, QComboBox *box, int value) {
        // Clicks the panel narrow each time, so that the key is seen to widen it by itself and to
        // put the focus on the right list.
        click(m_form->ButtonWidePanel);
        QVERIFY(!box->isVisible());
        QTest::keyClick(m_form.get(), key, Qt::AltModifier);
        QVERIFY(box->isVisible());
        QCOMPARE(focusName(), box->objectName());
        // Stops at the wanted value and takes at most as many steps as the list has items, so a
        // value that cannot be reached ends in the comparison below and not in an endless loop.
        for (int i = 0; i < box->count() && box->currentData().toInt() != value; ++i)
            QTest::keyClick(box, Qt::Key_Down);
        QCOMPARE(box->currentData().toInt(), value);
    };
    CHECKED(choose(Qt::Key_E, m_form->ComboBoxDivisionDecimals, places.Index()));
    CHECKED(choose(Qt::Key_R, m_form->ComboBoxQuotient, quotient));
    QCOMPARE(m_form->LabelHyoudai->text(), DivisionPatterns()[size_t(pattern)].Title);

    // The problems are written with those places and worked by that rule.
    const TSheet &sheet = m_form->Sheet();
    QCOMPARE(sheet.Pattern, pattern);
    QVERIFY(sheet.ProblemCount() > 0);
    // The row's form has enough problems, so the grid is full.
    // divisionShortfallCountsTheFormsProblems covers a form that has not.
    QCOMPARE(sheet.ProblemCount(), sheet.GridCols() * sheet.GridRows());
    for (const TProblem &problem : sheet.Problems) {
        QCOMPARE(problem.FirstPlaces, places.Multiplicand);
        QCOMPARE(problem.SecondPlaces, places.Multiplier);
        QCOMPARE(problem.Quotient.Index(), rule);
    }
    // The same places and rule are looked for once more in the figures' own working, since the
    // sheet could name a form that its figures were not worked by.
    for (int k = 1; k <= sheet.ProblemCount(); ++k) {
        const hissan::TLongDivision &working = m_form->DivisionFigure(k)->Figure().Working();
        QCOMPARE(working.DividendPlaces, places.Multiplicand);
        QCOMPARE(working.DivisorPlaces, places.Multiplier);
        QCOMPARE(working.Rule.Index(), rule);
    }
    QTRY_COMPARE(divisionFigureProblem(*m_form), QString());
    // The window can be made as small as the sheets of this form allow, and no smaller.
    QCOMPARE(m_form->minimumSize(),
        sheet::MinimumClientSize(sheet::DesignedFontSize, m_form->windowHandle()->frameMargins(), false, {},
            sheet.DivisionForm()));
    // Asks for less than the smallest size and waits until the window stands at its minimum; the
    // figures must still be whole and apart there.
    m_form->resize(300, 200);
    QTRY_COMPARE(m_form->size(), m_form->minimumSize());
    QTRY_COMPARE(divisionFigureProblem(*m_form), QString());

    // The remainder's choices, where the rule stops short of one.
    const auto *remainder = qobject_cast<QStandardItemModel *>(m_form->ComboBoxRemainder->model());
    // Some and none are compared alike: both can be chosen when the rule stops with a remainder,
    // and both are disabled with the same reason when it does not.
    for (const ERemainder choice : {ERemainder::None, ERemainder::Some}) {
        const QStandardItem *item = remainder->item(m_form->ComboBoxRemainder->findData(int(choice)));
        QCOMPARE(item->isEnabled(), remainders);
        QVERIFY2(
            remainders ? item->toolTip().isEmpty() : item->toolTip().contains(QStringLiteral("あまりを出す")),
            qPrintable(item->toolTip()));
    }

    // The code brings the sheet back, its form and all.
    const QString code = m_form->EditSheetCode->text();
    const sheetcode::TSheetId id = m_form->SheetId();
    // The list is copied, because sheet is a reference to the window's sheet and changes with it.
    const std::vector<TProblem> shown = sheet.Problems;
    // Sends both lists back to their first item, so the code has a different form to replace. The
    // check that the problems changed proves that this happened.
    for (QComboBox *box : {m_form->ComboBoxDivisionDecimals, m_form->ComboBoxQuotient}) {
        box->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(box, Qt::Key_Home);
    }
    QVERIFY(m_form->Sheet().Problems != shown);
    m_form->EditCode->setFocus(Qt::OtherFocusReason);
    typeInto(m_form->EditCode, code);
    click(m_form->ButtonFromCode);
    QCOMPARE(m_form->SheetId(), id);
    QCOMPARE(m_form->EditSheetCode->text(), code);
    QVERIFY(m_form->Sheet().Problems == shown);
    QCOMPARE(m_form->ComboBoxDivisionDecimals->currentData().toInt(), places.Index());
    // 指定なし where the chosen rule is the places' own.
    const int shownRule = m_form->ComboBoxQuotient->currentData().toInt();
    QVERIFY2(
        shownRule == quotient || (shownRule == 0 && TDivisionForm::DefaultQuotient(places).Index() == rule),
        qPrintable(m_form->ComboBoxQuotient->currentText()));
    QTRY_COMPARE(divisionFigureProblem(*m_form), QString());

    // かけ算: its own places, and no division form.
    m_form->ComboBoxOperation->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(m_form->ComboBoxOperation, Qt::Key_Up);
    QCOMPARE(m_form->Sheet().Operation, EOperation::Multiply);
    QVERIFY(m_form->ComboBoxDecimals->isVisible());
    for (QWidget *control : formControls)
        QVERIFY2(!control->isVisible(), qPrintable(control->objectName()));
    checkSheetMatchesTable();
}

// Fewer problems of a form fit its lesson than its grid has places: the
// window says how many of that form, not of the whole numbers.
void TstWindow::divisionShortfallCountsTheFormsProblems()
{
    TOptions options = m_form->Model().Options();
    options.Operation = EOperation::Divide;
    options.Division = 0;
    // 84 ÷ 0.3 worked to the hundredths, dividing exactly, the quotient
    // from the top place with no 0 in it: 6 problems, of 92 in whole numbers.
    options.DivisionDecimals = {0, 1};
    // The list's value is the rule's index plus 1, because 0 is kept for the places' own rule.
    options.Quotient = hissan::TQuotientRule {hissan::EQuotient::Remainder, 2}.Index() + 1;
    options.Remainder = ERemainder::None;
    options.QuotientStart = EQuotientStart::Top;
    options.QuotientZero = EQuotientZero::None;
    m_form->ShowOptions(options);
    // The options must be taken unchanged. If one had been put back, the count of 6 below would
    // belong to another lesson.
    QCOMPARE(m_form->Model().Options(), options);

    const TSheet &sheet = m_form->Sheet();
    QCOMPARE(sheet.ProblemCount(), 6);
    // The shortfall is the number of places that stay empty, so problems and shortfall together
    // make up the grid.
    QCOMPARE(sheet.Shortfall, sheet.Count() - 6);
    QTRY_COMPARE(divisionFigureProblem(*m_form), QString());
    // Figures count from 1, so with 6 problems the seventh must not exist.
    QVERIFY(!m_form->DivisionFigure(7));
    QTRY_VERIFY(m_form->LabelShortfall->isVisible());
    QVERIFY2(m_form->LabelShortfall->text().contains(QStringLiteral("合う問題は6問")),
        qPrintable(m_form->LabelShortfall->text()));
}

// Each row's name is also the object name of the control to look for, so a failing row says which
// control it was.
void TstWindow::widenedPanelShowsEveryChoice_data()
{
    QTest::addColumn<QString>("name");
    for (const char *name : {"LabelOperation", "ComboBoxOperation", "LabelCarries", "ComboBoxCarries",
             "LabelMultiplicandZero", "ComboBoxMultiplicandZero", "CheckBoxCarryBoxes", "CheckBoxScore",
             "LabelDecimals", "ComboBoxDecimals", "LabelPrintSize", "ComboBoxPrintSize", "LabelFace",
             "ComboBoxFace", "ButtonMixPage"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

// The choices added beyond the designed panel are one click away, where a
// click reaches them; a second click narrows the panel again.
void TstWindow::widenedPanelShowsEveryChoice()
{
    // Looks the control up once and follows it through three states: hidden in the narrow panel,
    // shown and reachable in the widened one, hidden again.
    QFETCH(QString, name);
    auto *choice = m_form->GroupBoxStart->findChild<QWidget *>(name);
    QVERIFY(choice);
    QVERIFY(!choice->isVisible());

    click(m_form->ButtonWidePanel);
    QCOMPARE(m_form->GroupBoxStart->geometry(), sheet::WideSettingsPanel);
    QVERIFY(m_form->rect().contains(m_form->GroupBoxStart->geometry()));
    QVERIFY(choice->isVisible());
    QVERIFY(m_form->GroupBoxStart->rect().contains(choice->geometry()));
    // Asks what a click at the control's centre would really hit. A child of the control counts as
    // well, because a compound control has parts of its own there.
    QWidget *hit = m_form->childAt(centreOf(choice));
    QVERIFY2(hit == choice || choice->isAncestorOf(hit), qPrintable(hit ? hit->objectName() : QString()));
    QCOMPARE(m_source->Draws, 0);

    click(m_form->ButtonWidePanel);
    QCOMPARE(m_form->GroupBoxStart->geometry(), sheet::SettingsPanel);
    QVERIFY(!choice->isVisible());
}

// Each operation and the review page show their own set of controls, and the note about a saved
// file takes up room besides, so each mixture is a row.
void TstWindow::panelControlsStandApart_data()
{
    QTest::addColumn<EOperation>("operation");
    QTest::addColumn<bool>("note");

    QTest::addColumn<bool>("review");

    QTest::newRow("かけ算") << EOperation::Multiply << false << false;
    QTest::newRow("かけ算, a saved file's note") << EOperation::Multiply << true << false;
    QTest::newRow("わり算") << EOperation::Divide << false << false;
    QTest::newRow("わり算, a saved file's note") << EOperation::Divide << true << false;
    QTest::newRow("the review page") << EOperation::Multiply << false << true;
    QTest::newRow("the review page, a saved file's note") << EOperation::Divide << true << true;
}

// The widened panel, for either operation and with its note, at either of
// its pages: every control shown beyond the designed panel, and every
// control of the review page, stands inside the panel, clear of every
// other control; the review page's kinds inside their groups, apart and
// whole.
void TstWindow::panelControlsStandApart()
{
    QFETCH(EOperation, operation);
    QFETCH(bool, note);
    QFETCH(bool, review);

    // The PDF files go to a folder that is removed when the test ends.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    if (note)
        QVERIFY(m_form->SavePdf(folder.filePath(QStringLiteral("a.pdf"))));
    if (operation == EOperation::Divide) {
        m_form->ComboBoxOperation->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(m_form->ComboBoxOperation, Qt::Key_Down);
        QCOMPARE(m_form->Sheet().Operation, EOperation::Divide);
        // Another sheet: the note on the last one goes; a new one comes.
        if (note)
            QVERIFY(m_form->SavePdf(folder.filePath(QStringLiteral("b.pdf"))));
    }
    // The panel may be narrow or wide by now, so it is widened only when the list shows that it
    // has to be.
    if (!m_form->ComboBoxOperation->isVisible())
        click(m_form->ButtonWidePanel);
    QCOMPARE(m_form->GroupBoxStart->geometry(), sheet::WideSettingsPanel);
    if (review)
        click(m_form->ButtonMixPage);
    QCOMPARE(m_form->LabelPdfSaved->isVisible(), note);

    QList<QWidget *> shown;
    // Direct children only: the buttons inside a group have coordinates of that group and could
    // not be compared with the panel's other controls.
    for (QWidget *control :
        m_form->GroupBoxStart->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (control->isVisible())
            shown << control;
    }
    // First confirms that the set of visible controls is that of the row's page and operation, so
    // that the comparison of places below is made for the right controls.
    QCOMPARE(shown.contains(m_form->ComboBoxPrintSize), !review);
    QCOMPARE(shown.contains(m_form->ComboBoxQuotient), !review && operation == EOperation::Divide);
    QCOMPARE(shown.contains(m_form->RadioGroupDangumi), !review);
    for (QWidget *choice :
        std::initializer_list<QWidget *> {m_form->GroupBoxMixMultiply, m_form->GroupBoxMixDivide,
            m_form->ComboBoxDiagnostic, m_form->CheckBoxHelpFade, m_form->LabelMixKinds})
        QCOMPARE(shown.contains(choice), review);
    QVERIFY(shown.contains(m_form->ButtonMixPage));
    // The multiplication kinds stand where the pattern list stands.
    QCOMPARE(m_form->GroupBoxMixMultiply->geometry(), m_form->RadioGroupDangumi->geometry());
    const QRect panel = m_form->GroupBoxStart->rect();
    int beyond = 0;
    for (const QWidget *control : std::as_const(shown)) {
        const QRect box = control->geometry();
        // A control that ends within the designed width is left out. right() is the last column
        // inside it, so a control ending just at the designed edge is still left out.
        if (box.right() < sheet::SettingsPanel.width())
            continue;
        ++beyond;
        QVERIFY2(panel.contains(box), qPrintable(control->objectName()));
        for (const QWidget *other : std::as_const(shown))
            QVERIFY2(other == control || !box.intersects(other->geometry()),
                qPrintable(control->objectName() + QStringLiteral(" over ") + other->objectName()));
    }
    // Shows that enough controls went through the checks; with all of them skipped the loop would
    // have compared nothing.
    QVERIFY(beyond >= 8);

    for (const QCheckBox *kind : std::as_const(m_form->CheckBoxKinds)) {
        const QWidget *group = kind->parentWidget();
        QCOMPARE(kind->isVisible(), review);
        QVERIFY2(group->rect().contains(kind->geometry()), qPrintable(kind->objectName()));
        // Its words whole, beside the box.
        QStyleOptionButton option;
        option.initFrom(kind);
        option.text = kind->text();
        // The style tells how much room it leaves beside the tick box, and the words must fit into
        // it to be shown whole.
        const QRect words = kind->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, kind);
        QVERIFY2(kind->fontMetrics().horizontalAdvance(kind->text()) <= words.width(),
            qPrintable(kind->objectName()));
        // Only boxes of the same group are compared, because geometry() counts from the parent and
        // the two groups have different ones.
        for (const QCheckBox *other : std::as_const(m_form->CheckBoxKinds))
            QVERIFY2(other == kind || other->parentWidget() != group
                    || !kind->geometry().intersects(other->geometry()),
                qPrintable(kind->objectName() + QStringLiteral(" over ") + other->objectName()));
    }
}

void TstWindow::nothingOfAFigureShowsAroundThePanel_data()
{
    QTest::addColumn<int>("pattern");
    QTest::addColumn<bool>("carryBoxes");
    QTest::addColumn<bool>("wide");

    QTest::newRow("first sheet") << 0 << false << false;
    QTest::newRow("carry boxes") << 0 << true << false;
    QTest::newRow("panel widened") << 0 << false << true;
    QTest::newRow("28 figures with carry boxes, panel widened") << 14 << true << true;
    QTest::newRow("10 figures with carry boxes") << 7 << true << false;
}

// The panel hides the figures behind it: nothing of them shows above it in
// its columns, nor through it.
void TstWindow::nothingOfAFigureShowsAroundThePanel()
{
    // Sets up pattern, carry boxes and panel width, takes a picture of the window and looks at it
    // in two places: above the panel in the panel's columns, and on the panel itself.
    QFETCH(int, pattern);
    QFETCH(bool, carryBoxes);
    QFETCH(bool, wide);

    if (pattern != 0)
        clickItem(pattern);
    if (carryBoxes) {
        if (!m_form->CheckBoxCarryBoxes->isVisible())
            click(m_form->ButtonWidePanel);
        clickCheckBox(m_form->CheckBoxCarryBoxes);
        QVERIFY(m_form->Figure(1)->ShowCarryBoxes());
    }
    // Ticking the carry boxes may have widened the panel, so its width is brought to the row's
    // only at this point.
    if (wide != (m_form->GroupBoxStart->geometry().width() > sheet::SettingsPanel.width()))
        click(m_form->ButtonWidePanel);
    settleSheet();

    const QRect panel = m_form->GroupBoxStart->geometry();
    const QImage window = m_form->grab().toImage();
    int behind = 0;
    for (const THissanSeki *f : figuresOf(*m_form)) {
        if (!f->geometry().intersects(panel))
            continue;
        ++behind;
        // The strip of a figure between its own top and the line just above the panel, cut to the
        // panel's columns. What the figure would draw there must be missing, so the strip has to
        // be white.
        const QRect above
            = QRect(QPoint(panel.left(), f->y()), QPoint(panel.right(), panel.top() - 1)) & f->geometry();
        for (int y = above.top(); y <= above.bottom(); ++y) {
            for (int x = above.left(); x <= above.right(); ++x)
                QVERIFY2(window.pixelColor(x, y) == QColor(Qt::white),
                    qPrintable(QStringLiteral("%1 shows at %2,%3").arg(f->objectName()).arg(x).arg(y)));
        }
    }
    // At least one figure must lie behind the panel, or there would have been nothing to hide.
    QVERIFY(behind > 0);
    // The panel in the window's picture must equal the panel drawn by itself, pixel for pixel; a
    // figure showing through would make them differ.
    QCOMPARE(window.copy(panel), m_form->GroupBoxStart->grab().toImage());
}

void TstWindow::savedNoteGoesWithAChange_data()
{
    // The number picks the case of the switch below; choosing another pattern has no case of its
    // own and is the default.
    QTest::addColumn<int>("change");
    QTest::addColumn<bool>("stays");

    QTest::newRow("the panel narrowed and widened again") << 0 << true;
    QTest::newRow("枚数") << 1 << false;
    QTest::newRow("解答も印刷") << 2 << false;
    QTest::newRow("番号を印刷") << 3 << false;
    QTest::newRow("大きさ") << 4 << false;
    QTest::newRow("書体") << 5 << false;
    QTest::newRow("点数らん") << 6 << false;
    QTest::newRow("更新") << 7 << false;
    QTest::newRow("another pattern") << 8 << false;
}

// 「保存しました」 says where the pages went as they were: once a setting or
// the sheet changes, the file holds other pages and the note goes.
void TstWindow::savedNoteGoesWithAChange()
{
    // Saves a file so that the note stands, makes one change and looks whether the note is still
    // there. Only narrowing and widening the panel changes nothing that is printed, so only that
    // row keeps it.
    QFETCH(int, change);
    QFETCH(bool, stays);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QVERIFY(m_form->SavePdf(folder.filePath(QStringLiteral("a.pdf"))));
    QVERIFY(m_form->LabelPdfSaved->isVisible());
    QVERIFY(m_form->LabelPdfSaved->text().startsWith(QStringLiteral("保存しました")));
    QVERIFY(m_form->GroupBoxStart->rect().contains(m_form->LabelPdfSaved->geometry()));

    switch (change) {
    case 0:
        click(m_form->ButtonWidePanel);
        // The note lies in the widened part, so it is out of sight while the panel is narrow. It
        // must be back once the panel is widened.
        QVERIFY(!m_form->LabelPdfSaved->isVisible());
        click(m_form->ButtonWidePanel);
        break;
    case 1:
        m_form->SpinEditSheets->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(m_form->SpinEditSheets, Qt::Key_Up);
        QCOMPARE(m_form->Model().Options().Sheets, 2);
        break;
    case 2:
        clickCheckBox(m_form->CheckBoxPrintAnswer);
        break;
    case 3:
        clickCheckBox(m_form->CheckBoxPrintCode);
        break;
    case 4:
        m_form->ComboBoxPrintSize->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(m_form->ComboBoxPrintSize, Qt::Key_Down);
        QCOMPARE(m_form->Model().Options().Size, EPrintSize::Large);
        break;
    case 5:
        m_form->ComboBoxFace->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(m_form->ComboBoxFace, Qt::Key_End);
        QVERIFY(m_form->Model().Options().Face != japanese::DefaultFace);
        break;
    case 6:
        clickCheckBox(m_form->CheckBoxScore);
        break;
    case 7:
        click(m_form->ButtonKoushin);
        break;
    default:
        clickItem(5);
    }
    QCOMPARE(m_form->LabelPdfSaved->isVisible(), stays);
    // The text is checked besides the visibility, since the same label also carries other notes.
    QCOMPARE(m_form->LabelPdfSaved->text().startsWith(QStringLiteral("保存しました")), stays);
}

void TstWindow::faceListItemsLookEnabled_data()
{
    QTest::addColumn<int>("item");
    // One row for each usable face, named after it. The first is compared with itself and gives
    // the measure for the rest.
    for (int i = 0; i < int(japanese::UsableFaces().size()); ++i)
        QTest::newRow(qPrintable(japanese::UsableFaces().at(i))) << i;
}

// Every face in the 書体 list can be chosen, and looks so: its name is drawn
// as dark as the default face's, not in a disabled item's grey.
void TstWindow::faceListItemsLookEnabled()
{
    QFETCH(int, item);
    QComboBox *box = m_form->ComboBoxFace;
    QAbstractItemView *list = box->view();
    QVERIFY(box->model()->index(item, 0).flags() & Qt::ItemIsEnabled);

    // Each name drawn as the open list draws it, on white; counted where it
    // is about as dark as enabled text.
    const auto darkPixels = [box, list](int i) {
        // Paints the item with the list's own delegate into an image, without opening the list.
        // The state says enabled and nothing more, so no selection colour gets in the way of
        // counting.
        QStyleOptionViewItem option;
        option.initFrom(list);
        option.rect = QRect(0, 0, box->width(), list->sizeHintForRow(i));
        option.state = QStyle::State_Enabled;
        QImage image(option.rect.size(), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        list->itemDelegate()->paint(&painter, option, box->model()->index(i, 0));
        painter.end();
        int dark = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                dark += qGray(image.pixel(x, y)) < 64 ? 1 : 0;
        return dark;
    };
    const int named = darkPixels(item);
    const int plain = darkPixels(0);
    // Half the default's dark pixels are enough, because faces differ in weight: against 100 for
    // the default, 50 pass and 49 do not. Grey text would have hardly a pixel below the limit.
    QVERIFY2(named * 2 >= plain,
        qPrintable(QStringLiteral("%1 dark pixels against the default's %2").arg(named).arg(plain)));
}

// ---------------------------------------------------------------- review sheets

namespace {

// Turns the plain numbers of the data rows into kinds, keeping their order, since the order is a
// part of what a review sheet is.
std::vector<TKind> kindsOf(const QList<int> &indices)
{
    std::vector<TKind> kinds;
    for (const int index : indices)
        kinds.push_back(TKind::FromIndex(index));
    return kinds;
}

// Builds the text that the page's list of kinds must show: a line for each kind with its number
// from 1 and its title, in the order given.
QString orderText(const std::vector<TKind> &kinds)
{
    QStringList lines;
    for (size_t i = 0; i < kinds.size(); ++i)
        lines << QStringLiteral("%1．%2").arg(i + 1).arg(kinds[i].Title());
    return lines.join(u'\n');
}

// A kind's index among every kind: multiplication's pattern from 0, or division's after them.
constexpr int divide(int pattern)
{
    // Division's kinds follow multiplication's, so divide(3) is the index PatternCount + 3, and
    // TKind::FromIndex() turns it back.
    return PatternCount + pattern;
}

} // namespace

// Controls from both groups and from the columns beside them, so each part of the page is
// represented.
void TstWindow::reviewPageStandsInPlaceOfThePatterns_data()
{
    QTest::addColumn<QString>("name");
    for (const char *name : {"GroupBoxMixMultiply", "GroupBoxMixDivide", "CheckBoxKind1", "CheckBoxKind15",
             "CheckBoxKind2/1", "CheckBoxKind4/2", "LabelDiagnostic", "ComboBoxDiagnostic",
             "CheckBoxHelpFade", "LabelMixOrder", "LabelMixKinds", "LabelMixHint"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

// まとめ turns the widened panel to the review page: its choices stand where
// the pattern list and the first page's columns stood, where a click
// reaches them; もどる turns it back, and たたむ narrows the panel to its
// designed self, which widens again at the first page.
void TstWindow::reviewPageStandsInPlaceOfThePatterns()
{
    // The control has to stay hidden in the narrow panel and on the widened panel's first page,
    // and show only once the page is turned.
    QFETCH(QString, name);
    auto *choice = m_form->GroupBoxStart->findChild<QWidget *>(name);
    QVERIFY(choice);
    QVERIFY(!choice->isVisible());
    click(m_form->ButtonWidePanel);
    QVERIFY(!choice->isVisible());
    QCOMPARE(m_form->ButtonMixPage->text(), QStringLiteral("まとめ(&1)"));

    click(m_form->ButtonMixPage);
    QVERIFY(m_form->MixPageShown());
    QCOMPARE(m_form->GroupBoxStart->geometry(), sheet::WideSettingsPanel);
    QVERIFY(choice->isVisible());
    QVERIFY(!m_form->RadioGroupDangumi->isVisible());
    QVERIFY(!m_form->ComboBoxOperation->isVisible());
    QVERIFY(!m_form->ComboBoxPrintSize->isVisible());
    // As on the first page, what counts is what a click at the centre would meet, which also shows
    // that no control of the other page still lies on top.
    QWidget *hit = m_form->childAt(centreOf(choice));
    QVERIFY2(hit == choice || choice->isAncestorOf(hit), qPrintable(hit ? hit->objectName() : QString()));
    // Turning the page is no new sheet.
    QCOMPARE(m_source->Draws, 0);
    QCOMPARE(m_form->ButtonMixPage->text(), QStringLiteral("もどる(&1)"));

    click(m_form->ButtonMixPage);
    QVERIFY(!m_form->MixPageShown());
    QVERIFY(!choice->isVisible());
    QVERIFY(m_form->RadioGroupDangumi->isVisible());
    QVERIFY(m_form->ComboBoxOperation->isVisible());

    // Narrowed from the review page, the panel has to come back as the pattern list, and widening
    // it again must not return to the review page.
    click(m_form->ButtonMixPage);
    click(m_form->ButtonWidePanel);
    QCOMPARE(m_form->GroupBoxStart->geometry(), sheet::SettingsPanel);
    QVERIFY(!choice->isVisible());
    QVERIFY(m_form->RadioGroupDangumi->isVisible());
    click(m_form->ButtonWidePanel);
    QVERIFY(!m_form->MixPageShown());
    QVERIFY(m_form->ComboBoxOperation->isVisible());
    QCOMPARE(m_source->Draws, 0);
}

void TstWindow::tickedKindsTakeTurns_data()
{
    // Each entry is one press on a box, so the same number twice ticks the kind and unticks it
    // again.
    QTest::addColumn<QList<int>>("toggles"); // the kinds' boxes, in the order ticked or unticked
    QTest::addColumn<QList<int>>("kinds"); // the sheet's, in turn
    QTest::addColumn<bool>("keyboard");

    // The first sheet's pattern is ticked to start with.
    QTest::newRow("a second pattern, by mouse") << QList<int> {4} << QList<int> {0, 4} << false;
    QTest::newRow("a second pattern, by keyboard") << QList<int> {4} << QList<int> {0, 4} << true;
    // The first pattern is unticked last, so the sheet holds four kinds for a moment. The three
    // that remain keep the order they were ticked in.
    QTest::newRow("both operations, the first unticked, by mouse")
        << QList<int> {divide(1), 14, divide(3), 0} << QList<int> {divide(1), 14, divide(3)} << false;
    QTest::newRow("both operations, the first unticked, by keyboard")
        << QList<int> {divide(1), 14, divide(3), 0} << QList<int> {divide(1), 14, divide(3)} << true;
    QTest::newRow("four kinds, by mouse")
        << QList<int> {divide(5), 7, divide(0)} << QList<int> {0, divide(5), 7, divide(0)} << false;
    QTest::newRow("four kinds, by keyboard")
        << QList<int> {divide(5), 7, divide(0)} << QList<int> {0, divide(5), 7, divide(0)} << true;
    // Beginning with 0, the kinds become 0, 3, then 0, 3, 9, then 0, 9 when the second press takes
    // 3 out, and 0, 9, 12 at the end.
    QTest::newRow("one unticked between, by mouse")
        << QList<int> {3, 9, 3, 12} << QList<int> {0, 9, 12} << false;
    QTest::newRow("division alone, by keyboard")
        << QList<int> {divide(4), 0, divide(2)} << QList<int> {divide(4), divide(2)} << true;
}

// Kinds ticked on the review page make a sheet whose problems take turns
// among them in the order they were ticked, on the grid of their fewest
// columns and rows, each figure of its own kind; the page lists them in
// that order and the heading names them.
void TstWindow::tickedKindsTakeTurns()
{
    // Presses the boxes one after the other and then checks options, ticks, list, heading, grid
    // and figures against the kinds that the row expects.
    QFETCH(QList<int>, toggles);
    QFETCH(QList<int>, kinds);
    QFETCH(bool, keyboard);

    m_form->SetDigitSource(std::make_unique<TSeededDigitSource>());
    m_source = nullptr;
    openReviewPage(keyboard);
    QCOMPARE(m_form->LabelMixKinds->text(), orderText({TKind {}}));
    for (const int kind : std::as_const(toggles))
        CHECKED(toggleKind(TKind::FromIndex(kind), keyboard));

    const std::vector<TKind> expected = kindsOf(kinds);
    QCOMPARE(m_form->Model().Options().Mix, expected);
    // Looks at all the boxes and not only the pressed ones, so a tick left on another kind is
    // found.
    for (int index = 0; index < KindCount; ++index)
        QCOMPARE(m_form->CheckBoxKinds.at(index)->isChecked(), kinds.contains(index));
    QCOMPARE(m_form->LabelMixKinds->text(), orderText(expected));
    // The label must be high enough for its lines; with four kinds a label too low would cut the
    // last one off.
    QVERIFY(m_form->LabelMixKinds->sizeHint().height() <= m_form->LabelMixKinds->height());
    QCOMPARE(m_form->LabelHyoudai->text(), MixedTitle(expected));
    QCOMPARE(m_form->SheetId().Version, sheetcode::ReviewVersion);

    int cols = 99;
    int rows = 99;
    // The smallest count wins for columns and rows separately, so the columns may come from one
    // kind and the rows from another. That way no kind gets less room than on its own sheet.
    for (const TKind kind : expected) {
        const bool division = kind.Operation == EOperation::Divide;
        cols = std::min(cols,
            division ? sheet::DivisionGridCols(kind.Pattern, {}) : Patterns()[size_t(kind.Pattern)].GridCols);
        rows = std::min(rows,
            division ? sheet::DivisionGridRows(kind.Pattern, {}) : Patterns()[size_t(kind.Pattern)].GridRows);
    }
    QCOMPARE(m_form->Builder().GridCols, cols);
    QCOMPARE(m_form->Builder().GridRows, rows);
    QCOMPARE(m_form->Sheet().ProblemCount(), cols * rows);
    for (int k = 1; k <= cols * rows; ++k) {
        const std::optional<TKind> shown = figureKind(k);
        QVERIFY2(shown, qPrintable(QString::number(k)));
        // With three kinds the first takes figures 1, 4, 7 and so on: (k − 1) modulo 3 is 0 for
        // each of these. The kind is read from the figure's digits and not from the sheet's record
        // of it.
        QVERIFY2(*shown == expected[size_t(k - 1) % expected.size()],
            qPrintable(QStringLiteral("figure %1 of kind %2").arg(k).arg(shown->Name())));
    }
    QTRY_COMPARE(figuresStandApart(), QString());

    // Back on the first page no one pattern is chosen.
    click(m_form->ButtonMixPage);
    QVERIFY(m_form->RadioGroupDangumi->isVisible());
    QCOMPARE(m_form->RadioGroupDangumi->ItemIndex(), -1);
}

void TstWindow::kindsBeyondFourAreRefused_data()
{
    QTest::addColumn<QList<int>>("toggles");
    QTest::addColumn<int>("refused");
    QTest::addColumn<QString>("note");
    QTest::addColumn<bool>("keyboard");

    // These three join the first pattern, which is ticked from the start, and make four kinds; any
    // further one is the fifth.
    const QList<int> four {4, divide(0), 14};
    QTest::newRow("a fifth kind, by mouse") << four << 9 << "4つまで" << false;
    QTest::newRow("a fifth kind, by keyboard") << four << divide(5) << "4つまで" << true;
    QTest::newRow("the only kind unticked, by mouse") << QList<int> {} << 0 << "1つは" << false;
    // Ticks kind 4 and unticks the first pattern, so kind 4 is now the only one, and taking it
    // away must be refused.
    QTest::newRow("the only kind unticked, by keyboard") << QList<int> {4, 0} << 4 << "1つは" << true;
}

// A tick the sheet cannot take is refused: the box stays as it was, the
// sheet with it, and the panel's note says why; the next change that is
// taken clears the note.
void TstWindow::kindsBeyondFourAreRefused()
{
    // Notes the whole state, makes the press that must be refused and compares again. The second
    // half proves that the refusal came from the number of kinds and not from the box itself.
    QFETCH(QList<int>, toggles);
    QFETCH(int, refused);
    QFETCH(QString, note);
    QFETCH(bool, keyboard);

    openReviewPage(keyboard);
    for (const int kind : std::as_const(toggles))
        CHECKED(toggleKind(TKind::FromIndex(kind), keyboard));
    const TOptions before = m_form->Model().Options();
    const QStringList problems = tableProblems(*m_form);
    const sheetcode::TSheetId id = m_form->SheetId();
    QCheckBox *box = m_form->CheckBoxKinds.at(refused);
    const bool ticked = box->isChecked();
    // The draws are compared too, because a sheet built anew with the same outcome would otherwise
    // not be noticed.
    const int draws = m_source->Draws;

    CHECKED(toggleKind(TKind::FromIndex(refused), keyboard));

    QCOMPARE(box->isChecked(), ticked);
    QCOMPARE(m_form->Model().Options(), before);
    QCOMPARE(m_form->SheetId(), id);
    QCOMPARE(tableProblems(*m_form), problems);
    QCOMPARE(m_source->Draws, draws);
    QVERIFY(m_form->MixPageShown());
    QVERIFY(m_form->LabelPdfSaved->isVisible());
    QVERIFY2(m_form->LabelPdfSaved->text().contains(note), qPrintable(m_form->LabelPdfSaved->text()));
    QVERIFY(m_form->GroupBoxStart->rect().contains(m_form->LabelPdfSaved->geometry()));

    // Another kind first, and then the refused one is taken.
    const TKind other = TKind::FromIndex(ticked ? 1 : toggles.constLast());
    // Makes the change possible: where the only kind could not be unticked, a second one is
    // ticked; where a fifth was refused, the last one ticked is taken out and leaves three.
    CHECKED(toggleKind(other, keyboard));
    QVERIFY(!m_form->LabelPdfSaved->isVisible());
    CHECKED(toggleKind(TKind::FromIndex(refused), keyboard));
    QCOMPARE(box->isChecked(), !ticked);
    QVERIFY(!(m_form->SheetId() == id));
}

void TstWindow::oneKindAloneIsItsPatternsSheet_data()
{
    QTest::addColumn<int>("change");
    QTest::newRow("the other kinds unticked") << 0;
    QTest::newRow("a pattern chosen in the list") << 1;
    QTest::newRow("更新") << 2;
    QTest::newRow("another operation") << 3;
}

// One kind alone is a sheet of its pattern, the pattern list showing it;
// a pattern chosen in the list is a sheet of it alone. 更新 draws other
// problems of the same kinds, and the other operation's choices change
// nothing of a review sheet's kinds.
void TstWindow::oneKindAloneIsItsPatternsSheet()
{
    // Begins each row with the same review sheet of three kinds, then leaves or keeps it in one of
    // four ways.
    QFETCH(int, change);
    m_form->SetDigitSource(std::make_unique<TSeededDigitSource>());
    m_source = nullptr;
    openReviewPage(false);
    CHECKED(toggleKind(TKind {EOperation::Divide, 2}, false));
    CHECKED(toggleKind(TKind {EOperation::Multiply, 5}, false));
    // The first pattern comes first, as it was ticked from the start; the other two follow in the
    // order of the clicks.
    const std::vector<TKind> mixed {TKind {}, TKind {EOperation::Divide, 2}, TKind {EOperation::Multiply, 5}};
    QCOMPARE(m_form->Model().Options().Mix, mixed);
    const std::vector<TProblem> before = m_form->Sheet().Problems;

    switch (change) {
    // With two of the three kinds unticked the sheet is no longer a review sheet: the list of
    // kinds is empty, the code has division's version, and the first page shows the pattern as if
    // it had been chosen there.
    case 0: {
        CHECKED(toggleKind(TKind {EOperation::Multiply, 5}, false));
        CHECKED(toggleKind(TKind {}, false));
        const TDivisionPattern &pattern = DivisionPatterns()[2];
        QVERIFY(m_form->Model().Options().Mix.empty());
        QCOMPARE(m_form->SheetId().Version, sheetcode::DivisionVersion);
        QCOMPARE(m_form->Sheet().Pattern, 2);
        QCOMPARE(m_form->LabelHyoudai->text(), pattern.Title);
        QCOMPARE(m_form->LabelMixKinds->text(), orderText({TKind {EOperation::Divide, 2}}));
        QCOMPARE(m_form->Sheet().ProblemCount(), pattern.GridCols * pattern.GridRows);
        click(m_form->ButtonMixPage);
        QCOMPARE(m_form->ComboBoxOperation->currentText(), QStringLiteral("わり算"));
        QCOMPARE(m_form->RadioGroupDangumi->Items().size(), DivisionPatternCount);
        QCOMPARE(m_form->RadioGroupDangumi->ItemIndex(), 2);
        break;
    }
    case 1:
        // On the first page no item is selected while several kinds are in use, so a click on an
        // item is a real change, even on one that belongs to the mixture.
        click(m_form->ButtonMixPage);
        QCOMPARE(m_form->RadioGroupDangumi->ItemIndex(), -1);
        clickItem(3);
        QVERIFY(m_form->Model().Options().Mix.empty());
        QCOMPARE(m_form->SheetId().Version, sheetcode::PlainVersion);
        QCOMPARE(m_form->LabelHyoudai->text(), Patterns()[3].Title);
        QCOMPARE(figuresOf(*m_form).size(), 16);
        checkSheetMatchesTable();
        click(m_form->ButtonMixPage);
        // Back on the review page only the chosen pattern is ticked: the two pages show the same
        // choice.
        for (int index = 0; index < KindCount; ++index)
            QCOMPARE(m_form->CheckBoxKinds.at(index)->isChecked(), index == 3);
        break;
    case 2:
        click(m_form->ButtonKoushin);
        QCOMPARE(m_form->Model().Options().Mix, mixed);
        QVERIFY(m_form->Sheet().Problems != before);
        break;
    default:
        click(m_form->ButtonMixPage);
        m_form->ComboBoxOperation->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(m_form->ComboBoxOperation, Qt::Key_Down);
        QCOMPARE(m_form->Model().Options().Operation, EOperation::Divide);
        // Division's lessons to choose for its kinds; still no one pattern.
        QVERIFY(m_form->ComboBoxRemainder->isVisible());
        QCOMPARE(m_form->RadioGroupDangumi->ItemIndex(), -1);
        QCOMPARE(m_form->Model().Options().Mix, mixed);
        // Switching the operation on the first page only shows other lessons; the review sheet is
        // not even drawn anew.
        QVERIFY(m_form->Sheet().Problems == before);
    }
    // The two rows that keep the review sheet also have its turns checked figure by figure.
    if (change >= 2) {
        for (int k = 1; k <= m_form->Sheet().ProblemCount(); ++k)
            QCOMPARE(figureKind(k), std::optional<TKind>(mixed[size_t(k - 1) % mixed.size()]));
    }
    QTRY_COMPARE(figuresStandApart(), QString());
}

void TstWindow::kindsThatMakeNoSheetAreDisabled_data()
{
    QTest::addColumn<TLesson>("lesson");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("reason"); // empty: the kind can be ticked

    const TLesson zeroAndAdding {ECarries::Add, EZero::Ones};
    // This kind has a 0 in the middle of its second number. Together with a zero in the ones of
    // the first, its two rows of working do not meet in a column, and no addition can carry.
    QTest::newRow("２３×４０６ with たし算でも and a zero in the ones") << zeroAndAdding << 9 << "合う問題";
    QTest::newRow("１２３×　５０ with them") << zeroAndAdding << 5 << "";
    QTest::newRow("a division with them") << zeroAndAdding << divide(3) << "";
    QTest::newRow("２３×４０６ with any problem") << TLesson {} << 9 << "";
}

// A kind that no problem with the lesson's choices fits stays in its
// place, disabled, and says why; a click on it changes nothing.
void TstWindow::kindsThatMakeNoSheetAreDisabled()
{
    QFETCH(TLesson, lesson);
    QFETCH(int, kind);
    QFETCH(QString, reason);

    // Starts from the window's present options and changes only the lesson, so pattern and helps
    // stay as they were.
    TOptions options = m_form->Model().Options();
    SetLesson(options, lesson);
    m_form->ShowOptions(options);
    QCOMPARE(LessonOf(m_form->Model().Options()), lesson);
    openReviewPage(false);
    QCheckBox *box = m_form->CheckBoxKinds.at(kind);
    QCOMPARE(box->isEnabled(), reason.isEmpty());
    QVERIFY2(reason.isEmpty() ? box->toolTip().isEmpty() : box->toolTip().contains(reason),
        qPrintable(box->toolTip()));

    const sheetcode::TSheetId id = m_form->SheetId();
    // The click is made even when the box is disabled, to see that nothing comes of it: the tick
    // and the sheet may change only if the box could be used.
    clickCheckBox(box);
    QCOMPARE(box->isChecked(), reason.isEmpty());
    QCOMPARE(m_form->SheetId() == id, !reason.isEmpty());
    QCOMPARE(LessonOf(m_form->Model().Options()), lesson);
    QVERIFY(m_form->Sheet().ProblemCount() > 0);
}

void TstWindow::helpFadesDownTheRows_data()
{
    // One kind alone goes into the options as an ordinary pattern, two as a review sheet, so the
    // fading is seen on both sorts of sheet and on both operations.
    QTest::addColumn<QList<int>>("kinds");
    QTest::addColumn<bool>("carryBoxes");
    QTest::addColumn<bool>("keyboard");

    QTest::newRow("？？？×？００, carry boxes, by mouse") << QList<int> {3} << true << false;
    QTest::newRow("　　？×　　？, by keyboard") << QList<int> {14} << false << true;
    QTest::newRow("？？÷？？, by mouse") << QList<int> {divide(3)} << false << false;
    QTest::newRow("a review sheet, carry boxes, by keyboard") << QList<int> {14, divide(3)} << true << true;
}

// 補助を減らす: the figures of the first row keep the cells and carry boxes
// chosen, those of the second the cells alone, and from the third row on
// none; unticked, every figure has them again.
void TstWindow::helpFadesDownTheRows()
{
    QFETCH(QList<int>, kinds);
    QFETCH(bool, carryBoxes);
    QFETCH(bool, keyboard);

    TOptions options = m_form->Model().Options();
    const TKind first = TKind::FromIndex(kinds.constFirst());
    options.Operation = first.Operation;
    (first.Operation == EOperation::Divide ? options.Division : options.Pattern) = first.Pattern;
    // The list of kinds is filled only for a real mixture; a single kind is given by the operation
    // and its pattern.
    if (kinds.size() > 1)
        options.Mix = kindsOf(kinds);
    options.CarryBoxes = carryBoxes;
    m_form->ShowOptions(options);
    // Three rows are needed to see the three stages. On a lower sheet the last one would go
    // untested.
    QVERIFY(m_form->Builder().GridRows >= 3);

    // Works out what a figure has to show from its row. With 4 columns, figures 1 to 4 are in row
    // 0, with cells and boxes, 5 to 8 in row 1, with cells only, and from 9 on there is neither.
    // Unfaded, the row plays no part.
    const auto checkFigures = [this, carryBoxes](bool fades) {
        const int cols = m_form->Builder().GridCols;
        for (int k = 1; k <= m_form->Sheet().ProblemCount(); ++k) {
            const int row = (k - 1) / cols;
            const bool cells = !fades || row <= 1;
            const bool boxes = (!fades || row == 0) && carryBoxes;
            const QString which = QStringLiteral("figure %1 in row %2").arg(k).arg(row + 1);
            if (THissanSeki *f = m_form->Figure(k)) {
                QVERIFY2(f->ShowRuledLine() == cells, qPrintable(which));
                QVERIFY2(f->ShowCarryBoxes() == boxes, qPrintable(which));
                QVERIFY2(showsDottedLines(f) == cells, qPrintable(which));
            } else {
                // A division figure has no carry boxes to compare, so only its cells are checked,
                // by its style and by the lines it draws.
                TWarizanSeki *d = m_form->DivisionFigure(k);
                QVERIFY2(d, qPrintable(which));
                QVERIFY2(d->Figure().Style().Cells == cells, qPrintable(which));
                QVERIFY2(showsDottedLines(d) == cells, qPrintable(which));
            }
        }
    };
    CHECKED(checkFigures(false));

    if (keyboard) {
        // The key does two things at once: it turns to the review page and changes the box, so no
        // separate step opens the page.
        QTest::keyClick(m_form.get(), Qt::Key_2, Qt::AltModifier);
        settleButtons();
        QVERIFY(m_form->MixPageShown());
    } else {
        openReviewPage(false);
        clickCheckBox(m_form->CheckBoxHelpFade);
    }
    QTRY_VERIFY(m_form->CheckBoxHelpFade->isChecked());
    QVERIFY(m_form->Model().Options().HelpFade);
    // The fading is a help and not a choice of problems, so the kinds must come through it
    // unchanged.
    QCOMPARE(m_form->Model().Options().Mix, kinds.size() > 1 ? kindsOf(kinds) : std::vector<TKind> {});
    settleSheet();
    CHECKED(checkFigures(true));

    clickCheckBox(m_form->CheckBoxHelpFade);
    QVERIFY(!m_form->Model().Options().HelpFade);
    settleSheet();
    CHECKED(checkFigures(false));
}

void TstWindow::diagnosticSheetFromThePanel_data()
{
    // Both diagnostics are asked for from both operations, because the sheet's operation must
    // follow the diagnostic and the first page's own must come back afterwards.
    QTest::addColumn<EOperation>("operation"); // the first page's
    QTest::addColumn<int>("item");
    QTest::addColumn<int>("problems");
    QTest::addColumn<QString>("title");

    QTest::newRow("かけ算's, from a multiplication sheet")
        << EOperation::Multiply << 1 << 10 << "かけ算の診断";
    QTest::newRow("わり算's, from a multiplication sheet")
        << EOperation::Multiply << 2 << 9 << "わり算の診断";
    QTest::newRow("わり算's, from a division sheet") << EOperation::Divide << 2 << 9 << "わり算の診断";
    QTest::newRow("かけ算's, from a division sheet") << EOperation::Divide << 1 << 10 << "かけ算の診断";
}

// 診断 makes the diagnostic sheet of its operation, one problem of each
// class; while it is chosen the choices of the problems are disabled and
// say why, and なし brings them and the sheet they make back.
void TstWindow::diagnosticSheetFromThePanel()
{
    // Chooses a diagnostic by keyboard, checks its sheet, then checks which choices are closed and
    // why, and last that taking it back opens them again.
    QFETCH(EOperation, operation);
    QFETCH(int, item);
    QFETCH(int, problems);
    QFETCH(QString, title);

    m_form->SetDigitSource(std::make_unique<TSeededDigitSource>());
    m_source = nullptr;
    if (operation == EOperation::Divide) {
        m_form->ComboBoxOperation->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(m_form->ComboBoxOperation, Qt::Key_Down);
    }
    clickItem(1);
    // Kept to compare later: while the diagnostic stands, the control's hint is replaced by the
    // reason, and afterwards its own has to return.
    const QString designedHint = m_form->ComboBoxOperation->toolTip();
    const QList<TProblem> before(m_form->Sheet().Problems.begin(), m_form->Sheet().Problems.end());

    // Its key widens the panel and turns to the review page.
    QTest::keyClick(m_form.get(), Qt::Key_3, Qt::AltModifier);
    QVERIFY(m_form->MixPageShown());
    QCOMPARE(focusName(), QStringLiteral("ComboBoxDiagnostic"));
    // The list starts at なし, so the number of steps down is the same as the item's value.
    for (int i = 0; i < item; ++i)
        QTest::keyClick(m_form->ComboBoxDiagnostic, Qt::Key_Down);
    QCOMPARE(m_form->ComboBoxDiagnostic->currentData().toInt(), item);
    QCOMPARE(int(m_form->Model().Options().Diagnostic), item);

    QCOMPARE(m_form->Sheet().ProblemCount(), problems);
    QCOMPARE(m_form->LabelHyoudai->text(), title);
    for (int k = 1; k <= problems; ++k) {
        // The figures' type shows the operation: multiplication's diagnostic has only
        // multiplication figures and division's only the other sort.
        QVERIFY2(item == 1 ? m_form->Figure(k) != nullptr : m_form->DivisionFigure(k) != nullptr,
            qPrintable(QString::number(k)));
    }
    QTRY_COMPARE(figuresStandApart(), QString());

    // A closed choice must be disabled and also say in its tooltip that the diagnostic is the
    // reason.
    const auto isFixed = [](const QWidget *control) {
        return !control->isEnabled() && control->toolTip().contains(QStringLiteral("診断"));
    };
    for (const QCheckBox *kind : std::as_const(m_form->CheckBoxKinds))
        QVERIFY2(isFixed(kind), qPrintable(kind->objectName()));
    // These three stay usable: the way out of the diagnostic, the fading help, which applies to it
    // too, and the button back to the first page.
    for (const QWidget *free : std::initializer_list<const QWidget *> {
             m_form->ComboBoxDiagnostic, m_form->CheckBoxHelpFade, m_form->ButtonMixPage})
        QVERIFY2(free->isEnabled(), qPrintable(free->objectName()));
    click(m_form->ButtonMixPage);
    // The choices of the operation on the first page, which is the one chosen at the start even if
    // the diagnostic is the other's. The size of the print is not among them and stays free.
    QList<const QWidget *> choices {m_form->RadioGroupDangumi, m_form->ComboBoxOperation};
    if (operation == EOperation::Multiply)
        choices << m_form->ComboBoxCarries << m_form->ComboBoxMultiplicandZero << m_form->ComboBoxDecimals;
    else
        choices << m_form->ComboBoxRemainder << m_form->ComboBoxQuotientStart << m_form->ComboBoxQuotientZero
                << m_form->ComboBoxCorrections << m_form->ComboBoxEstimate << m_form->ComboBoxDivisionDecimals
                << m_form->ComboBoxQuotient;
    for (const QWidget *choice : std::as_const(choices))
        QVERIFY2(isFixed(choice) && choice->isVisible(), qPrintable(choice->objectName()));
    QVERIFY(m_form->ComboBoxPrintSize->isEnabled());
    // The pointer on a disabled choice shows why.
    QTest::mouseMove(m_form->windowHandle(), centreOf(m_form->ComboBoxOperation));
    QTRY_VERIFY2(QToolTip::text().contains(QStringLiteral("診断")), qPrintable(QToolTip::text()));

    // なし: the choices, and the sheet of the pattern, again.
    click(m_form->ButtonMixPage);
    m_form->ComboBoxDiagnostic->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(m_form->ComboBoxDiagnostic, Qt::Key_Home);
    QCOMPARE(m_form->Model().Options().Diagnostic, EDiagnostic::None);
    for (const QCheckBox *kind : std::as_const(m_form->CheckBoxKinds)) {
        QVERIFY2(kind->isEnabled(), qPrintable(kind->objectName()));
        QVERIFY(!kind->toolTip().contains(QStringLiteral("診断")));
    }
    // Goes through the same list as before, so each choice that was closed is seen open again and
    // without the reason in its tooltip.
    for (const QWidget *choice : std::as_const(choices))
        QVERIFY2(choice->isEnabled() && !choice->toolTip().contains(QStringLiteral("診断")),
            qPrintable(choice->objectName()));
    QCOMPARE(m_form->ComboBoxOperation->toolTip(), designedHint);
    QCOMPARE(m_form->Sheet().Operation, operation);
    // The pattern chosen before the diagnostic is the one that comes back.
    QCOMPARE(m_form->Sheet().Pattern, 1);
    QVERIFY(m_form->Sheet().ProblemCount() != problems);
    // The pattern returns but its problems are drawn anew, so they differ from those noted at the
    // start.
    QVERIFY(QList<TProblem>(m_form->Sheet().Problems.begin(), m_form->Sheet().Problems.end()) != before);
}

void TstWindow::codeBringsBackAReviewSheet_data()
{
    QTest::addColumn<QList<int>>("kinds");
    QTest::addColumn<bool>("fade");
    QTest::addColumn<int>("diagnostic");

    // The mixtures begin with kinds other than the first pattern, so the order in the code is
    // tested and not just the set of ticks.
    QTest::newRow("two kinds") << QList<int> {6, divide(1)} << false << 0;
    QTest::newRow("four kinds, the help fading") << QList<int> {divide(4), 0, 13, divide(2)} << true << 0;
    QTest::newRow("one kind, the help fading") << QList<int> {divide(0)} << true << 0;
    QTest::newRow("わり算's diagnostic") << QList<int> {0} << false << 2;
}

// The twelve characters of a review sheet's code, typed in the panel, bring
// the sheet back, problem for problem, and the review page ticks its kinds
// in their order, with its help and its diagnostic.
void TstWindow::codeBringsBackAReviewSheet()
{
    // Makes the sheet from options, notes its code and contents, replaces it by a default sheet
    // and then types the code as a pupil would.
    QFETCH(QList<int>, kinds);
    QFETCH(bool, fade);
    QFETCH(int, diagnostic);

    m_form->SetDigitSource(std::make_unique<TSeededDigitSource>());
    m_source = nullptr;
    TOptions options = m_form->Model().Options();
    const TKind first = TKind::FromIndex(kinds.constFirst());
    options.Operation = first.Operation;
    (first.Operation == EOperation::Divide ? options.Division : options.Pattern) = first.Pattern;
    if (kinds.size() > 1)
        options.Mix = kindsOf(kinds);
    options.HelpFade = fade;
    options.Diagnostic = EDiagnostic(diagnostic);
    m_form->ShowOptions(options);
    const QString code = m_form->EditSheetCode->text();
    // Without hyphens a review sheet's code has 12 characters, where a plain one such as 3E5T-Z2QX
    // has 8.
    QCOMPARE(QString(code).remove(u'-').size(), 12);
    const std::vector<TProblem> problems = m_form->Sheet().Problems;
    const QString title = m_form->LabelHyoudai->text();
    // Clears the options completely, so whatever the page shows afterwards can only have come from
    // the code. The next line proves that the sheet did change.
    m_form->ShowOptions(TOptions {});
    QVERIFY(m_form->Sheet().Problems != problems);
    openReviewPage(true);
    QVERIFY(!m_form->CheckBoxHelpFade->isChecked());

    m_form->EditCode->setFocus(Qt::OtherFocusReason);
    // Typed in lower case; the window must show the code in capitals again.
    typeInto(m_form->EditCode, code.toLower());
    QTest::keyClick(m_form->EditCode, Qt::Key_Return);

    QCOMPARE(m_form->EditSheetCode->text(), code);
    QVERIFY(m_form->Sheet().Problems == problems);
    QCOMPARE(m_form->LabelHyoudai->text(), title);
    QCOMPARE(m_form->Model().Options().Mix, kinds.size() > 1 ? kindsOf(kinds) : std::vector<TKind> {});
    QCOMPARE(m_form->CheckBoxHelpFade->isChecked(), fade);
    QCOMPARE(m_form->ComboBoxDiagnostic->currentData().toInt(), diagnostic);
    // With a diagnostic sheet the boxes keep the tick of the pattern behind it but are disabled;
    // otherwise they can be used.
    for (int index = 0; index < KindCount; ++index) {
        QCOMPARE(m_form->CheckBoxKinds.at(index)->isChecked(), kinds.contains(index));
        QCOMPARE(m_form->CheckBoxKinds.at(index)->isEnabled(), diagnostic == 0);
    }
    QCOMPARE(m_form->LabelMixKinds->text(), orderText(kindsOf(kinds)));
    // A diagnostic sheet has a problem for each class and no kinds taking turns, so this check is
    // left out for it.
    if (diagnostic == 0) {
        for (int k = 1; k <= m_form->Sheet().ProblemCount(); ++k)
            QCOMPARE(figureKind(k), std::optional<TKind>(TKind::FromIndex(kinds.at((k - 1) % kinds.size()))));
    }
    QTRY_COMPARE(figuresStandApart(), QString());
}

void TstWindow::reviewSheetsFitTheSmallestWindow_data()
{
    QTest::addColumn<QList<int>>("kinds");
    QTest::addColumn<bool>("carryBoxes");
    QTest::addColumn<int>("diagnostic");

    // The rows take kinds whose figures are the widest or the tallest, and the diagnostics, whose
    // figures are of mixed sizes.
    QTest::newRow("the widest figures of either operation") << QList<int> {0, divide(5), 7} << false << 0;
    QTest::newRow("the tallest figures, carry boxes")
        << QList<int> {3, divide(3), 14, divide(2)} << true << 0;
    QTest::newRow("かけ算's diagnostic") << QList<int> {0} << false << 1;
    QTest::newRow("かけ算's diagnostic, carry boxes") << QList<int> {0} << true << 1;
    QTest::newRow("わり算's diagnostic") << QList<int> {0} << false << 2;
}

// A review sheet's figures are never larger than their own sheets': the
// window made as small as it goes still holds them apart and whole.
void TstWindow::reviewSheetsFitTheSmallestWindow()
{
    // Looks at the figures twice, at the size that the options bring and at the smallest one, so a
    // failure shows whether the sheet or the shrinking is the cause.
    QFETCH(QList<int>, kinds);
    QFETCH(bool, carryBoxes);
    QFETCH(int, diagnostic);

    TOptions options = m_form->Model().Options();
    if (kinds.size() > 1)
        options.Mix = kindsOf(kinds);
    options.CarryBoxes = carryBoxes;
    options.Diagnostic = EDiagnostic(diagnostic);
    m_form->ShowOptions(options);
    QTRY_COMPARE(figuresStandApart(), QString());

    // Smaller than the window can be, so it stops at its minimum. The size is waited for, because
    // the window system answers a resize in its own time.
    m_form->resize(300, 200);
    QTRY_COMPARE(m_form->size(), m_form->minimumSize());
    settleSheet();
    QTRY_COMPARE(figuresStandApart(), QString());
}

void TstWindow::moreFiguresAndLargerAtOnce_data()
{
    QTest::addColumn<int>("pattern");
    QTest::addColumn<int>("diagnostic");

    QTest::newRow("　　？×　　？'s 28") << 14 << 0;
    QTest::newRow("かけ算's diagnostic of 10") << 0 << 1;
}

// Options that bring a sheet of more places and carry boxes at once (the
// command line's) grow the window to hold the figures, and the sheet is laid
// out on its own grid: no figure of the grid before is left behind.
void TstWindow::moreFiguresAndLargerAtOnce()
{
    // Pattern or diagnostic and the carry boxes go in with a single call, so the window has to
    // grow and the grid to change within one step.
    QFETCH(int, pattern);
    QFETCH(int, diagnostic);

    TOptions options = m_form->Model().Options();
    options.Pattern = pattern;
    options.Diagnostic = EDiagnostic(diagnostic);
    options.CarryBoxes = true;
    const QSize before = m_form->size();
    m_form->ShowOptions(options);
    QVERIFY(m_form->size() != before);
    // The builder's columns must be the new sheet's. Figures placed by the old number would be in
    // the wrong columns.
    QCOMPARE(m_form->Builder().GridCols, m_form->Sheet().GridCols());
    for (int k = 1; k <= m_form->Sheet().ProblemCount(); ++k) {
        const THissanSeki *f = m_form->Figure(k);
        QVERIFY2(f, qPrintable(QString::number(k)));
        // The column is (k − 1) modulo the number of columns, so figure 1 and the first figure of
        // each further row stand at the sheet's left edge, and the others one cell width apart.
        QCOMPARE(
            f->x(), m_form->Builder().CellWidth * ((k - 1) % m_form->Builder().GridCols) + sheet::SheetLeft);
        QVERIFY(f->ShowCarryBoxes() || diagnostic != 0);
    }
    QTRY_COMPARE(figuresStandApart(), QString());
}

// The PDF file dialog is Qt's own: every word it shows of Qt's is Japanese,
// and no column cuts its header or its entries.
void TstWindow::pdfDialogIsJapaneseAndWhole()
{
    // Without the translation Qt's words would be English and the search below would report them.
    QVERIFY(japanese::InstallTranslations());
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // The folder made here and the file saved next give the list two entries, one of each sort,
    // which is what the dialog is waited for below.
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("クラス")));
    // The dialog opens in the folder the last file went to.
    QVERIFY(m_form->SavePdf(folder.filePath(QStringLiteral("前の紙.pdf"))));

    // What is found is collected and compared after the dialog has closed, so one run reports all
    // the words and columns at once.
    QStringList english;
    QStringList cut;
    // Set only when the dialog was really looked at. Without it two empty lists would also pass if
    // no dialog had come up.
    bool seen = false;
    const ModalStep look = [&](QWidget *modal) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        if (!dialog)
            return false;
        auto *files = dialog->findChild<QTreeView *>(QStringLiteral("treeView"));
        // The list of files is filled in the background after the dialog opens, so the step gives
        // false until both entries are there, and nothing is judged from a list half filled.
        if (!files || !files->model() || files->model()->rowCount(files->rootIndex()) < 2)
            return false;
        QCoreApplication::processEvents();
        seen = true;
        // The names of files and folders, the paths and the program's own
        // file pattern are what they are; every other word is Qt's.
        const QRegularExpression word(QStringLiteral("[A-Za-z]{3,}"));
        // The parts of the dialog that hold names and paths, by their object names in Qt's file
        // dialog.
        const QStringList theirs {QStringLiteral("lookInCombo"), QStringLiteral("sidebar"),
            QStringLiteral("fileNameEdit"), QStringLiteral("fileTypeCombo")};
        for (QWidget *widget : dialog->findChildren<QWidget *>()) {
            // Takes what shows within the dialog. A hidden part may keep a text that nobody sees.
            if (!widget->isVisibleTo(dialog))
                continue;
            bool ours = false;
            // Goes up through the parents, so a part inside one of the named fields, such as the
            // line edit of a combo box, is left out with it.
            for (QWidget *w = widget; w && w != dialog; w = w->parentWidget())
                ours = ours || theirs.contains(w->objectName());
            if (ours)
                continue;
            // All the places where a widget can carry words: its tooltip, its title, its own text
            // and the texts of its actions.
            QStringList said {widget->toolTip(), widget->windowTitle()};
            if (auto *label = qobject_cast<QLabel *>(widget))
                said << label->text();
            else if (auto *button = qobject_cast<QAbstractButton *>(widget))
                said << button->text();
            for (QAction *action : widget->actions())
                said << action->text();
            for (const QString &text : std::as_const(said)) {
                if (text.contains(word))
                    english << widget->objectName() + QStringLiteral(": ") + text;
            }
        }
        QHeaderView *header = files->header();
        const QAbstractItemModel *model = files->model();
        // The room a view item keeps to the left and right of its text, by the same measure as
        // Qt's item delegate: the focus frame's margin plus one on each side, so a margin of 2
        // gives 2 × 3 = 6 pixels.
        const int margins
            = 2 * (files->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, files) + 1);
        for (int c = 0; c < header->count(); ++c) {
            if (header->isSectionHidden(c))
                continue;
            const QString title = model->headerData(c, Qt::Horizontal).toString();
            if (title.contains(word))
                english << QStringLiteral("column: ") + title;
            // The header's title, and each entry's text with the margins a view
            // item keeps (the names' column takes what is left).
            int needed = header->sectionSizeHint(c);
            // Starts from the width that the title needs and raises it to the widest entry. Column
            // 0 is judged by its title alone.
            for (int r = 0; c > 0 && r < model->rowCount(files->rootIndex()); ++r) {
                const QString text = model->index(r, c, files->rootIndex()).data().toString();
                needed = std::max(needed, files->fontMetrics().horizontalAdvance(text) + margins);
            }
            if (header->sectionSize(c) < needed)
                cut << QStringLiteral("%1: %2 of %3 px").arg(title).arg(header->sectionSize(c)).arg(needed);
        }
        // Columns wide enough one by one can still be too wide together; the last one would then
        // run out of the view.
        if (header->length() > files->viewport()->width())
            cut << QStringLiteral("columns of %1 px in %2")
                       .arg(header->length())
                       .arg(files->viewport()->width());
        // The kind of each entry: a folder's is Qt's word.
        const int kind = 2;
        for (int r = 0; r < model->rowCount(files->rootIndex()); ++r) {
            const QModelIndex entry = model->index(r, kind, files->rootIndex());
            // Only folders are asked for their kind, since a file's kind may hold the letters of
            // its own type.
            if (QFileInfo(
                    model->index(r, 0, files->rootIndex()).data(QFileSystemModel::FilePathRole).toString())
                    .isDir()
                && entry.data().toString().contains(word))
                english << QStringLiteral("kind: ") + entry.data().toString();
        }
        return true;
    };
    // The dialog is modal, so the click does not come back while it is open; the step is handed
    // over beforehand to be run on it.
    answeringModals([this] { click(m_form->ButtonSavePdf); }, {look});
    QVERIFY(seen);
    QVERIFY2(english.isEmpty(), qPrintable(english.join(QLatin1Char('\n'))));
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TstWindow)
#include "tst_window.moc"
