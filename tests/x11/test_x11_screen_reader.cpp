// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
// The program as a screen reader meets it, through libatspi as Orca does: each new formula is
// announced, the keyboard moves the focus through the table, the auxiliary windows are modal
// dialogs whose title is met when they open, and Return presses their focused OK.
#include "screen_reader.h"

#include "accessibility_bus.h"

#include <QtTest>

#include <algorithm>
#include <memory>

using x11test::HeardEvent;
using x11test::ScreenReader;

namespace {

const QString focused = QStringLiteral("object:state-changed:focused");
const QString showing = QStringLiteral("object:state-changed:showing");
const QString nameChanged = QStringLiteral("object:property-change:accessible-name");

// What Orca speaks unasked, in order: each notification as it is shown, and the new title of
// the active window where Qt sends it (an empty one it leaves unspoken).
QStringList announced(ScreenReader& reader)
{
    QStringList spoken;
    for (const HeardEvent& event : reader.heard()) {
        if (event.type == showing && event.detail1 == 1 && event.role == ATSPI_ROLE_NOTIFICATION)
            spoken << event.name;
        else if (event.type == nameChanged && event.role == ATSPI_ROLE_FRAME &&
                 !event.text.isEmpty())
            spoken << event.text;
    }
    return spoken;
}

QStringList focusedNames(ScreenReader& reader)
{
    QStringList names;
    for (const HeardEvent& event : reader.heard(focused))
        if (event.detail1 == 1)
            names << event.name;
    return names;
}

} // namespace

class X11ScreenReaderTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void formulaAnnounced_data();
    void formulaAnnounced();
    void focusMovesThroughTheTable_data();
    void focusMovesThroughTheTable();
    void headingButtonsDescribed();
    void windowOpensAsModalDialog_data();
    void windowOpensAsModalDialog();
    void windowAnnouncedOnce_data();
    void windowAnnouncedOnce();
    void returnPressesOk_data();
    void returnPressesOk();
    void changeSpoken_data();
    void changeSpoken();
    void tileDescribed_data();
    void tileDescribed();
    void seriesRowAndItsToggle();
    void firstMessageReadWithItsText();
    void multiplierConfirmedByKeys();
    void quietInUse_data();
    void quietInUse();

private:
    // Presses the controls of that accessible name one after the other, each in the window
    // that the one before opened, the first in the main window.
    void open(const QStringList& path, const QString& title);
    // Presses the control of that accessible name in the window of that title.
    void press(const QString& window, const QString& control);
    // Waits until that many windows are open, then reads the events that have arrived.
    void waitForWindows(int count);

    x11test::ProgramOnAccessibilityBus program_;
    std::unique_ptr<ScreenReader> reader_;
    AtspiAccessible* application_ = nullptr;
};

