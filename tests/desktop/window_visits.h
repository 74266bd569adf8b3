#pragma once

#include "app/window_shell.h"

#include <QString>

#include <functional>
#include <vector>

class QWidget;

// The real program's windows, met one at a time as a user meets them.
namespace desktoptest {

// Form2 ... Form7: every window the main window can open.
std::vector<WindowId> auxiliaryWindows();
QString windowName(WindowId id);

// Opens the window modally through the shell, calls inspect with it while it is open, then
// closes it again. False when the window did not open.
bool visitAuxiliaryWindow(WindowShell& shell, WindowId id,
                          const std::function<void(QWidget*)>& inspect);

// Shows both series rows of the main window, as the clicks on their blank cells do.
void showSeriesRows(QWidget* form1);

} // namespace desktoptest
