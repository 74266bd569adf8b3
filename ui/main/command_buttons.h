// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <span>

namespace mainwindow {

// What a button of the table heads: the buttons "1" of the groups and of the periods look
// the same, so a screen reader is told which one it meets.
enum class Heading { None, Group, Period };

// A command button `Command<number>` of the main window, placed in twips on the window.
struct CommandButtonEntry {
    int number;
    const char* caption; // UTF-8
    int left, top, width, height;
    bool upArrowPointer;
    Heading heading = Heading::None;
    int headed = 0; // the number of the group or period it heads
};

// The 18 group buttons, the 7 period buttons and the three commands of the bottom strip, in
// stacking order from the bottom: among the group and period buttons the higher number lies
// on top where neighbours overlap, among the commands "計算" lies on top.
std::span<const CommandButtonEntry> commandButtons();
// The objectName of button `number`: `Command<number>`.
QString commandObjectName(int number);

inline constexpr int firstPeriodButton = 19;
inline constexpr int totalButton = 26;
inline constexpr int clearButton = 27;
inline constexpr int undoButton = 28;

} // namespace mainwindow
