// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>
#include <mutex>
#include <thread>

// Debian's Orca on the buses of a test, in a home of its own, with its speech going only to
// its debug log (no speech server or sound device is needed: Orca logs every utterance), and
// what it says read from that log as it is written.
namespace x11test {

class LogTerminal;

class OrcaSpeech {
public:
    OrcaSpeech();
    ~OrcaSpeech();
    OrcaSpeech(const OrcaSpeech&) = delete;
    OrcaSpeech& operator=(const OrcaSpeech&) = delete;

    // Starts Orca on those buses and waits until it listens; empty, or what went wrong. What
    // an Orca started again says follows what the one before said.
    QString start(const QString& sessionBus, const QString& accessibilityBus);
    void stop();
    bool running() const { return orca_.state() != QProcess::NotRunning; }

    // Orca's major version, from what `orca --version` prints ("43.1", "Orca version 48.1,
    // AT-SPI2 version: 2.56.2"); 0 where it could not be read.
    int majorVersion() const { return majorVersion_; }

    // Every utterance so far, in order.
    QStringList said() const;
    // Waits until each phrase has been said, within an utterance, in that order, from
    // utterance number `from` on. Returns the number of the utterance after the last phrase's,
    // or -1 when the limit passed first: the limit only ends a test that would hang.
    qsizetype waitUntilSaid(const QStringList& phrases, qsizetype from, int limitMs) const;

private:
    QString aloneOnItsDesktop(QProcessEnvironment& environment);
    void read(const std::stop_token& stop, int log);

    QTemporaryDir home_;
    std::unique_ptr<LogTerminal> terminal_;
    int log_ = -1;
    QProcess orca_;
    mutable std::mutex reading_;
    QByteArray unfinishedLine_;
    QStringList said_;
    int majorVersion_ = 0;
    std::jthread reader_;
};

} // namespace x11test
