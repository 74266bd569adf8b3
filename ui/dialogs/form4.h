#pragma once

#include "aux_window.h"

// The usage page: the displays of the main window and how to set a multiplier.
class Form4 : public dialogs::AuxWindow {
    Q_OBJECT
public:
    Form4(WindowShell& shell, QWidget* parent);
};
