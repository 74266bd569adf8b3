// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#pragma once

#include "assets/pictures.h"

#include <QPainter>
#include <QRect>
#include <QString>

#include <span>

namespace mainwindow {

enum class TileArea { Table, Lanthanides, Actinides };

// One picture tile of the periodic table, the control `Image<imageNumber>`.
struct TileEntry {
    int imageNumber;
    int atomicNumber; // 0 for the two blank cells, which show and hide the series rows
    TileArea area;
    int period; // in the table only
    int column; // the group in the table, the place from the left in a series row
};

inline constexpr int tileCount = 105;

// In the order of the tiles' names, which is also their stacking order from the bottom:
// where neighbouring tiles overlap, the higher-numbered one lies on top.
std::span<const TileEntry, tileCount> tiles();

// The objectName of the tile's picture: `Image<imageNumber>`.
QString tileObjectName(int imageNumber);
bool isBlankCell(const TileEntry& tile);
pictures::PlateStyle plateStyle(const TileEntry& tile);
// The element's symbol; empty on the blank cells.
QString tileSymbol(const TileEntry& tile);
// The tile's picture at its size of 25 x 18: the plate of its style with its symbol.
void drawTilePicture(QPainter& painter, const TileEntry& tile);
// Place and size relative to the tile's container: the window, or the inside of its series
// row.
QRect tileRect(const TileEntry& tile);

} // namespace mainwindow
