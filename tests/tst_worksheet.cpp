// SPDX-License-Identifier: MIT
// The worksheet builder seen from outside: the window as it starts, the sheet
// that each pattern gives, the order of the random draws, and rebuilding the
// figures from the problem table.
#include "digit_sources.h"
#include "ink.h"
#include "sheet_invariants.h"

#include "figure/HissanSeki.h"
#include "platform/RadioGroup.h"
#include "platform/StringGrid.h"
#include "worksheet/DigitSource.h"
#include "worksheet/SheetLayout.h"
#include "window/UnitQuorvel.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

#include <algorithm>
#include <array>
#include <memory>
#include <set>

namespace {

// The designed outer size, from which the expected cells follow: (1036 - 32) / 4 = 251 wide and
// (766 - 48) / 2 = 359 high for 4 columns and 2 rows.
constexpr int OuterWidth = 1036;
constexpr int OuterHeight = 766;

// Collects the names of the figures the window holds now, in number order, so that one comparison
// with expectedNames finds missing, stray and misnamed figures alike.
QStringList figureNames(const TFormQuorvel &form)
{
    QStringList names;
    for (const THissanSeki *figure : figuresOf(form))
        names << figure->objectName();
    // The number starts after the seven letters of Quorfig. Sorted as plain text, Quorfig10 would
    // come before Quorfig2.
    std::sort(names.begin(), names.end(),
        [](const QString &a, const QString &b) { return a.mid(7).toInt() < b.mid(7).toInt(); });
    return names;
}

QStringList expectedNames(int count)
{
    QStringList names;
    for (int k = 1; k <= count; ++k)
        names << QStringLiteral("Quorfig%1").arg(k);
    return names;
}

// A figure's factors as the table writes them: decimal, no leading zeros.
QString multiplicandText(const THissanSeki &f)
{
    return QString::number(figureMultiplicand(f));
}

QString multiplierText(const THissanSeki &f)
{
    return QString::number(figureMultiplier(f));
}

// Push buttons, check boxes and radio buttons share one base class, so the first test serves them
// all. A control with no caption of these kinds, such as a table or a number field, gives an empty
// string, which the rows for them expect.
QString captionOf(const QWidget *w)
{
    if (auto *button = qobject_cast<const QAbstractButton *>(w))
        return button->text();
    if (auto *label = qobject_cast<const QLabel *>(w))
        return label->text();
    if (auto *box = qobject_cast<const QGroupBox *>(w))
        return box->title();
    return QString();
}

// The date-and-name line, put together as the design describes it.
QString dateAndNameLine()
{
    const QString ideographic(u'\u3000');
    // The sum starts with a QString, so the characters after it are appended; two bare characters
    // would be added as numbers. Ideographic and ordinary spaces differ in the comparison, so
    // their kinds and counts have to match exactly.
    return ideographic + u'月' + ideographic + u'日' + u'（' + ideographic.repeated(2) + u'）'
        + QStringLiteral("なまえ") + ideographic.repeated(4) + QStringLiteral("    ")
        + ideographic.repeated(2);
}

} // namespace

// Each test starts from a freshly shown window and works it by clicks or by direct calls. Choosing
// a pattern or renewing draws problems into the table and makes the figures; Sakujo frees the
// figures and Sakusei makes them again from the table. The checks therefore compare table, figures
// and builder state with each other. Where the digits matter, a scripted digit source replaces the
// random one and counts what is asked of it.
class TstWorksheet : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startUpTable();
    void startUpSheet();
    void startUpSheetShowsProblemsWithoutAnswers();
    void startUpPanelAndLabels();
    void windowSettings();
    void controls_data();
    void controls();
    void patternItems();

    void sheetGeometry_data();
    void sheetGeometry();
    void patterns_data();
    void patterns();
    void largestSheetToSmallestLeavesNoStrayFigure();
    void regenerateMakesNoFigureTwice();
    void resizedWindowLaysTheSameProblemsOutAgain();
    void smallestWindowKeepsEveryFigureApart_data();
    void smallestWindowKeepsEveryFigureApart();

    void drawOrder_data();
    void drawOrder();
    void noPatternSelectedChangesNothing();

    void rebuildSplitsTableTexts_data();
    void rebuildSplitsTableTexts();
    void rebuildKeepsDigitsForTextOutOfRange_data();
    void rebuildKeepsDigitsForTextOutOfRange();
    void rebuildTakesCurrentSettings();
    void createComponentOnTakenNameChangesNothing();
    void sakujoFreesTheWholeSheet();
    void twoWindowsKeepTheirOwnSheets();

private:
    void selectPattern(int index);
    void renew();
    // With no script given it serves as a counter, for tests which expect that nothing is drawn.
    TSequenceDigitSource *installSequence(const QList<int> &script = {});
    // Figure k with every property check of the sheet it belongs to.
    void checkFigureAtCell(int k, int i, int j, int cellWidth, int cellHeight);

    std::unique_ptr<TFormQuorvel> m_form;
};

// Qt Test calls this before each test function and again before each data row, so no pattern,
// table text or font size carries over from one row to the next.
void TstWorksheet::init()
{
    m_form = std::make_unique<TFormQuorvel>();
    m_form->show();
    // Later steps click on the window and take its picture, which needs it to be really on the
    // screen.
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
}

// Runs after a failed test too, so the window and the figures it owns are gone before the next
// init.
void TstWorksheet::cleanup()
{
    m_form.reset();
}

// Picks a pattern as a person would, with the mouse, so the window's own handlers run and the new
// sheet is ready on return.
void TstWorksheet::selectPattern(int index)
{
    QRadioButton *item = m_form->RadioGroupDangumi->Button(index);
    // A failed check in a helper leaves the helper alone: the caller goes on, though the test is
    // already counted as failed.
    QVERIFY(item);
    // A radio button answers to clicks on its mark or its text, and the middle of a wide item may
    // miss both. Eight pixels from the left edge, halfway down, hits the mark.
    QTest::mouseClick(item, Qt::LeftButton, {}, QPoint(8, item->height() / 2));
    QCOMPARE(m_form->RadioGroupDangumi->ItemIndex(), index);
}

void TstWorksheet::renew()
{
    QTest::mouseClick(m_form->ButtonKoushin, Qt::LeftButton);
}

// Hands the window a scripted source and returns a plain pointer for reading its counters. The
// window owns the source, so the pointer is good while the window keeps that source, and the
// caller must not delete it.
TSequenceDigitSource *TstWorksheet::installSequence(const QList<int> &script)
{
    auto source = std::make_unique<TSequenceDigitSource>(script);
    // Taken before the move, after which source is empty.
    TSequenceDigitSource *raw = source.get();
    m_form->SetDigitSource(std::move(source));
    return raw;
}

