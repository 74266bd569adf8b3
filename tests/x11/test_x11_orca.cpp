// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT

// The program with Orca itself, driven by keys as a blind pupil drives it: what Orca would
// say, read from its debug log. One Orca meets a new program in each case; every step waits
// for what Orca says of it before the next keys go.
#include "accessibility_bus.h"
#include "orca_speech.h"
#include "orca_stale_facts_fix.h"
#include "screen_reader.h"

#include <QStandardPaths>
#include <QtTest>

#include <memory>

using x11test::ScreenReader;

class X11OrcaTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup() { endProgram(); }
    void cleanupTestCase() { orca_.stop(); }
    void heard_data();
    void heard();

private:
    void startOrca();
    void endProgram();
    // What Orca has said since the case began, for a failure's message.
    QByteArray saidInCase() const { return orca_.said().mid(caseBegan_).join(u'\n').toUtf8(); }

    x11test::ProgramOnAccessibilityBus program_;
    x11test::OrcaSpeech orca_;
    std::unique_ptr<ScreenReader> reader_;
    AtspiAccessible* application_ = nullptr;
    qsizetype caseBegan_ = 0;
    qsizetype heardSoFar_ = 0;
};

void X11OrcaTest::initTestCase()
{
    if (QStandardPaths::findExecutable(QStringLiteral("orca")).isEmpty())
        QFAIL("orca is not installed (Debian package orca)");
    const QString buses = program_.startBuses();
    QVERIFY2(buses.isEmpty(), qPrintable(buses));
    startOrca();
}

void X11OrcaTest::startOrca()
{
    const QString failure =
        orca_.start(program_.sessionBusAddress(), program_.accessibilityBusAddress());
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

// Each case meets a program of its own, once its main window is active and Orca has met it.
// (Orca 48 does not always say the focus it finds there.) One Orca meets them all, but where
// it would take a new program's objects for the old one's.
void X11OrcaTest::init()
{
    // A case that failed here left its program running.
    endProgram();
    if (!orca_.running()) {
        startOrca();
        if (QTest::currentTestFailed())
            return;
    }
    caseBegan_ = orca_.said().size();
    const QString failure = program_.start(QStringLiteral(HAKARIDON_PROGRAM));
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    reader_ = std::make_unique<ScreenReader>(program_.accessibilityBusAddress(), QStringList{});
    QTRY_VERIFY_WITH_TIMEOUT((application_ = reader_->application(program_.processId())), 20000);
    QTRY_VERIFY_WITH_TIMEOUT(
        ScreenReader::isActiveWindow(application_, QStringLiteral("ハカリドン")), 20000);
    heardSoFar_ = orca_.waitUntilSaid({QStringLiteral("ハカリドン")}, caseBegan_, 30000);
    QVERIFY2(heardSoFar_ >= 0, saidInCase().constData());
}

void X11OrcaTest::endProgram()
{
    reader_.reset();
    application_ = nullptr;
    if (!program_.running())
        return;
    program_.stop();
    if (x11test::orcaKeepsStaleFacts(orca_.majorVersion()))
        orca_.stop();
}

void X11OrcaTest::heard_data()
{
    // The menu entries are chosen first through their actions, as a screen reader's own
    // command would: a menu's access key typed here reaches Qt only after the bridge has
    // waited for Orca to pass it on. Each entry is its name, " | ", and the title of the window
    // it opens, which Orca says once the window is active. Then each step is keys as xdotool names
    // them, " | ", and what Orca says once it has followed them, after what it said of the step
    // before; at the end, each text that must have been said once.
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("once");

    QTest::newRow("an element added, then the formula")
        << QStringList{} << QStringList{"Down | H 水素", "space | H 水素、原子番号 1", "| H×0,"}
        << QStringList{"H 水素、原子番号 1、原子量 1.008", "H×0,"};
    QTest::newRow("the first message box with its text")
        << QStringList{}
        << QStringList{"shift+Tab shift+Tab shift+Tab | 計算", "space | 総質量", "| = 0 と出ました"}
        << QStringList{"alert 総質量", " = 0 と出ました"};
    QTest::newRow("a multiplier typed and confirmed by keys")
        << QStringList{"倍率設定(V) | 倍数入力ウインドゥ"}
        << QStringList{"1 5 Tab | 倍率を決定する", "Return | ×15 を記憶しました"}
        << QStringList{"倍数入力ウインドゥ dialog", "倍率を決定する", "×15 を記憶しました"};
    QTest::newRow("the screen guide's areas")
        << QStringList{"HELP(H) | HELP"}
        << QStringList{"Tab Tab | 画面の見方 link", "Return | 画面の見方 dialog",
                       "Tab | 周期のボタンの説明", "Tab | 族のボタンの説明"}
        << QStringList{"HELP dialog", "周期のボタンの説明", "族のボタンの説明"};
}

void X11OrcaTest::heard()
{
    QFETCH(QStringList, entries);
    QFETCH(QStringList, steps);
    QFETCH(QStringList, once);

    const auto follow = [this](const QString& step, const QString& phrase) {
        heardSoFar_ = orca_.waitUntilSaid({phrase}, heardSoFar_, 20000);
        return heardSoFar_ >= 0
                   ? QByteArray()
                   : (step + QStringLiteral(": not heard; Orca said:\n")).toUtf8() + saidInCase();
    };
    for (const QString& entry : entries) {
        const QStringList parts = entry.split(QStringLiteral(" | "));
        AtspiAccessible* found = ScreenReader::find(application_, parts[0]);
        QVERIFY2(found, qPrintable(parts[0]));
        QVERIFY(ScreenReader::pressFirstAction(found));
        g_object_unref(found);
        QTRY_VERIFY2_WITH_TIMEOUT(ScreenReader::isActiveWindow(application_, parts[1]),
                                  qPrintable(parts[1] + QStringLiteral(" is not active")), 20000);
        const QByteArray failure = follow(entry, parts[1] + QStringLiteral(" dialog"));
        QVERIFY2(failure.isEmpty(), failure.constData());
    }
    for (const QString& step : steps) {
        const qsizetype bar = step.indexOf(u'|');
        const QString keys = step.first(bar).trimmed();
        if (!keys.isEmpty())
            QVERIFY(x11test::typeKeys(keys.split(u' ')));
        const QByteArray failure = follow(step, step.sliced(bar + 1).trimmed());
        QVERIFY2(failure.isEmpty(), failure.constData());
    }
    const QStringList said = orca_.said().mid(caseBegan_);
    for (const QString& text : once) {
        const auto times = std::count_if(said.cbegin(), said.cend(),
                                         [&](const QString& line) { return line.contains(text); });
        QVERIFY2(times == 1,
                 (text + QStringLiteral(" said %1 times:\n").arg(times)).toUtf8() + saidInCase());
    }
}

QTEST_GUILESS_MAIN(X11OrcaTest)
#include "test_x11_orca.moc"
