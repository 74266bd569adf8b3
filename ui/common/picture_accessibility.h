// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#pragma once

namespace widgets {

// Lets screen readers hear a picture control that does something on a click (an element tile,
// a click area) as a push button, and press it as a click would; pictures that only show
// something keep Qt's plain role.
void installPictureAccessibility();

} // namespace widgets
