// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#pragma once

#include "ui/common/window_shell.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QWidget;

// The real program's windows, met one at a time as a user meets them.
namespace desktoptest {

// Test data: a column "id" with a row for each of Form2 ... Form7, every window the main
// window can open.
void addAuxiliaryWindowRows();

// Opens the window modally through the shell, calls inspect with it while it is open, then
// closes it again. False when the window did not open.
bool visitAuxiliaryWindow(widgets::WindowShell& shell, widgets::WindowId id,
                          const std::function<void(QWidget*)>& inspect);

// Test data: a column "withSeriesRows", with a row for the main window at start and one with
// both series rows shown; showSeriesRowsIfAsked() sets the current row's state.
void addMainWindowRows();
void showSeriesRowsIfAsked(QWidget* form1);

} // namespace desktoptest
