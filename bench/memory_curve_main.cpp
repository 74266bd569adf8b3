// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
// The soak's random user on the real windows for a given time, with the program's resident
// memory once a period: the memory curve of a long lesson.
//   bench_memory_curve MINUTES [SECONDS_BETWEEN_SAMPLES] [SEED] [ACTIONS_PER_SECOND]
// Without a pace the user acts as fast as the windows answer; with one, about that many
// actions a second, as a person does, idle in the event loop in between (the timers tick).
// Prints a header line, then "seconds resident_kib anonymous_kib heap_kib actions" per sample;
// heap_kib is what malloc has handed out and not had back, so a resident size that grows while
// it stays level is memory the allocator keeps, not memory the program holds.
// bench/run --memory-curve starts it on a private X server with a window manager and the
// accessibility bridge on, as a pupil's desktop with a screen reader has it.
#include "soak/random_user.h"

#include "app/memory_limit.h"
#include "app/start_up.h"
#include "ui/common/window_shell.h"

#include <QAccessible>
#include <QApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <malloc.h>

namespace {

// Actions between two looks at the clock, at full speed.
constexpr int actionsPerRound = 50;

// Lets the event loop run until the clock reaches the given time.
void idleUntil(const QElapsedTimer& clock, qint64 ms)
{
    const qint64 remaining = ms - clock.elapsed();
    if (remaining <= 0)
        return;
    QEventLoop idle;
    QTimer::singleShot(remaining, &idle, &QEventLoop::quit);
    idle.exec();
}

// A field of /proc/self/status in KiB, such as VmRSS or RssAnon.
long statusKib(const QByteArray& status, const char* field)
{
    const QRegularExpression line(QStringLiteral("^%1:\\s+(\\d+) kB$").arg(QLatin1String(field)),
                                  QRegularExpression::MultilineOption);
    const auto match = line.match(QString::fromLatin1(status));
    return match.hasMatch() ? match.captured(1).toLong() : -1;
}

long heapInUseKib()
{
    const struct mallinfo2 heap = mallinfo2();
    return long((heap.uordblks + heap.hblkhd) / 1024);
}

void sample(qint64 seconds, int actions)
{
    QFile file(QStringLiteral("/proc/self/status"));
    const QByteArray status = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    std::printf("%lld %ld %ld %ld %d\n", static_cast<long long>(seconds),
                statusKib(status, "VmRSS"), statusKib(status, "RssAnon"), heapInUseKib(), actions);
    std::fflush(stdout);
}

// The bridge joins the accessibility bus once the session bus has answered; a run without
// a bus goes on without it.
bool bridgeTurnedOn()
{
    QDeadlineTimer limit(20000);
    while (!QAccessible::isActive() && !limit.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    return QAccessible::isActive();
}

} // namespace

int main(int argc, char* argv[])
{
    app::keepOneHeap();
    app::prepareApplication();
    QApplication application(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_memory_curve MINUTES [SECONDS_BETWEEN_SAMPLES] [SEED] "
                             "[ACTIONS_PER_SECOND]\n");
        return 2;
    }
    const qint64 totalMs = std::atoll(argv[1]) * 60'000;
    const qint64 periodMs = (argc > 2 ? std::atoll(argv[2]) : 60) * 1000;
    const quint32 seed = argc > 3 ? quint32(std::strtoul(argv[3], nullptr, 10))
                                  : QRandomGenerator::global()->generate();
    const double pace = argc > 4 ? std::atof(argv[4]) : 0;
    const int perRound = pace > 0 ? 1 : actionsPerRound;

    const auto program = app::startProgram();
    robustness::RandomUser user(*program, seed);
    std::printf("# seed %u, platform %s, accessibility bridge %s, pace %s\n", seed,
                qPrintable(QGuiApplication::platformName()), bridgeTurnedOn() ? "on" : "off",
                pace > 0 ? qPrintable(QStringLiteral("%1 actions a second").arg(pace))
                         : "as fast as the windows answer");
    std::printf("# seconds resident_kib anonymous_kib heap_kib actions\n");

    QElapsedTimer clock;
    clock.start();
    int actions = 0;
    qint64 nextSample = 0;
    while (clock.elapsed() < totalMs) {
        if (clock.elapsed() >= nextSample) {
            sample(clock.elapsed() / 1000, actions);
            nextSample += periodMs;
        }
        const QString failure = user.run(perRound);
        actions += perRound;
        if (!failure.isEmpty()) {
            std::fprintf(stderr, "%s\n", qPrintable(failure));
            return 1;
        }
        if (pace > 0)
            idleUntil(clock, qint64(actions * 1000 / pace));
    }
    sample(clock.elapsed() / 1000, actions);
    return 0;
}
