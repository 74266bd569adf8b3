// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#include "main_window.h"

#include "display_labels.h"
#include "fitted_label.h"
#include "main_menu.h"
#include "multiplier_sources.h"
#include "picture_areas.h"

#include "ui/common/picture_control.h"
#include "ui/common/spoken_notice.h"
#include "ui/common/typed_multiplier.h"

#include <QAction>
#include <QRadioButton>

namespace mainwindow {

void MainWindow::wireMultipliers(const MainMenu& menu)
{
    multiplierIndicator_ = control<FittedLabel>(multiplierIndicator);
    for (const MultiplierOption& entry : multiplierOptions()) {
        auto* option = control<QRadioButton>(entry.name);
        // A click is the user's choice; a selection made by the program emits no click, so
        // a menu entry's choice is not run a second time.
        if (entry.custom)
            connect(option, &QRadioButton::clicked, this, [this] { applyCustomMultiplier(); });
        else
            connect(option, &QRadioButton::clicked, this, [this, &entry, option] {
                chooseMultiplier(entry.value, QString::fromUtf8(entry.indicator), option);
            });
    }
    for (const auto& [action, entry] : menu.multipliers) {
        QRadioButton* option = entry->option ? control<QRadioButton>(entry->option) : nullptr;
        connect(action, &QAction::triggered, this, [this, entry = entry, option] {
            chooseMultiplier(entry->value, QString::fromUtf8(entry->indicator), option);
        });
    }
    connect(control<widgets::PictureControl>(multiplierInputArea),
            &widgets::PictureControl::clicked, this,
            [this] { shell_.later(this, [this] { openMultiplierInput(); }); });
}

void MainWindow::chooseMultiplier(std::int16_t value, const QString& text, QRadioButton* option)
{
    state_.chooseMultiplier(value);
    showMultiplier(text);
    if (option)
        option->setChecked(true);
}

void MainWindow::applyCustomMultiplier()
{
    state_.chooseCustomMultiplier();
    showMultiplier(QString::fromStdString(state_.customMultiplier().text()));
}

void MainWindow::showMultiplier(const QString& text)
{
    multiplierIndicator_->setFittedText(text);
    notice_->say(multiplierIndicator_->meaning() + u' ' + text);
}

// The input window answers with the number it read and the text as typed, or with nothing
// when it was closed without one. The custom option keeps the number and shows the text.
void MainWindow::openMultiplierInput()
{
    const QVariant answer = shell_.showModal(widgets::WindowId::MultiplierInput);
    if (answer.metaType() == QMetaType::fromType<widgets::TypedMultiplier>())
        applyMultiplierInput(answer.value<widgets::TypedMultiplier>());
}

void MainWindow::applyMultiplierInput(const widgets::TypedMultiplier& typed)
{
    state_.storeCustomMultiplier(typed.number);
    auto* custom = control<QRadioButton>(customOptionName);
    custom->setText(QStringLiteral("×") + typed.text);
    notice_->say(custom->text() + QStringLiteral(" を記憶しました"));
}

} // namespace mainwindow
