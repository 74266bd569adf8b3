// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT

// A window of the program that another client unmaps (`xdotool windowunmap`) or minimises
// (`xdotool windowminimize`, `wmctrl -b add,hidden`) comes back by itself within a second, with
// the keyboard: auxiliary windows, message boxes and the windows above them alike, so the main
// window is never left blocked with nothing above it on the screen, even when the user, where
// the window manager minimised the main window too, brings it back through the task bar and
// clicks it at once. Whether Qt itself leaves an unmapped window unmapped is
// test_x11_qt_fault_unmapped_window. Registered once per window manager.
#include "outside_client.h"
#include "window_manager_catch_up.h"
#include "window_manager_requests.h"
#include "x11_desktop.h"

#include "app/start_up.h"
#include "support/modal.h"
#include "ui/common/window_shell.h"

#include <QApplication>
#include <QtTest>

using widgets::WindowId;

namespace {

enum class Outside { Unmap, ChangeState, NetWmState };

// What another client does to the window, once the window manager has read all the program
// said of it.
bool actFromOutside(const QWidget& window, Outside how)
{
    if (how == Outside::Unmap)
        return x11test::unmapFromOutside(window);
    if (!x11test::waitForWindowManager())
        return false;
    if (how == Outside::ChangeState)
        return x11test::requestMinimise(window, x11test::MinimiseRequest::ChangeState);
    return x11test::requestMinimise(window, x11test::MinimiseRequest::NetWmState);
}

} // namespace

Q_DECLARE_METATYPE(Outside)

class X11UnmappedWindowsTest : public QObject {
    Q_OBJECT
private slots:
    void comesBack_data();
    void comesBack();
};

void X11UnmappedWindowsTest::comesBack_data()
{
    QTest::addColumn<QStringList>("path"); // the controls that open the windows, from Form1
    QTest::addColumn<Outside>("how");
    // Whether the user, back through the task bar, clicks the main window at once.
    QTest::addColumn<bool>("clickAtOnce");

    const std::pair<const char*, QStringList> paths[] = {
        {"About", {"verr"}},
        {"the multiplier input", {"bai"}},
        {"a message box", {"Command26"}},
        {"its Caution box", {"bai", "Image3"}},
        {"the legend, third", {"HELPR", "Label3", "Image2"}},
    };
    const std::pair<const char*, Outside> ways[] = {
        {"unmapped", Outside::Unmap},
        {"WM_CHANGE_STATE", Outside::ChangeState},
        {"_NET_WM_STATE", Outside::NetWmState},
    };
    for (const auto& [name, path] : paths)
        for (const auto& [wayName, how] : ways) {
            QTest::addRow("%s, %s", name, wayName) << path << how << false;
            if (how != Outside::Unmap)
                QTest::addRow("%s, %s, clicked at once", name, wayName) << path << how << true;
        }
}

void X11UnmappedWindowsTest::comesBack()
{
    QFETCH(QStringList, path);
    QFETCH(Outside, how);
    QFETCH(bool, clickAtOnce);

    const auto program = app::startProgram();
    QWidget* main = program->window(WindowId::Main);
    QVERIFY(x11test::waitUntilFramed(*main));
    bool checked = false;
    testsupport::through(*program, path, [&](QWidget* window) {
        QVERIFY(x11test::waitUntilFramed(*window));
        QVERIFY(actFromOutside(*window, how));
        // Some window managers minimise the main window along with a dialog: then the user's
        // way back is the main window's entry in the task bar.
        if (how != Outside::Unmap &&
            QTest::qWaitFor([&] { return x11test::hiddenByWindowManager(*main); }, 300)) {
            qInfo("the window manager minimised the main window too");
            const QPoint spot = main->mapToGlobal(QPoint(main->width() - 4, main->height() - 4));
            QVERIFY(clickAtOnce ? x11test::requestActivationAndClick(*main, spot)
                                : x11test::requestActivation(*main));
        }
        QTRY_VERIFY_WITH_TIMEOUT(x11test::mappedOnServer(*window) &&
                                     !x11test::hiddenByWindowManager(*window) &&
                                     !window->isMinimized() && window->isVisible(),
                                 1000);
        QCOMPARE(QApplication::activeModalWidget(), window);
        x11test::verifyKeyboardReaches(*window, 1000);
        checked = !QTest::currentTestFailed();
    });
    QVERIFY(checked);
    QCOMPARE(program->openAuxiliaryCount(), 0);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    // Qt names the user-time window of a process's first window only once it is clicked or
    // activated, and metacity ends if that window is gone before it has read the name
    // (window_manager_catch_up.h): the program's windows go now.
    QVERIFY(x11test::waitForWindowManager());
}

QTEST_MAIN(X11UnmappedWindowsTest)
#include "test_x11_unmapped_windows.moc"
