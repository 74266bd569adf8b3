// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#pragma once

#include <xcb/xcb.h>

#include <cstdint>
#include <optional>

// What the program's fixes of X11 faults ask the X server on Qt's own connection.
namespace app::x11 {

// Qt's connection to the X server, or nullptr on other platforms.
xcb_connection_t* connection();

// The server's atom for the name; XCB_ATOM_NONE when the server does not answer.
xcb_atom_t atomNamed(xcb_connection_t* connection, const char* name);

// The first 32-bit value of the window's property of that type; nothing when the window has
// no such value or the server does not answer.
std::optional<std::uint32_t> propertyValue(xcb_connection_t* connection, xcb_window_t window,
                                           xcb_atom_t property, xcb_atom_t type);

// Whether the window is unmapped, viewable or mapped below an unmapped one; nothing when the
// server does not answer.
std::optional<std::uint8_t> mapState(xcb_connection_t* connection, xcb_window_t window);

} // namespace app::x11
