// In-process costs of the program's heaviest interactions, on the real windows:
//   bench_interaction click N   N tile clicks with a formula of 1000 entries, each through to
//                               the repainted caption and labels
//   bench_interaction form5 N   N openings of the screen guide Form5, each up to its first
//                               paint, then closed by its frame and discarded; the first
//                               opening, which draws the shared pictures, apart
// Prints the median and the fastest time of one step in microseconds. Run under callgrind
// with --collect-atstart=no, only the measured steps are counted.
#include "app/start_up.h"
#include "ui/common/window_shell.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <valgrind/callgrind.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <unistd.h>
#include <vector>

namespace {

constexpr int formulaEntries = 1000;

void settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

void clickTile(QWidget* tile)
{
    QTest::mouseClick(tile, Qt::LeftButton, Qt::NoModifier, tile->rect().center());
}

// Closes the window once its first frame has been painted.
class CloseAfterFirstPaint : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !closing_) {
            closing_ = true;
            auto* window = static_cast<QWidget*>(watched);
            QTimer::singleShot(0, window, [window] { window->close(); });
        }
        return false;
    }

private:
    bool closing_ = false;
};

std::vector<double> measure(int repetitions, const std::function<void()>& step)
{
    std::vector<double> micros;
    QElapsedTimer clock;
    CALLGRIND_TOGGLE_COLLECT;
    for (int i = 0; i < repetitions; ++i) {
        clock.start();
        step();
        micros.push_back(double(clock.nsecsElapsed()) / 1000.0);
    }
    CALLGRIND_TOGGLE_COLLECT;
    return micros;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 3 || (std::strcmp(argv[1], "click") != 0 && std::strcmp(argv[1], "form5") != 0)) {
        std::fprintf(stderr, "usage: bench_interaction click|form5 REPETITIONS\n");
        return 2;
    }
    const bool clicks = std::strcmp(argv[1], "click") == 0;
    const int repetitions = std::max(1, std::atoi(argv[2]));

    app::useProgramFonts();
    QApplication application(argc, argv);
    const auto program = app::startProgram();
    widgets::WindowShell& shell = *program;
    QWidget* main = shell.window(widgets::WindowId::Main);
    settle();

    std::vector<double> micros;
    if (clicks) {
        auto* option = main->findChild<QWidget*>(QStringLiteral("Option2"));
        auto* hydrogen = main->findChild<QWidget*>(QStringLiteral("Image1"));
        auto* oxygen = main->findChild<QWidget*>(QStringLiteral("Image16"));
        if (!option || !hydrogen || !oxygen) {
            std::fprintf(stderr, "Form1 lacks Option2, Image1 or Image16\n");
            return 1;
        }
        clickTile(option);
        for (int i = 0; i < formulaEntries; ++i)
            clickTile(i % 2 ? oxygen : hydrogen);
        settle();
        micros = measure(repetitions, [&] {
            clickTile(oxygen);
            QCoreApplication::processEvents();
        });
    } else {
        auto openAndClose = [&shell] {
            QTimer::singleShot(0, [&shell] {
                if (QWidget* guide = shell.window(widgets::WindowId::ScreenGuide))
                    guide->installEventFilter(new CloseAfterFirstPaint(guide));
            });
            shell.showModal(widgets::WindowId::ScreenGuide);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        };
        // The first opening also draws the pictures that every later one reuses; it is
        // reported on its own.
        QElapsedTimer first;
        first.start();
        openAndClose();
        std::printf("first_us %.1f\n", double(first.nsecsElapsed()) / 1000.0);
        micros = measure(repetitions, openAndClose);
    }
    std::sort(micros.begin(), micros.end());
    std::printf("median_us %.1f\nfastest_us %.1f\nrepetitions %d\n", micros[micros.size() / 2],
                micros.front(), repetitions);
    std::fflush(stdout);
    _exit(0);
}
