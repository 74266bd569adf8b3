#pragma once

class QWidget;

namespace mainwindow {

// Builds every control of the main window's client area from the tables, in stacking order:
// the strip and panel pictures at the bottom, then the labels, the button pictures, the
// tiles and series rows, the buttons, and the frames with their option buttons on top.
void buildControls(QWidget* client);

// Focus starts on `Command1` and Tab runs through the buttons, the shown series rows and the
// option buttons in the order the window was designed with.
void applyTabOrder(QWidget* client);

} // namespace mainwindow
