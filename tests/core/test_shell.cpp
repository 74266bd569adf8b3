// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#include "app/start_up.h"
#include "app/window_factory.h"
#include "assets/fonts.h"
#include "ui/common/window_shell.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include "support/calculation_state.h"
#include "support/modal.h"

namespace {

// A plain window for some auxiliary slots, so that the stacking rules can be seen apart
// from what the real windows contain; the others are the program's own.
QWidget* createPlainOrRealWindow(widgets::WindowShell& shell, widgets::WindowId id, QWidget* parent)
{
    using widgets::WindowId;
    for (WindowId plain :
         {WindowId::About, WindowId::HelpIndex, WindowId::ScreenGuide, WindowId::Legend})
        if (id == plain) {
            auto* window = new QWidget(parent, Qt::Window);
            window->setObjectName(widgets::windowObjectName(id));
            return window;
        }
    return app::createWindow(shell, id, parent);
}

} // namespace

class ShellTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { pictures::fonts::registerFontSubstitutes(); }
    void startsWithOnlyTheMainWindow();
    void stackedWindowsCloseOneLevelAtATime();
    void frameCloseDiscardsLikeCloseWindow();
    void messageGoesOverTheTopWindow();
    void laterRunsOnlyForTheWindowThatTakesInput();
    void minimisedWindowComesBackWithTheMainWindow();
    // Runs last: it ends the program.
    void closingTheMainWindowEndsTheProgram();
};

void ShellTest::startsWithOnlyTheMainWindow()
{
    const auto program = app::startProgram();
    widgets::WindowShell& shell = *program;

    QWidget* main = shell.window(widgets::WindowId::Main);
    QVERIFY(main);
    QCOMPARE(main->objectName(), QStringLiteral("Form1"));
    QCOMPARE(main->windowTitle(), QStringLiteral("ハカリドン"));
    QVERIFY(main->isVisible());
    for (int id = int(widgets::WindowId::About); id < widgets::windowCount; ++id)
        QVERIFY2(!shell.window(widgets::WindowId(id)), qPrintable(QString::number(id + 1)));
    for (QWidget* widget : QApplication::topLevelWidgets())
        QVERIFY2(widget == main || !widget->isVisible(), qPrintable(widget->objectName()));
    QCOMPARE(shell.openAuxiliaryCount(), 0);

    QVERIFY(testsupport::calculationState(shell) == chem::FormulaAccumulator());
}

void ShellTest::stackedWindowsCloseOneLevelAtATime()
{
    widgets::WindowShell shell(createPlainOrRealWindow);
    shell.start();

    QStringList seen;
    const auto record = [&](QWidget* window) {
        seen << window->objectName() + QString::number(shell.openAuxiliaryCount());
    };
    testsupport::duringModal([&] { shell.showModal(widgets::WindowId::HelpIndex); },
                             [&](QWidget* help) {
                                 record(help);
                                 testsupport::duringModal(
                                     [&] { shell.showModal(widgets::WindowId::ScreenGuide); },
                                     [&](QWidget* guide) {
                                         record(guide);
                                         testsupport::duringModal(
                                             [&] { shell.showModal(widgets::WindowId::Legend); },
                                             [&](QWidget* legend) {
                                                 record(legend);
                                                 QCOMPARE(shell.topWindow(), legend);
                                                 shell.closeWindow(legend);
                                             });
                                         seen << "back to " + shell.topWindow()->objectName();
                                         shell.closeWindow(guide);
                                     });
                                 seen << "back to " + shell.topWindow()->objectName();
                                 shell.closeWindow(help);
                             });

    QCOMPARE(seen, QStringList({"Form31", "Form52", "Form63", "back to Form5", "back to Form3"}));
    QCOMPARE(shell.openAuxiliaryCount(), 0);
    QCOMPARE(shell.topWindow(), shell.window(widgets::WindowId::Main));
}

