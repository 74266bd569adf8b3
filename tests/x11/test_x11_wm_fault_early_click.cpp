// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
// Whether the window manager in use still focuses nothing when a window restored from the task
// bar is clicked at once, before the window manager has mapped it: the click reaches the X
// server's root window, and openbox (3.6.1) takes it for a click on the desktop once the window
// is back under the pointer. Looked at on bare Qt, with no fix in force; where the window
// manager does so, the program's return of the focus must give the window the keyboard.
#include "support/fault_finding.h"
#include "window_manager_catch_up.h"
#include "window_manager_requests.h"
#include "x11_desktop.h"

#include <QWidget>
#include <QtTest>

class EarlyClickFaultTest : public QObject {
    Q_OBJECT
private slots:
    void faultAndFixGoTogether();
};

void EarlyClickFaultTest::faultAndFixGoTogether()
{
    QWidget window;
    window.resize(300, 200);
    window.show();
    QVERIFY(x11test::waitUntilFramed(window));
    // The case starts from the active window a user had. A window manager need not give a new
    // window the focus of its own accord: xfwm4 on a busy unstable once did not within 5 s.
    QVERIFY(x11test::requestActivation(window));
    QTRY_COMPARE_WITH_TIMEOUT(x11test::activeWindow(), window.winId(), 5000);
    QVERIFY(x11test::requestMinimise(window, x11test::MinimiseRequest::ChangeState));
    QTRY_VERIFY_WITH_TIMEOUT(x11test::hiddenByWindowManager(window), 5000);
    const QPoint middle = window.mapToGlobal(QPoint(window.width() / 2, window.height() / 2));
    QVERIFY(x11test::requestActivationAndClick(window, middle));
    QVERIFY(x11test::waitForWindowManager());
    QTRY_VERIFY_WITH_TIMEOUT(!x11test::hiddenByWindowManager(window), 5000);
    // A window manager without the fault has the window active by now; one with it never does.
    const bool focusedNothing =
        !QTest::qWaitFor([&] { return x11test::activeWindow() == window.winId(); }, 2000) &&
        x11test::activeWindow() == 0;
    // The return of the focus looks for the case itself, under every window manager.
    faultwatch::settle({qEnvironmentVariable("HAKARIDON_WINDOW_MANAGER"),
                        QStringLiteral("focuses nothing on a click made before a window it "
                                       "restores is mapped"),
                        QStringLiteral("the return of the focus taken by early clicks"),
                        focusedNothing, true, false});
}

QTEST_MAIN(EarlyClickFaultTest)
#include "test_x11_wm_fault_early_click.moc"
