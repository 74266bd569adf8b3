// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#include "orca_speech.h"

#include "orca_log_buffering_fix.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTest>

#include <chrono>

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

namespace x11test {
namespace {

// "SPEECH OUTPUT: 'text'", then the voice it is said in, if any.
const QRegularExpression utterance(QStringLiteral("SPEECH OUTPUT: '(.*?)'\\s*(?:\\{|$)"));

QString outputOf(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(program, arguments);
    if (!process.waitForFinished(20000))
        return {};
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

// The number of the utterance after the last phrase's, each phrase found after the one
// before, or -1.
qsizetype saidInOrder(const QStringList& said, const QStringList& phrases, qsizetype from)
{
    qsizetype next = from;
    for (const QString& phrase : phrases) {
        while (next < said.size() && !said[next].contains(phrase))
            ++next;
        if (next == said.size())
            return -1;
        ++next;
    }
    return next;
}

} // namespace

OrcaSpeech::OrcaSpeech() = default;

OrcaSpeech::~OrcaSpeech()
{
    stop();
}

// Orca runs once per user: it looks for other Orcas of the user by name over the whole
// machine, refuses to start beside one, and with --replace kills them. Each test's Orca is
// alone on its buses and display, and the others may be another test's or the screen reader
// in use: so it finds no other, through a pgrep of its own first on its PATH.
QString OrcaSpeech::aloneOnItsDesktop(QProcessEnvironment& environment)
{
    const QString folder = home_.filePath(QStringLiteral("bin"));
    QFile pgrep(folder + QStringLiteral("/pgrep"));
    if (!QDir().mkpath(folder) || !pgrep.open(QIODevice::WriteOnly) ||
        pgrep.write("#!/bin/sh\nexit 1\n") < 0 ||
        !pgrep.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
        return QStringLiteral("cannot write Orca's pgrep");
    environment.insert(QStringLiteral("PATH"),
                       folder + u':' + environment.value(QStringLiteral("PATH")));
    return {};
}

QString OrcaSpeech::start(const QString& sessionBus, const QString& accessibilityBus)
{
    if (!home_.isValid())
        return QStringLiteral("no home for Orca");
    QString logPath = home_.filePath(QStringLiteral("orca.log"));
    static const QRegularExpression version(QStringLiteral("(\\d+)\\.\\d+"));
    majorVersion_ = version.match(outputOf(QStringLiteral("orca"), {QStringLiteral("--version")}))
                        .captured(1)
                        .toInt();
    if (orcaBuffersItsLog(majorVersion_)) {
        terminal_ = std::make_unique<LogTerminal>();
        if (!terminal_->isOpen())
            return QStringLiteral("no pseudo-terminal for Orca's log");
        logPath = terminal_->path();
        log_ = terminal_->reading();
    } else {
        // Orca truncates the file as it opens it, and this reads the same file from the start.
        log_ = open(QFile::encodeName(logPath).constData(), O_RDONLY | O_CREAT | O_CLOEXEC, 0600);
        if (log_ < 0)
            return QStringLiteral("cannot read Orca's log");
    }
    const qsizetype saidBefore = said().size();
    unfinishedLine_.clear();
    reader_ = std::jthread([this](const std::stop_token& stop) { read(stop, log_); });

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), sessionBus);
    environment.insert(QStringLiteral("AT_SPI_BUS_ADDRESS"), accessibilityBus);
    environment.insert(QStringLiteral("HOME"), home_.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home_.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home_.filePath(QStringLiteral("data")));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), home_.filePath(QStringLiteral("cache")));
    environment.insert(QStringLiteral("GSETTINGS_BACKEND"), QStringLiteral("memory"));
    // Its messages and the roles it names in English, whatever the desktop's language.
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    environment.remove(QStringLiteral("LANGUAGE"));
    if (const QString failure = aloneOnItsDesktop(environment); !failure.isEmpty())
        return failure;
    orca_.setProcessEnvironment(environment);
    orca_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    orca_.setStandardOutputFile(QProcess::nullDevice());
    // Orca ends with the test, however the test ends.
    orca_.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
    orca_.start(QStringLiteral("orca"),
                {QStringLiteral("--user-prefs"), home_.filePath(QStringLiteral("orca")),
                 QStringLiteral("--debug-file"), logPath});
    if (!orca_.waitForStarted(20000))
        return QStringLiteral("orca did not start");
    // Orca says it is on once it has registered for the events and keys.
    QDeadlineTimer limit(60000);
    while (waitUntilSaid({QStringLiteral("Screen reader on")}, saidBefore, 0) < 0) {
        if (orca_.state() == QProcess::NotRunning)
            return QStringLiteral("orca ended at start, with status %1").arg(orca_.exitCode());
        if (limit.hasExpired())
            return QStringLiteral("Orca did not say it was on within 60 s");
        QTest::qWait(50);
    }
    return {};
}

void OrcaSpeech::stop()
{
    if (orca_.state() != QProcess::NotRunning) {
        orca_.terminate();
        if (!orca_.waitForFinished(10000)) {
            orca_.kill();
            orca_.waitForFinished(5000);
        }
    }
    if (reader_.joinable()) {
        reader_.request_stop();
        reader_.join();
    }
    if (log_ >= 0 && !terminal_)
        close(log_);
    log_ = -1;
    terminal_.reset();
}

// Reads on, without blocking, until asked to stop, then takes what is left.
void OrcaSpeech::read(const std::stop_token& stop, int log)
{
    char chunk[65536];
    for (;;) {
        const bool stopping = stop.stop_requested();
        const ssize_t length = ::read(log, chunk, sizeof chunk);
        if (length > 0) {
            const std::lock_guard lock(reading_);
            unfinishedLine_.append(chunk, length);
            qsizetype end;
            while ((end = unfinishedLine_.indexOf('\n')) >= 0) {
                const QRegularExpressionMatch match =
                    utterance.match(QString::fromUtf8(unfinishedLine_.first(end)));
                if (match.hasMatch())
                    said_ << match.captured(1);
                unfinishedLine_.remove(0, end + 1);
            }
            continue;
        }
        if (stopping)
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

QStringList OrcaSpeech::said() const
{
    const std::lock_guard lock(reading_);
    return said_;
}

qsizetype OrcaSpeech::waitUntilSaid(const QStringList& phrases, qsizetype from, int limitMs) const
{
    QDeadlineTimer limit(limitMs);
    for (;;) {
        if (const qsizetype after = saidInOrder(said(), phrases, from); after >= 0)
            return after;
        if (limit.hasExpired())
            return -1;
        QTest::qWait(50);
    }
}

} // namespace x11test
