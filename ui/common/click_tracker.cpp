// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#include "click_tracker.h"

#include <QKeyEvent>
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

KeyPress pressByKey(const QKeyEvent* event)
{
    const int key = event->key();
    if ((key != Qt::Key_Space && key != Qt::Key_Return && key != Qt::Key_Enter) ||
        (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return KeyPress::None;
    return event->isAutoRepeat() ? KeyPress::Repeat : KeyPress::Press;
}

} // namespace widgets
