// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#pragma once

#include <QPoint>
#include <QRect>

namespace widgets {

// How far a window's frame must move to lie in a screen's available area: not at all where
// it lies there already, otherwise just enough. Where the frame is wider or taller than the
// area, its left or top edge is brought in, so that the title bar stays within reach and
// the window shows its top-left part.
QPoint shiftIntoArea(const QRect& frame, const QRect& area);

} // namespace widgets
