// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#pragma once

class QWidget;

namespace bench {

// Prints the monotonic clock, in nanoseconds, once the first frame of the window has been
// drawn and handed to the window system, then ends the process at once: start-up is over,
// and tearing down is no part of it.
void reportFirstFrame(QWidget* window);

} // namespace bench
