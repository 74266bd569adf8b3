// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#include "orca_log_buffering_fix.h"

#include <fcntl.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

namespace x11test {

LogTerminal::LogTerminal()
{
    reading_ = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (reading_ < 0)
        return;
    const char* name = nullptr;
    if (grantpt(reading_) != 0 || unlockpt(reading_) != 0 || !(name = ptsname(reading_)))
        return;
    path_ = QString::fromLocal8Bit(name);
    writing_ = open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
    termios mode{};
    if (writing_ >= 0 && tcgetattr(writing_, &mode) == 0) {
        cfmakeraw(&mode);
        tcsetattr(writing_, TCSANOW, &mode);
    }
}

LogTerminal::~LogTerminal()
{
    if (writing_ >= 0)
        close(writing_);
    if (reading_ >= 0)
        close(reading_);
}

} // namespace x11test
