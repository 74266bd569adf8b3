#pragma once

#include "aux_window.h"

// The About window: the program's name, version and credits.
class Form2 : public dialogs::AuxWindow {
    Q_OBJECT
public:
    Form2(WindowShell& shell, QWidget* parent);
};
