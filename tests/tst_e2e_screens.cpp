// SPDX-License-Identifier: MIT
// The window on one screen under a real window manager: the screen's size
// and scale come from the test's run (a virtual X server of that size,
// QT_SCALE_FACTOR). The window opens inside the work area with its title bar
// on the screen, every pattern's figures whole and clear of the buttons and
// of each other, and the settings panel inside the window; where the
// designed window fits, it opens exactly as designed. Division sheets too.
#include "sheet_invariants.h"

#include "worksheet/SheetLayout.h"
#include "window/UnitQuorvel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <iterator>
#include <memory>

namespace {

const QRect DesignedFrame(QPoint(sheet::DesignedLeft, sheet::DesignedTop), sheet::DesignedOuterSize);

} // namespace

class TstE2eScreens : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void opensInsideTheWorkArea();
    void everyPatternFits_data();
    void everyPatternFits();
    void everyChoiceStaysOnTheScreen_data();
    void everyChoiceStaysOnTheScreen();
    void everyDivisionPatternFits_data();
    void everyDivisionPatternFits();

private:
    void start();

    std::unique_ptr<TFormQuorvel> m_form;
};

void TstE2eScreens::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
}

void TstE2eScreens::cleanup()
{
    m_form.reset();
}

void TstE2eScreens::start()
{
    m_form = std::make_unique<TFormQuorvel>();
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    QTRY_VERIFY(m_form->windowHandle()->frameMargins().top() > 0);
    QVERIFY(QTest::qWaitFor([this] { return sheetSettled(*m_form); }));
}

void TstE2eScreens::opensInsideTheWorkArea()
{
    start();
    const QRect work = m_form->screen()->availableGeometry();
    qInfo("work area %dx%d at ratio %.2f", work.width(), work.height(), m_form->devicePixelRatio());
    QTRY_VERIFY2(work.contains(m_form->frameGeometry()),
        qPrintable(QStringLiteral("frame %1,%2 %3x%4")
                       .arg(m_form->frameGeometry().x())
                       .arg(m_form->frameGeometry().y())
                       .arg(m_form->frameGeometry().width())
                       .arg(m_form->frameGeometry().height())));
    const int fontSize = m_form->Figure(1)->FontSize();
    if (work.contains(DesignedFrame)) {
        // As designed: place, size, cells and figures.
        QTRY_COMPARE(m_form->frameGeometry(), DesignedFrame);
        QCOMPARE(fontSize, 30);
        QCOMPARE(int(m_form->Builder().CellWidth), 251);
        QCOMPARE(int(m_form->Builder().CellHeight), 359);
    } else {
        QVERIFY2(fontSize <= 30, qPrintable(QString::number(fontSize)));
    }
    // The settings panel lies inside the window, every control of it too.
    QVERIFY(m_form->GroupBoxStart->isVisible());
    QVERIFY(m_form->rect().contains(m_form->GroupBoxStart->geometry()));
}

void TstE2eScreens::everyPatternFits_data()
{
    QTest::addColumn<int>("pattern");
    for (int p = 0; p < PatternCount; ++p)
        QTest::addRow("%d", p + 1) << p;
}

void TstE2eScreens::everyPatternFits()
{
    QFETCH(int, pattern);
    start();
    m_form->SelectPattern(pattern);
    QVERIFY(QTest::qWaitFor([this] { return sheetSettled(*m_form); }));
    QCOMPARE(sheetProblem(*m_form), QString());
    QCOMPARE(figurePlacementProblem(*m_form), QString());
    // And again with the window at its smallest.
    m_form->resize(300, 200);
    QTRY_COMPARE(m_form->size(), m_form->minimumSize());
    QVERIFY(QTest::qWaitFor([this] { return sheetSettled(*m_form); }));
    QCOMPARE(sheetProblem(*m_form), QString());
    QCOMPARE(figurePlacementProblem(*m_form), QString());
}

void TstE2eScreens::everyChoiceStaysOnTheScreen_data()
{
    QTest::addColumn<int>("pattern");
    QTest::addColumn<bool>("carryBoxes");
    QTest::addColumn<TDecimals>("decimals");
    QTest::addColumn<QString>("face");
    QTest::addColumn<bool>("cells");

    const QString faces[]
        = {QStringLiteral("IPAGothic"), QStringLiteral("Klee One"), QStringLiteral("BIZ UDGothic")};
    // Every pattern with and without carry boxes, at the most decimal places
    // it takes (the widest figures), the faces and cells taken in turn.
    for (int p = 0; p < PatternCount; ++p) {
        TOptions most;
        most.Pattern = p;
        most.Decimals = {TDecimals::MaxPlaces, TDecimals::MaxPlaces};
        const TDecimals widest = Workable(most).Decimals;
        for (const bool boxes : {false, true}) {
            const QString &face = faces[size_t(p + boxes) % std::size(faces)];
            const bool cells = (p + boxes) % 2 == 0;
            QTest::addRow("pattern %d%s, decimals %d,%d, %s%s", p + 1, boxes ? ", carry boxes" : "",
                widest.Multiplicand, widest.Multiplier, qPrintable(face), cells ? "" : ", no cells")
                << p << boxes << widest << face << cells;
        }
    }
    // As a teacher met it: carry boxes on whole numbers, and with a face
    // and places that make the figures taller and wider.
    QTest::newRow("pattern 1, carry boxes") << 0 << true << TDecimals {} << faces[0] << true;
    QTest::newRow("pattern 1, carry boxes, decimals 1,1, Klee One")
        << 0 << true << TDecimals {1, 1} << faces[1] << true;
    QTest::newRow("pattern 4, carry boxes, decimals 1,0, Klee One")
        << 3 << true << TDecimals {1, 0} << faces[1] << true;
}

