// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#pragma once

#include <QPainter>
#include <QSize>

// Pictures of the main window for the help windows, all in the 16 standard colours. The
// larger ones are rendered from a client area of their own, built from the main window's
// tables (never shown, never wired) and dressed in the classic style, so that they show what
// the user sees; each is rendered once per pixel ratio and kept for later openings. The
// miniature is drawn as shapes from the same tables.
namespace dialogs::mainpictures {

inline constexpr QSize miniatureSize{120, 70};
inline constexpr QSize wholeWindowSize{634, 276};

// The whole main window at start, shrunk: title bar, menu bar, table, panel and strip, as
// plain shapes.
void drawMiniature(QPainter& painter, QSize size);
// The main window at start with its frame, title bar and menu bar.
void drawWholeWindow(QPainter& painter, QSize size);
// The black display window of the bottom strip, showing "Ca", "×" and "12".
void drawDisplayWindow(QPainter& painter, QSize size);
// The top of the right panel: the green bar and the multiplier frame, nothing chosen.
void drawMultiplierFrame(QPainter& painter, QSize size);
// The information frame with calcium selected.
void drawInformationFrame(QPainter& painter, QSize size);

} // namespace dialogs::mainpictures
