// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#include "app/start_up.h"
#include "support/found.h"
#include "support/modal.h"
#include "ui/common/window_shell.h"

#include <QtTest>

// Every way between the windows, walked through the real windows: the controls that lead
// to a window, then the control whose effect is checked.
class WindowTransitionsTest : public QObject {
    Q_OBJECT
private slots:
    void transition_data();
    void transition();
    void doubleClickOpensOnce_data();
    void doubleClickOpensOnce();
    void openingReturnsFirst_data() { transition_data(); }
    void openingReturnsFirst();
};

void WindowTransitionsTest::transition_data()
{
    QTest::addColumn<QStringList>("path");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QPoint>("at"); // in the window's coordinates; null: the control's centre
    QTest::addColumn<QString>("outcome");

    using testsupport::closes;
    using testsupport::message;
    using testsupport::nothing;
    using testsupport::opens;
    const QStringList main;
    const QStringList help{"HELPR"};
    const QStringList about{"verr"};
    const QStringList usage{"HELPR", "Label4"};
    const QStringList guide{"HELPR", "Label3"};
    const QStringList legend{"HELPR", "Label3", "Image2"};
    const QStringList input{"bai"};
    const QPoint centre;

    QTest::newRow("Form1 menu 倍率設定") << main << "bai" << centre << opens("Form7", "Form1", 1);
    QTest::newRow("Form1 green bar") << main << "Image113" << centre << opens("Form7", "Form1", 1);
    QTest::newRow("Form1 menu HELP") << main << "HELPR" << centre << opens("Form3", "Form1", 1);
    QTest::newRow("Form1 menu バージョン情報")
        << main << "verr" << centre << opens("Form2", "Form1", 1);

    QTest::newRow("Form2 OK") << about << "Command1" << centre << closes;
    QTest::newRow("Form2 frame close") << about << "close" << centre << closes;
    QTest::newRow("Form2 picture") << about << "Image1" << centre << nothing;
    QTest::newRow("Form2 from Form3, OK")
        << QStringList{"HELPR", "Label5"} << "Command1" << centre << closes;

    QTest::newRow("Form3 OK") << help << "Command1" << centre << closes;
    QTest::newRow("Form3 frame close") << help << "close" << centre << closes;
    QTest::newRow("Form3 picture") << help << "Image1" << centre << opens("Form5", "Form3", 2);
    QTest::newRow("Form3 画面の見方") << help << "Label3" << centre << opens("Form5", "Form3", 2);
    QTest::newRow("Form3 このソフトの使い方")
        << help << "Label4" << centre << opens("Form4", "Form3", 2);
    QTest::newRow("Form3 バージョン情報")
        << help << "Label5" << centre << opens("Form2", "Form3", 2);
    QTest::newRow("Form3 sentence") << help << "Label1" << centre << nothing;

    QTest::newRow("Form4 OK") << usage << "Command1" << centre << closes;
    QTest::newRow("Form4 frame close") << usage << "close" << centre << closes;
    QTest::newRow("Form4 click area")
        << usage << "Image4" << centre
        << message("ここを押すと倍率設定ウインドウが出ます。（入力は数字だけでおねがいします）",
                   "HELP");
    QTest::newRow("Form4 picture under the click area") << usage << "Image2" << centre << nothing;
    QTest::newRow("Form4 from Form5, OK")
        << QStringList{"HELPR", "Label3", "Image3"} << "Command1" << centre << closes;
    QTest::newRow("Form4 from Form7, OK")
        << QStringList{"bai", "Image2"} << "Command1" << centre << closes;

    QTest::newRow("Form5 group buttons")
        << guide << "Image10" << centre << message("その族の周期表の早覚えが出ます", "HELP");
    QTest::newRow("Form5 period buttons")
        << guide << "Image11" << centre << message("その周期の周期表の早覚えが出ます", "HELP");
    QTest::newRow("Form5 element table")
        << guide << "Image2" << centre << opens("Form6", "Form5", 3);
    QTest::newRow("Form5 right panel") << guide << "Image3" << centre << opens("Form4", "Form5", 3);
    QTest::newRow("Form5 display window")
        << guide << "Image4" << centre << opens("Form4", "Form5", 3);
    QTest::newRow("Form5 exit button")
        << guide << "Image5" << centre << message("終了します。", "終了ボタン") + "; " + closes;
    QTest::newRow("Form5 undo") << guide << "Image7" << centre
                                << message("何か動作をする前の値に戻します。", "アンドゥ");
    QTest::newRow("Form5 clear") << guide << "Image8" << centre
                                 << message("今までの内容をクリヤーします。", "クリヤー");
    QTest::newRow("Form5 total") << guide << "Image9" << centre
                                 << message("質量の合計を出します。", "計算");
    QTest::newRow("Form5 minimise button") << guide << "Image6" << centre << nothing;
    QTest::newRow("Form5 picture at the title bar")
        << guide << "Image1" << QPoint(300, 8) << closes;
    QTest::newRow("Form5 picture between the strip's buttons")
        << guide << "Image1" << QPoint(250, 262) << closes;
    QTest::newRow("Form5 status line") << guide << "Label1" << centre << nothing;
    QTest::newRow("Form5 frame close") << guide << "close" << centre << closes;

    QTest::newRow("Form6 Ok") << legend << "Command1" << centre << closes;
    QTest::newRow("Form6 frame close") << legend << "close" << centre << closes;
    QTest::newRow("Form6 plate") << legend << "Image8" << centre << nothing;

    QTest::newRow("Form7 help") << input << "Image2" << centre << opens("Form4", "Form7", 2);
    QTest::newRow("Form7 frame close") << input << "close" << centre << closes;
}

