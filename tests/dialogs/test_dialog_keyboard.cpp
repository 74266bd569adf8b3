// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
// The auxiliary windows to the keyboard and to a screen reader: dialogs in their modal state,
// Return on a focused OK, Escape, the help window's links and the click areas of the screen
// guide and the usage guide reached by Tab and pressed by a key or by a screen reader's action.
#include "app/start_up.h"
#include "support/found.h"
#include "support/modal.h"
#include "ui/common/window_shell.h"

#include <QAccessible>
#include <QApplication>
#include <QPointer>
#include <QtTest>

#include <memory>

Q_DECLARE_METATYPE(widgets::WindowId)

using widgets::WindowId;

class DialogKeyboardTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QAccessible::setActive(true); }
    void init() { shell_ = app::startProgram(); }
    void cleanup() { shell_.reset(); }

    void heardAsModalDialog_data();
    void heardAsModalDialog();
    void returnPressesFocusedOk_data();
    void returnPressesFocusedOk();
    void windowWithoutTabStopTakesTheFocus();
    void linkReachedByTab_data();
    void linkReachedByTab();
    void linkPressedByAScreenReader();
    void escapeCloses_data();
    void escapeCloses();
    void clickAreaReachedByTab_data();
    void clickAreaReachedByTab();
    void clickAreaHeardAsButton();

private:
    // Opens the window over the main window and runs inWindow while it is open and active.
    void withWindow(WindowId id, const std::function<void(QWidget*)>& inWindow);

    std::unique_ptr<widgets::WindowShell> shell_;
};

void DialogKeyboardTest::withWindow(WindowId id, const std::function<void(QWidget*)>& inWindow)
{
    const bool opened = testsupport::duringModal([&] { shell_->showModal(id); },
                                                 [&](QWidget* window) {
                                                     QVERIFY(QTest::qWaitForWindowActive(window));
                                                     inWindow(window);
                                                 });
    QVERIFY2(opened, "the window did not open");
}

void DialogKeyboardTest::heardAsModalDialog_data()
{
    QTest::addColumn<WindowId>("id");
    QTest::addColumn<QString>("title");
    QTest::newRow("About") << WindowId::About << "バージョン情報";
    QTest::newRow("help index") << WindowId::HelpIndex << "HELP";
    QTest::newRow("usage guide") << WindowId::UsageGuide << "Form4";
    QTest::newRow("screen guide") << WindowId::ScreenGuide << "画面の見方";
    QTest::newRow("legend") << WindowId::Legend << "アイコンの説明";
    QTest::newRow("multiplier input") << WindowId::MultiplierInput << "倍数入力ウインドゥ";
}

void DialogKeyboardTest::heardAsModalDialog()
{
    QFETCH(WindowId, id);
    QFETCH(QString, title);
    withWindow(id, [&](QWidget* window) {
        QAccessibleInterface* heard = QAccessible::queryAccessibleInterface(window);
        QVERIFY(heard);
        QCOMPARE(heard->role(), QAccessible::Dialog);
        QVERIFY(heard->state().modal);
        QCOMPARE(heard->text(QAccessible::Name), title);
    });
}

void DialogKeyboardTest::returnPressesFocusedOk_data()
{
    QTest::addColumn<WindowId>("id");
    QTest::addColumn<Qt::Key>("key");
    QTest::newRow("About, Return") << WindowId::About << Qt::Key_Return;
    QTest::newRow("About, Enter") << WindowId::About << Qt::Key_Enter;
    QTest::newRow("help index, Return") << WindowId::HelpIndex << Qt::Key_Return;
    QTest::newRow("usage guide, Return") << WindowId::UsageGuide << Qt::Key_Return;
    QTest::newRow("usage guide, Enter") << WindowId::UsageGuide << Qt::Key_Enter;
    QTest::newRow("legend, Return") << WindowId::Legend << Qt::Key_Return;
}

void DialogKeyboardTest::returnPressesFocusedOk()
{
    QFETCH(WindowId, id);
    QFETCH(Qt::Key, key);
    withWindow(id, [&](QWidget* window) {
        QWidget* focused = window->focusWidget();
        QVERIFY(focused);
        QCOMPARE(focused->objectName(), QStringLiteral("Command1"));
        const QPointer<QWidget> open(window);
        QTest::keyClick(focused, key);
        QTRY_VERIFY(!open);
    });
    QCOMPARE(shell_->openAuxiliaryCount(), 0);
}