// Here k is the figure's number, i its row and j its column, all counted from 1. The figure must
// be a visible child of the window, stand at the corner of its cell and agree with column k of the
// table.
void TstWorksheet::checkFigureAtCell(int k, int i, int j, int cellWidth, int cellHeight)
{
    const THissanSeki *figure = m_form->Figure(k);
    QVERIFY2(figure, qPrintable(QStringLiteral("figure %1 is missing").arg(k)));
    QCOMPARE(figure->parentWidget(), m_form.get());
    QVERIFY(figure->isVisible());
    // The first cell starts at (32, 48). Figure 6 of the start-up sheet is in row 2, column 2, so
    // its corner is 251 + 32 = 283 across and 359 + 48 = 407 down.
    QCOMPARE(figure->geometry().topLeft(), QPoint(cellWidth * (j - 1) + 32, cellHeight * (i - 1) + 48));
    QCOMPARE(figure->toolTip(), figure->objectName());
    // The table and the figure hold the same problem.
    QCOMPARE(m_form->StringGrid1->Cell(k, 1), multiplicandText(*figure));
    QCOMPARE(m_form->StringGrid1->Cell(k, 2), multiplierText(*figure));
    // The product is worked out afresh from the figure's factors, not read from it. At most it is
    // 999 × 999 = 998001, which fits an int.
    QCOMPARE(m_form->StringGrid1->Cell(k, 3),
        QString::number(multiplicandText(*figure).toInt() * multiplierText(*figure).toInt()));
}

// ---------------------------------------------------------------- start-up

void TstWorksheet::startUpTable()
{
    const TStringGrid *table = m_form->StringGrid1;
    // One column of labels and eight of problems. Cell takes the column first and the row second,
    // so the labels 上, 下 and 答 go down column 0.
    QCOMPARE(table->ColCount(), 9);
    QCOMPARE(table->RowCount(), 4);
    QCOMPARE(table->ColWidth(0), 18);
    QCOMPARE(table->Cell(0, 0), QString());
    QCOMPARE(table->Cell(0, 1), QStringLiteral("上"));
    QCOMPARE(table->Cell(0, 2), QStringLiteral("下"));
    QCOMPARE(table->Cell(0, 3), QStringLiteral("答"));
    // The labels reach 30 although the table has 9 columns now: cells beyond the column count keep
    // their text and can be read. The largest sheet, with 28 problems, is covered.
    for (int n = 1; n <= 30; ++n)
        QCOMPARE(table->Cell(n, 0), QString::number(n));
    QCOMPARE(table->Cell(31, 0), QString());
}

// The window must come up with a full sheet of pattern 0 before anyone has clicked: 2 rows of 4,
// answers off.
void TstWorksheet::startUpSheet()
{
    QCOMPARE(m_form->LabelHyoudai->text(), QStringLiteral("？？？×？？？"));
    QCOMPARE(m_form->Builder().GridRows, 2);
    QCOMPARE(m_form->Builder().GridCols, 4);
    QCOMPARE(m_form->Builder().ShowAnswerFlag, false);
    QCOMPARE(m_form->RadioGroupDangumi->ItemIndex(), 0);

    QCOMPARE(figureNames(*m_form), expectedNames(8));
    QVERIFY(!m_form->Figure(9));
    // Asked both of the window's own lookup and of the object tree, so a ninth figure known to
    // just one of them would still be found.
    QVERIFY(!m_form->findChild<QObject *>(QStringLiteral("Quorfig9")));

    for (int k = 1; k <= 8; ++k) {
        const THissanSeki *figure = m_form->Figure(k);
        QVERIFY(figure);
        QCOMPARE(figure->ShowRuledLine(), true);
        QCOMPARE(figure->ShowAnswer(), false);
        QCOMPARE(figure->FontSize(), 30);
        // The first pattern draws all six digits, so a 0 in any place would be an error.
        for (int digit : {figure->VL1_1(), figure->VL1_10(), figure->VL1_100(), figure->VL2_1(),
                 figure->VL2_10(), figure->VL2_100()})
            QVERIFY2(digit >= 1 && digit <= 9,
                qPrintable(QStringLiteral("figure %1 has digit %2").arg(k).arg(digit)));
        // Three digits each, and the product in row 3.
        QCOMPARE(m_form->StringGrid1->Cell(k, 1).size(), 3);
        QCOMPARE(m_form->StringGrid1->Cell(k, 2).size(), 3);
        // Figures are numbered along the rows. For k = 6, 5 / 4 + 1 gives row 2 and 5 % 4 + 1
        // gives column 2.
        checkFigureAtCell(k, (k - 1) / 4 + 1, (k - 1) % 4 + 1, 251, 359);
    }
}

// Checks what is really painted: the window's picture is taken and ink is counted inside single
// digit cells, since the properties alone would not show a digit left undrawn or an answer drawn
// by mistake.
void TstWorksheet::startUpSheetShowsProblemsWithoutAnswers()
{
    // Once every figure has painted at the size its paint gave it.
    QTRY_VERIFY(sheetSettled(*m_form));
    QCoreApplication::processEvents();
    const QImage sheet = m_form->grab().toImage();
    // The settings panel lies over part of the sheet. Cells it touches are skipped, because the
    // ink there would be the panel's.
    const QRect panel = m_form->GroupBoxStart->geometry();
    const auto ink = [&sheet](const QRect &area) { return InkPixels(sheet, area, 64); };

    // Font size 30: rows of 45 pixels less the shared lines, the ones column
    // ending 10 pixels inside the figure; the product row is the sixth.
    constexpr int F = 30;
    for (int k = 1; k <= 8; ++k) {
        const THissanSeki *f = m_form->Figure(k);
        // Gives the inside of one digit cell. Place 0 is the ones column, counted from the right,
        // so it starts 30 + 10 = 40 pixels from the figure's right edge. Three pixels are taken
        // off on each side, leaving 24 across, to keep the ruled lines out of the count.
        const auto cell = [f](int place, int top, int bottom) {
            return QRect(
                f->x() + f->width() - (place + 1) * F - 10 + 3, f->y() + top + 3, F - 6, bottom - top - 6);
        };
        for (int place = 0; place < 3; ++place) {
            // The two bands are the rows of the upper and the lower factor; they overlap by the
            // line they share, which the three-pixel margin leaves out again.
            for (const QRect &digit : {cell(place, 1, 44), cell(place, 43, 87)}) {
                if (!digit.intersects(panel))
                    QVERIFY2(ink(digit) > 20, qPrintable(QStringLiteral("figure %1 misses a digit").arg(k)));
            }
        }
        // Every product has a ones digit, so a blank ones cell is enough to show that the answer
        // is hidden.
        const QRect productOnes = cell(0, 215, 259);
        if (!productOnes.intersects(panel))
            QVERIFY2(ink(productOnes) == 0, qPrintable(QStringLiteral("figure %1 shows its answer").arg(k)));
    }
}

