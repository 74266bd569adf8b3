#pragma once

#include "aux_window.h"

// The help index: what the program is for, and the ways into the other help windows.
class Form3 : public dialogs::AuxWindow {
    Q_OBJECT
public:
    Form3(WindowShell& shell, QWidget* parent);
};