// Each case meets a program of its own, with the main window active and its first button
// focused.
void X11ScreenReaderTest::init()
{
    const QString failure = program_.start(QStringLiteral(HAKARIDON_PROGRAM));
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    reader_ = std::make_unique<ScreenReader>(
        program_.accessibilityBusAddress(),
        QStringList{focused, showing, nameChanged, QStringLiteral("window:activate"),
                    QStringLiteral("window:deactivate"), QStringLiteral("window:destroy"),
                    QStringLiteral("object:text-changed"),
                    QStringLiteral("object:text-caret-moved")});
    QTRY_VERIFY_WITH_TIMEOUT((application_ = reader_->application(program_.processId())), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(
        ScreenReader::isActiveWindow(application_, QStringLiteral("ハカリドン")), 10000);
    reader_->forget();
}

void X11ScreenReaderTest::cleanup()
{
    reader_.reset();
    application_ = nullptr;
    program_.stop();
}

void X11ScreenReaderTest::formulaAnnounced_data()
{
    // Each step is keys typed ("keys Down space") or a button pressed through its action
    // ("press アンドゥ"); after each, what it announces, several texts apart by " | ": a tile
    // the element it adds, then the formula.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("spoken");

    const QString hydrogen = QStringLiteral("H 水素、原子番号 1、原子量 1.008 | ");
    QTest::newRow("a tile pressed by Space")
        << QStringList{"keys Down space"} << QStringList{hydrogen + " H×0,"};
    QTest::newRow("two tiles pressed by Return")
        << QStringList{"keys Down Return", "keys Right Return"}
        << QStringList{hydrogen + " H×0,", "He ヘリウム、原子番号 2、原子量 4.003 |  H×0, He×0,"};
    QTest::newRow("Undo back to the start") << QStringList{"keys Down space", "press アンドゥ"}
                                            << QStringList{hydrogen + " H×0,", "ハカリドン"};
    QTest::newRow("Undo of the second")
        << QStringList{"keys Down space", "keys Down space", "press アンドゥ"}
        << QStringList{hydrogen + " H×0,", "Li リチウム、原子番号 3、原子量 6.941 |  H×0, Li×0,",
                       " H×0,"};
    QTest::newRow("Clear") << QStringList{"keys Down space", "press クリヤー"}
                           << QStringList{hydrogen + " H×0,", "ハカリドン"};
}

// Orca reads the notification's name as the event reaches it, so each step waits for its
// announcement before the next changes the name again. Each text is spoken once.
void X11ScreenReaderTest::formulaAnnounced()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, spoken);

    QStringList expected;
    for (qsizetype i = 0; i < steps.size(); ++i) {
        QStringList words = steps[i].split(u' ');
        const QString kind = words.takeFirst();
        if (kind == u"keys") {
            QVERIFY(x11test::typeKeys(words));
        } else {
            AtspiAccessible* button = ScreenReader::find(application_, words.join(u' '));
            QVERIFY2(button, qPrintable(steps[i] + ": not in the tree"));
            QVERIFY(ScreenReader::pressFirstAction(button));
            g_object_unref(button);
        }
        expected << spoken[i].split(QStringLiteral(" | "));
        QTRY_COMPARE_WITH_TIMEOUT(announced(*reader_), expected, 5000);
    }
    // Everything the last step sent has arrived once a later change of the focus has.
    const qsizetype focusChanges = focusedNames(*reader_).size();
    QVERIFY(x11test::typeKeys({QStringLiteral("Tab")}));
    QTRY_VERIFY_WITH_TIMEOUT(focusedNames(*reader_).size() > focusChanges, 5000);
    QCOMPARE(announced(*reader_), expected);
}

void X11ScreenReaderTest::focusMovesThroughTheTable_data()
{
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QStringList>("focus"); // the names focused, the last ones

    QTest::newRow("down group 1") << QStringList{"Down", "Down"}
                                  << QStringList{"H 水素", "Li リチウム"};
    QTest::newRow("across period 1 over the gap")
        << QStringList{"Down", "Right"} << QStringList{"H 水素", "He ヘリウム"};
    QTest::newRow("Escape back to the button")
        << QStringList{"Down", "Escape"} << QStringList{"H 水素", "1"};
    QTest::newRow("Tab on to the next button")
        << QStringList{"Down", "Tab"} << QStringList{"H 水素", "2"};
    QTest::newRow("down group 3 to the series toggles")
        << QStringList{"Tab", "Tab", "Down", "Down", "Down", "Down"}
        << QStringList{"Sc スカンジウム", "Y イットリウム", "ランタノイドの表示切り替え",
                       "アクチノイドの表示切り替え"};
}

void X11ScreenReaderTest::focusMovesThroughTheTable()
{
    QFETCH(QStringList, keys);
    QFETCH(QStringList, focus);

    QVERIFY(x11test::typeKeys(keys));
    QTRY_VERIFY_WITH_TIMEOUT(focusedNames(*reader_).size() >= focus.size() &&
                                 focusedNames(*reader_).last() == focus.last(),
                             5000);
    const QStringList names = focusedNames(*reader_);
    QCOMPARE(names.mid(names.size() - focus.size()), focus);
}

void X11ScreenReaderTest::headingButtonsDescribed()
{
    AtspiAccessible* main = ScreenReader::window(application_, QStringLiteral("ハカリドン"));
    QVERIFY(main);
    QStringList descriptions;
    for (const char* name : {"1", "7"}) {
        // The period button lies above the group button in the tree's order.
        AtspiAccessible* button = ScreenReader::find(main, QString::fromUtf8(name));
        QVERIFY(button);
        gchar* description = atspi_accessible_get_description(button, nullptr);
        descriptions << QString::fromUtf8(description);
        g_free(description);
        g_object_unref(button);
    }
    g_object_unref(main);
    QCOMPARE(descriptions, (QStringList{"1周期", "7周期"}));
}

