// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#pragma once

#include <optional>

namespace app {

// The scales at which the windows work: at 12 the main window still fits the largest
// screens made (8K, 7680 x 4320 pixels); far beyond it, its pictures cannot be allocated or
// drawn (at 75, Qt's raster painter crashes drawing them); below 0.5 its text is too small
// to read. --help and the man page give the same range.
inline constexpr double smallestScale = 0.5;
inline constexpr double largestScale = 12;

// Qt scales the windows by QT_SCALE_FACTOR times the factor of the screen, which is
// QT_SCREEN_SCALE_FACTORS or else the font resolution (QT_FONT_DPI) over 96. Called before
// the application object, which reads them: a value that is no number above 0 (0, a negative
// number, nan, inf, a word) is refused with one line on standard error and the status 2 is
// returned; a scale outside the range is brought to its nearer end, with one line of warning,
// by rewriting the variable. Nothing when the program may start.
std::optional<int> settleDisplayScale();

} // namespace app
