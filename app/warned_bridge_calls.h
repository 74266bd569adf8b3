// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#pragma once

#include "bridge_calls.h"

#include <QAccessibleInterface>
#include <QDBusMessage>
#include <QtGlobal>

#include <optional>

namespace app {

// Qt's AT-SPI bridge writes a warning line (category qt.accessibility.atspi) on standard error
// for calls that screen readers make in normal use, and answers them with an error all the
// same. With Orca that is thousands of lines in minutes. No upstream report found for either;
// test_x11_bridge_faults tells whether a bare Qt program still writes them.
//
// A call to an object that is gone. Objects go all the time: when a window closes, the events
// about its controls (hidden, unfocused, deactivated) reach the screen reader after the shell
// has discarded the window, and the reader asks each source for its role, name and states.
// Seen in Qt 6.8.2 and 6.11.2; Qt 6.4.2 writes the line as a debug message, off by default.
inline constexpr bool bridgeWarnsOfObjectsGone = QT_VERSION >= QT_VERSION_CHECK(6, 5, 0);
// Application.GetApplicationBusAddress, which libatspi asks of every program it meets and the
// bridge does not implement. Seen in Qt 6.11.2; not in 6.4.2 or 6.8.2.
inline constexpr bool bridgeWarnsOfBusAddress = QT_VERSION >= QT_VERSION_CHECK(6, 9, 0);
inline constexpr bool bridgeWarnsOfOrdinaryCalls =
    bridgeWarnsOfObjectsGone || bridgeWarnsOfBusAddress;

// The object that a numbered path of the bridge names, or null where there is none (any more).
QAccessibleInterface* bridgeObjectAt(const QString& path);
// Whether the path names none of the bridge's live objects.
bool bridgeObjectGone(const QString& path);

// The error the bridge would give that call after its warning, or nothing where it answers
// without one.
std::optional<Refusal> warnedCallRefusal(const QDBusMessage& call);

} // namespace app
