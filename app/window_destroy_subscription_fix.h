// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#pragma once

#include <QtGlobal>

namespace app {

// Qt's AT-SPI bridge knows no "window:destroy" events, which it never sends, and writes
// `Subscription string not handled: "Window:Destroy:"` (category qt.accessibility.atspi) on
// standard error each time a screen reader registers for them: Orca does as it starts and as
// each program joins the bus. Harmless, since no such event would be sent either way, and
// nothing but the line can be changed from outside the bridge, so that one line is left out
// of the program's messages. Seen in Qt 6.8.2 and 6.11.2; Qt 6.4.2 writes it as a debug
// message, off by default. No upstream report found. test_x11_bridge_faults tells whether a
// bare Qt program still writes it.
inline constexpr bool bridgeWarnsOfWindowDestroySubscription =
    QT_VERSION >= QT_VERSION_CHECK(6, 5, 0);

// Leaves that line out of the program's messages where the bridge writes it.
void quietWindowDestroySubscription();

} // namespace app