// The screen guide has nothing but pictures and click areas.
void DialogKeyboardTest::windowWithoutTabStopTakesTheFocus()
{
    withWindow(WindowId::ScreenGuide, [](QWidget* window) {
        QTRY_COMPARE(QApplication::focusWidget(), window);
        QVERIFY(QAccessible::queryAccessibleInterface(window)->state().focused);
    });
}

void DialogKeyboardTest::linkReachedByTab_data()
{
    QTest::addColumn<int>("tabs");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("opened");
    QTest::newRow("usage guide, Space") << 1 << Qt::Key_Space << "Label4"
                                        << "Form4";
    QTest::newRow("screen guide, Return") << 2 << Qt::Key_Return << "Label3"
                                          << "Form5";
    QTest::newRow("About, Space") << 3 << Qt::Key_Space << "Label5"
                                  << "Form2";
    QTest::newRow("round to OK, which closes") << 4 << Qt::Key_Return << "Command1" << QString();
}

void DialogKeyboardTest::linkReachedByTab()
{
    QFETCH(int, tabs);
    QFETCH(Qt::Key, key);
    QFETCH(QString, link);
    QFETCH(QString, opened);
    withWindow(WindowId::HelpIndex, [&](QWidget* window) {
        for (int i = 0; i < tabs; ++i)
            QTest::keyClick(window->focusWidget(), Qt::Key_Tab);
        QWidget* focused = window->focusWidget();
        QCOMPARE(focused ? focused->objectName() : QString(), link);
        if (opened.isEmpty()) {
            const QPointer<QWidget> open(window);
            QTest::keyClick(focused, key);
            QTRY_VERIFY(!open);
            return;
        }
        QString seen;
        testsupport::duringModal([&] { QTest::keyClick(focused, key); },
                                 [&](QWidget* over) { seen = over->objectName(); });
        QCOMPARE(seen, opened);
    });
}

void DialogKeyboardTest::linkPressedByAScreenReader()
{
    withWindow(WindowId::HelpIndex, [](QWidget* window) {
        REQUIRE_FOUND(label, testsupport::child(window, QStringLiteral("Label3")));
        QAccessibleInterface* link = QAccessible::queryAccessibleInterface(label);
        QVERIFY(link && link->actionInterface());
        QCOMPARE(link->role(), QAccessible::Link);
        QCOMPARE(link->text(QAccessible::Name), QStringLiteral("画面の見方"));
        QVERIFY(link->state().focusable);
        QString seen;
        // The press runs from the event loop, once the screen reader's call has returned.
        testsupport::duringModal(
            [&] {
                link->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
                QCoreApplication::processEvents();
            },
            [&](QWidget* over) { seen = over->objectName(); });
        QCOMPARE(seen, QStringLiteral("Form5"));
    });
}

void DialogKeyboardTest::escapeCloses_data()
{
    QTest::addColumn<WindowId>("id");
    QTest::newRow("About") << WindowId::About;
    QTest::newRow("help index") << WindowId::HelpIndex;
    QTest::newRow("usage guide") << WindowId::UsageGuide;
    QTest::newRow("screen guide") << WindowId::ScreenGuide;
    QTest::newRow("legend") << WindowId::Legend;
    QTest::newRow("multiplier input") << WindowId::MultiplierInput;
}

// Escape from whatever has the focus as the window opens, the window itself or a control.
void DialogKeyboardTest::escapeCloses()
{
    QFETCH(WindowId, id);
    QVariant answer = QStringLiteral("not closed");
    testsupport::duringModal([&] { answer = shell_->showModal(id); },
                             [&](QWidget* window) {
                                 QVERIFY(QTest::qWaitForWindowActive(window));
                                 const QPointer<QWidget> open(window);
                                 QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
                                 QTRY_VERIFY(!open);
                             });
    // No answer, as from the frame's close.
    QCOMPARE(answer.toString(), QString());
    QCOMPARE(shell_->openAuxiliaryCount(), 0);
}

