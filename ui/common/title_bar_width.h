// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#pragma once

class QString;

namespace widgets {

// How wide a window must be for a window manager to show its whole title: a safe estimate,
// since the program cannot ask the window manager for its title font or its buttons.
int titleBarWidth(const QString& title);

} // namespace widgets
