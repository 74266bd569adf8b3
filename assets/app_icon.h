// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#pragma once

#include "drawn_picture.h"

#include <QIcon>
#include <QImage>

#include <array>
#include <span>

namespace pictures {

// The program's icon: a small figure on a blue square with a light-blue frame, designed at
// 32 x 32 in 16 colours and drawn by the same code at any other size.
QImage iconImage(int size = 32);

// The sizes the icon offers the window system, smallest first: the build's one list, which the
// icon theme is installed from too.
inline constexpr std::array iconSizes{HAKARIDON_ICON_SIZES};

// The icon at iconSizes, each drawn when the window system first asks for it, unless it is
// among the sizes drawn when the program was built.
QIcon appIcon(std::span<const DrawnPicture> drawnSizes = {});

} // namespace pictures
