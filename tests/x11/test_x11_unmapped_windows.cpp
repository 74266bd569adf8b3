// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT

// A window of the program that another client unmaps (`xdotool windowunmap`) or minimises
// (`xdotool windowminimize`, `wmctrl -b add,hidden`) comes back by itself within a second, with
// the keyboard: auxiliary windows, message boxes and the windows above them alike, so the main
// window is never left blocked with nothing above it on the screen. Qt itself leaves an
// unmapped window unmapped, which this test also tells. Registered once per window manager.
#include "window_manager_catch_up.h"
#include "window_manager_requests.h"
#include "x11_connection.h"
#include "x11_desktop.h"

#include "app/start_up.h"
#include "app/withdrawn_window_return.h"
#include "support/modal.h"
#include "ui/common/window_shell.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QProcess>
#include <QtTest>

#include <cstdlib>
#include <memory>

using widgets::WindowId;

namespace {

enum class Outside { Unmap, ChangeState, NetWmState };

// What another client does to the window, once the window manager has read all the program
// said of it.
bool actFromOutside(const QWidget& window, Outside how)
{
    if (!x11test::waitForWindowManager())
        return false;
    if (how == Outside::ChangeState)
        return x11test::requestMinimise(window, x11test::MinimiseRequest::ChangeState);
    if (how == Outside::NetWmState)
        return x11test::requestMinimise(window, x11test::MinimiseRequest::NetWmState);
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"),
                  {QStringLiteral("windowunmap"), QString::number(window.winId())});
    return xdotool.waitForFinished(5000) && xdotool.exitCode() == 0;
}

bool mappedOnServer(const QWidget& window)
{
    xcb_connection_t* connection = x11test::programConnection();
    const std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&std::free)> reply(
        xcb_get_window_attributes_reply(
            connection, xcb_get_window_attributes(connection, xcb_window_t(window.winId())),
            nullptr),
        &std::free);
    return reply && reply->map_state != XCB_MAP_STATE_UNMAPPED;
}

// Records the windows that the window manager withdrew, and lets Qt handle the events.
class WithdrawnWindows final : public QAbstractNativeEventFilter {
public:
    WithdrawnWindows() { QCoreApplication::instance()->installNativeEventFilter(this); }
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override
    {
        if (const auto window = app::withdrawnWindow(eventType, message))
            seen << *window;
        return false;
    }
    QList<WId> seen;
};

} // namespace

Q_DECLARE_METATYPE(Outside)

class X11UnmappedWindowsTest : public QObject {
    Q_OBJECT
private slots:
    void qtLeavesItUnmapped();
    void comesBack_data();
    void comesBack();
};

// Qt's own behaviour, before the program's start-up has run.
void X11UnmappedWindowsTest::qtLeavesItUnmapped()
{
    const WithdrawnWindows withdrawn;
    QDialog window;
    window.setWindowModality(Qt::ApplicationModal);
    window.show();
    QVERIFY(x11test::waitUntilFramed(window));
    QVERIFY(actFromOutside(window, Outside::Unmap));
    QTRY_VERIFY_WITH_TIMEOUT(withdrawn.seen.contains(window.winId()), 5000);
    QVERIFY(x11test::waitForWindowManager());
    QCoreApplication::processEvents();
    QVERIFY2(window.isVisible() && QApplication::activeModalWidget() == &window &&
                 !mappedOnServer(window),
             "Qt now shows again a window unmapped from outside: the program need not any more");
    window.hide();
}

void X11UnmappedWindowsTest::comesBack_data()
{
    QTest::addColumn<QStringList>("path"); // the controls that open the windows, from Form1
    QTest::addColumn<Outside>("how");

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
        for (const auto& [wayName, how] : ways)
            QTest::addRow("%s, %s", name, wayName) << path << how;
}

void X11UnmappedWindowsTest::comesBack()
{
    QFETCH(QStringList, path);
    QFETCH(Outside, how);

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
            QVERIFY(x11test::requestActivation(*main));
        }
        QTRY_VERIFY_WITH_TIMEOUT(mappedOnServer(*window) &&
                                     !x11test::hiddenByWindowManager(*window) &&
                                     !window->isMinimized() && window->isVisible(),
                                 1000);
        QCOMPARE(QApplication::activeModalWidget(), window);
        QTRY_COMPARE_WITH_TIMEOUT(x11test::activeWindow(), window->winId(), 1000);
        QTRY_COMPARE_WITH_TIMEOUT(x11test::inputFocus(), window->winId(), 1000);
        if (auto* typed = window->findChild<QLineEdit*>(QStringLiteral("Text1"))) {
            QVERIFY(x11test::typeText(QStringLiteral("12")));
            QTRY_COMPARE_WITH_TIMEOUT(typed->text(), QStringLiteral("12"), 5000);
        }
        checked = true;
    });
    QVERIFY(checked);
    QCOMPARE(program->openAuxiliaryCount(), 0);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

QTEST_MAIN(X11UnmappedWindowsTest)
#include "test_x11_unmapped_windows.moc"