void X11ScreenReaderTest::open(const QStringList& path, const QString& title)
{
    QString window = QStringLiteral("ハカリドン");
    for (const QString& control : path) {
        AtspiAccessible* from = ScreenReader::window(application_, window);
        QVERIFY2(from, qPrintable(window + " is not open"));
        AtspiAccessible* target = ScreenReader::find(from, control);
        g_object_unref(from);
        QVERIFY2(target, qPrintable(control + " is not in " + window));
        const int windows = atspi_accessible_get_child_count(application_, nullptr);
        QVERIFY(ScreenReader::pressFirstAction(target));
        g_object_unref(target);
        QTRY_VERIFY_WITH_TIMEOUT(
            (atspi_accessible_clear_cache(application_),
             atspi_accessible_get_child_count(application_, nullptr) > windows),
            5000);
        AtspiAccessible* top = atspi_accessible_get_child_at_index(
            application_, atspi_accessible_get_child_count(application_, nullptr) - 1, nullptr);
        QVERIFY(top);
        window = ScreenReader::nameOf(top);
        g_object_unref(top);
    }
    QCOMPARE(window, title);
}

void X11ScreenReaderTest::windowOpensAsModalDialog_data()
{
    QTest::addColumn<QStringList>("path");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("focus");       // what has the focus when it opens
    QTest::addColumn<QString>("description"); // read after the title

    QTest::newRow("About") << QStringList{"バージョン情報(V)"} << "バージョン情報"
                           << "OK"
                           << "";
    QTest::newRow("help index")
        << QStringList{"HELP(H)"} << "HELP"
        << "OK"
        << "このソフトはアンモニアなどの多数の原子の総質量を求めるツールです。";
    QTest::newRow("multiplier input") << QStringList{"倍率設定(V)"} << "倍数入力ウインドゥ"
                                      << "倍率"
                                      << "";
    QTest::newRow("screen guide, nothing in it takes the focus")
        << QStringList{"HELP(H)", "画面の見方"} << "画面の見方"
        << "画面の見方"
        << "";
    QTest::newRow("usage guide") << QStringList{"HELP(H)", "このソフトの使い方"} << "Form4"
                                 << "OK"
                                 << "";
    QTest::newRow("legend") << QStringList{"HELP(H)", "画面の見方", "アイコンの説明を開く"}
                            << "アイコンの説明"
                            << "Ok"
                            << "";
}

// Orca reads the title of a window it meets as the focus enters it, from the dialog that
// holds the focused object (or is it), then the dialog's description.
void X11ScreenReaderTest::windowOpensAsModalDialog()
{
    QFETCH(QStringList, path);
    QFETCH(QString, title);
    QFETCH(QString, focus);
    QFETCH(QString, description);

    open(path, title);
    if (QTest::currentTestFailed())
        return;
    AtspiAccessible* dialog = ScreenReader::window(application_, title);
    QVERIFY(dialog);
    const AtspiRole role = atspi_accessible_get_role(dialog, nullptr);
    const bool modal = ScreenReader::hasState(dialog, ATSPI_STATE_MODAL);
    gchar* told = atspi_accessible_get_description(dialog, nullptr);
    const QString heard = QString::fromUtf8(told);
    g_free(told);
    g_object_unref(dialog);
    QCOMPARE(role, ATSPI_ROLE_DIALOG);
    QVERIFY(modal);
    QCOMPARE(heard, description);
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            const QList<HeardEvent> events = reader_->heard(focused);
            return !events.isEmpty() && events.last().detail1 == 1 &&
                   events.last().window == title && events.last().name == focus;
        }(),
        5000);
}

void X11ScreenReaderTest::windowAnnouncedOnce_data()
{
    // The window opened through the controls' actions, or by keys typed in the main window.
    QTest::addColumn<QStringList>("path");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("title");

    const QStringList none;
    QTest::newRow("About") << QStringList{"バージョン情報(V)"} << none << "バージョン情報";
    QTest::newRow("help index") << QStringList{"HELP(H)"} << none << "HELP";
    QTest::newRow("help index by the menu's keys") << none << QStringList{"alt+h", "h"} << "HELP";
    QTest::newRow("multiplier input") << QStringList{"倍率設定(V)"} << none << "倍数入力ウインドゥ";
    QTest::newRow("multiplier input by its picture")
        << QStringList{"倍率入力ウインドゥを開く"} << none << "倍数入力ウインドゥ";
    QTest::newRow("multiplier input by the menu's keys")
        << none << QStringList{"alt+m", "o", "v"} << "倍数入力ウインドゥ";
    QTest::newRow("screen guide") << QStringList{"HELP(H)", "画面の見方"} << none << "画面の見方";
    QTest::newRow("usage guide") << QStringList{"HELP(H)", "このソフトの使い方"} << none << "Form4";
    QTest::newRow("legend") << QStringList{"HELP(H)", "画面の見方", "アイコンの説明を開く"} << none
                            << "アイコンの説明";
}

