#pragma once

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

} // namespace widgets
