// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#pragma once

#include <QtGlobal>

namespace widgets {

// Qt 6.4.2 tells screen readers nothing they speak when a window's title changes: the window's
// accessible object sends no name change that carries the new title. Qt 6.8.2 and 6.11.2 send
// it, and Orca (43 and 48 alike) speaks the new title of the active window itself. Where Qt is
// silent the program speaks a new title through a SpokenNotice; where Qt is not, a notice as
// well would say every title twice. No upstream report found. test_x11_qt_fault_untold_title
// shows whether the Qt in use still has the fault.
inline constexpr bool qtLeavesTitlesUntold = QT_VERSION < QT_VERSION_CHECK(6, 8, 0);

} // namespace widgets
