// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#pragma once

#include "tile_table.h"

#include "assets/drawn_picture.h"

#include <span>

// The main window's pictures as the program's drawing code drew them when the program was
// built (tools/draw_pictures), at pixel ratio 1, so that starting need not draw them again.
namespace mainwindow {

// In the order of tiles().
std::span<const pictures::DrawnPicture, tileCount> drawnTiles();
// At the icon's sizes, pictures::iconSizes.
std::span<const pictures::DrawnPicture> drawnIconSizes();

} // namespace mainwindow
