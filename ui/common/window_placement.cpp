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

} // namespace

void WindowPlacement::place(QWidget* window, bool isMain)
{
    if (isMain) {
        main_ = window;
        mainStored_ = window->geometry().topLeft();
        mainShift_ = {};
        fit(window, {});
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
            // Some window managers (xfwm4) move a window into the screen themselves before
            // they show it, by their own measure.
            if (window == main_)
                mainShift_ = window->geometry().topLeft() - mainStored_;
            fit(window, handle->frameMargins());
        }
    }
    return false;
}

void WindowPlacement::fit(QWidget* window, QMargins frame)
{
    const QScreen* screen = window->screen();
    if (!screen)
        return;
    const QPoint shift =
        shiftIntoArea(window->geometry().marginsAdded(frame), screen->availableGeometry());
    if (shift.isNull())
        return;
    window->setGeometry(window->geometry().translated(shift));
    if (window == main_)
        mainShift_ += shift;
}

} // namespace widgets
