// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#pragma once

#include "aux_window.h"

namespace dialogs {

// The About window: the program's name, version and credits.
WindowDescription aboutWindow();

} // namespace dialogs
