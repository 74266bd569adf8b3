// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#include "running_program.h"

#include "support/modal.h"

#include <QAction>
#include <QApplication>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

struct Ending {
    int exitCode = -1;
    int endedSignals = 0;
    QStringList messages; // "title: text" of every message box met on the way, each answered OK
};

// Runs the program's event loop, as main() does, with trigger as its first event, and
// answers every message box that comes up. A safety net ends a program that does not end.
Ending runUntilEnded(RunningProgram& program, const std::function<void()>& trigger)
{
    Ending ending;
    QSignalSpy ended(&program.shell(), &widgets::WindowShell::programEnded);
    const testsupport::ModalWatch watch([&](QWidget* modal) {
        if (auto* box = qobject_cast<widgets::MessageBox*>(modal)) {
            const testsupport::SeenMessage seen = testsupport::answer(box);
            ending.messages << seen.title + ": " + seen.text;
        } else {
            ending.messages << "window " + modal->objectName();
        }
    });
    QTimer::singleShot(0, program.mainWindow(), trigger);
    QTimer safetyNet;
    safetyNet.setSingleShot(true);
    QObject::connect(&safetyNet, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    safetyNet.start(testsupport::modalTimeLimit);
    ending.exitCode = QCoreApplication::exec();
    ending.endedSignals = int(ended.size());
    return ending;
}

} // namespace

class MainExitsTest : public MainWindowTest {
    Q_OBJECT
private slots:
    void exits_data();
    void exits();
};

void MainExitsTest::exits_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<QStringList>("messages");
    QTest::newRow("menu 終了(&E)") << "END" << QStringList{};
    QTest::newRow("exit picture") << "Image110" << QStringList{"END: 終了します"};
    QTest::newRow("frame close") << "frame" << QStringList{};
}

void MainExitsTest::exits()
{
    QFETCH(QString, way);
    QFETCH(QStringList, messages);
    REQUIRE_FOUND(symbolClearTimer, program->control<QTimer>("Timer1"));
    REQUIRE_FOUND(blinkTimer, program->control<QTimer>("Timer2"));
    std::function<void()> trigger = [&] { program->mainWindow()->close(); };
    if (way == "END") {
        REQUIRE_FOUND(entry, program->menuEntry(way));
        trigger = [entry] { entry->trigger(); };
    } else if (way != "frame") {
        REQUIRE_FOUND(picture, program->control(way));
        trigger = [&] { program->clickWhere(way); };
    }
    program->chooseMultiplier("NI");
    program->clickWhere("Image16");
    const Ending ending = runUntilEnded(*program, trigger);
    QCOMPARE(ending.exitCode, 0);
    QCOMPARE(ending.endedSignals, 1);
    QCOMPARE(ending.messages, messages);
    QVERIFY(program->shell().hasEnded());
    QVERIFY(!program->mainWindow()->isVisible());
    QVERIFY(!symbolClearTimer->isActive());
    QVERIFY(!blinkTimer->isActive());
}

QTEST_MAIN(MainExitsTest)
#include "test_main_exits.moc"
