// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#pragma once

#include "ui/common/window_shell.h"

#include <memory>

namespace app {

// What start-up does before the application object exists, wherever the real program starts:
// the font configuration of the windows' own faces, which the font system must find in
// place when it starts, and the advice that their files be read only where touched. False
// when the system's configuration serves instead.
bool useProgramFonts();

// What start-up does just before the application object, wherever the program itself starts
// (main(), once it has checked the command line and the display, and the benchmarks): Qt's
// looks into its plugin files read only the pages they touch, and the program's fonts.
void prepareApplication();

// Everything start-up does before the event loop, wherever the real program starts (main(),
// tests, tools, benchmarks): font substitutes, the program's identity, the guard in front of
// the accessibility bridge, the close of windows destroyed from outside, the return of windows
// unmapped from outside, the shell that builds every window, and the main window shown.
std::unique_ptr<widgets::WindowShell> startProgram();

} // namespace app
