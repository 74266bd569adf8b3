// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
// Whether the window manager in use still misses a SIGTERM that comes just before it waits for
// its next event, as openbox does: its handler only sets a flag, which its main loop reads
// before the wait, so the wait goes on until something else wakes it. run_on_x11 stops a
// window manager with SIGKILL when it is still there a while after the TERM; this test tells
// whether that is still needed (openbox 3.6.1 on Debian 12, 13 and unstable misses it). The
// window manager runs with signal_before_wait loaded, which holds its next wait until the
// signal has come.
#include "signal_before_wait.h"
#include "support/fault_finding.h"
#include "x11_connection.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QtTest>

#include <csignal>

namespace {

QString inRuntimeFolder(const char* name)
{
    return QDir(qEnvironmentVariable("XDG_RUNTIME_DIR")).filePath(QLatin1String(name));
}

// An event for the window manager, which watches the root window's properties.
void nudgeWindowManager()
{
    xcb_connection_t* connection = x11test::programConnection();
    const char value = 'x';
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, x11test::rootWindow(),
                        x11test::atomNamed("_HAKARIDON_NUDGE"), XCB_ATOM_STRING, 8, 1, &value);
    xcb_flush(connection);
}

// The window manager is run_on_x11's child, so it may linger as a zombie until reaped.
bool hasEnded(pid_t process)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(process));
    if (!stat.open(QIODevice::ReadOnly))
        return true;
    const QByteArray fields = stat.readAll();
    const qsizetype state = fields.lastIndexOf(')') + 2;
    return state >= fields.size() || fields.at(state) == 'Z' || fields.at(state) == 'X';
}

// How long the window manager has to end after a signal.
constexpr int patienceMs = 3000;

bool endsInTime(pid_t process)
{
    return QTest::qWaitFor([process] { return hasEnded(process); }, patienceMs);
}

} // namespace

class LostTermFaultTest : public QObject {
    Q_OBJECT
private slots:
    void faultAndKillGoTogether();
};

void LostTermFaultTest::faultAndKillGoTogether()
{
    const auto process = pid_t(qEnvironmentVariableIntValue("HAKARIDON_WINDOW_MANAGER_PID"));
    QVERIFY(process > 0);

    // Whole or not at all: the window manager may read it at any moment.
    QSaveFile armed(inRuntimeFolder(signalbeforewait::armedFile));
    QVERIFY(armed.open(QIODevice::WriteOnly));
    armed.write(QByteArray::number(patienceMs));
    QVERIFY(armed.commit());
    const QString waiting = inRuntimeFolder(signalbeforewait::waitingFile);
    // Once only: a second event, unread when the signal comes, would end the wait.
    nudgeWindowManager();
    QVERIFY2(QTest::qWaitFor([&waiting] { return QFile::exists(waiting); }, 10000),
             "the window manager did not wait long again after an event");

    QCOMPARE(kill(process, SIGTERM), 0);
    const bool missed = !endsInTime(process);
    if (missed) {
        nudgeWindowManager();
        QVERIFY2(endsInTime(process), "the window manager ignores SIGTERM altogether");
    }
    faultwatch::settle({qEnvironmentVariable("HAKARIDON_WINDOW_MANAGER"),
                        QStringLiteral("misses a SIGTERM that comes just before it waits"),
                        QStringLiteral("run_on_x11's SIGKILL after the TERM"), missed, true,
                        false});
}

QTEST_MAIN(LostTermFaultTest)
#include "test_x11_wm_fault_lost_term.moc"
