// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#pragma once

class QStyle;

namespace widgets {

// The application's style: Qt's own with the program's frames, and the fixes for the faults of
// the Qt in use (image_plugins_fix.h, dropped_pixmap_names_fix.h). The caller owns it.
QStyle* makeProgramStyle();

} // namespace widgets