// The panel starts open, and the button that opens it is hidden meanwhile. The table and the font
// size field are hidden as well, yet they already hold their values and the sheet is built from
// them.
void TstWorksheet::startUpPanelAndLabels()
{
    QVERIFY(m_form->GroupBoxStart->isVisible());
    QVERIFY(m_form->ButtonRadioGroupBoxStartClose->isVisible());
    QVERIFY(m_form->RadioGroupDangumi->isVisible());
    QVERIFY(!m_form->ButtonStart->isVisible());
    QVERIFY(!m_form->SpinEditFontSize->isVisible());
    QVERIFY(!m_form->LabelFontSize->isVisible());
    QVERIFY(!m_form->StringGrid1->isVisible());
    QVERIFY(m_form->ButtonKoushin->isVisible());
    QVERIFY(m_form->ButtonPrintOut->isVisible());
    QVERIFY(m_form->ButtonPrinterSetup->isVisible());

    QCOMPARE(m_form->LabelProjectName->text(), QStringLiteral("Quorvel"));
    QVERIFY(m_form->CheckBoxRuledLine->isChecked());
    // This box is ticked while the sheet on the screen shows no answers: by its hint it concerns
    // the second printed page, not the builder's ShowAnswerFlag.
    QVERIFY(m_form->CheckBoxPrintAnswer->isChecked());

    QCOMPARE(m_form->SpinEditFontSize->value(), 30);
    QCOMPARE(m_form->SpinEditFontSize->minimum(), 20);
    QCOMPARE(m_form->SpinEditFontSize->maximum(), 40);
    QCOMPARE(m_form->StringGrid1->DefaultColWidth(), 32);
    QCOMPARE(m_form->StringGrid1->DefaultRowHeight(), 15);

    QVERIFY(m_form->LabelGappiNamae->font().underline());
}

void TstWorksheet::windowSettings()
{
    QCOMPARE(m_form->objectName(), QStringLiteral("FormQuorvel"));
    QCOMPARE(m_form->windowTitle(), QStringLiteral("Quorvel"));
    QCOMPARE(m_form->toolTip(), QStringLiteral("ダブルクリックで更新します。"));
    // Most position tests below count on this outer size; if it were off, their corners would be
    // off with it.
    QCOMPARE(m_form->OuterWidth(), OuterWidth);
    QCOMPARE(m_form->OuterHeight(), OuterHeight);
    QCOMPARE(m_form->frameGeometry().topLeft(), QPoint(1, 1));
    QCOMPARE(m_form->font().pixelSize(), 12);
    // The sheet is white where nothing stands on it.
    const QImage image = m_form->grab().toImage();
    // The first column of figures begins at x = 32, so x = 20 lies to the left of all of them.
    QCOMPARE(image.pixelColor(20, 700), QColor(Qt::white));
    QCOMPARE(image.pixelColor(1020, 750), QColor(Qt::white));
}

// One row for each control, with its position measured from the parent named in the row, not from
// the window.
void TstWorksheet::controls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QPoint>("position");
    QTest::addColumn<QSize>("size"); // an invalid size: a label as large as its caption
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<int>("fontPixels");

    const QString window = QStringLiteral("FormQuorvel");
    const QString panel = QStringLiteral("GroupBoxStart");
    // A QSize made without arguments is -1 by -1 and so not valid, which is how controls() knows
    // to compare with the size hint instead.
    const QSize captionSize;

    QTest::newRow("print button") << "ButtonPrintOut" << window << QPoint(120, 376) << QSize(57, 25)
                                  << "印刷(&P)"
                                  << "プリンタで印刷します。" << 13;
    QTest::newRow("printer set-up button")
        << "ButtonPrinterSetup" << window << QPoint(16, 376) << QSize(97, 25) << "プリンタ設定(&U)"
        << "プリンタの設定をします。" << 12;
    QTest::newRow("date and name line") << "LabelGappiNamae" << window << QPoint(440, 8) << captionSize
                                        << dateAndNameLine() << QString() << 29;
    QTest::newRow("program name") << "LabelProjectName" << window << QPoint(0, 8) << captionSize << "Quorvel"
                                  << QString() << 12;
    QTest::newRow("settings panel, as designed")
        << "GroupBoxStart" << window << QPoint(264, 56) << QSize(377, 347) << "初期設定"
        << "初期設定：紙面には表示されません。" << 12;
    QTest::newRow("cells check box") << "CheckBoxRuledLine" << panel << QPoint(8, 13) << QSize(145, 17)
                                     << "位取りの枠線表示(&K)"
                                     << "位取りの枠線の表示/非表示を決めます。" << 12;
    QTest::newRow("answer check box")
        << "CheckBoxPrintAnswer" << panel << QPoint(8, 37) << QSize(97, 17) << "解答も印刷(&O)"
        << "印字する際、1枚目に問題を、2枚目に解答を印刷します。" << 12;
    QTest::newRow("problem table") << "StringGrid1" << window << QPoint(16, 408) << QSize(953, 73)
                                   << QString() << QString() << 12;
    QTest::newRow("renew button") << "ButtonKoushin" << window << QPoint(184, 376) << QSize(75, 25)
                                  << "更新(&N)" << QString() << 12;
    QTest::newRow("font size label") << "LabelFontSize" << panel << QPoint(8, 69) << captionSize << "FontSize"
                                     << QString() << 12;
    QTest::newRow("font size field") << "SpinEditFontSize" << panel << QPoint(64, 66) << QSize(33, 21)
                                     << QString() << QString() << 12;
    QTest::newRow("title") << "LabelHyoudai" << window << QPoint(136, 8) << captionSize << "？？？×？？？"
                           << QString() << 12;
    QTest::newRow("pattern choice") << "RadioGroupDangumi" << panel << QPoint(152, 10) << QSize(217, 329)
                                    << "筆算の型(&D)" << QString() << 12;
    QTest::newRow("panel close button") << "ButtonRadioGroupBoxStartClose" << panel << QPoint(2, 320)
                                        << QSize(75, 25) << "閉じる(&C)" << QString() << 12;
    QTest::newRow("print size label")
        << "LabelPrintSize" << panel << QPoint(536, 13) << QSize(153, 15) << "大きさ(&L)" << QString() << 12;
    QTest::newRow("print size choice")
        << "ComboBoxPrintSize" << panel << QPoint(536, 30) << QSize(153, 24) << QString()
        << "大きく印刷します（大は1.4倍以上、特大は2倍以上）。"
           "問題は同じで、1枚を2ページ以上に分けます。画面の表示は変わりません。"
        << 12;
    QTest::newRow("face label") << "LabelFace" << panel << QPoint(536, 62) << QSize(153, 15) << "書体(&Y)"
                                << QString() << 12;
    QTest::newRow("face choice") << "ComboBoxFace" << panel << QPoint(536, 79) << QSize(153, 24) << QString()
                                 << "紙面の文字と数字の書体です。" << 12;
    QTest::newRow("panel open button")
        << "ButtonStart" << window << QPoint(266, 376) << QSize(75, 25) << "初期設定(&S)"
        << "枠線の表示や筆算の型、解答の印刷などの設定をします。" << 12;
}

