// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#include "tile_description.h"

namespace mainwindow {
namespace {

using pictures::PlateStyle;

// Builds the spoken description of a tile by joining its place in the periodic table, the series
// name if it has one, and the meaning of its plate. Tile 35 (period 4, column 8, a solid metal)
// gives "8族 4周期、単体は室温で固体、金属元素".
struct Place {
    int group;
    int period;
    const char16_t* row; // the series row, or nullptr in the table
};

Place placeOf(const TileEntry& tile)
{
    switch (tile.area) {
    case TileArea::Lanthanides:
        // In a series row the tile's column is only its place from the left and its period is 0,
        // so neither is used: tile 83, in column 8, is still group 3, period 6.
        return {3, 6, u"ランタノイド"};
    case TileArea::Actinides:
        return {3, 7, u"アクチノイド"};
    case TileArea::Table:
        break;
    }
    return {tile.column, tile.period, nullptr};
}

const char16_t* plateMeaning(PlateStyle style)
{
    switch (style) {
    case PlateStyle::Gas:
        return u"単体は室温で気体、非金属元素";
    case PlateStyle::SolidNonMetal:
        return u"単体は室温で固体、非金属元素";
    case PlateStyle::LiquidNonMetal:
        return u"単体は室温で液体、非金属元素";
    case PlateStyle::SolidMetal:
        return u"単体は室温で固体、金属元素";
    case PlateStyle::LiquidMetal:
        return u"単体は室温で液体、金属元素";
    case PlateStyle::BlankCell:
        break;
    }
    return u"ランタノイドとアクチノイドが格納されています";
}

} // namespace

QString tileDescription(const TileEntry& tile)
{
    const Place place = placeOf(tile);
    QString text = QString::number(place.group) + QStringLiteral("族 ") +
                   QString::number(place.period) + QStringLiteral("周期");
    if (place.row)
        text += QStringLiteral("、") + QString::fromUtf16(place.row);
    return text + QStringLiteral("、") + QString::fromUtf16(plateMeaning(plateStyle(tile)));
}

} // namespace mainwindow
