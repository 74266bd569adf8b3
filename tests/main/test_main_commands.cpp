// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#include "running_program.h"

#include "support/modal.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

// A tick now, as the timer would give it.
void tick(QTimer* timer)
{
    QVERIFY(QMetaObject::invokeMethod(timer, "timeout"));
}

} // namespace

class MainCommandsTest : public MainWindowTest {
    Q_OBJECT
private slots:
    void total_data();
    void total();
    void clearAndUndo_data();
    void clearAndUndo();
    void clearKeepsTheDisplays();
    void seriesToggles();
    void minimisePictures_data();
    void minimisePictures();
    void timersKeepTheirTimeAcrossMinimising();
    void timer2BlinksTheMinimisePicture();
    void timer1EmptiesTheStripSymbolOnly();
    void mainWindowTakesNoInputUnderAMessage();
    void timersTickUnderAnAuxiliaryWindow();

private:
    void press(const QString& button)
    {
        REQUIRE_FOUND(control, program->control(button));
        QTest::mouseClick(control, Qt::LeftButton);
    }
};

void MainCommandsTest::total_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("message");
    QTest::newRow("before anything") << QStringList{} << " = 0 と出ました";
    QTest::newRow("water") << QStringList{"NI", "Image1", "ICHI", "Image16"}
                           << " H×2, O×1, = 18.016 と出ました";
    QTest::newRow("after a clear") << QStringList{"NI", "Image1", "Command27"} << " = 0 と出ました";
}

void MainCommandsTest::total()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, message);
    for (const QString& step : steps) {
        if (step.startsWith("Image"))
            program->clickWhere(step);
        else if (step.startsWith("Command"))
            press(step);
        else
            program->chooseMultiplier(step);
    }
    if (QTest::currentTestFailed())
        return;
    const QString captionBefore = program->caption();
    const auto seen = testsupport::messageFrom([&] { press("Command26"); });
    QVERIFY(seen);
    QCOMPARE(seen->text, message);
    QCOMPARE(seen->title, QStringLiteral("総質量"));
    QCOMPARE(seen->icon, widgets::MessageIcon::None);
    QCOMPARE(program->caption(), captionBefore);
}

void MainCommandsTest::clearAndUndo_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("total");

    QTest::newRow("clear") << QStringList{"Image1", "Image16", "Command27"} << "ハカリドン"
                           << "0";
    QTest::newRow("clear, undo") << QStringList{"Image1", "Image16", "Command27", "Command28"}
                                 << " H×1, O×1,"
                                 << "17.008";
    QTest::newRow("add, undo") << QStringList{"Image1", "Image16", "Command28"} << " H×1,"
                               << "1.008";
    QTest::newRow("add, undo, undo")
        << QStringList{"Image1", "Image16", "Command28", "Command28"} << " H×1,"
        << "1.008";
    QTest::newRow("first add, undo") << QStringList{"Image1", "Command28"} << ""
                                     << "0";
    QTest::newRow("undo at start") << QStringList{"Command28"} << ""
                                   << "0";
    QTest::newRow("clear twice, undo")
        << QStringList{"Image1", "Command27", "Command27", "Command28"} << ""
        << "0";
}

void MainCommandsTest::clearAndUndo()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, caption);
    QFETCH(QString, total);
    program->chooseMultiplier("ICHI");
    for (const QString& step : steps) {
        if (step.startsWith("Image"))
            program->clickWhere(step);
        else
            press(step);
    }
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(program->caption(), caption);
    QCOMPARE(QString::fromStdString(program->state().totalMass().text()), total);
}

void MainCommandsTest::clearKeepsTheDisplays()
{
    program->chooseMultiplier("Option2");
    program->clickWhere("Image16");
    press("Command27");
    press("Command28");
    press("Command27");
    QCOMPARE(program->text("kakeru"), QStringLiteral("2"));
    QCOMPARE(program->text("Label3"), QStringLiteral("O"));
    QCOMPARE(program->text("genso"), QStringLiteral("O"));
    QCOMPARE(program->text("atai"), QStringLiteral("16"));
    QCOMPARE(int(program->state().multiplier()), 2);
}

void MainCommandsTest::seriesToggles()
{
    QWidgetList rows;
    for (const char* name : {"Picture1", "Label1", "Picture2", "Label2"}) {
        REQUIRE_FOUND(control, program->control(name));
        rows << control;
    }
    const auto shown = [&rows] {
        QString result;
        for (QWidget* row : rows)
            result += row->isVisible() ? u'1' : u'0';
        return result;
    };
    QCOMPARE(shown(), QStringLiteral("0000"));
    program->clickWhere("Image75");
    QCOMPARE(shown(), QStringLiteral("1100"));
    program->clickWhere("Image74");
    QCOMPARE(shown(), QStringLiteral("1111"));
    program->clickWhere("Image75");
    QCOMPARE(shown(), QStringLiteral("0011"));
    program->clickWhere("Image74");
    QCOMPARE(shown(), QStringLiteral("0000"));
    QCOMPARE(program->caption(), QStringLiteral("ハカリドン"));
}

void MainCommandsTest::minimisePictures_data()
{
    QTest::addColumn<bool>("greenShown");
    QTest::newRow("yellow triangle") << false;
    QTest::newRow("green triangle") << true;
}

