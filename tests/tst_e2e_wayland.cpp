// SPDX-License-Identifier: MIT
// The window on Wayland (a headless weston): it starts and shows its sheet,
// makes a new sheet when asked, and closes.
#include "sheet_invariants.h"

#include "window/UnitQuorvel.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <memory>

class TstE2eWayland : public QObject
{
    Q_OBJECT

private slots:
    void startRenewQuit();
};

void TstE2eWayland::startRenewQuit()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland"));
    auto form = std::make_unique<TFormQuorvel>();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    QCOMPARE(sheetProblem(*form), QString());
    QCOMPARE(figuresOf(*form).size(), 8);

    const sheetcode::TSheetId before = form->SheetId();
    QTest::mouseClick(form->ButtonKoushin, Qt::LeftButton);
    QVERIFY(!(form->SheetId() == before));
    QCOMPARE(sheetProblem(*form), QString());
    // Every figure that shows has painted on the compositor's surface.
    QTRY_VERIFY(sheetSettled(*form));

    QVERIFY(form->close());
    form.reset();
}

QTEST_MAIN(TstE2eWayland)
#include "tst_e2e_wayland.moc"
