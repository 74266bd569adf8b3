// The real program on a desktop, started with the scale settings and memory limits that once
// crashed it or left it running with no window: each now shows its main window, or ends at
// once with the status 2.
// Started as a user starts it, in a process of its own, and seen on the screen.
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QtTest>

#include <sys/resource.h>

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
    QTest::addColumn<bool>("refused");

    struct Row {
        const char* variable;
        const char* value;
        int memoryLimitKib;
        bool refused;
    };
    const Row rows[] = {
        {"QT_SCALE_FACTOR", "75", 0, false}, {"QT_SCALE_FACTOR", "0.01", 0, false},
        {"QT_SCALE_FACTOR", "-1", 0, true},  {"QT_SCREEN_SCALE_FACTORS", "50", 0, false},
        {"QT_FONT_DPI", "5000", 0, false},   {"", "", 100000, true},
    };
    for (const Row& row : rows)
        QTest::addRow("%s=%s, memory limit %d KiB", row.variable, row.value, row.memoryLimitKib)
            << QString::fromLatin1(row.variable) << QString::fromLatin1(row.value)
            << row.memoryLimitKib << row.refused;
}

void X11DisplayScaleTest::windowOrRefusal()
{
    QFETCH(QString, variable);
    QFETCH(QString, value);
    QFETCH(int, memoryLimitKib);
    QFETCH(bool, refused);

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

    if (refused) {
        QVERIFY2(program.waitForFinished(10000), "the program did not end within 10 s");
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 2);
        return;
    }
    // A window of the program's process on the screen, painted in the windows' light grey:
    // the program has drawn its pictures by then.
    const auto painted = [&program] {
        QProcess search;
        search.start(QStringLiteral("xdotool"),
                     {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                      QStringLiteral("--pid"), QString::number(program.processId())});
        search.waitForFinished(5000);
        const QStringList windows =
            QString::fromLatin1(search.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
        for (const QString& window : windows) {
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
    QVERIFY2(program.state() == QProcess::Running, "the program ended");
    program.kill();
    program.waitForFinished(5000);
}

QTEST_MAIN(X11DisplayScaleTest)
#include "test_x11_display_scale.moc"
