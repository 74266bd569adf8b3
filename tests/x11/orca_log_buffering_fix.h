// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// Orca 43.1 (Debian 12) and 48.1 (Debian 13) write their debug log through a block-buffered
// file: a line reaches the file only once about 8 KiB more have been written, so what Orca
// said after the last key stays unseen while it waits for the next one. Orca 51.1 (unstable)
// opens the log line-buffered (no report found; its comment says "to reduce loss of debug
// output on abnormal exit"). Python line-buffers a file that is a terminal, so there the log
// is written to a pseudo-terminal, which the test reads as Orca writes it.
namespace x11test {

// From the major version (0 where it could not be read): below 51, the first version seen
// without the fault. The terminal costs nothing where Orca line-buffers its log itself.
constexpr bool orcaBuffersItsLog(int majorVersion)
{
    return majorVersion < 51;
}

// A pseudo-terminal in raw mode, so that the lines pass as written. Orca opens its path; this
// keeps that end open too, so that reading never meets a terminal that has been hung up.
class LogTerminal {
public:
    LogTerminal();
    ~LogTerminal();
    LogTerminal(const LogTerminal&) = delete;
    LogTerminal& operator=(const LogTerminal&) = delete;

    bool isOpen() const { return reading_ >= 0 && writing_ >= 0; }
    // The terminal's path, for Orca's --debug-file.
    QString path() const { return path_; }
    // Where the lines come out, opened without blocking.
    int reading() const { return reading_; }

private:
    int reading_ = -1;
    int writing_ = -1;
    QString path_;
};

} // namespace x11test