void MainCommandsTest::minimisePictures()
{
    QFETCH(bool, greenShown);
    REQUIRE_FOUND(timer1, program->control<QTimer>("Timer1"));
    REQUIRE_FOUND(timer2, program->control<QTimer>("Timer2"));
    REQUIRE_FOUND(green, program->control("Image107"));
    program->chooseMultiplier("NI");
    program->clickWhere("Image16");
    if (greenShown)
        tick(timer2);
    QCOMPARE(green->isVisible(), greenShown);
    program->clickWhere(greenShown ? "Image107" : "Image108");
    QTRY_VERIFY(program->mainWindow()->isMinimized());
    program->mainWindow()->showNormal();
    QTRY_VERIFY(!program->mainWindow()->isMinimized());
    QCOMPARE(program->caption(), QStringLiteral(" O×2,"));
    QCOMPARE(program->text("genso"), QStringLiteral("O"));
    QVERIFY(timer1->isActive());
}

// Restoring the window from its icon goes on with the time the timers had left: a restart
// would give the strip's symbol a new ten seconds at every restoring.
void MainCommandsTest::timersKeepTheirTimeAcrossMinimising()
{
    REQUIRE_FOUND(timer1, program->control<QTimer>("Timer1"));
    REQUIRE_FOUND(timer2, program->control<QTimer>("Timer2"));
    REQUIRE_FOUND(green, program->control("Image107"));
    // Far enough into Timer1's period that a restart would show, however slow the restoring:
    // beyond the 5 % by which a coarse timer may move its time to share a wake-up.
    const int elapsedMs = timer1->interval() / 20 + 300;
    QTRY_VERIFY(timer1->remainingTime() < timer1->interval() - elapsedMs);
    QSignalSpy fired1(timer1, &QTimer::timeout);
    QSignalSpy fired2(timer2, &QTimer::timeout);
    const int left1 = timer1->remainingTime();
    const int left2 = timer2->remainingTime();
    program->clickWhere(green->isVisible() ? "Image107" : "Image108");
    QTRY_VERIFY(program->mainWindow()->isMinimized());
    program->mainWindow()->showNormal();
    QTRY_VERIFY(!program->mainWindow()->isMinimized());
    QVERIFY(timer1->isActive() && timer2->isActive());
    // A timer that fired meanwhile has begun a new period of its own; Timer1, ten seconds
    // long, never does in the time this takes.
    QCOMPARE(fired1.count(), 0);
    QVERIFY2(timer1->remainingTime() <= left1,
             qPrintable(QStringLiteral("Timer1 had %1 ms left and has %2 after restoring")
                            .arg(left1)
                            .arg(timer1->remainingTime())));
    if (fired2.isEmpty())
        QVERIFY2(timer2->remainingTime() <= left2,
                 qPrintable(QStringLiteral("Timer2 had %1 ms left and has %2 after restoring")
                                .arg(left2)
                                .arg(timer2->remainingTime())));
}

void MainCommandsTest::timer2BlinksTheMinimisePicture()
{
    REQUIRE_FOUND(timer, program->control<QTimer>("Timer2"));
    REQUIRE_FOUND(green, program->control("Image107"));
    REQUIRE_FOUND(yellow, program->control("Image108"));
    for (int i = 1; i <= 4; ++i) {
        tick(timer);
        const bool greenNow = i % 2 == 1;
        QVERIFY2(green->isVisible() == greenNow && yellow->isVisible() == !greenNow,
                 qPrintable(QStringLiteral("after tick %1").arg(i)));
    }
}

void MainCommandsTest::timer1EmptiesTheStripSymbolOnly()
{
    REQUIRE_FOUND(timer, program->control<QTimer>("Timer1"));
    program->chooseMultiplier("NI");
    program->clickWhere("Image16");
    const int remaining = timer->remainingTime();
    program->clickWhere("Image16");
    // A click does not restart the timer.
    QVERIFY2(timer->remainingTime() <= remaining, qPrintable(QString::number(remaining)));
    tick(timer);
    QCOMPARE(program->text("Label3"), QString());
    QCOMPARE(program->text("genso"), QStringLiteral("O"));
    QCOMPARE(program->text("Label4"), QStringLiteral("×"));
    QCOMPARE(program->text("kakeru"), QStringLiteral("2"));
    QVERIFY(timer->isActive());
}

void MainCommandsTest::mainWindowTakesNoInputUnderAMessage()
{
    program->chooseMultiplier("ICHI");
    QString captionInside;
    testsupport::duringModal([&] { press("Command26"); },
                             [&](QWidget* box) {
                                 program->clickWhere("Image16");
                                 captionInside = program->caption();
                                 testsupport::pressOk(box);
                             });
    QCOMPARE(captionInside, QStringLiteral("ハカリドン"));
    QCOMPARE(program->caption(), QStringLiteral("ハカリドン"));
}

void MainCommandsTest::timersTickUnderAnAuxiliaryWindow()
{
    REQUIRE_FOUND(bai, program->menuEntry("bai"));
    REQUIRE_FOUND(green, program->control("Image107"));
    bool blinked = false;
    QString captionInside;
    const bool opened = testsupport::duringModal(
        [&] { bai->trigger(); },
        [&](QWidget* window) {
            const bool before = green->isVisible();
            blinked = QTest::qWaitFor([&] { return green->isVisible() != before; }, 3000);
            program->clickWhere("Image16");
            captionInside = program->caption();
            window->close();
        });
    QVERIFY(opened);
    QVERIFY(blinked);
    QCOMPARE(captionInside, QStringLiteral("ハカリドン"));
}

QTEST_MAIN(MainCommandsTest)
#include "test_main_commands.moc"