void TstWorksheet::controls()
{
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QPoint, position);
    QFETCH(QSize, size);
    QFETCH(QString, caption);
    QFETCH(QString, hint);
    QFETCH(int, fontPixels);

    // The search goes through all levels below the window, so controls inside the panel are found
    // by name too; the parent is then checked on its own.
    auto *control = m_form->findChild<QWidget *>(name);
    QVERIFY2(control, qPrintable(name));
    QVERIFY(control->parentWidget());
    QCOMPARE(control->parentWidget()->objectName(), parent);
    QCOMPARE(control->pos(), position);
    // The width of a caption depends on the font at hand, so those labels are held to their own
    // size hint and not to fixed numbers.
    if (size.isValid())
        QCOMPARE(control->size(), size);
    else
        QCOMPARE(control->size(), control->sizeHint());
    QCOMPARE(captionOf(control), caption);
    QCOMPARE(control->toolTip(), hint);
    QCOMPARE(control->font().pixelSize(), fontPixels);
}

void TstWorksheet::patternItems()
{
    // The place in this list is the pattern number used throughout the tests. An ideographic space
    // stands where a factor has no digit: item 13 is two digits times one.
    const QStringList expected = {
        QStringLiteral("？？？×？？？（１２３×４５６）"),
        QStringLiteral("？？？×？？０（１２３×４５０）"),
        QStringLiteral("？？？×？０？（１２３×４０６）"),
        QStringLiteral("？？？×？００（１２３×４００）"),
        QStringLiteral("？？？×　？？（１２３×　５６）"),
        QStringLiteral("？？？×　？０（１２３×　５０）"),
        QStringLiteral("？？？×　　？（１２３×　　６）"),
        QStringLiteral("　？？×？？？（　２３×４５６）"),
        QStringLiteral("　？？×？？０（　２３×４５０）"),
        QStringLiteral("　？？×？０？（　２３×４０６）"),
        QStringLiteral("　？？×？００（　２３×４００）"),
        QStringLiteral("　？？×　？？（　２３×　５６）"),
        QStringLiteral("　？？×　？０（　２３×　５０）"),
        QStringLiteral("　？？×　　？（　２３×　　６）"),
        QStringLiteral("　　？×　　？（　　３×　　６）"),
    };
    QCOMPARE(m_form->RadioGroupDangumi->Items(), expected);
    for (int i = 0; i < expected.size(); ++i) {
        QRadioButton *item = m_form->RadioGroupDangumi->Button(i);
        QVERIFY(item);
        QCOMPARE(item->text(), expected.at(i));
        QVERIFY(item->isVisible());
        // One column: every item below the one before.
        if (i > 0)
            QVERIFY(item->y() > m_form->RadioGroupDangumi->Button(i - 1)->y());
    }
}

// ---------------------------------------------------------------- sheets

void TstWorksheet::sheetGeometry_data()
{
    QTest::addColumn<int>("pattern");
    QTest::addColumn<int>("cellWidth");
    QTest::addColumn<int>("cellHeight");
    QTest::addColumn<int>("figure");
    QTest::addColumn<QPoint>("corner");

    // Four columns and two rows: figure 6 is in row 2, column 2, at 251 + 32 = 283 and 359 + 48 =
    // 407.
    QTest::newRow("3x3 digits, figure 6") << 0 << 251 << 359 << 6 << QPoint(283, 407);
    // Six columns: 1004 / 6 = 167, remainder dropped. Figure 12 is the last of row 2, at 167 × 5 +
    // 32 = 867.
    QTest::newRow("2x2 digits, figure 12") << 11 << 167 << 359 << 12 << QPoint(867, 407);
    // Seven columns and four rows: 1004 / 7 = 143 and 718 / 4 = 179. Figure 28 is in the last
    // cell, at 143 × 6 + 32 = 890 and 179 × 3 + 48 = 585.
    QTest::newRow("1x1 digit, figure 28") << 14 << 143 << 179 << 28 << QPoint(890, 585);
    // Figure 9 is the second of row 2, as a row holds seven: 143 + 32 = 175 and 179 + 48 = 227. A
    // sheet numbered down the columns would fail here.
    QTest::newRow("1x1 digit, figure 9") << 14 << 143 << 179 << 9 << QPoint(175, 227);
}

void TstWorksheet::sheetGeometry()
{
    QFETCH(int, pattern);
    QFETCH(int, cellWidth);
    QFETCH(int, cellHeight);
    QFETCH(int, figure);
    QFETCH(QPoint, corner);

    // The corners in the rows hold for the designed size alone, so a window of another size is
    // reported first.
    QCOMPARE(m_form->OuterWidth(), OuterWidth);
    QCOMPARE(m_form->OuterHeight(), OuterHeight);
    selectPattern(pattern);
    QCOMPARE(int(m_form->Builder().CellWidth), cellWidth);
    QCOMPARE(int(m_form->Builder().CellHeight), cellHeight);
    const THissanSeki *f = m_form->Figure(figure);
    QVERIFY(f);
    // The figure's own Left and Top and the widget's geometry are compared separately, since both
    // must tell of the same place.
    QCOMPARE(QPoint(f->Left(), f->Top()), corner);
    QCOMPARE(f->geometry().topLeft(), corner);
}

