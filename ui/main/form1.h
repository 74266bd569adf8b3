#pragma once

#include <QMainWindow>

#include <cstdint>

class FittedLabel;
class QRadioButton;
class QTimer;
class WindowShell;

namespace chem {
struct ElementEntry;
}
namespace mainwindow {
struct MainMenu;
struct SeriesRowEntry;
} // namespace mainwindow

// The main window: the periodic table, its displays, the multiplier choices and the commands.
class Form1 : public QMainWindow {
    Q_OBJECT
public:
    Form1(WindowShell& shell, QWidget* parent = nullptr);

    // The caption follows the calculation state after every operation on it.
    void showCaption();
    // The caption of the custom option button, written by the multiplier input window.
    void setCustomMultiplierCaption(const QString& caption);

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // Every control is found by its name; the tables that built it name it.
    template <class Control> Control* control(const QString& name) const
    {
        auto* found = findChild<Control*>(name);
        Q_ASSERT_X(found, "Form1::control", qPrintable(name));
        return found;
    }
    template <class Control> Control* control(const char* name) const
    {
        return control<Control>(QString::fromUtf8(name));
    }

    void wireTiles();
    void selectElement(const chem::ElementEntry& element);
    void toggleSeriesRow(const mainwindow::SeriesRowEntry& row);

    void wireMultipliers(const mainwindow::MainMenu& menu);
    // The two operations behind all twenty multiplier controls.
    void chooseMultiplier(std::int16_t value, const QString& text, QRadioButton* option);
    void applyCustomMultiplier();
    void restoreSelectedOption();

    void wireCommands(const mainwindow::MainMenu& menu);
    void wirePhrases();
    void startTimers();

    WindowShell& shell_;
    // The labels that show the chosen element, found once: a lookup by name on every tile
    // click cost more than the rest of the handler.
    struct ElementDisplay {
        FittedLabel* symbol;
        FittedLabel* number;
        FittedLabel* name;
        FittedLabel* lastSymbol;
        FittedLabel* mass;
    } elementDisplay_{};
    QTimer* timer1_;
    QTimer* timer2_;
    // The option button of the last choice that took effect, to fall back on when a choice
    // is refused.
    QRadioButton* selectedOption_ = nullptr;
};