void WindowTransitionsTest::transition()
{
    QFETCH(QStringList, path);
    QFETCH(QString, control);
    QFETCH(QPoint, at);
    QFETCH(QString, outcome);

    const auto program = app::startProgram();
    widgets::WindowShell& shell = *program;

    QString seen = QStringLiteral("the path did not lead to a window");
    testsupport::through(shell, path, [&](QWidget* window) {
        seen = testsupport::outcomeOf(shell, window, control, at);
    });
    QCOMPARE(seen, outcome);
    QCOMPARE(shell.openAuxiliaryCount(), 0);
    QVERIFY(!shell.hasEnded());
    QVERIFY(shell.window(widgets::WindowId::Main)->isVisible());
}

void WindowTransitionsTest::doubleClickOpensOnce_data()
{
    QTest::addColumn<QStringList>("path");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("opened");

    const QStringList help{"HELPR"};
    QTest::newRow("Form3 label 画面の見方") << help << "Label3"
                                            << "Form5";
    QTest::newRow("Form3 label このソフトの使い方") << help << "Label4"
                                                    << "Form4";
    QTest::newRow("Form3 picture") << help << "Image1"
                                   << "Form5";
    QTest::newRow("Form4 click area") << QStringList{"HELPR", "Label4"} << "Image4"
                                      << "message";
}

// A double-click is one click: what the control opens comes once. The double-click comes
// through the window system, as a user's does: press, release, then a press that Qt turns
// into a double-click, and a release.
void WindowTransitionsTest::doubleClickOpensOnce()
{
    QFETCH(QStringList, path);
    QFETCH(QString, control);
    QFETCH(QString, opened);

    const auto program = app::startProgram();
    QStringList seen;
    testsupport::through(*program, path, [&](QWidget* window) {
        REQUIRE_FOUND(target, testsupport::child(window, control));
        const QPoint centre = target->mapTo(window, target->rect().center());
        // The watch closes what opens: a click on OK would move Qt Test's clock on, and the
        // second press would no longer make a double-click.
        const testsupport::ModalWatch watch([&](QWidget* modal) { seen << modal->objectName(); });
        QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, {}, centre);
        QCoreApplication::sendPostedEvents();
    });
    QCOMPARE(seen, QStringList{opened});
    QCOMPARE(program->openAuxiliaryCount(), 0);
}

// A control that opens a window or a message returns before it opens, so that a screen
// reader's action on it is answered at once; the window opens from the event loop.
void WindowTransitionsTest::openingReturnsFirst()
{
    QFETCH(QStringList, path);
    QFETCH(QString, control);
    QFETCH(QPoint, at);
    QFETCH(QString, outcome);
    if (outcome == testsupport::closes || outcome == testsupport::nothing)
        QSKIP("opens nothing");

    const auto program = app::startProgram();
    QString seen = QStringLiteral("the path did not lead to a window");
    testsupport::through(*program, path, [&](QWidget* window) {
        const QWidget* before = QApplication::activeModalWidget();
        // A window opened inside the control's handler would hold it in its event loop: met
        // there, it is closed, so that the check fails instead of waiting.
        bool openedInside = false;
        QTimer inside;
        QObject::connect(&inside, &QTimer::timeout, [&] {
            if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != before) {
                openedInside = true;
                modal->close();
            }
        });
        inside.start(5);
        testsupport::activate(window, control, at);
        inside.stop();
        if (openedInside || QApplication::activeModalWidget() != before) {
            seen = QStringLiteral("opened before the control returned");
            return;
        }
        const bool opened = testsupport::duringModal([] {}, [](QWidget*) {});
        seen = opened ? QStringLiteral("opened afterwards") : QStringLiteral("never opened");
    });
    QCOMPARE(seen, QStringLiteral("opened afterwards"));
}

QTEST_MAIN(WindowTransitionsTest)
#include "test_window_transitions.moc"