void TstWorksheet::patterns_data()
{
    QTest::addColumn<int>("pattern");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("cols");
    QTest::addColumn<int>("rows");
    // Hundreds, tens, ones: R a drawn digit, 0 a digit fixed at 0.
    QTest::addColumn<QString>("multiplicand");
    QTest::addColumn<QString>("multiplier");

    QTest::newRow("0 ???x???") << 0 << "？？？×？？？" << 4 << 2 << "RRR"
                               << "RRR";
    QTest::newRow("1 ???x??0") << 1 << "？？？×？？０" << 4 << 2 << "RRR"
                               << "RR0";
    QTest::newRow("2 ???x?0?") << 2 << "？？？×？０？" << 4 << 2 << "RRR"
                               << "R0R";
    QTest::newRow("3 ???x?00") << 3 << "？？？×？００" << 4 << 4 << "RRR"
                               << "R00";
    QTest::newRow("4 ???x ??") << 4 << "？？？×　？？" << 4 << 2 << "RRR"
                               << "0RR";
    QTest::newRow("5 ???x ?0") << 5 << "？？？×　？０" << 5 << 4 << "RRR"
                               << "0R0";
    QTest::newRow("6 ???x  ?") << 6 << "？？？×　　？" << 5 << 4 << "RRR"
                               << "00R";
    QTest::newRow("7  ??x???") << 7 << "　？？×？？？" << 5 << 2 << "0RR"
                               << "RRR";
    QTest::newRow("8  ??x??0") << 8 << "　？？×？？０" << 5 << 2 << "0RR"
                               << "RR0";
    QTest::newRow("9  ??x?0?") << 9 << "　？？×？０？" << 5 << 2 << "0RR"
                               << "R0R";
    QTest::newRow("10  ??x?00") << 10 << "　？？×？００" << 5 << 4 << "0RR"
                                << "R00";
    QTest::newRow("11  ??x ??") << 11 << "　？？×　？？" << 6 << 2 << "0RR"
                                << "0RR";
    QTest::newRow("12  ??x ?0") << 12 << "　？？×　？０" << 6 << 4 << "0RR"
                                << "0R0";
    QTest::newRow("13  ??x  ?") << 13 << "　？？×　　？" << 6 << 4 << "0RR"
                                << "00R";
    QTest::newRow("14   ?x  ?") << 14 << "　　？×　　？" << 7 << 4 << "00R"
                                << "00R";
}

// Runs 50 sheets of one pattern. On each sheet the grid, the names, the places, the table and the
// digits must hold; over all of them together the drawn digits must cover 1 to 9.
void TstWorksheet::patterns()
{
    QFETCH(int, pattern);
    QFETCH(QString, title);
    QFETCH(int, cols);
    QFETCH(int, rows);
    QFETCH(QString, multiplicand);
    QFETCH(QString, multiplier);

    // Six characters in the order of the digits array below, so place d of the mask speaks of
    // digits[d].
    const QString mask = multiplicand + multiplier;
    const int count = rows * cols;
    // Whole-number division, as the builder must do it: with 7 columns 1004 / 7 gives 143, and the
    // 3 pixels over stay unused at the right.
    const int cellWidth = (OuterWidth - 32) / cols;
    const int cellHeight = (OuterHeight - 48) / rows;
    // The values seen at each digit place over all sheets.
    std::array<std::set<int>, 6> seen;

    selectPattern(pattern);
    for (int sheet = 0; sheet < 50; ++sheet) {
        // Choosing the pattern has already made the first sheet, so renewing starts with the
        // second.
        if (sheet > 0)
            renew();
        QCOMPARE(m_form->LabelHyoudai->text(), title);
        QCOMPARE(m_form->Builder().GridCols, cols);
        QCOMPARE(m_form->Builder().GridRows, rows);
        QCOMPARE(m_form->StringGrid1->ColCount(), count + 1);
        QCOMPARE(figureNames(*m_form), expectedNames(count));

        for (int k = 1; k <= count; ++k) {
            checkFigureAtCell(k, (k - 1) / cols + 1, (k - 1) % cols + 1, cellWidth, cellHeight);
            const THissanSeki *f = m_form->Figure(k);
            QCOMPARE(f->ShowRuledLine(), true);
            QCOMPARE(f->ShowAnswer(), false);
            const int digits[6]
                = {f->VL1_100(), f->VL1_10(), f->VL1_1(), f->VL2_100(), f->VL2_10(), f->VL2_1()};
            for (int d = 0; d < 6; ++d) {
                if (mask.at(d) == u'0') {
                    QVERIFY2(digits[d] == 0,
                        qPrintable(QStringLiteral("figure %1 digit %2 is %3, fixed at 0")
                                       .arg(k)
                                       .arg(d)
                                       .arg(digits[d])));
                } else {
                    QVERIFY2(digits[d] >= 1 && digits[d] <= 9,
                        qPrintable(QStringLiteral("figure %1 digit %2 is %3").arg(k).arg(d).arg(digits[d])));
                    seen[static_cast<size_t>(d)].insert(digits[d]);
                }
            }
        }
    }
    // Hundreds of draws at each place: every digit from 1 to 9 turns up.
    const std::set<int> all = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    // Even the smallest sheet, with 8 problems, gives 50 × 8 = 400 draws at a place. With even
    // draws the chance that a given digit never comes is (8/9) to the power 400, far too small to
    // upset a run. Fixed places have collected nothing and are passed over.
    for (int d = 0; d < 6; ++d) {
        if (mask.at(d) != u'0')
            QVERIFY2(seen[static_cast<size_t>(d)] == all,
                qPrintable(QStringLiteral("digit place %1 drew only %2 distinct values")
                               .arg(d)
                               .arg(seen[static_cast<size_t>(d)].size())));
    }
}

// Going from 28 figures to 8 must remove figures 9 to 28 altogether, not just stop using them.
void TstWorksheet::largestSheetToSmallestLeavesNoStrayFigure()
{
    selectPattern(14);
    QCOMPARE(figureNames(*m_form), expectedNames(28));
    selectPattern(0);
    QCOMPARE(figureNames(*m_form), expectedNames(8));
    // Looked up by name in the object tree, where a figure merely hidden or still waiting for its
    // deletion would be found as well.
    for (int k = 9; k <= 28; ++k)
        QVERIFY2(!m_form->findChild<QObject *>(QStringLiteral("Quorfig%1").arg(k)),
            qPrintable(QString::number(k)));
    QCOMPARE(m_form->StringGrid1->ColCount(), 9);
}

