// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#pragma once

#include "element_display.h"

#include "chem/formula_accumulator.h"
#include "ui/common/named_controls.h"
#include "ui/common/window_shell.h"

#include <QMainWindow>

#include <cstdint>

class QRadioButton;
class QTimer;

namespace widgets {
class SpokenNotice;
struct TypedMultiplier;
} // namespace widgets

namespace chem {
struct ElementEntry;
}

namespace mainwindow {

class FittedLabel;
struct MainMenu;
enum class MenuItem;
struct SeriesRowEntry;

// The main window: the periodic table, its displays, the multiplier choices and the commands.
// Its controls are built from the tables (main_window_layout.cpp); what they do is wired in
// tile_clicks.cpp, multiplier_choice.cpp and commands.cpp. It owns the calculation state:
// its handlers change it through the state's operations, and the other windows only answer.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(widgets::WindowShell& shell);

    const chem::FormulaAccumulator& state() const { return state_; }

    // The caption follows the calculation state after every operation on it.
    void showCaption();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // Every control is found by its name; the tables that built it name it.
    template <class Control> Control* control(const QString& name) const
    {
        auto* found = controls_.find<Control>(name);
        Q_ASSERT_X(found, "MainWindow::control", qPrintable(name));
        return found;
    }
    template <class Control> Control* control(const char* name) const
    {
        return control<Control>(QString::fromUtf8(name));
    }

    // After a tile, Undo and Clear: the new caption, which a screen reader also speaks.
    void showChangedFormula();

    void wireTiles();
    void selectElement(const chem::ElementEntry& element);
    void toggleSeriesRow(const SeriesRowEntry& row);

    void wireMultipliers(const MainMenu& menu);
    // The two operations behind all twenty multiplier controls.
    void chooseMultiplier(std::int16_t value, const QString& text, QRadioButton* option);
    // The indicator's new text, which a screen reader hears too.
    void showMultiplier(const QString& text);
    void applyCustomMultiplier();
    void openMultiplierInput();
    void applyMultiplierInput(const widgets::TypedMultiplier& typed);

    void wireCommands(const MainMenu& menu);
    void runMenuCommand(MenuItem item);
    void wirePhrases();
    void startTimers();
    void stopTimers();

    widgets::WindowShell& shell_;
    widgets::NamedControls controls_;
    chem::FormulaAccumulator state_;
    ElementDisplay elementDisplay_{};
    FittedLabel* multiplierIndicator_ = nullptr;
    widgets::SpokenNotice* notice_ = nullptr;
    widgets::SpokenNotice* formulaNotice_ = nullptr;
    QTimer* symbolClearTimer_;
    QTimer* blinkTimer_;
};

} // namespace mainwindow
