// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#pragma once

#include "aux_window.h"

class QLineEdit;

namespace dialogs {

// The multiplier input window: the user types a number and confirms it with the pictured OK
// button. It refuses what the custom option could not apply and closes with the number read
// and the text as typed (a widgets::TypedMultiplier), its answer, which the opener applies; it
// knows nothing of the main window.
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
