// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#pragma once

#include <QDBusMessage>
#include <QtGlobal>

namespace app {

// Qt's AT-SPI bridge takes Properties.Set(org.a11y.atspi.Application, Id, value), which
// the accessibility registry sends to each program that joins the bus, stores the value and
// returns without an answer (AtSpiAdaptor::applicationInterface, "SetId"): the caller waits
// until its own time limit. Seen in Qt 6.4.2, 6.8.2 and 6.11.2; no report upstream is known.
// test_x11_bridge_faults tells whether a bare Qt program still leaves the call unanswered.
inline constexpr bool bridgeLeavesIdUnanswered = true;

// Whether call is that Set, which the guard answers itself once the bridge has taken it.
bool isApplicationIdSet(const QDBusMessage& call);

} // namespace app
