// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#include "picture_areas.h"

#include <array>

namespace mainwindow {
namespace {

using enum PictureKind;

constexpr std::array<PictureEntry, 7> pictureTable{{
    {displayStrip, 0, 2880, 7215, 660, Strip, true, true, false, "表示帯"},
    {controlPanel, 7320, 0, 2160, 3555, Panel, true, true, false, "操作パネル"},
    // The two minimise pictures share one place and take turns, blinking.
    {greenMinimiseButton, 240, 3240, 630, 195, GreenTriangle, false, false, false, "アイコン化"},
    {yellowMinimiseButton, 240, 3240, 630, 195, YellowTriangle, false, true, false, "アイコン化"},
    {"Image109", 240, 3000, 630, 195, UnlitLamp, false, true, false, "消えたランプ"},
    {exitLamp, 240, 3000, 630, 195, LitLamp, false, true, false, "終了"},
    {multiplierInputArea, 7560, 0, 1815, 255, ClickArea, false, true, true,
     "倍率入力ウインドゥを開く"},
}};

constexpr std::array<FrameEntry, 2> frameTable{{
    {informationFrame, "情報ウインドウ", 7560, 1800, 1815, 1575, FrameContents::InformationLabels},
    {"Frame2", "倍率設定", 7560, 240, 1815, 1455, FrameContents::MultiplierOptions},
}};

constexpr std::array<SeriesRowEntry, 2> seriesRowTable{{
    {"Picture1", "Label1", TileArea::Lanthanides, 1320, 2280, 5415, 255, "ランタノイドの列", 75,
     "ランタノイドの表示切り替え"},
    {"Picture2", "Label2", TileArea::Actinides, 1320, 2520, 5415, 255, "アクチノイドの列", 74,
     "アクチノイドの表示切り替え"},
}};

} // namespace

std::span<const PictureEntry> pictureAreas()
{
    return pictureTable;
}

std::span<const FrameEntry> frames()
{
    return frameTable;
}

std::span<const SeriesRowEntry> seriesRows()
{
    return seriesRowTable;
}

} // namespace mainwindow
