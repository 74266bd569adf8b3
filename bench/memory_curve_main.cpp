// The soak's random user on the real windows for a given time, with the program's resident
// memory once a period: the memory curve of a long lesson.
//   bench_memory_curve MINUTES [SECONDS_BETWEEN_SAMPLES] [SEED]
// Prints a header line, then "seconds resident_kib anonymous_kib actions" per sample.
// bench/run --memory-curve starts it on a private X server with a window manager and the
// accessibility bridge on, as a pupil's desktop with a screen reader has it.
#include "soak/random_user.h"

#include "app/start_up.h"
#include "ui/common/window_shell.h"

#include <QAccessible>
#include <QApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <cstdio>
#include <cstdlib>

namespace {

// Actions between two looks at the clock.
constexpr int actionsPerRound = 50;

// A field of /proc/self/status in KiB, such as VmRSS or RssAnon.
long statusKib(const QByteArray& status, const char* field)
{
    const QRegularExpression line(QStringLiteral("^%1:\\s+(\\d+) kB$").arg(QLatin1String(field)),
                                  QRegularExpression::MultilineOption);
    const auto match = line.match(QString::fromLatin1(status));
    return match.hasMatch() ? match.captured(1).toLong() : -1;
}

void sample(qint64 seconds, int actions)
{
    QFile file(QStringLiteral("/proc/self/status"));
    const QByteArray status = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    std::printf("%lld %ld %ld %d\n", static_cast<long long>(seconds), statusKib(status, "VmRSS"),
                statusKib(status, "RssAnon"), actions);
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
    QApplication application(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr,
                     "usage: bench_memory_curve MINUTES [SECONDS_BETWEEN_SAMPLES] [SEED]\n");
        return 2;
    }
    const qint64 totalMs = std::atoll(argv[1]) * 60'000;
    const qint64 periodMs = (argc > 2 ? std::atoll(argv[2]) : 60) * 1000;
    const quint32 seed = argc > 3 ? quint32(std::strtoul(argv[3], nullptr, 10))
                                  : QRandomGenerator::global()->generate();

    const auto program = app::startProgram();
    robustness::RandomUser user(*program, seed);
    std::printf("# seed %u, platform %s, accessibility bridge %s\n", seed,
                qPrintable(QGuiApplication::platformName()), bridgeTurnedOn() ? "on" : "off");
    std::printf("# seconds resident_kib anonymous_kib actions\n");

    QElapsedTimer clock;
    clock.start();
    int actions = 0;
    qint64 nextSample = 0;
    while (clock.elapsed() < totalMs) {
        if (clock.elapsed() >= nextSample) {
            sample(clock.elapsed() / 1000, actions);
            nextSample += periodMs;
        }
        const QString failure = user.run(actionsPerRound);
        actions += actionsPerRound;
        if (!failure.isEmpty()) {
            std::fprintf(stderr, "%s\n", qPrintable(failure));
            return 1;
        }
    }
    sample(clock.elapsed() / 1000, actions);
    return 0;
}
