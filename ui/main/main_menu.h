#pragma once

#include "multiplier_sources.h"

#include <utility>
#include <vector>

class QAction;
class QMenuBar;

namespace mainwindow {

// The entries of the menu bar that do something.
struct MainMenu {
    std::vector<std::pair<QAction*, const MultiplierMenuEntry*>> multipliers;
    QAction* multiplierInput; // `bai`
    QAction* end;             // `END`
    QAction* help;            // `HELPR`
    QAction* version;         // `verr`
};

// "MAIN(&M)" with the submenu "OPTION(&O)" and "終了(&E)", and "HELP(&H)".
MainMenu buildMainMenu(QMenuBar* bar);

} // namespace mainwindow
