// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#include "shown_window_events.h"

#include <QApplication>
#include <QPointer>

namespace app {

ShownWindowEvents::ShownWindowEvents(Reader reader, Step step)
    : reader_(reader)
    , step_(step)
{
}

void ShownWindowEvents::follow()
{
    QCoreApplication::instance()->installNativeEventFilter(this);
}

bool ShownWindowEvents::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    const std::optional<WId> named = reader_(eventType, message);
    if (!named)
        return false;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->internalWinId() != *named || !window->isVisible())
            continue;
        QMetaObject::invokeMethod(
            window,
            [window = QPointer<QWidget>(window), step = step_] {
                if (window && window->isVisible())
                    step(*window);
            },
            Qt::QueuedConnection);
    }
    return false;
}

} // namespace app
