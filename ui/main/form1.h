#pragma once

#include <QMainWindow>

class WindowShell;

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

private:
    WindowShell& shell_;
};
