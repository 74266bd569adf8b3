// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
// The program's command line, run as a user runs it and with no display at all: --help and
// --version answer, everything else is refused, and none of it opens a window. Without a
// display, an application object would end the program with Qt's own complaint and
// status, so the expected status with nothing else printed shows that none was made. Started
// with no display it can use, the program says so in one line, not with Qt's abort(). The
// manual page gives the statuses the program ends with.
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

bool waylandPluginInstalled()
{
    return !QDir(QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms"))
                .entryList({QStringLiteral("libqwayland*.so")})
                .isEmpty();
}

struct Ended {
    QString out;
    QString err;
};

// Runs the program to its end with no display, and the settings given as NAME=value.
void runToEnd(QProcess& program, const QStringList& arguments, const QStringList& settings)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QLatin1String(name));
    for (const QString& setting : settings)
        environment.insert(setting.section(u'=', 0, 0), setting.section(u'=', 1));
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(PROGRAM), arguments);
    QVERIFY2(program.waitForFinished(10000), "the program did not end within 10 s");
}

void run(const QStringList& arguments, const QStringList& settings, int status, Ended& ended)
{
    QProcess program;
    runToEnd(program, arguments, settings);
    if (QTest::currentTestFailed())
        return;

    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), status);
    ended = {QString::fromUtf8(program.readAllStandardOutput()),
             QString::fromUtf8(program.readAllStandardError())};
}

// The clauses of the manual page's EXIT STATUS section ("1 when no display can be used"),
// with its formatting requests left out.
QStringList exitStatusClauses()
{
    QFile page(QStringLiteral(MANUAL_PAGE));
    if (!page.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QStringList text;
    bool inSection = false;
    for (QString line : QString::fromUtf8(page.readAll()).split(u'\n')) {
        if (line.startsWith(QLatin1String(".SH"))) {
            inSection = line.contains(QLatin1String("EXIT STATUS"));
            continue;
        }
        if (!inSection)
            continue;
        if (line.startsWith(u'.'))
            line = line.section(u' ', 1);
        text << line.remove(u'"').replace(QLatin1String("\\-"), QLatin1String("-"));
    }
    QStringList clauses = text.join(u' ').split(u';', Qt::SkipEmptyParts);
    for (QString& clause : clauses)
        clause = clause.simplified();
    return clauses;
}

} // namespace

class CommandLineTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void answers_data();
    void answers();
    void refusesWithoutADisplay_data();
    void refusesWithoutADisplay();
    void manualPageGivesTheStatus_data();
    void manualPageGivesTheStatus();

private:
    // A plugin folder whose Wayland platform plugin cannot load.
    QTemporaryDir brokenPlugins_;
    // The runtime folder every desktop session has: without one, libwayland-client says so
    // itself on standard error before Qt gets an answer.
    QTemporaryDir runtimeFolder_;
};

void CommandLineTest::initTestCase()
{
    QVERIFY(brokenPlugins_.isValid());
    QVERIFY(runtimeFolder_.isValid());
    QVERIFY(QDir(brokenPlugins_.path()).mkpath(QStringLiteral("platforms")));
    QFile plugin(brokenPlugins_.filePath(QStringLiteral("platforms/libqwayland-broken.so")));
    QVERIFY(plugin.open(QIODevice::WriteOnly));
}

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
    QTest::newRow("-h twice in one") << QStringList{"-hh"} << 2 << true << refusal("-hh");
    QTest::newRow("--help with a value")
        << QStringList{"--help=all"} << 2 << true << refusal("--help=all");
    QTest::newRow("--help with more")
        << QStringList{"--help", "--version"} << 2 << true << refusal("--version");
}

