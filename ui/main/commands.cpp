// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#include "main_window.h"

#include "command_buttons.h"
#include "display_labels.h"
#include "main_menu.h"
#include "mnemonic_phrases.h"
#include "picture_areas.h"

#include "ui/common/picture_control.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace mainwindow {

void MainWindow::wireCommands(const MainMenu& menu)
{
    using widgets::PictureControl;
    connect(control<QPushButton>(commandObjectName(totalButton)), &QPushButton::clicked, this,
            [this] {
                shell_.later(this, [this] {
                    shell_.showMessage(QString::fromStdString(state_.totalMessage()),
                                       QStringLiteral("総質量"));
                });
            });
    connect(control<QPushButton>(commandObjectName(clearButton)), &QPushButton::clicked, this,
            [this] {
                state_.clearFormula();
                showChangedFormula();
            });
    connect(control<QPushButton>(commandObjectName(undoButton)), &QPushButton::clicked, this,
            [this] {
                state_.undoLastChange();
                showChangedFormula();
            });
    for (const char* minimise : {greenMinimiseButton, yellowMinimiseButton})
        connect(control<PictureControl>(minimise), &PictureControl::clicked, this,
                &QWidget::showMinimized);
    connect(control<PictureControl>(exitLamp), &PictureControl::clicked, this, [this] {
        shell_.later(this, [this] {
            shell_.showMessage(QStringLiteral("終了します"), QStringLiteral("END"));
            shell_.endProgram();
        });
    });
    for (const auto& [action, item] : menu.commands)
        connect(action, &QAction::triggered, this, [this, item = item] { runMenuCommand(item); });

    // Exactly one of the two minimise pictures is shown at start, so they take turns.
    connect(blinkTimer_, &QTimer::timeout, this, [this] {
        for (const char* name : {greenMinimiseButton, yellowMinimiseButton}) {
            QWidget* picture = control<QWidget>(name);
            picture->setVisible(picture->isHidden());
        }
    });
    connect(symbolClearTimer_, &QTimer::timeout, this,
            [this] { control<QLabel>(lastSymbolDisplay)->clear(); });
}

void MainWindow::runMenuCommand(MenuItem item)
{
    using widgets::WindowId;
    switch (item) {
    case MenuItem::MultiplierInput:
        return shell_.later(this, [this] { openMultiplierInput(); });
    case MenuItem::EndProgram:
        return shell_.endProgram();
    case MenuItem::HelpIndex:
        return shell_.later(this, [this] { shell_.showModal(WindowId::HelpIndex); });
    case MenuItem::About:
        return shell_.later(this, [this] { shell_.showModal(WindowId::About); });
    case MenuItem::Menu:
    case MenuItem::Separator:
    case MenuItem::MultiplierEntries:
        return;
    }
}

void MainWindow::wirePhrases()
{
    for (const MnemonicPhrase& phrase : mnemonicPhrases())
        connect(control<QPushButton>(commandObjectName(phrase.buttonNumber)), &QPushButton::clicked,
                this, [this, &phrase] {
                    shell_.later(this, [this, &phrase] {
                        shell_.showMessage(QString::fromUtf8(phrase.text),
                                           QString::fromUtf8(mnemonicTitle));
                    });
                });
}

} // namespace mainwindow
