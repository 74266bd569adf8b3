// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#include "window_factory.h"

#include "ui/dialogs/about_window.h"
#include "ui/dialogs/aux_window.h"
#include "ui/dialogs/help_index_window.h"
#include "ui/dialogs/legend_window.h"
#include "ui/dialogs/multiplier_input_window.h"
#include "ui/dialogs/screen_guide_window.h"
#include "ui/dialogs/usage_guide_window.h"
#include "ui/main/main_window.h"

namespace app {

using widgets::WindowId;

QWidget* createWindow(widgets::WindowShell& shell, WindowId id, QWidget* parent)
{
    using namespace dialogs;
    switch (id) {
    case WindowId::Main:
        return new mainwindow::MainWindow(shell);
    case WindowId::About:
        return new AuxWindow(shell, aboutWindow(), parent);
    case WindowId::HelpIndex:
        return new AuxWindow(shell, helpIndexWindow(), parent);
    case WindowId::UsageGuide:
        return new UsageGuideWindow(shell, parent);
    case WindowId::ScreenGuide:
        return new ScreenGuideWindow(shell, parent);
    case WindowId::Legend:
        return new AuxWindow(shell, legendWindow(), parent);
    case WindowId::MultiplierInput:
        return new MultiplierInputWindow(shell, parent);
    }
    return nullptr;
}

} // namespace app
