// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#pragma once

#include <optional>

namespace app {

// The program takes nothing from its command line for its work, but answers --help and
// --version like any Linux program and refuses every other argument, Qt's own options
// included; QCommandLineParser reads the options. Called before the application object
// exists, so none of it needs a display.
// Returns the exit status when the program is to end here, nothing when it is to start.
std::optional<int> answerCommandLine(int argc, const char* const argv[]);

} // namespace app
