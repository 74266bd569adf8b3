// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#include "window_placement.h"

#include "screen_fit.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace widgets {
namespace {

QMargins frameOf(const QWidget* window)
{
    if (!window)
        return {};
    const QRect frame = window->frameGeometry();
    const QRect client = window->geometry();
    return {client.left() - frame.left(), client.top() - frame.top(),
            frame.right() - client.right(), frame.bottom() - client.bottom()};
}

// How far a window at that place must move for its frame to fit the available area.
QPoint shiftToFit(const QWidget* window, const QRect& place, QMargins frame)
{
    const QScreen* screen = window->screen();
    if (!screen)
        return {};
    return shiftIntoArea(place.marginsAdded(frame), screen->availableGeometry());
}

} // namespace

void WindowPlacement::place(QWidget* window, bool isMain)
{
    if (isMain) {
        main_ = window;
        mainStored_ = window->geometry();
        mainShift_ = fit(window, {});
    } else {
        window->setGeometry(window->geometry().translated(mainShift_));
        fit(window, frameOf(main_));
    }
    // The native window, so that its first appearance on the screen can be watched.
    window->winId();
    window->windowHandle()->installEventFilter(this);
}

bool WindowPlacement::eventFilter(QObject* watched, QEvent* event)
{
    auto* handle = qobject_cast<QWindow*>(watched);
    if (event->type() == QEvent::Expose && handle && handle->isExposed()) {
        handle->removeEventFilter(this);
        if (QWidget* window = QWidget::find(handle->winId())) {
            const QMargins frame = handle->frameMargins();
            // Reckoned from the stored place, whoever makes the move: some window managers
            // (xfwm4) bring a window into the screen themselves before they show it.
            if (window == main_)
                mainShift_ = shiftToFit(window, mainStored_, frame);
            fit(window, frame);
        }
    }
    return false;
}

QPoint WindowPlacement::fit(QWidget* window, QMargins frame)
{
    const QPoint shift = shiftToFit(window, window->geometry(), frame);
    if (!shift.isNull())
        window->setGeometry(window->geometry().translated(shift));
    return shift;
}

} // namespace widgets
