// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
// A window that another client destroys (XDestroyWindow, as `xdotool windowclose` does)
// counts as closed by its frame: the window below takes input again and nothing else
// changes. Whether Qt itself still leaves such a window open is test_x11_qt_fault_destroyed_window.
#include "app/start_up.h"
#include "outside_client.h"
#include "support/modal.h"
#include "ui/common/window_shell.h"
#include "x11_desktop.h"

#include <QApplication>
#include <QtTest>

using widgets::WindowId;
using x11test::destroyFromOutside;

namespace {

// Opens the windows of path one after another from window, as testsupport::through does, then
// runs atTop on the last one, without asking that each window comes back: some are gone.
void openThen(QWidget* window, const QStringList& path, const std::function<void(QWidget*)>& atTop)
{
    if (path.isEmpty())
        return atTop(window);
    const bool opened =
        testsupport::duringModal([&] { testsupport::activate(window, path.first()); },
                                 [&](QWidget* next) { openThen(next, path.mid(1), atTop); });
    QVERIFY2(opened, qPrintable(path.first() + " opened no window"));
}

} // namespace

class X11DestroyedWindowsTest : public QObject {
    Q_OBJECT
private slots:
    void countsAsClosed_data();
    void countsAsClosed();
};

void X11DestroyedWindowsTest::countsAsClosed_data()
{
    QTest::addColumn<QStringList>("path");   // the controls that open the windows, from Form1
    QTest::addColumn<int>("destroyedLevel"); // 1 for the first window opened

    QTest::newRow("About") << QStringList{"verr"} << 1;
    QTest::newRow("a message box") << QStringList{"Command26"} << 1;
    QTest::newRow("the multiplier input") << QStringList{"bai"} << 1;
    QTest::newRow("its Caution box") << QStringList{"bai", "Image3"} << 2;
    QTest::newRow("the legend, third") << QStringList{"HELPR", "Label3", "Image2"} << 3;
    QTest::newRow("HELP with two windows above it")
        << QStringList{"HELPR", "Label3", "Image2"} << 1;
}

void X11DestroyedWindowsTest::countsAsClosed()
{
    QFETCH(QStringList, path);
    QFETCH(int, destroyedLevel);

    const auto program = app::startProgram();
    QWidget* main = program->window(WindowId::Main);
    QVERIFY(x11test::waitUntilFramed(*main));
    const QString optionCaption =
        main->findChild<QWidget*>(QStringLiteral("Option7"))->property("text").toString();
    QList<QPointer<QWidget>> opened;
    QPointer<QWidget> below;
    openThen(main, path, [&](QWidget* top) {
        QVERIFY(x11test::waitUntilFramed(*top));
        for (QWidget* window = top; window != main; window = window->parentWidget()->window())
            opened.prepend(window);
        QCOMPARE(opened.size(), path.size());
        const QPointer<QWidget> destroyed = opened.at(destroyedLevel - 1);
        below = destroyed->parentWidget()->window();
        destroyFromOutside(*destroyed);
        // It and every window above it are closed, and the window below takes input.
        QTRY_VERIFY_WITH_TIMEOUT(!destroyed || !destroyed->isVisible(), 5000);
        for (const QPointer<QWidget>& window : opened.mid(destroyedLevel - 1))
            QTRY_VERIFY_WITH_TIMEOUT(!window || !window->isVisible(), 5000);
        const QWidget* expected = below == main ? nullptr : below.data();
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeModalWidget(), expected, 5000);
    });
    QVERIFY(!program->hasEnded());
    QCOMPARE(program->openAuxiliaryCount(), 0);
    // Nothing stored, as after the frame's close command.
    QCOMPARE(main->findChild<QWidget*>(QStringLiteral("Option7"))->property("text").toString(),
             optionCaption);
    // The main window takes input again: its menu opens the help window.
    testsupport::through(*program, {QStringLiteral("HELPR")}, [](QWidget* help) {
        QCOMPARE(help->objectName(), QStringLiteral("Form3"));
    });
}

QTEST_MAIN(X11DestroyedWindowsTest)
#include "test_x11_destroyed_windows.moc"
