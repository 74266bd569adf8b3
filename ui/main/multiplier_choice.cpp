#include "main_window.h"

#include "display_labels.h"
#include "fitted_label.h"
#include "main_menu.h"
#include "multiplier_sources.h"
#include "picture_areas.h"

#include "chem/multiplier_rounding.h"
#include "ui/common/picture_control.h"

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
    const auto openInput = [this] { shell_.later(this, [this] { openMultiplierInput(); }); };
    connect(menu.multiplierInput, &QAction::triggered, this, openInput);
    connect(control<widgets::PictureControl>(multiplierInputArea),
            &widgets::PictureControl::clicked, this, openInput);
}

void MainWindow::chooseMultiplier(std::int16_t value, const QString& text, QRadioButton* option)
{
    shell_.state().multiplier = value;
    multiplierIndicator_->setFittedText(text);
    if (option)
        option->setChecked(true);
}

void MainWindow::applyCustomMultiplier()
{
    chem::FormulaAccumulator& state = shell_.state();
    // The input window stores only numbers that round into the multiplier's range.
    state.multiplier = chem::roundToMultiplier(state.customMultiplier).value_or(state.multiplier);
    multiplierIndicator_->setFittedText(QString::fromStdString(state.customMultiplier.text()));
}

// The input window stores the number it confirms and closes with the text as typed, which
// the custom option then shows.
void MainWindow::openMultiplierInput()
{
    const QString typed = shell_.showModal(widgets::WindowId::MultiplierInput);
    if (!typed.isNull())
        control<QRadioButton>(customOptionName)->setText(QStringLiteral("×") + typed);
}

} // namespace mainwindow
