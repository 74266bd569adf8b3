// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
// Whether the Qt in use still leaves unmapped, yet shown and modal, a window that another
// client unmaps, on bare Qt: a modal dialog unmapped from outside, looked at once the window
// manager has withdrawn it. Where Qt does, the program's fix must bring it back.
#include "outside_client.h"
#include "window_manager_catch_up.h"
#include "x11_desktop.h"

#include "app/withdrawn_window_return.h"
#include "support/fault_finding.h"

#include <QApplication>
#include <QDialog>
#include <QtTest>

class UnmappedWindowTest : public QObject {
    Q_OBJECT
private slots:
    void faultAndFixGoTogether();
};

void UnmappedWindowTest::faultAndFixGoTogether()
{
    const x11test::EventWindows withdrawn(app::withdrawnWindow);
    QDialog window;
    window.setWindowModality(Qt::ApplicationModal);
    window.show();
    QVERIFY(x11test::waitUntilFramed(window));
    QVERIFY(x11test::unmapFromOutside(window));
    QTRY_VERIFY_WITH_TIMEOUT(withdrawn.seen.contains(window.winId()), 5000);
    QVERIFY(x11test::waitForWindowManager());
    QCoreApplication::processEvents();
    const bool leftUnmapped = window.isVisible() && QApplication::activeModalWidget() == &window &&
                              !x11test::mappedOnServer(window);
    window.hide();
    // The fix brings back every window withdrawn while the program still shows it, which
    // costs nothing where Qt shows it again itself.
    faultwatch::settle({QStringLiteral("Qt " QT_VERSION_STR),
                        QStringLiteral("leaves a window unmapped from outside shown and modal"),
                        QStringLiteral("the return of windows unmapped from outside"), leftUnmapped,
                        true, faultwatch::qtVersionVerified()});
}

QTEST_MAIN(UnmappedWindowTest)
#include "test_x11_qt_fault_unmapped_window.moc"