void DialogKeyboardTest::clickAreaReachedByTab_data()
{
    QTest::addColumn<WindowId>("id");
    QTest::addColumn<int>("tabs");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<QString>("area");
    QTest::addColumn<QString>("outcome");

    const auto help = [](const char* text) { return testsupport::message(text, "HELP"); };
    const auto opens = [](const char* window) { return testsupport::opens(window, "Form5", 2); };
    const WindowId guide = WindowId::ScreenGuide;
    // From the window itself, which has the focus as it opens, in the order of the guide's
    // parts: the buttons beside and above the table, the table, the right panel, the strip;
    // after the last the window itself again.
    QTest::newRow("periods") << guide << 1 << Qt::Key_Return << "Image11"
                             << help("その周期の周期表の早覚えが出ます");
    QTest::newRow("groups") << guide << 2 << Qt::Key_Space << "Image10"
                            << help("その族の周期表の早覚えが出ます");
    QTest::newRow("table, the legend") << guide << 3 << Qt::Key_Space << "Image2" << opens("Form6");
    QTest::newRow("right panel") << guide << 4 << Qt::Key_Return << "Image3" << opens("Form4");
    QTest::newRow("display window") << guide << 5 << Qt::Key_Enter << "Image4" << opens("Form4");
    QTest::newRow("exit") << guide << 6 << Qt::Key_Space << "Image5"
                          << testsupport::message("終了します。", "終了ボタン") + "; " +
                                 testsupport::closes;
    QTest::newRow("minimise") << guide << 7 << Qt::Key_Space << "Image6" << testsupport::nothing;
    QTest::newRow("undo") << guide << 8 << Qt::Key_Return << "Image7"
                          << testsupport::message("何か動作をする前の値に戻します。", "アンドゥ");
    QTest::newRow("clear") << guide << 9 << Qt::Key_Space << "Image8"
                           << testsupport::message("今までの内容をクリヤーします。", "クリヤー");
    QTest::newRow("total") << guide << 10 << Qt::Key_Return << "Image9"
                           << testsupport::message("質量の合計を出します。", "計算");
    QTest::newRow("back round to the periods")
        << guide << 12 << Qt::Key_Return << "Image11" << help("その周期の周期表の早覚えが出ます");
    QTest::newRow("usage guide, from OK")
        << WindowId::UsageGuide << 1 << Qt::Key_Space << "Image4"
        << testsupport::message("ここを押すと倍率設定ウインドウが出ます。"
                                "（入力は数字だけでおねがいします）",
                                "HELP");
}

void DialogKeyboardTest::clickAreaReachedByTab()
{
    QFETCH(WindowId, id);
    QFETCH(int, tabs);
    QFETCH(Qt::Key, key);
    QFETCH(QString, area);
    QFETCH(QString, outcome);
    withWindow(id, [&](QWidget* window) {
        for (int i = 0; i < tabs; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* focused = QApplication::focusWidget();
        QCOMPARE(focused ? focused->objectName() : QString(), area);
        QCOMPARE(testsupport::outcomeOf(*shell_, window, [&] { QTest::keyClick(focused, key); }),
                 outcome);
    });
}

void DialogKeyboardTest::clickAreaHeardAsButton()
{
    withWindow(WindowId::MultiplierInput, [](QWidget* window) {
        for (const auto& [area, name] :
             {std::pair{"Image3", "倍率を決定する"}, std::pair{"Image2", "使い方を開く"}}) {
            REQUIRE_FOUND(control, testsupport::child(window, QString::fromLatin1(area)));
            QAccessibleInterface* heard = QAccessible::queryAccessibleInterface(control);
            QVERIFY(heard && heard->actionInterface());
            QCOMPARE(heard->role(), QAccessible::Button);
            QCOMPARE(heard->text(QAccessible::Name), QString::fromUtf8(name));
            QVERIFY2(heard->state().focusable, area);
            QCOMPARE(control->focusPolicy(), Qt::TabFocus);
        }
    });
}

QTEST_MAIN(DialogKeyboardTest)
#include "test_dialog_keyboard.moc"
