#pragma once

#include "ui/common/window_shell.h"

#include <memory>

namespace app {

// Everything start-up does before the event loop, wherever the real program starts (main(),
// tests, tools, benchmarks): font substitutes, the program's identity, the shell that builds
// every window, and the main window shown.
std::unique_ptr<widgets::WindowShell> startProgram();

} // namespace app
