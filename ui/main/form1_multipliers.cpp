#include "form1.h"

#include "fitted_label.h"
#include "main_menu.h"
#include "multiplier_sources.h"

#include "app/window_shell.h"
#include "chem/multiplier_rounding.h"

#include <QAction>
#include <QRadioButton>

#include <limits>

void Form1::wireMultipliers(const mainwindow::MainMenu& menu)
{
    using namespace mainwindow;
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
}

void Form1::chooseMultiplier(std::int16_t value, const QString& text, QRadioButton* option)
{
    shell_.state().multiplier = value;
    control<FittedLabel>("kakeru")->setFittedText(text);
    if (option) {
        option->setChecked(true);
        selectedOption_ = option;
    }
}

void Form1::applyCustomMultiplier()
{
    chem::FormulaAccumulator& state = shell_.state();
    const std::optional<std::int16_t> rounded = chem::roundToMultiplier(state.customMultiplier);
    if (!rounded) {
        // The input window refuses such numbers already; should one get here all the same,
        // it must not wrap around into a wrong multiplier.
        restoreSelectedOption();
        shell_.showMessage(QStringLiteral("倍率は %1 … %2 の範囲で指定してください。")
                               .arg(std::numeric_limits<std::int16_t>::min())
                               .arg(std::numeric_limits<std::int16_t>::max()),
                           QStringLiteral("Caution"), MessageIcon::Information);
        return;
    }
    state.multiplier = *rounded;
    control<FittedLabel>("kakeru")->setFittedText(
        QString::fromStdString(state.customMultiplier.text()));
    selectedOption_ = control<QRadioButton>(mainwindow::customOptionName);
}

// A refused choice leaves the frame showing the choice still in force.
void Form1::restoreSelectedOption()
{
    if (selectedOption_) {
        selectedOption_->setChecked(true);
        return;
    }
    control<QRadioButton>(mainwindow::customOptionName)->setChecked(false);
}

void Form1::setCustomMultiplierCaption(const QString& caption)
{
    control<QRadioButton>(mainwindow::customOptionName)->setText(caption);
}
