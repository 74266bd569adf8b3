// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
// In-process costs of the program's heaviest interactions, on the real windows:
//   bench_interaction click N   N tile clicks with a formula of 1000 entries, each through to
//                               the repainted caption and labels
//   bench_interaction form5 N   N openings of the screen guide Form5, each up to its first
//                               paint, then closed by its frame and discarded; the first
//                               opening, which draws the shared pictures, apart
//   bench_interaction total N E      N showings of the total's message box with a formula of E
//                                    entries, each from the click on 計算 up to the box's first
//                                    frame, then closed
//   bench_interaction plainbox N E   the same text in N plain QMessageBoxes over the main
//                                    window, each from its creation up to its first frame
// Prints the median and the fastest time of one step in microseconds. Run under callgrind
// with --collect-atstart=no, only the measured steps are counted.
#include "app/memory_limit.h"
#include "app/start_up.h"
#include "chem/element_catalogue.h"
#include "chem/formula_accumulator.h"
#include "ui/common/window_shell.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <valgrind/callgrind.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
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

// Closes every modal window once its first frame has been painted, and notes how long after
// start() that was.
class CloseModalAfterFirstPaint : public QObject {
public:
    void start()
    {
        painted_.reset();
        clock_.start();
    }
    std::optional<double> paintedAfterMicros() const { return painted_; }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint || painted_ || closing_ || !watched->isWidgetType())
            return false;
        QWidget* window = static_cast<QWidget*>(watched)->window();
        if (window != QApplication::activeModalWidget())
            return false;
        closing_ = true;
        // The frame is flushed in the same pass as the paint; the timer fires once it has been.
        QTimer::singleShot(0, window, [this, window] {
            painted_ = double(clock_.nsecsElapsed()) / 1000.0;
            closing_ = false;
            window->close();
        });
        return false;
    }

private:
    QElapsedTimer clock_;
    std::optional<double> painted_;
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

// Each step's time up to the first frame of the box it opens.
std::vector<double> measureBoxes(int repetitions, const std::function<void()>& step)
{
    CloseModalAfterFirstPaint closer;
    qApp->installEventFilter(&closer);
    std::vector<double> micros;
    CALLGRIND_TOGGLE_COLLECT;
    for (int i = 0; i < repetitions; ++i) {
        closer.start();
        step();
        micros.push_back(closer.paintedAfterMicros().value_or(0));
    }
    CALLGRIND_TOGGLE_COLLECT;
    qApp->removeEventFilter(&closer);
    return micros;
}

// The formula of the benchmarks: hydrogen and oxygen in turn, each twice.
void buildFormula(QWidget* main, int entries)
{
    clickTile(main->findChild<QWidget*>(QStringLiteral("Option2")));
    auto* hydrogen = main->findChild<QWidget*>(QStringLiteral("Image1"));
    auto* oxygen = main->findChild<QWidget*>(QStringLiteral("Image16"));
    for (int i = 0; i < entries; ++i)
        clickTile(i % 2 ? oxygen : hydrogen);
    settle();
}

QString totalMessageOf(int entries)
{
    chem::FormulaAccumulator state;
    state.chooseMultiplier(2);
    for (int i = 0; i < entries; ++i)
        state.addElement(chem::elementByNumber(i % 2 ? 8 : 1));
    return QString::fromStdString(state.totalMessage());
}

} // namespace

int main(int argc, char* argv[])
{
    const std::vector<std::string> kinds{"click", "form5", "total", "plainbox"};
    const bool known = argc >= 3 && std::find(kinds.begin(), kinds.end(), argv[1]) != kinds.end();
    const std::string kind = known ? argv[1] : "";
    const bool boxes = kind == "total" || kind == "plainbox";
    if (!known || argc != (boxes ? 4 : 3)) {
        std::fprintf(stderr, "usage: bench_interaction click|form5 REPETITIONS\n"
                             "       bench_interaction total|plainbox REPETITIONS ENTRIES\n");
        return 2;
    }
    const int repetitions = std::max(1, std::atoi(argv[2]));
    const int entries = boxes ? std::max(1, std::atoi(argv[3])) : formulaEntries;

    app::keepOneHeap();
    app::prepareApplication();
    QApplication application(argc, argv);
    const auto program = app::startProgram();
    widgets::WindowShell& shell = *program;
    QWidget* main = shell.window(widgets::WindowId::Main);
    settle();

    std::vector<double> micros;
    if (kind == "click") {
        auto* oxygen = main->findChild<QWidget*>(QStringLiteral("Image16"));
        buildFormula(main, entries);
        micros = measure(repetitions, [&] {
            clickTile(oxygen);
            QCoreApplication::processEvents();
        });
    } else if (kind == "total") {
        auto* total = main->findChild<QWidget*>(QStringLiteral("Command26"));
        buildFormula(main, entries);
        micros = measureBoxes(repetitions, [&] {
            clickTile(total);
            QCoreApplication::processEvents();
        });
    } else if (kind == "plainbox") {
        const QString text = totalMessageOf(entries);
        micros = measureBoxes(repetitions, [&] {
            QMessageBox box(QMessageBox::NoIcon, QStringLiteral("総質量"), text, QMessageBox::Ok,
                            main);
            box.exec();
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
