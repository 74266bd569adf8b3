// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#pragma once

#include "aux_window.h"

namespace dialogs {

// The legend of the main window's pictures: the plates of the tiles and the small buttons.
WindowDescription legendWindow();

} // namespace dialogs
