// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
// Loaded into a window manager (LD_PRELOAD) to place a signal where a main loop that only sets a
// flag in its signal handler loses it: after the loop has looked at its flags, before it waits
// for its next event. Once the test has armed it (signal_before_wait.h), the main thread's next
// wait that is longer than the test's patience, with nothing to read yet, tells the test and
// sleeps until a signal comes; then it waits as it was going to.
#include "signal_before_wait.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <string>

namespace {

using Poll = int (*)(pollfd*, nfds_t, int);
using PollPrecisely = int (*)(pollfd*, nfds_t, const timespec*, const sigset_t*);

// Looked up on first use: another library may wait before this one is initialised.
int realPoll(pollfd* fds, nfds_t count, int timeout)
{
    static const auto real = reinterpret_cast<Poll>(dlsym(RTLD_NEXT, "poll"));
    return real(fds, count, timeout);
}

int realPollPrecisely(pollfd* fds, nfds_t count, const timespec* timeout, const sigset_t* mask)
{
    static const auto real = reinterpret_cast<PollPrecisely>(dlsym(RTLD_NEXT, "ppoll"));
    return real(fds, count, timeout, mask);
}

std::string inRuntimeFolder(const char* name)
{
    const char* folder = std::getenv("XDG_RUNTIME_DIR");
    return folder ? std::string(folder) + '/' + name : std::string();
}

// -1 while the test has not armed.
long testPatienceMs(const std::string& armed)
{
    const int file = open(armed.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0)
        return -1;
    char text[16] = {};
    const ssize_t length = read(file, text, sizeof text - 1);
    close(file);
    return length > 0 ? std::strtol(text, nullptr, 10) : -1;
}

// A main loop's wait covers its display connection and its own wake-up; a wait of libxcb's on a
// single connection is a round trip that ends by itself, and a look without waiting or a wait
// that ends while the test still watches cannot hide a lost signal.
bool isLongMainLoopWait(nfds_t count, long timeoutMs, long patienceMs)
{
    return count >= 2 && gettid() == getpid() && patienceMs >= 0 &&
           (timeoutMs < 0 || timeoutMs > patienceMs);
}

void sleepUntilSignal()
{
    timespec rest{30, 0};
    while (nanosleep(&rest, &rest) != 0 && errno != EINTR) {
    }
}

// What a look without waiting finds when the wait is to be held and there is something to read
// (which would end the wait at once, as it should); otherwise 0, after holding the wait when
// armed. A timeout of -1 is none.
int readyOrHeld(pollfd* fds, nfds_t count, long timeoutMs)
{
    if (count < 2 || timeoutMs == 0)
        return 0;
    const std::string armed = inRuntimeFolder(signalbeforewait::armedFile);
    if (!isLongMainLoopWait(count, timeoutMs, testPatienceMs(armed)))
        return 0;
    if (const int ready = realPoll(fds, count, 0); ready != 0)
        return ready;
    unlink(armed.c_str());
    const std::string waiting = inRuntimeFolder(signalbeforewait::waitingFile);
    close(open(waiting.c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0600));
    sleepUntilSignal();
    return 0;
}

} // namespace

extern "C" int poll(pollfd* fds, nfds_t count, int timeout)
{
    if (const int ready = readyOrHeld(fds, count, timeout); ready != 0)
        return ready;
    return realPoll(fds, count, timeout);
}

// GLib 2.84 (Debian 13) waits with ppoll.
extern "C" int ppoll(pollfd* fds, nfds_t count, const timespec* timeout, const sigset_t* mask)
{
    const long timeoutMs =
        timeout ? timeout->tv_sec * 1000 + (timeout->tv_nsec + 999'999) / 1'000'000 : -1;
    if (const int ready = readyOrHeld(fds, count, timeoutMs); ready != 0)
        return ready;
    return realPollPrecisely(fds, count, timeout, mask);
}
