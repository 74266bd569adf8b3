#pragma once

#include "aux_window.h"

// The screen guide: a picture of the whole main window whose parts explain themselves when
// clicked.
class Form5 : public dialogs::AuxWindow {
    Q_OBJECT
public:
    Form5(WindowShell& shell, QWidget* parent);
};
