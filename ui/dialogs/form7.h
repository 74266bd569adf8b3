#pragma once

#include "aux_window.h"
#include "chem/fixed_point.h"

#include <functional>

class QLineEdit;

// The multiplier input window: the user types a number and confirms it with the pictured OK
// button. It knows nothing of the main window: what a confirmed number changes is given to it.
class Form7 : public dialogs::AuxWindow {
    Q_OBJECT
public:
    // Called with the number read and the text exactly as typed.
    using Confirm = std::function<void(chem::FixedPoint value, const QString& typed)>;

    Form7(WindowShell& shell, QWidget* parent, Confirm confirm);

private:
    void confirmTypedNumber();

    Confirm confirm_;
    QLineEdit* text1_;
};
