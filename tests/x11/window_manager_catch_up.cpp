// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#include "window_manager_catch_up.h"

#include "x11_connection.h"

#include <QTest>

#include <cstdlib>
#include <memory>

namespace x11test {
namespace {

bool hasProperty(xcb_window_t window, xcb_atom_t property)
{
    xcb_connection_t* connection = programConnection();
    const auto request = xcb_get_property(connection, 0, window, property, XCB_ATOM_ANY, 0, 4);
    const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(connection, request, nullptr), &std::free);
    return reply && reply->type != XCB_ATOM_NONE;
}

} // namespace

bool waitForWindowManager(int timeoutMs)
{
    xcb_connection_t* connection = programConnection();
    // A window that is never shown, whose frame the window manager is asked for
    // (_NET_REQUEST_FRAME_EXTENTS): it answers by setting the window's _NET_FRAME_EXTENTS, and
    // it hears the question after everything the program sent before it.
    const xcb_window_t probe = xcb_generate_id(connection);
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, probe, rootWindow(), -1, -1, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = probe;
    request.type = atomNamed("_NET_REQUEST_FRAME_EXTENTS");
    xcb_send_event(connection, 0, rootWindow(),
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&request));
    const xcb_atom_t extents = atomNamed("_NET_FRAME_EXTENTS");
    const bool answered = QTest::qWaitFor([&] { return hasProperty(probe, extents); }, timeoutMs);
    xcb_destroy_window(connection, probe);
    xcb_flush(connection);
    return answered;
}

} // namespace x11test
