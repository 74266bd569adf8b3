// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
// Whether the window manager in use still ends when a window names as its user-time window
// (_NET_WM_USER_TIME_WINDOW) one that is gone by the time the window manager reads the name, as
// metacity does (3.46, 3.56 and 3.58). A test that destroys a window from outside waits for
// the window manager first; where no window manager does it any more, that wait can go.
#include "support/fault_finding.h"
#include "window_manager_catch_up.h"
#include "x11_connection.h"
#include "x11_desktop.h"

#include <QWidget>
#include <QtTest>

namespace {

// Names as the window's user-time window a child that is destroyed at once, before the window
// manager can read the name.
void nameGoneUserTimeWindow(const QWidget& window)
{
    xcb_connection_t* connection = x11test::programConnection();
    const auto owner = xcb_window_t(window.winId());
    const xcb_window_t gone = xcb_generate_id(connection);
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, gone, owner, -1, -1, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, owner,
                        x11test::atomNamed("_NET_WM_USER_TIME_WINDOW"), XCB_ATOM_WINDOW, 32, 1,
                        &gone);
    xcb_destroy_window(connection, gone);
    xcb_flush(connection);
}

} // namespace

class UserTimeWindowFaultTest : public QObject {
    Q_OBJECT
private slots:
    void faultAndWaitGoTogether();
};

void UserTimeWindowFaultTest::faultAndWaitGoTogether()
{
    QWidget window;
    window.resize(200, 100);
    window.show();
    QVERIFY(x11test::waitUntilFramed(window));
    QVERIFY2(x11test::waitForWindowManager(), "the window manager does not answer at all");
    nameGoneUserTimeWindow(window);
    const bool survived = x11test::waitForWindowManager(5000);
    faultwatch::settle({qEnvironmentVariable("HAKARIDON_WINDOW_MANAGER"),
                        QStringLiteral("ends on a user-time window that is gone"),
                        QStringLiteral("the tests' wait for the window manager before a window "
                                       "is destroyed"),
                        !survived, true, false});
}

QTEST_MAIN(UserTimeWindowFaultTest)
#include "test_x11_wm_fault_user_time_window.moc"
