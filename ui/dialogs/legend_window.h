#pragma once

#include "aux_window.h"

namespace dialogs {

// The legend of the main window's pictures: the plates of the tiles and the small buttons.
WindowDescription legendWindow();

} // namespace dialogs
