// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT

// The program with Orca itself, driven by keys as a blind pupil drives it: what Orca would
// say, read from its debug log (no sound device is needed: without a speech server Orca
// still logs every utterance).
#include "accessibility_bus.h"
#include "screen_reader.h"

#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// "SPEECH OUTPUT: 'text'", then the voice it is said in, if any.
const QRegularExpression utterance(QStringLiteral("SPEECH OUTPUT: '(.*?)'\\s*(?:\\{|$)"));

} // namespace

class X11OrcaTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup() { program_.stop(); }
    void cleanupTestCase();
    void heard_data();
    void heard();

private:
    void startOrca();
    // Every utterance Orca has logged since the case began, in order.
    QStringList spoken() const;
    bool waitUntilSaid(const QString& part, int timeoutMs) const;

    x11test::ProgramOnAccessibilityBus program_;
    QProcess orca_;
    std::unique_ptr<QTemporaryDir> home_;
    qsizetype spokenBefore_ = 0;
};

void X11OrcaTest::initTestCase()
{
    if (QStandardPaths::findExecutable(QStringLiteral("orca")).isEmpty())
        QFAIL("orca is not installed (Debian package orca)");
}

// Each case meets a program of its own, with the main window active, and the one Orca,
// which is slow to start.
void X11OrcaTest::init()
{
    const QString failure = program_.start(QStringLiteral(HAKARIDON_PROGRAM));
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    if (orca_.state() == QProcess::NotRunning) {
        startOrca();
        if (QTest::currentTestFailed())
            return;
    }
    // Orca meets the new program's window.
    QVERIFY2(waitUntilSaid(QStringLiteral("ハカリドン"), 30000), qPrintable(spoken().join(u'\n')));
    spokenBefore_ += spoken().size();
}

void X11OrcaTest::startOrca()
{
    home_ = std::make_unique<QTemporaryDir>();
    QVERIFY(home_->isValid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), program_.sessionBusAddress());
    environment.insert(QStringLiteral("AT_SPI_BUS_ADDRESS"), program_.accessibilityBusAddress());
    environment.insert(QStringLiteral("HOME"), home_->path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"),
                       home_->filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home_->filePath(QStringLiteral("data")));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), home_->filePath(QStringLiteral("cache")));
    environment.insert(QStringLiteral("GSETTINGS_BACKEND"), QStringLiteral("memory"));
    orca_.setProcessEnvironment(environment);
    orca_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    orca_.setStandardOutputFile(QProcess::nullDevice());
    orca_.start(QStringLiteral("orca"),
                {QStringLiteral("--replace"), QStringLiteral("--user-prefs"),
                 home_->filePath(QStringLiteral("orca")), QStringLiteral("--debug-file"),
                 home_->filePath(QStringLiteral("orca.log"))});
    QVERIFY(orca_.waitForStarted(10000));
    // Orca says it is on once it listens.
    QVERIFY2(waitUntilSaid(QStringLiteral("Screen reader on"), 60000),
             qPrintable(spoken().join(u'\n')));
}

void X11OrcaTest::cleanupTestCase()
{
    if (orca_.state() != QProcess::NotRunning) {
        orca_.terminate();
        if (!orca_.waitForFinished(5000)) {
            orca_.kill();
            orca_.waitForFinished(5000);
        }
    }
    home_.reset();
}

QStringList X11OrcaTest::spoken() const
{
    QFile log(home_->filePath(QStringLiteral("orca.log")));
    QStringList said;
    if (!log.open(QIODevice::ReadOnly))
        return said;
    for (const QString& line : QString::fromUtf8(log.readAll()).split(u'\n')) {
        const QRegularExpressionMatch match = utterance.match(line);
        if (match.hasMatch())
            said << match.captured(1);
    }
    return said.mid(spokenBefore_);
}

bool X11OrcaTest::waitUntilSaid(const QString& part, int timeoutMs) const
{
    QDeadlineTimer limit(timeoutMs);
    while (!spoken().join(u'\n').contains(part)) {
        if (limit.hasExpired())
            return false;
        QTest::qWait(100);
    }
    return true;
}

void X11OrcaTest::heard_data()
{
    // The menu entries are chosen first through their actions, as a screen reader's own
    // command would: a menu's access key typed here reaches Qt only after the bridge has
    // waited for Orca to pass it on. Then each step is keys as xdotool names them, " | ", and
    // what Orca says once it has followed them, before the next step's keys go; at the end,
    // each text that must have been said, once.
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("once");

    QTest::newRow("an element added, then the formula")
        << QStringList{} << QStringList{"Down | H 水素", "space | H×0,"}
        << QStringList{"H 水素、原子番号 1、原子量 1.008", "H×0,"};
    QTest::newRow("the first message box with its text")
        << QStringList{}
        << QStringList{"shift+Tab shift+Tab shift+Tab | 計算", "space | と出ました"}
        << QStringList{" = 0 と出ました"};
    QTest::newRow("a multiplier typed and confirmed by keys")
        << QStringList{"倍率設定(V)"}
        << QStringList{"1 5 Tab | 倍率を決定する", "Return | 記憶しました"}
        << QStringList{"倍率を決定する", "×15 を記憶しました"};
    QTest::newRow("the screen guide's areas")
        << QStringList{"HELP(H)"}
        << QStringList{"Tab Tab | 画面の見方 link", "Return | 画面の見方 dialog",
                       "Tab | 周期のボタンの説明", "Tab | 族のボタンの説明"}
        << QStringList{"周期のボタンの説明", "族のボタンの説明"};
}

void X11OrcaTest::heard()
{
    QFETCH(QStringList, entries);
    QFETCH(QStringList, steps);
    QFETCH(QStringList, once);

    x11test::ScreenReader reader(program_.accessibilityBusAddress(), {});
    AtspiAccessible* application = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((application = reader.application(program_.processId())), 10000);
    for (const QString& entry : entries) {
        AtspiAccessible* found = x11test::ScreenReader::find(application, entry);
        QVERIFY2(found, qPrintable(entry));
        QVERIFY(x11test::ScreenReader::pressFirstAction(found));
        g_object_unref(found);
        // The window it opens is announced before the keys go to it.
        QVERIFY(waitUntilSaid(QStringLiteral("dialog"), 10000));
    }
    for (const QString& step : steps) {
        const QStringList parts = step.split(QStringLiteral(" | "));
        QVERIFY(x11test::typeKeys(parts[0].split(u' ')));
        QVERIFY2(waitUntilSaid(parts[1], 10000), qPrintable(step + "\n" + spoken().join(u'\n')));
    }
    const QString all = spoken().join(u'\n');
    for (const QString& text : once)
        QVERIFY2(all.count(text) == 1, qPrintable(text + " said other than once:\n" + all));
}

QTEST_GUILESS_MAIN(X11OrcaTest)
#include "test_x11_orca.moc"