// Whatever a person chooses in the panel, the window stays inside the work
// area and every figure inside the window, the figures smaller where the
// screen needs it; nor can the window's smallest size reach off the screen.
void TstE2eScreens::everyChoiceStaysOnTheScreen()
{
    QFETCH(int, pattern);
    QFETCH(bool, carryBoxes);
    QFETCH(TDecimals, decimals);
    QFETCH(QString, face);
    QFETCH(bool, cells);

    start();
    m_form->SelectPattern(pattern);
    QComboBox *places = m_form->ComboBoxDecimals;
    places->setCurrentIndex(places->findData(decimals.Index()));
    m_form->ComboBoxDecimalsChange(places);
    QCOMPARE(m_form->Model().Options().Decimals, decimals);
    if (carryBoxes)
        m_form->CheckBoxCarryBoxes->click();
    QCOMPARE(m_form->Model().Options().CarryBoxes, carryBoxes);
    const int faceItem = m_form->ComboBoxFace->findData(face);
    if (faceItem < 0)
        QSKIP(qPrintable(face + QStringLiteral(" is not installed")));
    m_form->ComboBoxFace->setCurrentIndex(faceItem);
    m_form->ComboBoxFaceChange(m_form->ComboBoxFace);
    if (!cells)
        m_form->CheckBoxRuledLine->click();
    QCOMPARE(m_form->Model().Options().Cells, cells);
    QVERIFY(QTest::qWaitFor([this] { return sheetSettled(*m_form); }));

    const QRect work = m_form->screen()->availableGeometry();
    const auto frameText = [this] {
        const QRect f = m_form->frameGeometry();
        return QStringLiteral("frame %1,%2 %3x%4, figures at %5")
            .arg(f.x())
            .arg(f.y())
            .arg(f.width())
            .arg(f.height())
            .arg(m_form->Figure(1)->FontSize());
    };
    QTRY_VERIFY2(work.contains(m_form->frameGeometry()), qPrintable(frameText()));
    QCOMPARE(sheetProblem(*m_form), QString());
    QCOMPARE(figurePlacementProblem(*m_form), QString());
    // Made as small as it goes, it still fits the work area, every figure whole.
    const QMargins frame = m_form->windowHandle()->frameMargins();
    const QSize smallest = m_form->minimumSize().grownBy(frame);
    QVERIFY2(smallest.width() <= work.width() && smallest.height() <= work.height(),
        qPrintable(QStringLiteral("smallest %1x%2").arg(smallest.width()).arg(smallest.height())));
    m_form->resize(300, 200);
    QTRY_COMPARE(m_form->size(), m_form->minimumSize());
    QVERIFY(QTest::qWaitFor([this] { return sheetSettled(*m_form); }));
    QCOMPARE(figurePlacementProblem(*m_form), QString());
}

void TstE2eScreens::everyDivisionPatternFits_data()
{
    QTest::addColumn<int>("pattern");
    QTest::addColumn<TDecimals>("places");
    QTest::addColumn<int>("quotient"); // TOptions::Quotient
    for (int p = 0; p < DivisionPatternCount; ++p)
        QTest::addRow("%s", qPrintable(DivisionPatterns()[size_t(p)].Name)) << p << TDecimals {} << 0;
    // Decimals, whose longer workings take grids and figures of their own.
    const auto rule = [](hissan::EQuotient kind, int places) {
        return hissan::TQuotientRule {kind, places}.Index() + 1;
    };
    QTest::newRow("2/1, places 1,1, remainder:1")
        << 0 << TDecimals {1, 1} << rule(hissan::EQuotient::Remainder, 1);
    QTest::newRow("4/2, places 0,2, exact") << 5 << TDecimals {0, 2} << rule(hissan::EQuotient::Exact, 0);
    QTest::newRow("2/2, figures:3") << 3 << TDecimals {} << rule(hissan::EQuotient::Figures, 3);
    QTest::newRow("3/2, places 2,2, round:2") << 4 << TDecimals {2, 2} << rule(hissan::EQuotient::Round, 2);
}

// A division sheet of every pattern, as opened and with the window made as
// small as it goes: every figure whole inside the window and apart.
void TstE2eScreens::everyDivisionPatternFits()
{
    QFETCH(int, pattern);
    QFETCH(TDecimals, places);
    QFETCH(int, quotient);
    start();
    TOptions options = m_form->Model().Options();
    options.Operation = EOperation::Divide;
    options.Division = pattern;
    options.DivisionDecimals = places;
    options.Quotient = quotient;
    m_form->ShowOptions(options);
    QCOMPARE(m_form->Sheet().Operation, EOperation::Divide);
    QCOMPARE(m_form->Sheet().Pattern, pattern);
    QCOMPARE(m_form->Sheet().DivisionForm(), DivisionFormOf(options));
    QCOMPARE(m_form->LabelHyoudai->text(), DivisionPatterns()[size_t(pattern)].Title);
    QTRY_COMPARE(divisionFigureProblem(*m_form), QString());
    m_form->resize(300, 200);
    QTRY_COMPARE(m_form->size(), m_form->minimumSize());
    QTRY_COMPARE(divisionFigureProblem(*m_form), QString());
}

QTEST_MAIN(TstE2eScreens)
#include "tst_e2e_screens.moc"
