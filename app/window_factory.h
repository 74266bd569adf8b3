// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#pragma once

#include "ui/common/window_shell.h"

namespace app {

// Builds the window of the identifier; the shell calls it at every opening.
QWidget* createWindow(widgets::WindowShell& shell, widgets::WindowId id, QWidget* parent);

} // namespace app
