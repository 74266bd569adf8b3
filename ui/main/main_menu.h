// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#pragma once

#include "multiplier_sources.h"

#include <span>
#include <utility>
#include <vector>

class QAction;
class QMenuBar;

namespace mainwindow {

// What a row of the menu bar's table is, and what choosing it does.
enum class MenuItem {
    Menu, // a menu: the rows one level deeper that follow it are its entries
    Separator,
    MultiplierEntries, // the entries of multiplierMenuEntries(), each choosing its multiplier
    MultiplierInput,   // opens the multiplier input window
    EndProgram,
    HelpIndex, // opens the help index
    About,     // opens the version window
};

struct MenuEntry {
    int level; // 0: a menu of the bar
    MenuItem item;
    const char* name;
    const char* caption; // UTF-8; none for separators
};

// "MAIN(&M)" with the submenu "OPTION(&O)" and "終了(&E)", and "HELP(&H)", in menu order.
std::span<const MenuEntry> mainMenuEntries();

// The entries of the built menu bar that do something.
struct MainMenu {
    std::vector<std::pair<QAction*, MenuItem>> commands;
    std::vector<std::pair<QAction*, const MultiplierMenuEntry*>> multipliers;
};

MainMenu buildMainMenu(QMenuBar* bar);

} // namespace mainwindow
