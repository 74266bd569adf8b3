// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#pragma once

#include "aux_window.h"

namespace dialogs {

// The help index: what the program is for, and the ways to the other help windows.
WindowDescription helpIndexWindow();

} // namespace dialogs
