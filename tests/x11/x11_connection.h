// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#pragma once

#include <xcb/xcb.h>

// The program's own connection to the X server, Qt's: requests sent on it reach the X server in
// order with everything the program sends.
namespace x11test {

xcb_connection_t* programConnection();
// The root window of the connection's screen.
xcb_window_t rootWindow();

// The X server's atom for the name; XCB_ATOM_NONE when the server does not answer.
xcb_atom_t atomNamed(const char* name);

} // namespace x11test
