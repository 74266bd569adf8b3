// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
// The real program on a desktop, started with the scale settings and memory limits that once
// crashed it or left it running with no window or a window that never answered: each now
// shows its main window, which its frame's close command ends, or ends at once with the
// status 2.
// Started as a user starts it, in a process of its own, and seen on the screen.
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QtTest>

#include <sys/resource.h>

namespace {

enum class Outcome { Window, Refused, WindowOrRefused };

} // namespace

Q_DECLARE_METATYPE(Outcome)

class X11DisplayScaleTest : public QObject {
    Q_OBJECT
private slots:
    void windowOrRefusal_data();
    void windowOrRefusal();
};

void X11DisplayScaleTest::windowOrRefusal_data()
{
    QTest::addColumn<QString>("variable");
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("memoryLimitKib"); // 0 for none
    QTest::addColumn<Outcome>("outcome");

    struct Row {
        const char* variable;
        const char* value;
        int memoryLimitKib;
        Outcome outcome;
    };
    const Row rows[] = {
        {"QT_SCALE_FACTOR", "75", 0, Outcome::Window},
        {"QT_SCALE_FACTOR", "0.01", 0, Outcome::Window},
        {"QT_SCALE_FACTOR", "-1", 0, Outcome::Refused},
        {"QT_SCREEN_SCALE_FACTORS", "50", 0, Outcome::Window},
        {"QT_FONT_DPI", "5000", 0, Outcome::Window},
        {"", "", 100000, Outcome::Refused},
    };
    for (const Row& row : rows)
        QTest::addRow("%s=%s, memory limit %d KiB", row.variable, row.value, row.memoryLimitKib)
            << QString::fromLatin1(row.variable) << QString::fromLatin1(row.value)
            << row.memoryLimitKib << row.outcome;
    // Every scale with the memory limits that once crashed it, or left a window waiting for a
    // painting thread that never started.
    for (const char* scale : {"1", "2", "6", "12"})
        for (const int limit : {200000, 300000, 400000})
            QTest::addRow("QT_SCALE_FACTOR=%s, memory limit %d KiB", scale, limit)
                << QStringLiteral("QT_SCALE_FACTOR") << QString::fromLatin1(scale) << limit
                << (QByteArray(scale).toDouble() <= 2 ? Outcome::Window : Outcome::WindowOrRefused);
}

void X11DisplayScaleTest::windowOrRefusal()
{
    QFETCH(QString, variable);
    QFETCH(QString, value);
    QFETCH(int, memoryLimitKib);
    QFETCH(Outcome, outcome);

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (!variable.isEmpty())
        environment.insert(variable, value);
#if defined(__SANITIZE_ADDRESS__)
    if (memoryLimitKib)
        QSKIP("AddressSanitizer reserves far more address space than any such limit");
#endif
    QProcess program;
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    if (memoryLimitKib)
        program.setChildProcessModifier([memoryLimitKib] {
            const rlimit limit{rlim_t(memoryLimitKib) * 1024, rlim_t(memoryLimitKib) * 1024};
            setrlimit(RLIMIT_AS, &limit);
        });
    program.start(QStringLiteral(HAKARIDON_PROGRAM), {});
    QVERIFY(program.waitForStarted(5000));

    const auto ended = [&program](int status) {
        QVERIFY2(program.state() == QProcess::NotRunning || program.waitForFinished(10000),
                 "the program did not end within 10 s");
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), status);
    };
    if (outcome == Outcome::Refused)
        return ended(2);
    // A window of the program's process on the screen, painted in the windows' light grey:
    // the program has drawn its pictures by then.
    const auto visibleWindows = [&program] {
        QProcess search;
        search.start(QStringLiteral("xdotool"),
                     {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                      QStringLiteral("--pid"), QString::number(program.processId())});
        search.waitForFinished(5000);
        return QString::fromLatin1(search.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    };
    const auto painted = [&visibleWindows] {
        for (const QString& window : visibleWindows()) {
            const QImage pixels = QGuiApplication::primaryScreen()
                                      ->grabWindow(window.toULongLong(), 0, 0, 200, 200)
                                      .toImage()
                                      .convertToFormat(QImage::Format_RGB32);
            for (int y = 0; y < pixels.height(); ++y)
                for (int x = 0; x < pixels.width(); ++x)
                    if (pixels.pixel(x, y) == qRgb(192, 192, 192))
                        return true;
        }
        return false;
    };
    QTRY_VERIFY_WITH_TIMEOUT(painted() || program.state() == QProcess::NotRunning, 20000);
    if (outcome == Outcome::WindowOrRefused && program.state() == QProcess::NotRunning)
        return ended(2);
    QVERIFY2(program.state() == QProcess::Running, "the program ended");
    // It answers: the frame's close command of its main window ends it.
    for (const QString& window : visibleWindows()) {
        QProcess close;
        close.start(QStringLiteral("wmctrl"),
                    {QStringLiteral("-i"), QStringLiteral("-c"),
                     QStringLiteral("0x%1").arg(window.toULongLong(), 0, 16)});
        close.waitForFinished(5000);
    }
    ended(0);
}

QTEST_MAIN(X11DisplayScaleTest)
#include "test_x11_display_scale.moc"