// A screen reader announces a window as it is activated and again as the focus enters it
// from elsewhere: each happens once, and the focus stays in the window until it closes.
void X11ScreenReaderTest::windowAnnouncedOnce()
{
    QFETCH(QStringList, path);
    QFETCH(QStringList, keys);
    QFETCH(QString, title);

    const auto focusIn = [&] {
        const QList<HeardEvent> events = reader_->heard(focused);
        return !events.isEmpty() && events.last().detail1 == 1 && events.last().window == title;
    };
    if (!path.isEmpty()) {
        open(path, title);
        if (QTest::currentTestFailed())
            return;
    }
    for (const QString& key : keys)
        QVERIFY(x11test::typeKeys({key}));
    QTRY_VERIFY_WITH_TIMEOUT(focusIn(), 5000);
    // Everything its opening sent has arrived once Escape has closed it again.
    QVERIFY(x11test::typeKeys({QStringLiteral("Escape")}));
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            const QList<HeardEvent> events = reader_->heard(QStringLiteral("window:deactivate"));
            return std::any_of(events.begin(), events.end(),
                               [&](const HeardEvent& event) { return event.text == title; });
        }(),
        5000);
    QStringList activations;
    QStringList focusIns;
    for (const HeardEvent& event : reader_->heard()) {
        if (event.type == u"window:activate" && event.text == title)
            activations << event.text;
        if (event.type == focused && event.detail1 == 1 && event.window == title)
            focusIns << event.name;
    }
    QCOMPARE(activations.size(), 1);
    QCOMPARE(focusIns.size(), 1);
}

void X11ScreenReaderTest::returnPressesOk_data()
{
    QTest::addColumn<QStringList>("path");
    QTest::addColumn<QString>("title");
    QTest::newRow("About") << QStringList{"バージョン情報(V)"} << "バージョン情報";
    QTest::newRow("usage guide") << QStringList{"HELP(H)", "このソフトの使い方"} << "Form4";
    QTest::newRow("help index") << QStringList{"HELP(H)"} << "HELP";
}

void X11ScreenReaderTest::returnPressesOk()
{
    QFETCH(QStringList, path);
    QFETCH(QString, title);

    open(path, title);
    if (QTest::currentTestFailed())
        return;
    QTRY_VERIFY_WITH_TIMEOUT(
        !reader_->heard(focused).isEmpty() && reader_->heard(focused).last().window == title, 5000);
    QVERIFY(x11test::typeKeys({QStringLiteral("Return")}));
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            AtspiAccessible* still = ScreenReader::window(application_, title);
            if (still)
                g_object_unref(still);
            return !still;
        }(),
        5000);
}

void X11ScreenReaderTest::press(const QString& window, const QString& control)
{
    AtspiAccessible* in = ScreenReader::window(application_, window);
    QVERIFY2(in, qPrintable(window + " is not open"));
    AtspiAccessible* target = ScreenReader::find(in, control);
    g_object_unref(in);
    QVERIFY2(target, qPrintable(control + " is not in " + window));
    QVERIFY(ScreenReader::pressFirstAction(target));
    g_object_unref(target);
}

void X11ScreenReaderTest::changeSpoken_data()
{
    // The windows opened first, then the controls pressed in the top one, one after the other.
    QTest::addColumn<QStringList>("path");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("presses");
    QTest::addColumn<QStringList>("spoken");

    const QString main = QStringLiteral("ハカリドン");
    QTest::newRow("a series row shown and hidden")
        << QStringList{} << main
        << QStringList{"ランタノイドの表示切り替え", "ランタノイドの表示切り替え"}
        << QStringList{"ランタノイドの列を表示しました", "ランタノイドの列を隠しました"};
    QTest::newRow("the indicator")
        << QStringList{} << main << QStringList{"×2", "×12"} << QStringList{"倍率 2", "倍率 12"};
    QTest::newRow("the screen guide's status line")
        << QStringList{"HELP(H)", "画面の見方"} << "画面の見方"
        << QStringList{"アイコン化ボタンの説明"} << QStringList{"アイコン化します"};
}