// Takes a renewal apart into its steps, clear, draw and rebuild, to show that the rebuild after a
// draw leaves the figures as they are.
void TstWorksheet::regenerateMakesNoFigureTwice()
{
    selectPattern(5);
    m_form->Sakujo(nullptr);
    m_form->DangumiKakidashi(nullptr);
    const QList<THissanSeki *> made = figuresOf(*m_form);
    // Pattern 5 has 5 columns and 4 rows, so 20 figures exist before Sakusei is called.
    QCOMPARE(made.size(), 20);
    const QStringList problems = tableProblems(*m_form, 20);
    m_form->Sakusei(nullptr);
    // The generator made every figure; Sakusei finds them all and adds none.
    QCOMPARE(figuresOf(*m_form), made);
    QCOMPARE(tableProblems(*m_form, 20), problems);
    QCOMPARE(int(m_form->Builder().CellWidth), 200);
    QCOMPARE(int(m_form->Builder().CellHeight), 179);
    // The digit variables end with the last problem of the sheet.
    const THissanSeki *last = m_form->Figure(20);
    // The builder keeps one variable for each digit place. They are shared by all the problems in
    // turn, so after the run they can match the last one alone.
    QCOMPARE(m_form->Builder().Upper100 * 100 + m_form->Builder().Upper10 * 10 + m_form->Builder().Upper1,
        multiplicandText(*last).toInt());
    QCOMPARE(m_form->Builder().Lower100 * 100 + m_form->Builder().Lower10 * 10 + m_form->Builder().Lower1,
        multiplierText(*last).toInt());
}

// A new size moves the figures without drawing anything: the problems must be the same after
// growing and after shrinking back.
void TstWorksheet::resizedWindowLaysTheSameProblemsOutAgain()
{
    const QStringList problems = tableProblems(*m_form, 8);
    m_form->resize(m_form->size() + QSize(300, 200));
    // The new size may arrive through the event loop, so this comparison is tried again until it
    // holds or time runs out.
    QTRY_COMPARE(m_form->OuterWidth(), OuterWidth + 300);
    QCOMPARE(m_form->OuterHeight(), OuterHeight + 200);
    // (1336 - 32) / 4 = 326 and (966 - 48) / 2 = 459.
    QCOMPARE(m_form->Figure(6)->geometry().topLeft(), QPoint(326 + 32, 459 + 48));
    QCOMPARE(tableProblems(*m_form, 8), problems);
    QCOMPARE(sheetProblem(*m_form), QString());

    // Back to the designed size: the designed cells again, the same problems.
    m_form->resize(m_form->size() - QSize(300, 200));
    QTRY_COMPARE(m_form->Figure(6)->geometry().topLeft(), QPoint(251 + 32, 359 + 48));
    QCOMPARE(tableProblems(*m_form, 8), problems);
}

void TstWorksheet::smallestWindowKeepsEveryFigureApart_data()
{
    QTest::addColumn<int>("pattern");
    // The title is passed as an argument to "%s", so nothing in it can be read as a format.
    for (int p = 0; p < PatternCount; ++p)
        QTest::addRow("%s", qPrintable(Patterns()[static_cast<size_t>(p)].Title)) << p;
}

// Two questions for each pattern: whether the window refuses to shrink too far, and whether the
// smallest size it allows has room for any problem the pattern could draw.
void TstWorksheet::smallestWindowKeepsEveryFigureApart()
{
    QFETCH(int, pattern);

    selectPattern(pattern);
    // A window manager may hand out any size, even 1 x 1: the window stops at
    // its minimum, and the sheet is laid out for a real size.
    m_form->resize(1, 1);
    QTRY_COMPARE(m_form->size(), m_form->minimumSize());
    QVERIFY(m_form->minimumSize().width() < OuterWidth);
    QVERIFY(m_form->minimumSize().height() < OuterHeight);
    // Laid out for an outer width of 1, four columns would give (1 - 32) / 4, a negative cell
    // width. The upper bounds catch such a number wrapped round to a huge one.
    QVERIFY(m_form->Builder().CellWidth > 0 && m_form->Builder().CellWidth < OuterWidth);
    QVERIFY(m_form->Builder().CellHeight > 0 && m_form->Builder().CellHeight < OuterHeight);
    QVERIFY(QTest::qWaitFor([this] { return sheetSettled(*m_form); }));
    QCOMPARE(sheetProblem(*m_form), QString());

    // Even the largest problems of the pattern would stand apart and inside.
    const QSize largest = sheet::LargestFigure(Patterns()[static_cast<size_t>(pattern)], 30);
    const QList<THissanSeki *> figures = figuresOf(*m_form);
    for (const THissanSeki *f : figures) {
        const QRect box(f->geometry().topLeft(), largest);
        QVERIFY2(m_form->rect().contains(box), qPrintable(f->Name()));
        // Rectangles intersect when they share a pixel, so boxes which merely touch are allowed.
        for (const THissanSeki *other : figures) {
            if (other != f)
                QVERIFY2(!box.intersects(QRect(other->geometry().topLeft(), largest)),
                    qPrintable(f->Name() + u' ' + other->Name()));
        }
    }
}

// ---------------------------------------------------------------- draws

void TstWorksheet::drawOrder_data()
{
    QTest::addColumn<int>("pattern");
    QTest::addColumn<QList<int>>("script");
    QTest::addColumn<QStringList>("firstTwo");
    // Problems on the sheet times drawn digits in each: pattern 9 has 10 problems of 4 digits,
    // which makes 40. A draw of n gives the digit n + 1, so a drawn digit is never 0.
    QTest::addColumn<int>("digitsPerSheet");

    // Draws 0, 1, 2, 3 fill Upper1, Upper10, Lower1, Lower100: 21 x 403.
    QTest::newRow("2x3 digits with zero tens")
        << 9 << QList<int> {0, 1, 2, 3, 4, 5, 6, 7} << QStringList {"21×403=8463", "65×807=52455"} << 40;
    // All six places are drawn, ones, tens, hundreds, upper factor first: 0 to 5 give 321 and 654.
    // The next six, 6, 7, 8, 0, 1, 2, give 987 and 321.
    QTest::newRow("3x3 digits, ones first") << 0 << QList<int> {0, 1, 2, 3, 4, 5, 6, 7, 8, 0, 1, 2}
                                            << QStringList {"321×654=209934", "987×321=316827"} << 48;
    QTest::newRow("1x1 digit") << 14 << QList<int> {0, 1, 2, 3} << QStringList {"1×2=2", "3×4=12"} << 56;
    // The first six draws give 123 × 456 and the next six the same again, so that problem is
    // thrown away. The third six, 8, 7, 6, 2, 1, 0, give 789 × 123 as problem 2. Hence 8 × 6 + 6 =
    // 54 draws at least.
    QTest::newRow("a repeat is drawn again")
        << 0 << QList<int> {2, 1, 0, 5, 4, 3, 2, 1, 0, 5, 4, 3, 8, 7, 6, 2, 1, 0}
        << QStringList {"123×456=56088", "789×123=97047"} << 54;
}

