// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#include "destroyed_window_close.h"

#include "shown_window_events.h"

#include <xcb/xcb.h>

namespace app {

void closeWindowsDestroyedFromOutside()
{
    static ShownWindowEvents destroyed(destroyedWindow, [](QWidget& window) {
        if (leftOpenByQt(window))
            window.close();
    });
    destroyed.follow();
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
