// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
// The settings by which Qt scales the windows, given as a user gives them, to the real
// program with no display at all: a value that is no number above 0 is refused in one line
// with the status 2 before anything of Qt starts; a scale beyond the range is brought into
// it with one line of warning, and the program goes on to start (here, to find no display);
// a scale within the range goes on without a word.
#include <QProcess>
#include <QtTest>

namespace {

enum class Outcome { Refused, Warned, Accepted };

} // namespace

Q_DECLARE_METATYPE(Outcome)

class DisplayScaleTest : public QObject {
    Q_OBJECT
private slots:
    void settled_data();
    void settled();
};

void DisplayScaleTest::settled_data()
{
    QTest::addColumn<QString>("variable");
    QTest::addColumn<QString>("value");
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<QString>("usedInstead");

    struct Row {
        const char* variable;
        const char* value;
        Outcome outcome;
        const char* usedInstead = "";
    };
    const Row rows[] = {
        {"QT_SCALE_FACTOR", "0", Outcome::Refused},
        {"QT_SCALE_FACTOR", "-1", Outcome::Refused},
        {"QT_SCALE_FACTOR", "nan", Outcome::Refused},
        {"QT_SCALE_FACTOR", "inf", Outcome::Refused},
        {"QT_SCALE_FACTOR", "1e400", Outcome::Refused},
        {"QT_SCALE_FACTOR", "two", Outcome::Refused},
        {"QT_SCALE_FACTOR", "75", Outcome::Warned, "12"},
        {"QT_SCALE_FACTOR", "100", Outcome::Warned, "12"},
        {"QT_SCALE_FACTOR", "0.01", Outcome::Warned, "0.5"},
        {"QT_SCALE_FACTOR", "12", Outcome::Accepted},
        {"QT_SCALE_FACTOR", " 1.5 ", Outcome::Accepted},
        {"QT_SCALE_FACTOR", "", Outcome::Accepted},
        {"QT_SCREEN_SCALE_FACTORS", "0", Outcome::Refused},
        {"QT_SCREEN_SCALE_FACTORS", "1;nan", Outcome::Refused},
        {"QT_SCREEN_SCALE_FACTORS", "VGA-1=inf", Outcome::Refused},
        {"QT_SCREEN_SCALE_FACTORS", "50", Outcome::Warned, "12"},
        {"QT_SCREEN_SCALE_FACTORS", "1;2;100", Outcome::Warned, "1;2;12"},
        {"QT_SCREEN_SCALE_FACTORS", "VGA-1=2;HDMI-1=0.1;", Outcome::Warned, "VGA-1=2;HDMI-1=0.5;"},
        {"QT_SCREEN_SCALE_FACTORS", "1.5;2", Outcome::Accepted},
        {"QT_FONT_DPI", "-5", Outcome::Refused},
        {"QT_FONT_DPI", "96.5", Outcome::Refused},
        {"QT_FONT_DPI", "5000", Outcome::Warned, "1152"},
        // Below 96 Qt would shrink the text alone: the windows are scaled by QT_SCALE_FACTOR.
        {"QT_FONT_DPI", "10", Outcome::Warned, "0.5"},
        {"QT_FONT_DPI", "72", Outcome::Warned, "0.75"},
        {"QT_FONT_DPI", "144", Outcome::Accepted},
    };
    for (const Row& row : rows)
        QTest::addRow("%s=%s", row.variable, row.value)
            << QString::fromLatin1(row.variable) << QString::fromLatin1(row.value) << row.outcome
            << QString::fromLatin1(row.usedInstead);
}

void DisplayScaleTest::settled()
{
    QFETCH(QString, variable);
    QFETCH(QString, value);
    QFETCH(Outcome, outcome);
    QFETCH(QString, usedInstead);

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "QT_SCALE_FACTOR",
                             "QT_SCREEN_SCALE_FACTORS", "QT_FONT_DPI"})
        environment.remove(QLatin1String(name));
    environment.insert(variable, value);
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(PROGRAM), {});
    QVERIFY2(program.waitForFinished(10000), "the program did not end within 10 s");
    const QString err = QString::fromUtf8(program.readAllStandardError());
    const QString firstLine = err.section(u'\n', 0, 0);
    const QString given = QStringLiteral("%1='%2'").arg(variable, value);

    switch (outcome) {
    case Outcome::Refused:
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 2);
        QVERIFY2(firstLine.startsWith("hakaridon: " + given + " is not "), qPrintable(err));
        QVERIFY2(firstLine.contains(QLatin1String("from 0.5 to 12")), qPrintable(err));
        QCOMPARE(err, firstLine + u'\n');
        break;
    case Outcome::Warned:
        QVERIFY2(firstLine.startsWith("hakaridon: warning: " + given), qPrintable(err));
        QVERIFY2(firstLine.contains("'" + usedInstead + "' is used instead"), qPrintable(err));
        QCOMPARE(err.count(variable), 1);
        // It went on, to find no display.
        QVERIFY2(err.count(u'\n') > 1, qPrintable(err));
        QVERIFY(program.exitStatus() != QProcess::NormalExit || program.exitCode() != 2);
        break;
    case Outcome::Accepted:
        QVERIFY2(!err.contains(variable), qPrintable(err));
        QVERIFY(program.exitStatus() != QProcess::NormalExit || program.exitCode() != 2);
        break;
    }
}

QTEST_GUILESS_MAIN(DisplayScaleTest)
#include "test_display_scale.moc"