void TstWorksheet::drawOrder()
{
    QFETCH(int, pattern);
    QFETCH(QList<int>, script);
    QFETCH(QStringList, firstTwo);
    QFETCH(int, digitsPerSheet);

    selectPattern(pattern);
    // Put in after the pattern is chosen, as that makes a sheet of its own. The counters then tell
    // of the one renewal below.
    TSequenceDigitSource *source = installSequence(script);
    renew();
    QCOMPARE(tableProblems(*m_form, 2), firstTwo);
    for (int k : {1, 2}) {
        const THissanSeki *f = m_form->Figure(k);
        QVERIFY(f);
        // The part before the equals sign, such as 21×403, is what the figure itself can be
        // compared with.
        QCOMPARE(multiplicandText(*f) + u'×' + multiplierText(*f), firstTwo.at(k - 1).section(u'=', 0, 0));
    }
    // Every digit of every problem is drawn, a repeated problem once more.
    QVERIFY2(source->Draws >= digitsPerSheet, qPrintable(QString::number(source->Draws)));
    const QStringList problems
        = tableProblems(*m_form, m_form->Builder().GridRows * m_form->Builder().GridCols);
    // A set keeps equal texts once, so a smaller set would mean the same problem twice on the
    // sheet.
    QCOMPARE(QSet<QString>(problems.begin(), problems.end()).size(), problems.size());
    // Reseeded once for the sheet, before its first draw.
    QCOMPARE(source->Randomizes, 1);
    QCOMPARE(source->DrawsBeforeFirstRandomize, 0);
}

// With no item selected, the generator may put the table's column count right but must leave the
// digits, the grid, the title and the figures alone.
void TstWorksheet::noPatternSelectedChangesNothing()
{
    // A reference, so the checks after the call read the builder's state as it is then. What must
    // be compared with the state before is copied out below.
    const TBuilderState &sheet = m_form->Builder();
    TSequenceDigitSource *source = installSequence();
    m_form->RadioGroupDangumi->SetItemIndex(-1);
    // Spoilt on purpose: 9 columns after the call show that the generator ran and set the count
    // from the grid, 2 × 4 + 1. The cells beyond the third are still read by tableProblems.
    m_form->StringGrid1->SetColCount(3);
    const QStringList problems = tableProblems(*m_form, 8);
    const QList<THissanSeki *> figures = figuresOf(*m_form);
    const int digits[6]
        = {sheet.Upper1, sheet.Upper10, sheet.Upper100, sheet.Lower1, sheet.Lower10, sheet.Lower100};
    const int cellWidth = sheet.CellWidth;
    const int cellHeight = sheet.CellHeight;

    m_form->DangumiKakidashi(nullptr);

    QCOMPARE(m_form->StringGrid1->ColCount(), 9);
    QCOMPARE(source->Draws, 0);
    QCOMPARE(source->Randomizes, 0);
    QCOMPARE(m_form->LabelHyoudai->text(), QStringLiteral("？？？×？？？"));
    QCOMPARE(sheet.GridRows, 2);
    QCOMPARE(sheet.GridCols, 4);
    QCOMPARE(int(sheet.CellWidth), cellWidth);
    QCOMPARE(int(sheet.CellHeight), cellHeight);
    QCOMPARE(tableProblems(*m_form, 8), problems);
    // The same pointers as before: no figure was freed or made again.
    QCOMPARE(figuresOf(*m_form), figures);
    const int after[6]
        = {sheet.Upper1, sheet.Upper10, sheet.Upper100, sheet.Lower1, sheet.Lower10, sheet.Lower100};
    for (int d = 0; d < 6; ++d)
        QCOMPARE(after[d], digits[d]);

    // A renew then ends with the same problems, made again from the table.
    renew();
    // The renewal has freed and remade the figures, and still nothing was drawn: the digits came
    // out of the table.
    QCOMPARE(source->Draws, 0);
    QCOMPARE(tableProblems(*m_form, 8), problems);
    QCOMPARE(figureNames(*m_form), expectedNames(8));
    for (int k = 1; k <= 8; ++k)
        checkFigureAtCell(k, (k - 1) / 4 + 1, (k - 1) % 4 + 1, 251, 359);
}

// ---------------------------------------------------------------- rebuild

void TstWorksheet::rebuildSplitsTableTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("hundreds");
    QTest::addColumn<int>("tens");
    QTest::addColumn<int>("ones");

    // The texts are split from the right and missing places become 0, so 450 gives 4, 5, 0, while
    // 56 gives 0, 5, 6.
    QTest::newRow("three digits") << "450" << 4 << 5 << 0;
    QTest::newRow("two digits") << "56" << 0 << 5 << 6;
    QTest::newRow("one digit") << "7" << 0 << 0 << 7;
    QTest::newRow("largest") << "999" << 9 << 9 << 9;
}

// Writes the same text in both factors, so the upper and the lower digits go through one set of
// expected numbers.
void TstWorksheet::rebuildSplitsTableTexts()
{
    QFETCH(QString, text);
    QFETCH(int, hundreds);
    QFETCH(int, tens);
    QFETCH(int, ones);

    TSequenceDigitSource *source = installSequence();
    m_form->StringGrid1->SetCell(1, 1, text);
    m_form->StringGrid1->SetCell(1, 2, text);
    // This change alone sets off the rebuild: the figures are made again from the edited table in
    // the new font size. 24 is within the field's range of 20 to 40.
    m_form->SpinEditFontSize->setValue(24);

    const THissanSeki *f = m_form->Figure(1);
    QVERIFY(f);
    QCOMPARE(int(f->VL1_100()), hundreds);
    QCOMPARE(int(f->VL1_10()), tens);
    QCOMPARE(int(f->VL1_1()), ones);
    QCOMPARE(int(f->VL2_100()), hundreds);
    QCOMPARE(int(f->VL2_10()), tens);
    QCOMPARE(int(f->VL2_1()), ones);
    QCOMPARE(f->FontSize(), 24);
    QCOMPARE(source->Draws, 0);
}

// Values on both sides of what three digits can show as a factor: 0 and -5 are too small, 1000 is
// too large.
void TstWorksheet::rebuildKeepsDigitsForTextOutOfRange_data()
{
    QTest::addColumn<QString>("text");

    QTest::newRow("zero") << "0";
    QTest::newRow("thousand") << "1000";
    QTest::newRow("negative") << "-5";
}

