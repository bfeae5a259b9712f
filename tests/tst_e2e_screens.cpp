// SPDX-License-Identifier: MIT
// The window on one screen under a real window manager: the screen's size
// and scale come from the test's run (a virtual X server of that size,
// QT_SCALE_FACTOR). The window opens inside the work area with its title bar
// on the screen, every pattern's figures whole and clear of the buttons and
// of each other, and the settings panel inside the window; where the
// designed window fits, it opens exactly as designed.
#include "sheet_invariants.h"

#include "worksheet/SheetLayout.h"
#include "window/UnitQuorvel.h"

#include <QGroupBox>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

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

QTEST_MAIN(TstE2eScreens)
#include "tst_e2e_screens.moc"
