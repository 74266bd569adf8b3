// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#include "destroyed_window_close.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QPointer>

#include <xcb/xcb.h>

namespace app {
namespace {

class DestroyedWindowClose final : public QAbstractNativeEventFilter {
public:
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override
    {
        const std::optional<WId> destroyed = destroyedWindow(eventType, message);
        if (!destroyed)
            return false;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->internalWinId() != *destroyed || !window->isVisible())
                continue;
            // Once Qt has finished with the event that names the window.
            QMetaObject::invokeMethod(
                window,
                [window = QPointer<QWidget>(window)] {
                    if (window && leftOpenByQt(*window))
                        window->close();
                },
                Qt::QueuedConnection);
        }
        return false;
    }
};

} // namespace

void closeWindowsDestroyedFromOutside()
{
    static DestroyedWindowClose filter;
    QCoreApplication::instance()->installNativeEventFilter(&filter);
}

bool leftOpenByQt(const QWidget& window)
{
    return window.isVisible();
}

std::optional<WId> destroyedWindow(const QByteArray& eventType, const void* message)
{
    if (eventType != "xcb_generic_event_t")
        return std::nullopt;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & ~0x80) != XCB_DESTROY_NOTIFY)
        return std::nullopt;
    return static_cast<const xcb_destroy_notify_event_t*>(message)->window;
}

} // namespace app
