// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#pragma once

namespace app {

// Openbox focuses nothing on a click on the desktop, and takes for one a click that
// the X server delivered to the root window just before openbox mapped a window there: a
// window restored from the task bar and clicked at once comes back, yet no window is active
// (_NET_ACTIVE_WINDOW stays 0) and the keys typed next are lost. The click was aimed at the
// window that has appeared under the pointer. Seen with openbox 3.6.1 on Debian 12, 13 and
// unstable; not with metacity 3.46 to 3.58 or xfwm4 4.18 and 4.20. No report upstream is known.
// test_x11_wm_fault_early_click tells under each window manager whether it still does so.
//
// From now on, whenever the window manager says it has no active window while the pointer is
// over a window of the program that the X server shows, the window that takes the program's
// input is activated: the top modal window, or else the window under the pointer. A click on
// the desktop itself leaves the pointer elsewhere, and the program alone. On other platforms
// nothing changes.
void returnFocusTakenByEarlyClicks();

} // namespace app
