// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#pragma once

class QWidget;

namespace x11test {

// What another client does: the window is destroyed without asking the program
// (XDestroyWindow, as `xdotool windowclose` does). Only once the window manager has read all
// the program said of the window: some end otherwise. Fails the test where it cannot.
void destroyFromOutside(const QWidget& window);

} // namespace x11test
