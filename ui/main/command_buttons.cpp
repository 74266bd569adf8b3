#include "command_buttons.h"

#include <array>

namespace mainwindow {
namespace {

constexpr std::array<const char*, 18> numerals{"1",  "2",  "3",  "4",  "5",  "6",
                                               "7",  "8",  "9",  "10", "11", "12",
                                               "13", "14", "15", "16", "17", "18"};
constexpr int groupCount = 18, periodCount = 7;
constexpr int buttonWidth = 375, buttonHeight = 270;
// Only the buttons with a phrase of their own point upward.
constexpr int lastUpArrowButton = 21;

constexpr std::array<CommandButtonEntry, groupCount + periodCount + 3> buttonTable = [] {
    std::array<CommandButtonEntry, groupCount + periodCount + 3> rows{};
    for (int group = 1; group <= groupCount; ++group)
        rows[group - 1] = {group,       numerals[group - 1], 600 + 360 * (group - 1),   120,
                           buttonWidth, buttonHeight,        group <= lastUpArrowButton};
    for (int period = 1; period <= periodCount; ++period) {
        const int number = firstPeriodButton + period - 1;
        rows[number - 1] = {
            number,       numerals[period - 1],       120, 480 + 240 * (period - 1), buttonWidth,
            buttonHeight, number <= lastUpArrowButton};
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

} // namespace mainwindow
