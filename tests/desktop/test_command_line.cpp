// The program's command line, run as a user runs it and with no display at all: --help and
// --version answer, everything else is refused, and none of it opens a window. Without a
// display, an application object would end the program with Qt's own complaint and
// status, so the expected status with nothing else printed shows that none was made.
#include <QProcess>
#include <QtTest>

class CommandLineTest : public QObject {
    Q_OBJECT
private slots:
    void answers_data();
    void answers();
};

void CommandLineTest::answers_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("onStandardError");
    QTest::addColumn<QString>("firstLine");
    const QString usage = QStringLiteral("使い方 / Usage: hakaridon [--help | --version]");
    const auto refusal = [](const char* argument) {
        return QStringLiteral("hakaridon: unrecognised argument '%1' (引数は受け付けません); "
                              "see 'hakaridon --help'")
            .arg(QLatin1String(argument));
    };
    QTest::newRow("--help") << QStringList{"--help"} << 0 << false << usage;
    QTest::newRow("-h") << QStringList{"-h"} << 0 << false << usage;
    QTest::newRow("--version") << QStringList{"--version"} << 0 << false
                               << QStringLiteral("hakaridon " VERSION);
    QTest::newRow("unknown option")
        << QStringList{"--bogus-option"} << 2 << true << refusal("--bogus-option");
    QTest::newRow("file name") << QStringList{"somefile.txt"} << 2 << true
                               << refusal("somefile.txt");
    QTest::newRow("Qt's -reverse") << QStringList{"-reverse"} << 2 << true << refusal("-reverse");
    QTest::newRow("Qt's -style fusion")
        << QStringList{"-style", "fusion"} << 2 << true << refusal("-style");
    QTest::newRow("--help with more")
        << QStringList{"--help", "--version"} << 2 << true << refusal("--version");
}

void CommandLineTest::answers()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(bool, onStandardError);
    QFETCH(QString, firstLine);

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QLatin1String(name));
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(PROGRAM), arguments);
    QVERIFY2(program.waitForFinished(10000), "the program did not end within 10 s");

    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), status);
    const QString out = QString::fromUtf8(program.readAllStandardOutput());
    const QString err = QString::fromUtf8(program.readAllStandardError());
    const QString& answer = onStandardError ? err : out;
    QCOMPARE(answer.section(u'\n', 0, 0), firstLine);
    // A refusal is one line; and nothing else is printed, not even by Qt.
    if (onStandardError)
        QCOMPARE(answer, firstLine + u'\n');
    QCOMPARE(onStandardError ? out : err, QString());
}

QTEST_GUILESS_MAIN(CommandLineTest)
#include "test_command_line.moc"
