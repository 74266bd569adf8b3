#pragma once

#include "aux_window.h"

class QLineEdit;

namespace dialogs {

// The multiplier input window: the user types a number and confirms it with the pictured OK
// button. It stores the number as the custom multiplier and closes with the text as typed,
// which the opener shows; it knows nothing of the main window.
class MultiplierInputWindow : public AuxWindow {
    Q_OBJECT
public:
    MultiplierInputWindow(widgets::WindowShell& shell, QWidget* parent);

private:
    void confirmTypedNumber();
    void refuseText();

    QLineEdit* typedNumber_;
};

} // namespace dialogs
