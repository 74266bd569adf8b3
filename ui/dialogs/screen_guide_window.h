// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#pragma once

#include "aux_window.h"

namespace dialogs {

// The screen guide: a picture of the whole main window whose parts explain themselves when
// clicked. Its one extra step is the status line that the minimise area writes to.
class ScreenGuideWindow : public AuxWindow {
    Q_OBJECT
public:
    ScreenGuideWindow(widgets::WindowShell& shell, QWidget* parent);
};

} // namespace dialogs
