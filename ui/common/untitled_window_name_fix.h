// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#pragma once

class QWidget;

namespace widgets {

// Qt's behaviour: a window whose title is empty is shown with the application's name in its
// place (QPlatformWindow::formatWindowTitle, "don't let the window title be completely
// empty"), so an empty caption never reaches the title bar as nothing. Seen in Qt 6.4.2, 6.8.2
// and 6.11.2; Qt means it so, and no report asks for it to change.
// test_x11_qt_fault_untitled_window_name tells whether the Qt in use still does it.
inline constexpr bool qtNamesUntitledWindows = true;

// Where Qt does so, gives a window whose title is empty a title of one NUL character: not
// empty to Qt, so it puts no name in its place, and it reaches the window system as an
// empty, terminated text (on X11 a _NET_WM_NAME that every reader takes as "" and that the
// window manager shows as such, and an empty WM_NAME; on Wayland an empty title). The
// widget's own title, which screen readers hear, stays empty.
void keepEmptyTitleEmpty(QWidget& window);

} // namespace widgets
