// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QList>
#include <QMargins>
#include <QRect>
#include <QString>

#include <optional>

class QWidget;

// What the X server and the window manager hold for a window, read as a user's tools read
// it (xprop), and what the screen shows (the X server's own pixels, window frames included).
namespace x11test {

// The text of a window's string property (the first string of a list), or nothing when the
// window has no such property.
std::optional<QString> textProperty(const QWidget& window, const char* property);

// The window manager's frame around the window (_NET_FRAME_EXTENTS), or nothing before the
// window manager has framed it.
std::optional<QMargins> frameExtents(const QWidget& window);

// The icons the program gives the window manager for the window (_NET_WM_ICON), one image
// for each size; none when the window has no icon.
QList<QImage> iconProperty(const QWidget& window);

// Waits until the window is shown, framed by the window manager and painted; false when that
// takes longer than timeoutMs.
bool waitUntilFramed(QWidget& window, int timeoutMs = 10000);

// The screen's pixels over a rectangle in device-independent screen coordinates, at the
// screen's own resolution.
QImage screenPixels(const QRect& globalRect);

} // namespace x11test
