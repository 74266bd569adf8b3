// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#include "withdrawn_window_return.h"

#include "shown_window_events.h"
#include "x11_server.h"

#include <xcb/xcb.h>

namespace app {
namespace {

// ICCCM's states of a window in its WM_STATE property.
constexpr quint32 withdrawnState = 0;

xcb_atom_t wmStateAtom(xcb_connection_t* connection)
{
    static const xcb_atom_t atom = x11::atomNamed(connection, "WM_STATE");
    return atom;
}

// Whether the window's WM_STATE, just changed, now says it is withdrawn.
bool saysWithdrawn(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t wmState)
{
    return x11::propertyValue(connection, window, wmState, wmState).value_or(withdrawnState) ==
           withdrawnState;
}

// Maps the window again, which the window manager takes as a new window to manage, and asks
// for it to be activated, which Qt does once it is mapped.
void bringBack(QWidget& window)
{
    xcb_connection_t* connection = x11::connection();
    const auto id = xcb_window_t(window.internalWinId());
    if (!connection || x11::mapState(connection, id) != XCB_MAP_STATE_UNMAPPED)
        return;
    xcb_map_window(connection, id);
    xcb_flush(connection);
    window.raise();
    window.activateWindow();
}

} // namespace

void bringBackWindowsUnmappedFromOutside()
{
    static ShownWindowEvents withdrawn(withdrawnWindow, bringBack);
    withdrawn.follow();
}

std::optional<WId> withdrawnWindow(const QByteArray& eventType, const void* message)
{
    if (eventType != "xcb_generic_event_t")
        return std::nullopt;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & ~0x80) != XCB_PROPERTY_NOTIFY)
        return std::nullopt;
    const auto* change = static_cast<const xcb_property_notify_event_t*>(message);
    xcb_connection_t* connection = x11::connection();
    if (!connection || change->atom != wmStateAtom(connection))
        return std::nullopt;
    if (change->state != XCB_PROPERTY_DELETE &&
        !saysWithdrawn(connection, change->window, change->atom))
        return std::nullopt;
    return change->window;
}

} // namespace app
