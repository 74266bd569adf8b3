// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#pragma once

#include "picture_areas.h"

#include "ui/common/picture_control.h"

namespace mainwindow {

// What a picture area of that kind shows; nothing for a click area.
widgets::PictureControl::Drawing drawingFor(PictureKind kind);

} // namespace mainwindow
