// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
// On a desktop with a window manager no auxiliary window can be lost: each is a dialog kept
// above the window that opened it, offered no minimise or maximise, and when the window
// manager minimises it anyway, activating or clicking the main window brings it back with
// the keyboard. Registered once per window manager (see CMakeLists.txt).
#include "window_manager_catch_up.h"
#include "window_manager_requests.h"
#include "x11_desktop.h"

#include "app/start_up.h"
#include "support/modal.h"
#include "ui/common/window_shell.h"

#include <QApplication>
#include <QtTest>

#include <optional>

using widgets::WindowId;
using x11test::MinimiseRequest;

namespace {

// How the user reaches the program again: through the task bar, which asks the window manager
// to activate the main window, with a click on the main window, or with both at once, the
// click before the window manager has answered the activation.
enum class WayBack { ActivateMain, ClickMain, ActivateAndClickMain };

bool goBack(QWidget& main, WayBack way)
{
    if (way == WayBack::ActivateMain)
        return x11test::requestActivation(main);
    // A spot of the main window's client area that no auxiliary window covers.
    const QPoint spot = main.mapToGlobal(QPoint(main.width() - 4, main.height() - 4));
    if (way == WayBack::ClickMain)
        return x11test::clickAt(spot);
    return x11test::requestActivationAndClick(main, spot);
}

} // namespace

Q_DECLARE_METATYPE(std::optional<MinimiseRequest>)
Q_DECLARE_METATYPE(WindowId)
Q_DECLARE_METATYPE(WayBack)

class X11ModalWindowsTest : public QObject {
    Q_OBJECT
private slots:
    void minimised_data();
    void minimised();
};

void X11ModalWindowsTest::minimised_data()
{
    QTest::addColumn<QStringList>("path");
    QTest::addColumn<WindowId>("opener");
    QTest::addColumn<std::optional<MinimiseRequest>>("request");
    QTest::addColumn<WayBack>("way");

    struct Window {
        const char* name;
        QStringList path;
        WindowId opener;
    };
    const Window windows[] = {
        {"Form2", {"verr"}, WindowId::Main},
        {"Form3", {"HELPR"}, WindowId::Main},
        {"Form4", {"HELPR", "Label4"}, WindowId::HelpIndex},
        {"Form5", {"HELPR", "Label3"}, WindowId::HelpIndex},
        {"Form6", {"HELPR", "Label3", "Image2"}, WindowId::ScreenGuide},
        {"Form7", {"bai"}, WindowId::Main},
    };
    const std::pair<const char*, std::optional<MinimiseRequest>> requests[] = {
        {"not minimised", std::nullopt},
        {"WM_CHANGE_STATE", MinimiseRequest::ChangeState},
        {"_NET_WM_STATE", MinimiseRequest::NetWmState},
    };
    const std::pair<const char*, WayBack> ways[] = {
        {"activate main", WayBack::ActivateMain},
        {"click main", WayBack::ClickMain},
        {"activate and click main", WayBack::ActivateAndClickMain},
    };
    for (const Window& window : windows)
        for (const auto& [requestName, request] : requests)
            for (const auto& [wayName, way] : ways)
                QTest::addRow("%s, %s, %s", window.name, requestName, wayName)
                    << window.path << window.opener << request << way;
}

void X11ModalWindowsTest::minimised()
{
    QFETCH(QStringList, path);
    QFETCH(WindowId, opener);
    QFETCH(std::optional<MinimiseRequest>, request);
    QFETCH(WayBack, way);

    const auto program = app::startProgram();
    QWidget* main = program->window(WindowId::Main);
    QVERIFY(x11test::waitUntilFramed(*main));
    bool checked = false;
    testsupport::through(*program, path, [&](QWidget* window) {
        QVERIFY(x11test::waitUntilFramed(*window));
        QCOMPARE(x11test::transientFor(*window), program->window(opener)->winId());
        QVERIFY(x11test::textProperty(*window, "_NET_WM_WINDOW_TYPE")
                    .value_or(QString())
                    .contains(QLatin1String("_NET_WM_WINDOW_TYPE_DIALOG")));
        // Neither a minimise nor a maximise function or button is asked for. Openbox, by
        // design, still lets a dialog be minimised (not through its title bar), but not
        // maximised.
        const auto hints = x11test::motifHints(*window);
        QVERIFY(hints);
        QCOMPARE(hints->flags & 0x3u, 0x3u);
        QCOMPARE(hints->functions & 0x18u, 0u);
        QCOMPARE(hints->decorations & 0x60u, 0u);
        QTRY_VERIFY(x11test::textProperty(*window, "_NET_WM_ALLOWED_ACTIONS").has_value());
        const QString allowed = *x11test::textProperty(*window, "_NET_WM_ALLOWED_ACTIONS");
        QVERIFY2(!allowed.contains(QLatin1String("MAXIMIZE")), qPrintable(allowed));

        if (request) {
            QVERIFY(x11test::requestMinimise(*window, *request));
            // A window manager may refuse: then there is nothing to recover from.
            const bool minimised = QTest::qWaitFor(
                [&] { return x11test::hiddenByWindowManager(*window) || window->isMinimized(); },
                2000);
            qInfo("the window manager %s the window", minimised ? "minimised" : "kept");
        }
        // Openbox minimises the main window along with it: then it is not there to click.
        if (way == WayBack::ClickMain && x11test::hiddenByWindowManager(*main)) {
            qInfo("the window manager minimised the main window too");
            way = WayBack::ActivateMain;
        }
        QVERIFY(goBack(*main, way));
        QTRY_VERIFY_WITH_TIMEOUT(!x11test::hiddenByWindowManager(*window) &&
                                     !window->isMinimized() && window->isVisible(),
                                 5000);
        QCOMPARE(QApplication::activeModalWidget(), window);
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), window, 5000);
        x11test::verifyKeyboardReaches(*window, 5000);
        checked = !QTest::currentTestFailed();
    });
    QVERIFY(checked);
    // The program takes input again once the window is closed.
    QCOMPARE(program->openAuxiliaryCount(), 0);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    // Qt names the user-time window of a process's first window only once it is clicked or
    // activated, and metacity ends if that window is gone before it has read the name
    // (window_manager_catch_up.h): the program's windows go now.
    QVERIFY(x11test::waitForWindowManager());
}

QTEST_MAIN(X11ModalWindowsTest)
#include "test_x11_modal_windows.moc"
