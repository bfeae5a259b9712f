// SPDX-License-Identifier: MIT
// The window under a real window manager (openbox on a virtual X server): its
// frame where designed and on the screen, the sheet inside it at every start,
// and resizing, maximising and restoring keeping the problems.
#include "sheet_invariants.h"

#include "worksheet/SheetLayout.h"
#include "window/UnitQuorvel.h"

#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <memory>

namespace {

const QRect DesignedFrame(QPoint(sheet::DesignedLeft, sheet::DesignedTop), sheet::DesignedOuterSize);

QStringList problemsOf(const TFormQuorvel &form)
{
    QStringList problems;
    for (const THissanSeki *f : figuresOf(form))
        problems << f->Name() + u':' + QString::number(f->Product());
    problems.sort();
    return problems;
}

} // namespace

class TstE2eWm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void everyStartShowsTheWholeSheet_data();
    void everyStartShowsTheWholeSheet();
    void maximiseAndRestoreKeepTheProblems();
    void smallWindowStopsAtItsMinimum();

private:
    void start();

    std::unique_ptr<TFormQuorvel> m_form;
};

void TstE2eWm::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
}

void TstE2eWm::cleanup()
{
    m_form.reset();
}

void TstE2eWm::start()
{
    m_form = std::make_unique<TFormQuorvel>();
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    // The window manager has framed the window and it stands as designed.
    QTRY_COMPARE(m_form->frameGeometry(), DesignedFrame);
    QVERIFY(QTest::qWaitFor([this] { return sheetSettled(*m_form); }));
}

void TstE2eWm::everyStartShowsTheWholeSheet_data()
{
    QTest::addColumn<int>("start");
    for (int i = 1; i <= 6; ++i)
        QTest::addRow("start %d", i) << i;
}

void TstE2eWm::everyStartShowsTheWholeSheet()
{
    start();
    // A frame really is there, and its title bar is on the screen.
    const QMargins frame = m_form->windowHandle()->frameMargins();
    QVERIFY2(frame.top() > 0, "no window manager frame");
    QVERIFY(m_form->screen()->geometry().contains(m_form->frameGeometry()));
    QCOMPARE(m_form->geometry().topLeft(), DesignedFrame.topLeft() + QPoint(frame.left(), frame.top()));
    QCOMPARE(m_form->size(), sheet::DesignedOuterSize.shrunkBy(frame));

    // The first sheet: eight figures in cells of the designed outer size.
    QCOMPARE(int(m_form->Builder().CellWidth), 251);
    QCOMPARE(int(m_form->Builder().CellHeight), 359);
    QCOMPARE(sheetProblem(*m_form), QString());
    QCOMPARE(figurePlacementProblem(*m_form), QString());

    // Every later sheet gets the same cells.
    QTest::mouseClick(m_form->ButtonKoushin, Qt::LeftButton);
    QVERIFY(QTest::qWaitFor([this] { return sheetSettled(*m_form); }));
    QCOMPARE(int(m_form->Builder().CellWidth), 251);
    QCOMPARE(int(m_form->Builder().CellHeight), 359);
    QCOMPARE(figurePlacementProblem(*m_form), QString());
}

void TstE2eWm::maximiseAndRestoreKeepTheProblems()
{
    start();
    const QStringList problems = problemsOf(*m_form);

    m_form->showMaximized();
    QTRY_VERIFY(m_form->frameGeometry().width() > DesignedFrame.width());
    QTRY_VERIFY(m_form->Builder().CellWidth > 251);
    QVERIFY(QTest::qWaitFor([this] { return sheetSettled(*m_form); }));
    QCOMPARE(problemsOf(*m_form), problems);
    QCOMPARE(sheetProblem(*m_form), QString());
    QCOMPARE(figurePlacementProblem(*m_form), QString());

    m_form->showNormal();
    QTRY_COMPARE(m_form->frameGeometry(), DesignedFrame);
    QTRY_COMPARE(int(m_form->Builder().CellWidth), 251);
    QCOMPARE(int(m_form->Builder().CellHeight), 359);
    QVERIFY(QTest::qWaitFor([this] { return sheetSettled(*m_form); }));
    QCOMPARE(problemsOf(*m_form), problems);
    QCOMPARE(sheetProblem(*m_form), QString());
    QCOMPARE(figurePlacementProblem(*m_form), QString());
}

void TstE2eWm::smallWindowStopsAtItsMinimum()
{
    start();
    const QStringList problems = problemsOf(*m_form);

    m_form->resize(700, 500);
    QTRY_COMPARE(m_form->size(), m_form->minimumSize());
    QVERIFY(QTest::qWaitFor([this] { return sheetSettled(*m_form); }));
    QCOMPARE(problemsOf(*m_form), problems);
    QCOMPARE(sheetProblem(*m_form), QString());
    QCOMPARE(figurePlacementProblem(*m_form), QString());
}

QTEST_MAIN(TstE2eWm)
#include "tst_e2e_wm.moc"