// What changes out of the focus's sight is spoken as a notification, once.
void X11ScreenReaderTest::changeSpoken()
{
    QFETCH(QStringList, path);
    QFETCH(QString, title);
    QFETCH(QStringList, presses);
    QFETCH(QStringList, spoken);

    open(path, title);
    if (QTest::currentTestFailed())
        return;
    reader_->forget();
    for (qsizetype i = 0; i < presses.size(); ++i) {
        press(title, presses[i]);
        if (QTest::currentTestFailed())
            return;
        QTRY_COMPARE_WITH_TIMEOUT(announced(*reader_), spoken.mid(0, i + 1), 5000);
    }
}

void X11ScreenReaderTest::tileDescribed_data()
{
    QTest::addColumn<QString>("tile");
    QTest::addColumn<QString>("description");
    QTest::newRow("a gas") << "O 酸素"
                           << "16族 2周期、単体は室温で気体、非金属元素";
    QTest::newRow("a liquid metal") << "Hg 水銀"
                                    << "12族 6周期、単体は室温で液体、金属元素";
    QTest::newRow("a solid metal") << "Al アルミニウム"
                                   << "13族 3周期、単体は室温で固体、金属元素";
    QTest::newRow("in a series row") << "U ウラン"
                                     << "3族 7周期、アクチノイド、単体は室温で固体、金属元素";
}

void X11ScreenReaderTest::tileDescribed()
{
    QFETCH(QString, tile);
    QFETCH(QString, description);
    AtspiAccessible* found = ScreenReader::find(application_, tile);
    QVERIFY2(found, qPrintable(tile));
    gchar* told = atspi_accessible_get_description(found, nullptr);
    const QString heard = QString::fromUtf8(told);
    g_free(told);
    g_object_unref(found);
    QCOMPARE(heard, description);
}

// A series row is heard as a group of tiles, not as a window; its toggle is expandable and
// tells when it has changed.
void X11ScreenReaderTest::seriesRowAndItsToggle()
{
    AtspiAccessible* row = ScreenReader::find(application_, QStringLiteral("ランタノイドの列"));
    QVERIFY(row);
    const AtspiRole role = atspi_accessible_get_role(row, nullptr);
    g_object_unref(row);
    QCOMPARE(role, ATSPI_ROLE_PANEL);

    AtspiAccessible* toggle =
        ScreenReader::find(application_, QStringLiteral("ランタノイドの表示切り替え"));
    QVERIFY(toggle);
    const bool expandable = ScreenReader::hasState(toggle, ATSPI_STATE_EXPANDABLE);
    const bool collapsed = !ScreenReader::hasState(toggle, ATSPI_STATE_EXPANDED);
    QVERIFY(ScreenReader::pressFirstAction(toggle));
    QTRY_VERIFY_WITH_TIMEOUT((atspi_accessible_clear_cache(toggle),
                              ScreenReader::hasState(toggle, ATSPI_STATE_EXPANDED)),
                             5000);
    g_object_unref(toggle);
    QVERIFY(expandable);
    QVERIFY(collapsed);
}

// The first box of the run too: its text is a label named by the text.
void X11ScreenReaderTest::firstMessageReadWithItsText()
{
    press(QStringLiteral("ハカリドン"), QStringLiteral("計算"));
    if (QTest::currentTestFailed())
        return;
    AtspiAccessible* box = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((box = ScreenReader::window(application_, QStringLiteral("総質量"))),
                             5000);
    AtspiAccessible* text = ScreenReader::find(box, QStringLiteral(" = 0 と出ました"));
    g_object_unref(box);
    QVERIFY(text);
    const AtspiRole role = atspi_accessible_get_role(text, nullptr);
    g_object_unref(text);
    QCOMPARE(role, ATSPI_ROLE_LABEL);
}

// Typed, Tab to the pictured OK, Return: the window closes and the stored number is spoken.
void X11ScreenReaderTest::multiplierConfirmedByKeys()
{
    const QString title = QStringLiteral("倍数入力ウインドゥ");
    open({QStringLiteral("倍率設定(V)")}, title);
    if (QTest::currentTestFailed())
        return;
    QTRY_VERIFY_WITH_TIMEOUT(
        !focusedNames(*reader_).isEmpty() && focusedNames(*reader_).last() == u"倍率", 5000);
    reader_->forget();
    QVERIFY(x11test::typeKeys({QStringLiteral("1"), QStringLiteral("5"), QStringLiteral("Tab")}));
    QTRY_VERIFY_WITH_TIMEOUT(!focusedNames(*reader_).isEmpty() &&
                                 focusedNames(*reader_).last() == u"倍率を決定する",
                             5000);
    QVERIFY(x11test::typeKeys({QStringLiteral("Return")}));
    QTRY_COMPARE_WITH_TIMEOUT(announced(*reader_), QStringList{"×15 を記憶しました"}, 5000);
    AtspiAccessible* still = ScreenReader::window(application_, title);
    if (still)
        g_object_unref(still);
    QVERIFY(!still);
}

