// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#pragma once

#include <QStringList>

#include <optional>

namespace app {

// Makes sure the application object can open a window before it is made, since Qt ends the
// program with abort() and a hint to reinstall when no window system can be reached: with
// no display it says so in one line instead. Where both X and Wayland are offered, X is
// chosen, unless QT_QPA_PLATFORM says otherwise: the windows are placed where they were
// designed and stacked above the window that opened them, which Wayland does not let a
// program do. Returns the exit status when the program is to end here.
std::optional<int> prepareDisplay();

// Whether a Wayland platform plugin is installed in one of these plugin folders.
bool hasWaylandPlugin(const QStringList& pluginFolders);

// For the life of this object, a window system that Qt still fails to reach (a display
// that has gone, a platform that was asked for and is missing) ends the program with one
// line and status 1, not with abort(), and Qt's own warnings on the way are left out; once
// the window system is reached they are printed as Qt would have.
class DisplayFailureGuard {
public:
    DisplayFailureGuard();
    ~DisplayFailureGuard();
    DisplayFailureGuard(const DisplayFailureGuard&) = delete;
    DisplayFailureGuard& operator=(const DisplayFailureGuard&) = delete;
};

} // namespace app