void CommandLineTest::answers()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(bool, onStandardError);
    QFETCH(QString, firstLine);

    Ended ended;
    run(arguments, {}, status, ended);
    if (QTest::currentTestFailed())
        return;
    const QString& out = ended.out;
    const QString& err = ended.err;
    const QString& answer = onStandardError ? err : out;
    QCOMPARE(answer.section(u'\n', 0, 0), firstLine);
    // A refusal is one line; and nothing else is printed, not even by Qt.
    if (onStandardError)
        QCOMPARE(answer, firstLine + u'\n');
    QCOMPARE(onStandardError ? out : err, QString());
}

void CommandLineTest::refusesWithoutADisplay_data()
{
    QTest::addColumn<QStringList>("settings");
    // The one line on standard error: Qt says nothing of its own, even where it found a
    // display it could not use.
    QTest::addColumn<QString>("line");
    QTest::newRow("no display")
        << QStringList()
        << QStringLiteral("hakaridon: ハカリドン needs a graphical desktop: no display was found "
                          "(DISPLAY and WAYLAND_DISPLAY are unset).");
    if (!waylandPluginInstalled())
        QTest::newRow("Wayland without its plugin")
            << QStringList{"WAYLAND_DISPLAY=wayland-0"}
            << QStringLiteral("hakaridon: ハカリドン needs Qt's Wayland support on this Wayland "
                              "desktop: install the package qt6-wayland, or run it under X (set "
                              "DISPLAY).");
    const QString unusable = QStringLiteral(
        "hakaridon: ハカリドン could not open its window: no usable display was found (see "
        "DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM).");
    QTest::newRow("Wayland plugin that fails to load")
        << QStringList{"WAYLAND_DISPLAY=wayland-0", "QT_PLUGIN_PATH=" + brokenPlugins_.path(),
                       "XDG_RUNTIME_DIR=" + runtimeFolder_.path()}
        << unusable;
    QTest::newRow("X asked for, no X display") << QStringList{"QT_QPA_PLATFORM=xcb"} << unusable;
    QTest::newRow("X display that is not there") << QStringList{"DISPLAY=:9999"} << unusable;
}

void CommandLineTest::refusesWithoutADisplay()
{
    QFETCH(QStringList, settings);
    QFETCH(QString, line);
    Ended ended;
    run({}, settings, 1, ended);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(ended.out, QString());
    QCOMPARE(ended.err, line + u'\n');
}

void CommandLineTest::manualPageGivesTheStatus_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("settings");
    // Words of the clause that tells the case.
    QTest::addColumn<QString>("described");
    QTest::newRow("--help") << QStringList{"--help"} << QStringList() << "--help";
    QTest::newRow("--version") << QStringList{"--version"} << QStringList() << "--version";
    QTest::newRow("an argument") << QStringList{"--bogus-option"} << QStringList() << "an argument";
    QTest::newRow("a scale setting")
        << QStringList() << QStringList{"QT_SCALE_FACTOR=0"} << "a scale setting";
    QTest::newRow("no display") << QStringList() << QStringList() << "no display";
}

// The status the program ends with is the one its manual page gives for the case.
void CommandLineTest::manualPageGivesTheStatus()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, settings);
    QFETCH(QString, described);
    const QStringList clauses = exitStatusClauses();
    QVERIFY2(!clauses.isEmpty(), "no EXIT STATUS section in " MANUAL_PAGE);
    const auto clause = std::find_if(clauses.begin(), clauses.end(),
                                     [&](const QString& text) { return text.contains(described); });
    QVERIFY2(clause != clauses.end(), qPrintable(clauses.join(u'\n')));
    bool isNumber = false;
    const int status = clause->section(u' ', 0, 0).toInt(&isNumber);
    QVERIFY2(isNumber, qPrintable(*clause));
    QProcess program;
    runToEnd(program, arguments, settings);
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(program.exitCode() == status,
             qPrintable(QStringLiteral("the program ended with %1; the manual page says \"%2\"")
                            .arg(program.exitCode())
                            .arg(*clause)));
}

QTEST_GUILESS_MAIN(CommandLineTest)
#include "test_command_line.moc"
