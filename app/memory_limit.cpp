// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#include "memory_limit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QThread>

#include <malloc.h>
#include <sys/mman.h>
#include <sys/resource.h>

#include <cmath>
#include <cstdio>
#include <system_error>
#include <thread>
#include <vector>

namespace app {
namespace {

// The pictures, the windows' backing store and their copies while painting, per square of the
// scale: the resident size grows by about 1.05 MiB for each (34 MiB at a scale of 1, 72 at 6,
// 181 at 12), so twice that leaves room for the copies painting makes for a moment.
constexpr double pictureBytesPerSquaredScale = 2.2 * 1024 * 1024;

// Qt's raster engine splits a fill of the main window into one task for every 64 rows of
// pixels and waits for them all, each on a thread of its own; a thread it fails to start
// leaves the window waiting for good. The main window is about 260 pixels high at a scale of 1.
constexpr double paintThreadsPerScale = 260.0 / 64;

std::size_t threadStackBytes()
{
    rlimit stack{};
    getrlimit(RLIMIT_STACK, &stack);
    return stack.rlim_cur == RLIM_INFINITY ? std::size_t(2) << 20 : std::size_t(stack.rlim_cur);
}

// Whether the address space left holds what the scale will need: its pictures, and the
// painting threads running at once with their stacks. Tried by taking it all for a moment.
bool roomForScale(double scale)
{
    const auto threads = std::min<std::size_t>(std::ceil(paintThreadsPerScale * scale),
                                               std::max(1, QThread::idealThreadCount()));
    const auto bytes =
        std::size_t(pictureBytesPerSquaredScale * scale * scale) + threads * threadStackBytes();
    void* room =
        mmap(nullptr, bytes, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (room == MAP_FAILED)
        return false;
    munmap(room, bytes);
    try {
        std::thread([] {}).join();
        return true;
    } catch (const std::system_error&) {
        return false;
    }
}

} // namespace

void keepOneHeap()
{
    mallopt(M_ARENA_MAX, 1);
}

std::optional<int> refuseTightMemoryLimit()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double scale = screen ? screen->devicePixelRatio() : 1;
    if (roomForScale(scale))
        return std::nullopt;
    rlimit limit{};
    getrlimit(RLIMIT_AS, &limit);
    const unsigned long long kib = limit.rlim_cur == RLIM_INFINITY ? 0 : limit.rlim_cur / 1024;
    std::fprintf(stderr,
                 "hakaridon: the memory limit (ulimit -v %llu) leaves too little memory to "
                 "start at the scale %g; allow more (メモリーの制限が小さすぎます)\n",
                 kib, scale);
    return 2;
}

} // namespace app
