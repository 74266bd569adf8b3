// On a desktop with a window manager no auxiliary window can be lost: each is a dialog kept
// above the window that opened it, offered no minimise or maximise, and when the window
// manager minimises it anyway, activating the main window brings it back.
#include "window_manager_requests.h"
#include "x11_desktop.h"

#include "app/start_up.h"
#include "support/modal.h"
#include "ui/common/window_shell.h"

#include <QApplication>
#include <QtTest>

using widgets::WindowId;
using x11test::MinimiseRequest;

Q_DECLARE_METATYPE(MinimiseRequest)
Q_DECLARE_METATYPE(WindowId)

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
    QTest::addColumn<MinimiseRequest>("request");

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
    for (const Window& window : windows) {
        QTest::addRow("%s, WM_CHANGE_STATE", window.name)
            << window.path << window.opener << MinimiseRequest::ChangeState;
        QTest::addRow("%s, _NET_WM_STATE", window.name)
            << window.path << window.opener << MinimiseRequest::NetWmState;
    }
}

void X11ModalWindowsTest::minimised()
{
    QFETCH(QStringList, path);
    QFETCH(WindowId, opener);
    QFETCH(MinimiseRequest, request);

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

        QVERIFY(x11test::requestMinimise(*window, request));
        // A window manager may refuse: then there is nothing to recover from.
        const bool minimised = QTest::qWaitFor(
            [&] { return x11test::hiddenByWindowManager(*window) || window->isMinimized(); }, 3000);
        qInfo("the window manager %s the window", minimised ? "minimised" : "kept");

        QVERIFY(x11test::requestActivation(*main));
        QTRY_VERIFY_WITH_TIMEOUT(!x11test::hiddenByWindowManager(*window) &&
                                     !window->isMinimized() && window->isVisible(),
                                 5000);
        QCOMPARE(QApplication::activeModalWidget(), window);
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), window, 5000);
        checked = true;
    });
    QVERIFY(checked);
    // The program takes input again once the window is closed.
    QCOMPARE(program->openAuxiliaryCount(), 0);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

QTEST_MAIN(X11ModalWindowsTest)
#include "test_x11_modal_windows.moc"
