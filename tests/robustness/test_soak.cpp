// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
// Thousands of random user actions on the real windows; the rules that must hold after
// every action are checked by the random user itself. HAKARIDON_SOAK_STEPS makes the run
// longer, HAKARIDON_SOAK_SEED repeats a failed one.
#include "soak/random_user.h"

#include "soak/quiet_offscreen.h"

#include "app/start_up.h"
#include "ui/common/window_shell.h"

#include <QRandomGenerator>
#include <QtTest>

class SoakTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { robustness::dropOffscreenSizeHintWarnings(); }
    void randomActionsKeepTheRules();
};

void SoakTest::randomActionsKeepTheRules()
{
    const int steps = qEnvironmentVariableIsSet("HAKARIDON_SOAK_STEPS")
                          ? qEnvironmentVariableIntValue("HAKARIDON_SOAK_STEPS")
                          : 3000;
    bool seedGiven = false;
    const quint32 given = qEnvironmentVariable("HAKARIDON_SOAK_SEED").toUInt(&seedGiven);
    const quint32 seed = seedGiven ? given : QRandomGenerator::global()->generate();
    qInfo("%d random actions, seed %u", steps, seed);

    const auto program = app::startProgram();
    widgets::WindowShell& shell = *program;
    robustness::RandomUser user(shell, seed);
    const QString failure = user.run(steps);
    qInfo("actions: %s", qPrintable(user.summary()));
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

QTEST_MAIN(SoakTest)
#include "test_soak.moc"
