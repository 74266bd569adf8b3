// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#pragma once

namespace app {

// Puts a guard in front of Qt's AT-SPI bridge: from the moment the bridge joins the
// accessibility bus, every call to the program's accessible objects reaches the guard
// first, which answers the ones that would crash or stall the program with an error and
// hands the rest to the bridge (see BridgeCalls). Harmless where accessibility is off.
void guardAccessibilityBridge();

} // namespace app
