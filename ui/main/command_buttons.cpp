// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#include "command_buttons.h"

#include "table_grid.h"

#include <array>

namespace mainwindow {
namespace {

constexpr std::array<const char*, 18> numerals{"1",  "2",  "3",  "4",  "5",  "6",
                                               "7",  "8",  "9",  "10", "11", "12",
                                               "13", "14", "15", "16", "17", "18"};
constexpr int groupCount = 18, periodCount = 7;
// Only the buttons with a phrase of their own point upward.
constexpr int lastUpArrowButton = 21;

constexpr std::array<CommandButtonEntry, groupCount + periodCount + 3> buttonTable = [] {
    std::array<CommandButtonEntry, groupCount + periodCount + 3> rows{};
    for (int group = 1; group <= groupCount; ++group)
        rows[group - 1] = {group,
                           numerals[group - 1],
                           grid::columnLeft(group),
                           grid::groupButtonTop,
                           grid::cellWidth,
                           grid::cellHeight,
                           group <= lastUpArrowButton,
                           Heading::Group,
                           group};
    for (int period = 1; period <= periodCount; ++period) {
        const int number = firstPeriodButton + period - 1;
        rows[number - 1] = {number,
                            numerals[period - 1],
                            grid::periodButtonLeft,
                            grid::rowTop(period),
                            grid::cellWidth,
                            grid::cellHeight,
                            number <= lastUpArrowButton,
                            Heading::Period,
                            period};
    }
    rows[25] = {undoButton, "アンドゥ", 4320, 3120, 1095, 270, false};
    rows[26] = {clearButton, "クリヤー", 5400, 3120, 1095, 270, false};
    rows[27] = {totalButton, "計算", 6480, 3120, 615, 270, false};
    return rows;
}();

} // namespace

std::span<const CommandButtonEntry> commandButtons()
{
    return buttonTable;
}

QString commandObjectName(int number)
{
    return QStringLiteral("Command") + QString::number(number);
}

} // namespace mainwindow
