// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#include "tile_table.h"

#include "table_grid.h"

#include "chem/element_catalogue.h"
#include "ui/common/twips.h"

#include <algorithm>
#include <array>

namespace mainwindow {
namespace {

using enum TileArea;

// Holds the fixed table of tiles and derives from each entry its plate style, object name, symbol,
// picture and rectangle. The atomic number decides style and symbol, while area, period and column
// decide the place. Nothing here changes at run time, so the functions can be called in any order.
// Entries stand in ascending image number, and the two with atomic number 0, images 74 and 75,
// fill the group 3 cells of periods 7 and 6.
constexpr std::array<TileEntry, tileCount> tileTable{{
    {1, 1, Table, 1, 1},          {2, 3, Table, 2, 1},          {3, 19, Table, 4, 1},
    {4, 37, Table, 5, 1},         {5, 55, Table, 6, 1},         {6, 87, Table, 7, 1},
    {7, 4, Table, 2, 2},          {8, 12, Table, 3, 2},         {9, 20, Table, 4, 2},
    {10, 38, Table, 5, 2},        {11, 56, Table, 6, 2},        {12, 11, Table, 3, 1},
    {13, 88, Table, 7, 2},        {14, 18, Table, 3, 18},       {15, 36, Table, 4, 18},
    {16, 8, Table, 2, 16},        {17, 9, Table, 2, 17},        {18, 54, Table, 5, 18},
    {19, 17, Table, 3, 17},       {20, 10, Table, 2, 18},       {21, 7, Table, 2, 15},
    {22, 80, Table, 6, 12},       {23, 13, Table, 3, 13},       {24, 28, Table, 4, 10},
    {25, 5, Table, 2, 13},        {26, 86, Table, 6, 18},       {27, 24, Table, 4, 6},
    {28, 27, Table, 4, 9},        {29, 16, Table, 3, 16},       {30, 2, Table, 1, 18},
    {31, 32, Table, 4, 14},       {32, 15, Table, 3, 15},       {33, 25, Table, 4, 7},
    {34, 30, Table, 4, 12},       {35, 26, Table, 4, 8},        {36, 14, Table, 3, 14},
    {37, 33, Table, 4, 15},       {38, 31, Table, 4, 13},       {39, 29, Table, 4, 11},
    {40, 6, Table, 2, 14},        {41, 34, Table, 4, 16},       {42, 23, Table, 4, 5},
    {43, 43, Table, 5, 7},        {44, 46, Table, 5, 10},       {45, 50, Table, 5, 14},
    {46, 51, Table, 5, 15},       {47, 48, Table, 5, 12},       {48, 53, Table, 5, 17},
    {49, 41, Table, 5, 5},        {50, 49, Table, 5, 13},       {51, 35, Table, 4, 17},
    {52, 47, Table, 5, 11},       {53, 40, Table, 5, 4},        {54, 44, Table, 5, 8},
    {55, 52, Table, 5, 16},       {56, 42, Table, 5, 6},        {57, 45, Table, 5, 9},
    {58, 39, Table, 5, 3},        {59, 72, Table, 6, 4},        {60, 22, Table, 4, 4},
    {61, 85, Table, 6, 17},       {62, 79, Table, 6, 11},       {63, 77, Table, 6, 9},
    {64, 83, Table, 6, 15},       {65, 21, Table, 4, 3},        {66, 76, Table, 6, 8},
    {67, 74, Table, 6, 6},        {68, 84, Table, 6, 16},       {69, 81, Table, 6, 13},
    {70, 73, Table, 6, 5},        {71, 78, Table, 6, 10},       {72, 82, Table, 6, 14},
    {73, 75, Table, 6, 7},        {74, 0, Table, 7, 3},         {75, 0, Table, 6, 3},
    {76, 57, Lanthanides, 0, 1},  {77, 58, Lanthanides, 0, 2},  {78, 59, Lanthanides, 0, 3},
    {79, 60, Lanthanides, 0, 4},  {80, 61, Lanthanides, 0, 5},  {81, 62, Lanthanides, 0, 6},
    {82, 63, Lanthanides, 0, 7},  {83, 64, Lanthanides, 0, 8},  {84, 65, Lanthanides, 0, 9},
    {85, 66, Lanthanides, 0, 10}, {86, 67, Lanthanides, 0, 11}, {87, 68, Lanthanides, 0, 12},
    {88, 69, Lanthanides, 0, 13}, {89, 70, Lanthanides, 0, 14}, {90, 71, Lanthanides, 0, 15},
    {91, 89, Actinides, 0, 1},    {92, 90, Actinides, 0, 2},    {93, 91, Actinides, 0, 3},
    {94, 92, Actinides, 0, 4},    {95, 93, Actinides, 0, 5},    {96, 94, Actinides, 0, 6},
    {97, 95, Actinides, 0, 7},    {98, 96, Actinides, 0, 8},    {99, 97, Actinides, 0, 9},
    {100, 98, Actinides, 0, 10},  {101, 99, Actinides, 0, 11},  {102, 100, Actinides, 0, 12},
    {103, 101, Actinides, 0, 13}, {104, 102, Actinides, 0, 14}, {105, 103, Actinides, 0, 15},
}};

// The classes the plates tell apart; every element not listed is a solid metal.
constexpr std::array gases{1, 2, 7, 8, 9, 10, 17, 18, 36, 54, 86};
// No number may stand in both lists: plateStyle looks in gases first, so a duplicate here would
// have no effect.
constexpr std::array solidNonMetals{5, 6, 14, 15, 16, 33, 34, 52, 53, 85};
constexpr int bromine = 35;
constexpr int mercury = 80;

// Taking a span lets one function search both lists, whose lengths differ (11 and 10).
constexpr bool contains(std::span<const int> numbers, int atomicNumber)
{
    return std::find(numbers.begin(), numbers.end(), atomicNumber) != numbers.end();
}

} // namespace

std::span<const TileEntry, tileCount> tiles()
{
    // The span refers to the static table without copying it, so references to its entries stay
    // valid for the whole run. Its fixed extent makes the array's size and tileCount agree at
    // compile time.
    return tileTable;
}

bool isBlankCell(const TileEntry& tile)
{
    return tile.atomicNumber == 0;
}

pictures::PlateStyle plateStyle(const TileEntry& tile)
{
    using pictures::PlateStyle;
    // Blank cells must be caught first: 0 is in none of the lists and would otherwise fall through
    // to SolidMetal.
    if (isBlankCell(tile))
        return PlateStyle::BlankCell;
    if (contains(gases, tile.atomicNumber))
        return PlateStyle::Gas;
    if (contains(solidNonMetals, tile.atomicNumber))
        return PlateStyle::SolidNonMetal;
    if (tile.atomicNumber == bromine)
        return PlateStyle::LiquidNonMetal;
    if (tile.atomicNumber == mercury)
        return PlateStyle::LiquidMetal;
    // Reached by whatever no test above matched, so a number missing from the lists by mistake is
    // drawn as a solid metal without any error.
    return PlateStyle::SolidMetal;
}

QString tileObjectName(int imageNumber)
{
    return QStringLiteral("Image") + QString::number(imageNumber);
}

QString tileSymbol(const TileEntry& tile)
{
    // A blank cell has no element to look up, so it returns before the catalogue is asked for
    // number 0.
    if (isBlankCell(tile))
        return {};
    const std::string_view symbol = chem::elementByNumber(tile.atomicNumber).symbol;
    // The length is passed along because a string_view need not end in a null character.
    return QString::fromUtf8(symbol.data(), qsizetype(symbol.size()));
}

void drawTilePicture(QPainter& painter, const TileEntry& tile)
{
    pictures::drawTile(painter, plateStyle(tile), tileSymbol(tile));
}

QRect tileRect(const TileEntry& tile)
{
    using namespace grid;
    // Tile 35 (period 4, column 8) gets left 600 + 360 * 7 = 3120 and top 480 + 240 * 3 = 1200, in
    // twips. With cells of 375 by 270 on a pitch of 360 by 240, neighbours overlap by 15 across
    // and 30 down. Series tiles must not come this way, as their period of 0 would put them above
    // the first row.
    if (tile.area == Table)
        return widgets::twips::rect(columnLeft(tile.column), rowTop(tile.period), cellWidth,
                                    cellHeight);
    // A series row is one row of the grid's cells, starting at its own left edge.
    return widgets::twips::rect(pitchAcross * (tile.column - 1), 0, cellWidth, cellHeight);
}

} // namespace mainwindow
