#include "click_tracker.h"

#include <QMouseEvent>
#include <QWidget>

#include <utility>

namespace widgets {

void ClickTracker::press(const QMouseEvent* event)
{
    pressed_ = event->button() == Qt::LeftButton;
}

bool ClickTracker::release(const QMouseEvent* event, const QWidget* widget)
{
    const bool wasPressed = std::exchange(pressed_, false);
    return wasPressed && event->button() == Qt::LeftButton &&
           widget->rect().contains(event->position().toPoint());
}

} // namespace widgets
