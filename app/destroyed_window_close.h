// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QWidget>

#include <optional>

namespace app {

// Qt's X11 platform ignores the DestroyNotify of its own windows (QXcbWindow has no handler
// for it), so a window that another client destroys (XDestroyWindow, as `xdotool
// windowclose` does) stays open for Qt: a modal one then blocks the windows below it for
// good, with nothing on the screen to close. Seen in Qt 6.4.2, 6.8.2 and 6.11.2; no report
// upstream is known. test_x11_qt_fault_destroyed_window tells whether Qt still leaves such a
// window open.
//
// From now on, a window of the program destroyed from outside is closed as by its frame's
// close command, where Qt, once it has handled the event, has left it open. On other platforms
// nothing changes.
void closeWindowsDestroyedFromOutside();

// Whether Qt has left open a window it was told is destroyed: the fault, seen once Qt has
// handled the event.
bool leftOpenByQt(const QWidget& window);

// The window that a native event of Qt's X11 platform says was destroyed, if it says so.
std::optional<WId> destroyedWindow(const QByteArray& eventType, const void* message);

} // namespace app
