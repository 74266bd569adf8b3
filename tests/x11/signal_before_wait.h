// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#pragma once

// How a test and signal_before_wait, loaded into the window manager, agree on the moment of the
// signal: through two files in XDG_RUNTIME_DIR, which run_on_x11 gives both.
namespace signalbeforewait {

// Written by the test, holding how many milliseconds it will wait for the window manager to end.
inline constexpr char armedFile[] = "signal-before-wait.armed";
// Created by the window manager's next long wait, which then sleeps until a signal comes.
inline constexpr char waitingFile[] = "signal-before-wait.waiting";

} // namespace signalbeforewait
