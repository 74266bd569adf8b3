// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QWidget>

#include <optional>

namespace app {

// Qt's X11 platform takes no notice when another client unmaps one of its windows (as `xdotool
// windowunmap` does): QXcbWindow only marks the window unmapped, and the widget stays visible
// and, when modal, blocks the windows below it for good, while the window manager has let go
// of it and nothing shows it again. Seen in Qt 6.4.2, 6.8.2 and 6.11.2 under openbox, metacity
// and xfwm4; no report upstream is known. test_x11_qt_fault_unmapped_window tells whether Qt still
// leaves such a window unmapped.
//
// From now on, a window of the program that the window manager withdraws (its WM_STATE
// removed or set to WithdrawnState, as every ICCCM window manager does once the window is
// unmapped from outside) while Qt still holds it shown is mapped again and activated, so it
// comes back with the keyboard. A window the program hides itself is not shown by then, and
// is left alone. On other platforms nothing changes.
void bringBackWindowsUnmappedFromOutside();

// The window that a native event of Qt's X11 platform says its window manager withdrew, if it
// says so.
std::optional<WId> withdrawnWindow(const QByteArray& eventType, const void* message);

} // namespace app
