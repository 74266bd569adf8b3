// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#pragma once

class QKeyEvent;
class QMouseEvent;
class QWidget;

namespace widgets {

// Tells a click from other mouse events: a press and a release of the left button, both
// inside the widget. The second press of a double-click is not a click, so a double-click
// counts once; a press released outside counts not at all.
class ClickTracker {
public:
    void press(const QMouseEvent* event);
    // True when this release completes a click on widget.
    bool release(const QMouseEvent* event, const QWidget* widget);
    void cancel() { pressed_ = false; }

private:
    bool pressed_ = false;
};

// A key press that presses a focused control: Space, Return or Enter, without a modifier.
// Held down it presses once, as a mouse button held down does.
enum class KeyPress { None, Press, Repeat };
KeyPress pressByKey(const QKeyEvent* event);

} // namespace widgets
