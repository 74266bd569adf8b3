// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#pragma once

#include "aux_window.h"

namespace dialogs {

// The usage guide: the displays of the main window and how to set a multiplier. Its one
// extra step places the subscript of the example's "O₂".
class UsageGuideWindow : public AuxWindow {
    Q_OBJECT
public:
    UsageGuideWindow(widgets::WindowShell& shell, QWidget* parent);
};

} // namespace dialogs
