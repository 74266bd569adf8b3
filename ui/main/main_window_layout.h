// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#pragma once

#include <functional>

class QWidget;

namespace widgets {
class NamedControls;
}

namespace mainwindow {

// What builds each kind of control of the client area.
struct ClientLayers {
    std::function<void()> backgroundPictures, windowLabels, pictures, tiles, seriesRows,
        commandButtons, frames;
};

// Runs the builders in stacking order, bottom first: each kind lies on top of those built
// before it where they overlap. The window floor benchmark builds its plain copy of the
// window through it too, so that the two cannot stack differently.
void buildInStackingOrder(const ClientLayers& layers);

// The main window's client area, with every control built from the tables in stacking
// order: the strip and panel pictures at the bottom, then the labels, the button pictures,
// the tiles and series rows, the buttons, and the frames with their option buttons on top.
// Nothing in it is wired yet. The help windows' pictures of the main window are taken from
// one built for them (parent null).
QWidget* buildClientArea(QWidget* parent);

// Focus starts on `Command1` and Tab runs through the buttons, the shown series rows and the
// option buttons in the order the window was designed with.
void applyTabOrder(const widgets::NamedControls& controls);

} // namespace mainwindow
