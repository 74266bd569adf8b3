#pragma once

#include "aux_window.h"

// The legend: what the plates of the element tiles and the small buttons mean.
class Form6 : public dialogs::AuxWindow {
    Q_OBJECT
public:
    Form6(WindowShell& shell, QWidget* parent);
};