void X11ScreenReaderTest::waitForWindows(int count)
{
    QTRY_COMPARE_WITH_TIMEOUT((atspi_accessible_clear_cache(application_),
                               atspi_accessible_get_child_count(application_, nullptr)),
                              count, 5000);
    reader_->heard();
}

void X11ScreenReaderTest::quietInUse_data()
{
    // Each step is "open TITLE: CONTROL > CONTROL" (the windows opened through the controls'
    // actions, the last of that title, its focus met), "keys ..." typed, "press NAME" (the
    // last control of that name) or "windows N" (that many windows open).
    QTest::addColumn<QStringList>("steps");
    QTest::newRow("each window opened and closed by Escape")
        << QStringList{"open バージョン情報: バージョン情報(V)",
                       "keys Escape",
                       "windows 1",
                       "open HELP: HELP(H)",
                       "keys Escape",
                       "windows 1",
                       "open 倍数入力ウインドゥ: 倍率設定(V)",
                       "keys Escape",
                       "windows 1",
                       "open Form4: HELP(H) > このソフトの使い方",
                       "keys Escape",
                       "windows 2",
                       "keys Escape",
                       "windows 1",
                       "open アイコンの説明: HELP(H) > 画面の見方 > アイコンの説明を開く",
                       "keys Escape",
                       "windows 3",
                       "keys Escape",
                       "windows 2",
                       "keys Escape",
                       "windows 1"};
    QTest::newRow("elements added, undone and cleared") << QStringList{
        "keys Down space Down space Right space", "press アンドゥ", "press クリヤー"};
    QTest::newRow("the message boxes") << QStringList{"press 計算",
                                                      "windows 2",
                                                      "keys Return",
                                                      "windows 1",
                                                      "open 倍数入力ウインドゥ: 倍率設定(V)",
                                                      "keys Tab Return",
                                                      "windows 3",
                                                      "keys Return",
                                                      "windows 2",
                                                      "keys Escape",
                                                      "windows 1"};
    QTest::newRow("the series rows")
        << QStringList{"press ランタノイドの表示切り替え", "press アクチノイドの表示切り替え",
                       "press ランタノイドの表示切り替え", "press アクチノイドの表示切り替え"};
    QTest::newRow("a multiplier typed and chosen")
        << QStringList{"open 倍数入力ウインドゥ: 倍率設定(V)", "keys 1 5 Tab Return", "windows 1",
                       "press ×15", "press ×2"};
}

// As a screen reader follows the program, every event's source read as it arrives, Qt's
// accessibility bridge writes nothing on the program's standard error.
void X11ScreenReaderTest::quietInUse()
{
    QFETCH(QStringList, steps);

    for (const QString& step : steps) {
        const qsizetype space = step.indexOf(u' ');
        const QString kind = step.left(space);
        const QString rest = step.mid(space + 1);
        if (kind == u"open") {
            const QString title = rest.section(QStringLiteral(": "), 0, 0);
            open(rest.section(QStringLiteral(": "), 1).split(QStringLiteral(" > ")), title);
            QTRY_VERIFY_WITH_TIMEOUT(!reader_->heard(focused).isEmpty() &&
                                         reader_->heard(focused).last().window == title,
                                     5000);
        } else if (kind == u"keys") {
            QVERIFY(x11test::typeKeys(rest.split(u' ')));
        } else if (kind == u"press") {
            AtspiAccessible* control = ScreenReader::find(application_, rest);
            QVERIFY2(control, qPrintable(rest + " is not in the tree"));
            QVERIFY(ScreenReader::pressFirstAction(control));
            g_object_unref(control);
        } else {
            waitForWindows(rest.toInt());
        }
        if (QTest::currentTestFailed())
            return;
    }
    // Everything the steps sent has arrived once a later change of the focus has.
    const qsizetype focusChanges = focusedNames(*reader_).size();
    QVERIFY(x11test::typeKeys({QStringLiteral("Tab")}));
    QTRY_VERIFY_WITH_TIMEOUT(focusedNames(*reader_).size() > focusChanges, 5000);
    QCOMPARE(program_.accessibilityWarnings(), QStringList());
}

QTEST_GUILESS_MAIN(X11ScreenReaderTest)
#include "test_x11_screen_reader.moc"
