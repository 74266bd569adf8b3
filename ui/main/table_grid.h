// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#pragma once

// The grid of the periodic table, in twips: the tiles lie in its cells, the group buttons head
// its columns and the period buttons head its rows. Neighbouring cells overlap by a little,
// as the window was designed.
namespace mainwindow::grid {

inline constexpr int firstColumnLeft = 600;
inline constexpr int firstRowTop = 480;
inline constexpr int pitchAcross = 360;
inline constexpr int pitchDown = 240;
inline constexpr int cellWidth = 375;
inline constexpr int cellHeight = 270;
// The buttons that head the columns and rows lie above and left of the first cell.
inline constexpr int groupButtonTop = 120;
inline constexpr int periodButtonLeft = 120;

constexpr int columnLeft(int group)
{
    return firstColumnLeft + pitchAcross * (group - 1);
}
constexpr int rowTop(int period)
{
    return firstRowTop + pitchDown * (period - 1);
}

} // namespace mainwindow::grid