void ShellTest::frameCloseDiscardsLikeCloseWindow()
{
    widgets::WindowShell shell(createPlainOrRealWindow);
    shell.start();

    QPointer<QWidget> opened;
    testsupport::duringModal([&] { shell.showModal(widgets::WindowId::About); },
                             [&](QWidget* window) {
                                 opened = window;
                                 window->close(); // what the frame's close command does
                             });
    QVERIFY(opened.isNull());
    QVERIFY(!shell.window(widgets::WindowId::About));

    // The main window itself is never closed by closeWindow.
    shell.closeWindow(shell.window(widgets::WindowId::Main));
    QVERIFY(shell.window(widgets::WindowId::Main)->isVisible());
}

void ShellTest::messageGoesOverTheTopWindow()
{
    const auto program = app::startProgram();
    widgets::WindowShell& shell = *program;

    QWidget* parentSeen = nullptr;
    testsupport::duringModal(
        [&] {
            shell.showMessage(QStringLiteral("本文"), QStringLiteral("題"),
                              widgets::MessageIcon::Information);
        },
        [&](QWidget* box) { parentSeen = box->parentWidget(); });
    QCOMPARE(parentSeen, shell.window(widgets::WindowId::Main));

    const auto seen = testsupport::messageFrom(
        [&] { shell.showMessage(QStringLiteral("本文"), QStringLiteral("題")); });
    QVERIFY(seen);
    QCOMPARE(seen->text, QStringLiteral("本文"));
    QCOMPARE(seen->title, QStringLiteral("題"));
    QCOMPARE(seen->icon, widgets::MessageIcon::None);
}

void ShellTest::laterRunsOnlyForTheWindowThatTakesInput()
{
    widgets::WindowShell shell(createPlainOrRealWindow);
    shell.start();
    QWidget* main = shell.window(widgets::WindowId::Main);
    QStringList ran;

    shell.later(main, [&] { ran << "main alone"; });
    QVERIFY2(ran.isEmpty(), "ran before the event loop");
    QCoreApplication::sendPostedEvents();
    testsupport::duringModal([&] { shell.showModal(widgets::WindowId::HelpIndex); },
                             [&](QWidget* help) {
                                 shell.later(main, [&] { ran << "main below a window"; });
                                 shell.later(help, [&] { ran << "the window on top"; });
                                 QCoreApplication::sendPostedEvents();
                                 testsupport::messageFrom([&] {
                                     shell.later(help, [&] { ran << "below a message"; });
                                     shell.showMessage(QStringLiteral("本文"),
                                                       QStringLiteral("題"));
                                 });
                                 shell.later(help, [&] { ran << "a closed window"; });
                                 shell.closeWindow(help);
                             });
    QCoreApplication::sendPostedEvents();
    QCOMPARE(ran, QStringList({"main alone", "the window on top"}));
}

// A window manager may minimise a modal window; activating the main window brings it back.
void ShellTest::minimisedWindowComesBackWithTheMainWindow()
{
    const auto program = app::startProgram();
    widgets::WindowShell& shell = *program;
    bool back = false;
    testsupport::duringModal([&] { shell.showModal(widgets::WindowId::HelpIndex); },
                             [&](QWidget* help) {
                                 help->showMinimized();
                                 QVERIFY(help->isMinimized());
                                 QEvent activation(QEvent::WindowActivate);
                                 QApplication::sendEvent(shell.window(widgets::WindowId::Main),
                                                         &activation);
                                 back = !help->isMinimized() && help->isVisible();
                             });
    QVERIFY(back);
}

void ShellTest::closingTheMainWindowEndsTheProgram()
{
    const auto program = app::startProgram();
    widgets::WindowShell& shell = *program;
    QSignalSpy ended(&shell, &widgets::WindowShell::programEnded);

    QTimer::singleShot(0, shell.window(widgets::WindowId::Main),
                       [&] { shell.window(widgets::WindowId::Main)->close(); });
    QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(1); }); // a safety net only
    QCOMPARE(QCoreApplication::exec(), 0);
    QCOMPARE(ended.size(), 1);
    QVERIFY(shell.hasEnded());
    QVERIFY(!shell.window(widgets::WindowId::Main)->isVisible());
}

QTEST_MAIN(ShellTest)
#include "test_shell.moc"
