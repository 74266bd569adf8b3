// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#include "main_menu.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include <algorithm>
#include <array>

namespace mainwindow {
namespace {

using enum MenuItem;

constexpr std::array menuTable{
    MenuEntry{0, Menu, "THING", "MAIN(&M)"},
    MenuEntry{1, Menu, "komo", "OPTION(&O)"},
    MenuEntry{2, MultiplierEntries, nullptr, nullptr},
    MenuEntry{2, Separator, "sep1", nullptr},
    MenuEntry{2, MultiplierInput, "bai", "倍率設定(&V)"},
    MenuEntry{1, Separator, "sep", nullptr},
    MenuEntry{1, EndProgram, "END", "終了(&E)"},
    MenuEntry{0, Menu, "HELP", "HELP(&H)"},
    MenuEntry{1, HelpIndex, "HELPR", "HELP(&H)"},
    MenuEntry{1, About, "verr", "バージョン情報(&V)"},
};

// The deepest level a menu lies at; its entries lie one level deeper.
constexpr int deepestMenu = 1;
static_assert(std::ranges::all_of(menuTable,
                                  [](const MenuEntry& entry) {
                                      return entry.item == Menu
                                                 ? entry.level <= deepestMenu
                                                 : entry.level > 0 &&
                                                       entry.level <= deepestMenu + 1;
                                  }),
              "a menu of the table lies deeper than the menus are built, or an entry in the bar");

QAction* addEntry(QMenu* menu, const char* name, const char* caption)
{
    QAction* action = menu->addAction(QString::fromUtf8(caption));
    action->setObjectName(QString::fromUtf8(name));
    return action;
}

} // namespace

std::span<const MenuEntry> mainMenuEntries()
{
    return menuTable;
}

MainMenu buildMainMenu(QMenuBar* bar)
{
    MainMenu built;
    // The menu open at each level while the rows are read.
    std::array<QMenu*, deepestMenu + 1> open{};
    for (const MenuEntry& entry : menuTable) {
        QMenu* in = entry.level > 0 ? open[entry.level - 1] : nullptr;
        switch (entry.item) {
        case Menu: {
            QWidget* parent = in ? static_cast<QWidget*>(in) : bar;
            auto* menu = new QMenu(QString::fromUtf8(entry.caption), parent);
            menu->setObjectName(QString::fromUtf8(entry.name));
            if (in)
                in->addMenu(menu);
            else
                bar->addMenu(menu);
            open[entry.level] = menu;
            break;
        }
        case Separator:
            in->addSeparator()->setObjectName(QString::fromUtf8(entry.name));
            break;
        case MultiplierEntries:
            for (const MultiplierMenuEntry& multiplier : multiplierMenuEntries())
                built.multipliers.emplace_back(addEntry(in, multiplier.name, multiplier.caption),
                                               &multiplier);
            break;
        case MultiplierInput:
        case EndProgram:
        case HelpIndex:
        case About:
            built.commands.emplace_back(addEntry(in, entry.name, entry.caption), entry.item);
            break;
        }
    }
    return built;
}

} // namespace mainwindow
