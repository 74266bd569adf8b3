#include "app/start_up.h"
#include "app/window_registry.h"
#include "app/window_shell.h"
#include "ui/common/fonts.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include "support/modal.h"

namespace {

// A plain window for each auxiliary slot, so that the stacking rules can be seen apart
// from what the real windows contain.
void registerPlainWindows(WindowShell& shell)
{
    for (WindowId id : {WindowId::Form2, WindowId::Form3, WindowId::Form5, WindowId::Form6}) {
        shell.registerWindow(id, [id](WindowShell&, QWidget* parent) {
            auto* window = new QWidget(parent, Qt::Window);
            window->setObjectName(QStringLiteral("Form%1").arg(int(id) + 1));
            return window;
        });
    }
}

} // namespace

class ShellTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { fonts::registerFontSubstitutes(); }
    void startsWithOnlyTheMainWindow();
    void stackedWindowsCloseOneLevelAtATime();
    void frameCloseDiscardsLikeCloseWindow();
    void messageGoesOverTheTopWindow();
    // Runs last: it ends the program.
    void closingTheMainWindowEndsTheProgram();
};

void ShellTest::startsWithOnlyTheMainWindow()
{
    WindowShell shell;
    startProgram(shell);

    QWidget* main = shell.window(WindowId::Form1);
    QVERIFY(main);
    QCOMPARE(main->objectName(), QStringLiteral("Form1"));
    QCOMPARE(main->windowTitle(), QStringLiteral("ハカリドン"));
    QVERIFY(main->isVisible());
    for (int id = int(WindowId::Form2); id < windowCount; ++id)
        QVERIFY2(!shell.window(WindowId(id)), qPrintable(QString::number(id + 1)));
    for (QWidget* widget : QApplication::topLevelWidgets())
        QVERIFY2(widget == main || !widget->isVisible(), qPrintable(widget->objectName()));
    QCOMPARE(shell.openAuxiliaryCount(), 0);

    const chem::FormulaAccumulator& state = shell.state();
    QCOMPARE(state.multiplier, std::int16_t(0));
    QCOMPARE(state.totalMass, chem::FixedPoint());
    QVERIFY(state.formulaText.empty() && state.previousFormula.empty());
}

void ShellTest::stackedWindowsCloseOneLevelAtATime()
{
    WindowShell shell;
    registerWindows(shell);
    registerPlainWindows(shell);
    shell.start();

    QStringList seen;
    const auto record = [&](QWidget* window) {
        seen << window->objectName() + QString::number(shell.openAuxiliaryCount());
    };
    testsupport::duringModal([&] { shell.showModal(WindowId::Form3); },
                             [&](QWidget* help) {
                                 record(help);
                                 testsupport::duringModal(
                                     [&] { shell.showModal(WindowId::Form5); },
                                     [&](QWidget* guide) {
                                         record(guide);
                                         testsupport::duringModal(
                                             [&] { shell.showModal(WindowId::Form6); },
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
    QCOMPARE(shell.topWindow(), shell.window(WindowId::Form1));
}

void ShellTest::frameCloseDiscardsLikeCloseWindow()
{
    WindowShell shell;
    registerWindows(shell);
    registerPlainWindows(shell);
    shell.start();

    QPointer<QWidget> opened;
    testsupport::duringModal([&] { shell.showModal(WindowId::Form2); },
                             [&](QWidget* window) {
                                 opened = window;
                                 window->close(); // what the frame's close command does
                             });
    QVERIFY(opened.isNull());
    QVERIFY(!shell.window(WindowId::Form2));

    // The main window itself is never closed by closeWindow.
    shell.closeWindow(shell.window(WindowId::Form1));
    QVERIFY(shell.window(WindowId::Form1)->isVisible());
}

void ShellTest::messageGoesOverTheTopWindow()
{
    WindowShell shell;
    startProgram(shell);

    QWidget* parentSeen = nullptr;
    testsupport::duringModal(
        [&] {
            shell.showMessage(QStringLiteral("本文"), QStringLiteral("題"),
                              MessageIcon::Information);
        },
        [&](QWidget* box) { parentSeen = box->parentWidget(); });
    QCOMPARE(parentSeen, shell.window(WindowId::Form1));

    const auto seen = testsupport::messageFrom(
        [&] { shell.showMessage(QStringLiteral("本文"), QStringLiteral("題")); });
    QVERIFY(seen);
    QCOMPARE(seen->text, QStringLiteral("本文"));
    QCOMPARE(seen->title, QStringLiteral("題"));
    QCOMPARE(seen->icon, QMessageBox::NoIcon);
}

void ShellTest::closingTheMainWindowEndsTheProgram()
{
    WindowShell shell;
    startProgram(shell);
    QSignalSpy ended(&shell, &WindowShell::programEnded);

    QTimer::singleShot(0, shell.window(WindowId::Form1),
                       [&] { shell.window(WindowId::Form1)->close(); });
    QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(1); }); // a safety net only
    QCOMPARE(QCoreApplication::exec(), 0);
    QCOMPARE(ended.size(), 1);
    QVERIFY(shell.hasEnded());
    QVERIFY(!shell.window(WindowId::Form1)->isVisible());
}

QTEST_MAIN(ShellTest)
#include "test_shell.moc"
