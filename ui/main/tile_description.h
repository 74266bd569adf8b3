// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#pragma once

#include "tile_table.h"

#include <QString>

namespace mainwindow {

// What a tile's place and plate tell a sighted user, in words for a screen reader: its group
// and period ("8族 4周期"; the series rows stand for group 3 of periods 6 and 7) and what the
// plate's style shows, in the legend's words (the state at room temperature, metal or not).
QString tileDescription(const TileEntry& tile);

} // namespace mainwindow
