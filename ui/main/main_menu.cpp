#include "main_menu.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace mainwindow {
namespace {

QMenu* addMenu(QWidget* parent, const char* name, const char* caption)
{
    auto* menu = new QMenu(QString::fromUtf8(caption), parent);
    menu->setObjectName(QString::fromUtf8(name));
    return menu;
}

QAction* addEntry(QMenu* menu, const char* name, const char* caption)
{
    QAction* action = menu->addAction(QString::fromUtf8(caption));
    action->setObjectName(QString::fromUtf8(name));
    return action;
}

void addSeparator(QMenu* menu, const char* name)
{
    menu->addSeparator()->setObjectName(QString::fromUtf8(name));
}

} // namespace

MainMenu buildMainMenu(QMenuBar* bar)
{
    MainMenu entries;
    QMenu* main = addMenu(bar, "THING", "MAIN(&M)");
    QMenu* options = addMenu(main, "komo", "OPTION(&O)");
    for (const MultiplierMenuEntry& entry : multiplierMenuEntries())
        entries.multipliers.emplace_back(addEntry(options, entry.name, entry.caption), &entry);
    addSeparator(options, "sep1");
    entries.multiplierInput = addEntry(options, "bai", "倍率設定(&V)");
    main->addMenu(options);
    addSeparator(main, "sep");
    entries.end = addEntry(main, "END", "終了(&E)");
    bar->addMenu(main);

    QMenu* help = addMenu(bar, "HELP", "HELP(&H)");
    entries.help = addEntry(help, "HELPR", "HELP(&H)");
    entries.version = addEntry(help, "verr", "バージョン情報(&V)");
    bar->addMenu(help);
    return entries;
}

} // namespace mainwindow