void TstWorksheet::rebuildKeepsDigitsForTextOutOfRange()
{
    QFETCH(QString, text);

    // Problem 1 sets the digit variables; problem 2's unusable texts keep them.
    m_form->StringGrid1->SetCell(1, 1, QStringLiteral("450"));
    m_form->StringGrid1->SetCell(1, 2, QStringLiteral("36"));
    m_form->StringGrid1->SetCell(2, 1, text);
    m_form->StringGrid1->SetCell(2, 2, text);
    // The figures have to go first, because Sakusei makes none where one of that name stands.
    m_form->Sakujo(nullptr);
    m_form->Sakusei(nullptr);

    const THissanSeki *f = m_form->Figure(2);
    QVERIFY(f);
    // Figure 1 was built just before with 450 and 36. The digit variables still hold them when
    // figure 2 is built, so it becomes a copy of the first problem.
    QCOMPARE(multiplicandText(*f), QStringLiteral("450"));
    QCOMPARE(multiplierText(*f), QStringLiteral("36"));
    // The unusable text stays in the table as it was typed, though the figure shows something
    // else.
    QCOMPARE(m_form->StringGrid1->Cell(2, 1), text);
}

void TstWorksheet::rebuildTakesCurrentSettings()
{
    // Cells off, as a person switches them: a new sheet without them.
    m_form->CheckBoxRuledLine->click();
    // Put in after the click, which makes a sheet of its own, so the count covers the rebuild
    // alone.
    TSequenceDigitSource *source = installSequence();
    const QStringList problems = tableProblems(*m_form, 8);
    const QList<THissanSeki *> old = figuresOf(*m_form);
    // A QPointer turns null when its object is destroyed. Comparing plain pointers would not do,
    // as a new figure may be given the address of an old one.
    QList<QPointer<THissanSeki>> watched;
    for (THissanSeki *f : old)
        watched << f;

    // Set straight in the builder; the present figures do not change, and the next ones made take
    // it up.
    m_form->Builder().ShowAnswerFlag = true;
    m_form->Sakujo(nullptr);
    m_form->Sakusei(nullptr);

    // Null as soon as the two calls return, so the old figures were destroyed there and not left
    // for the event loop.
    for (const QPointer<THissanSeki> &f : watched)
        QVERIFY(f.isNull());
    QCOMPARE(source->Draws, 0);
    QCOMPARE(tableProblems(*m_form, 8), problems);
    QCOMPARE(m_form->LabelHyoudai->text(), QStringLiteral("？？？×？？？"));
    QCOMPARE(figureNames(*m_form), expectedNames(8));
    for (int k = 1; k <= 8; ++k) {
        checkFigureAtCell(k, (k - 1) / 4 + 1, (k - 1) % 4 + 1, 251, 359);
        QCOMPARE(m_form->Figure(k)->ShowRuledLine(), false);
        QCOMPARE(m_form->Figure(k)->ShowAnswer(), true);
    }
}

void TstWorksheet::createComponentOnTakenNameChangesNothing()
{
    TBuilderState &sheet = m_form->Builder();
    THissanSeki *f = m_form->Figure(1);
    QVERIFY(f);
    const QString problem = multiplicandText(*f) + u'×' + multiplierText(*f);
    const QRect geometry = f->geometry();
    const auto count = figuresOf(*m_form).size();

    // All the digits are set to 0, so a figure filled again by the call below would show 0×0 in
    // place of its problem.
    sheet.Upper1 = sheet.Upper10 = sheet.Upper100 = sheet.Lower1 = sheet.Lower10 = sheet.Lower100 = 0;
    // Asks for cell 1, 1, where figure 1 stands, with numbers and flags unlike those it has, so
    // that any of them taken over would show in the checks below.
    m_form->CreateComponent(1, 1, 500, 500, 148, 139, false, true);

    QCOMPARE(m_form->Figure(1), f);
    QCOMPARE(figuresOf(*m_form).size(), count);
    QCOMPARE(multiplicandText(*f) + u'×' + multiplierText(*f), problem);
    QCOMPARE(f->ShowRuledLine(), true);
    QCOMPARE(f->ShowAnswer(), false);
    QCOMPARE(f->geometry(), geometry);
}

// Sakujo clears the figures and nothing more. The 24 problems in the table and the title outlive
// it, and that is what allows Sakusei to build the same sheet again.
void TstWorksheet::sakujoFreesTheWholeSheet()
{
    selectPattern(12);
    const QStringList problems = tableProblems(*m_form, 24);
    m_form->Sakujo(nullptr);
    QVERIFY(figuresOf(*m_form).isEmpty());
    QCOMPARE(tableProblems(*m_form, 24), problems);
    QCOMPARE(m_form->LabelHyoudai->text(), QStringLiteral("　？？×　？０"));
}

// Builder state, table and figures belong to one window. State shared between windows would show
// here as a changed grid, changed problems or answers appearing in the wrong window.
void TstWorksheet::twoWindowsKeepTheirOwnSheets()
{
    TFormQuorvel other;
    other.show();
    QVERIFY(QTest::qWaitForWindowExposed(&other));
    const QStringList mine = tableProblems(*m_form, 8);
    // A copy, not a reference, so it keeps the values from before the other window is worked.
    const TBuilderState before = m_form->Builder();

    // The other window goes to pattern 14 and shows answers: this one is untouched.
    QRadioButton *item = other.RadioGroupDangumi->Button(14);
    QTest::mouseClick(item, Qt::LeftButton, {}, QPoint(8, item->height() / 2));
    other.Builder().ShowAnswerFlag = true;
    // The flag alone alters no figure; the renewal makes new ones which take it up, as the last
    // check of this test requires.
    QTest::mouseClick(other.ButtonKoushin, Qt::LeftButton);
    QCOMPARE(other.Builder().GridCols, 7);
    QCOMPARE(other.Builder().GridRows, 4);

    QCOMPARE(tableProblems(*m_form, 8), mine);
    QCOMPARE(m_form->Builder().GridCols, 4);
    QCOMPARE(m_form->Builder().GridRows, 2);
    QCOMPARE(m_form->Builder().CellWidth, before.CellWidth);
    QCOMPARE(m_form->Builder().ShowAnswerFlag, false);
    QCOMPARE(sheetProblem(*m_form), QString());
    QCOMPARE(sheetProblem(other), QString());

    // And a new sheet here leaves the other's problems alone.
    const QStringList theirs = tableProblems(other, 28);
    renew();
    QCOMPARE(tableProblems(other, 28), theirs);
    // Checked after this window's own renewal, when its new figures would have picked up the other
    // window's flag if the two shared it.
    QCOMPARE(m_form->Figure(1)->ShowAnswer(), false);
    QCOMPARE(other.Figure(1)->ShowAnswer(), true);
}

QTEST_MAIN(TstWorksheet)
#include "tst_worksheet.moc"
