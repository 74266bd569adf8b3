// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#pragma once

#include <QPoint>
#include <QString>
#include <QWidget>

#include <optional>

// What a user's desktop asks of the window manager about a window, sent as its tools send it.
namespace x11test {

enum class MinimiseRequest {
    ChangeState, // ICCCM WM_CHANGE_STATE to IconicState (xdotool windowminimize)
    NetWmState,  // EWMH _NET_WM_STATE adding _NET_WM_STATE_HIDDEN (wmctrl -b add,hidden)
};

// Asks the window manager to minimise the window; false when the request could not be sent.
bool requestMinimise(const QWidget& window, MinimiseRequest how);

// Asks the window manager to activate the window (_NET_ACTIVE_WINDOW), as a task bar does.
bool requestActivation(const QWidget& window);

// Asks the window manager to activate the window and clicks at a point of the screen in the
// same breath, as a user who clicks the program as soon as its task bar entry is pressed.
bool requestActivationAndClick(const QWidget& window, QPoint global);

// Asks the window manager to close the window (_NET_CLOSE_WINDOW), as its close button does.
bool requestClose(const QWidget& window);

// The user's own input through the X server: the pointer moved to a point of the screen (in
// device-independent pixels) and clicked there, keys typed into whatever has the focus.
bool movePointer(QPoint global);
bool clickAt(QPoint global);
bool typeText(const QString& text);

// The window the window manager calls active (_NET_ACTIVE_WINDOW) and the X server's input
// focus; 0 for none.
WId activeWindow();
WId inputFocus();

// The window the window manager keeps this one above (WM_TRANSIENT_FOR), or nothing.
std::optional<WId> transientFor(const QWidget& window);

// What the program asks the window manager to offer (_MOTIF_WM_HINTS): in flags, bit 1 says
// the functions are given, bit 2 the decorations; functions: 0x8 minimise, 0x10 maximise;
// decorations: 0x20 the minimise button, 0x40 the maximise button.
struct MotifHints {
    unsigned flags;
    unsigned functions;
    unsigned decorations;
};
std::optional<MotifHints> motifHints(const QWidget& window);

// Whether the window manager has the window minimised (_NET_WM_STATE_HIDDEN).
bool hiddenByWindowManager(const QWidget& window);

// That the keyboard reaches the window within the time: the window manager and the X server
// agree that it is active and has the input focus, and "12" typed arrives in its text box where
// it has one. A failure is recorded in the running test (QTest::currentTestFailed()).
void verifyKeyboardReaches(const QWidget& window, int milliseconds);

// Whether the window manager has the window maximised both ways (_NET_WM_STATE_MAXIMIZED_*).
bool maximisedByWindowManager(const QWidget& window);

} // namespace x11test
