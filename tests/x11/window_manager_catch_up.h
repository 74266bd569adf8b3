// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#pragma once

// Metacity ends when a window it manages names, in _NET_WM_USER_TIME_WINDOW, a window that is
// gone by the time metacity listens on it: the BadWindow error of that request
// (ChangeWindowAttributes) is not caught, and GTK ends the program on it. Qt names that window
// when it first activates a window, which for a process's first window comes after the window
// is mapped; a test that destroys a window from outside right after it is framed can therefore
// take metacity down. Seen with metacity 3.46 (Debian 12) and 3.56 (Debian 13); no upstream
// report found. test_x11_wm_fault_user_time_window shows whether the window manager in use
// still has the fault.
namespace x11test {

// Returns once the window manager has handled everything this program has sent the X server
// so far; false when it does not answer within timeoutMs (because it has ended, for one).
bool waitForWindowManager(int timeoutMs = 10000);

} // namespace x11test
