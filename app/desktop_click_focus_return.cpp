// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#include "desktop_click_focus_return.h"

#include "x11_server.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QCursor>
#include <QWidget>

namespace app {
namespace {

xcb_atom_t activeWindowAtom(xcb_connection_t* connection)
{
    static const xcb_atom_t atom = x11::atomNamed(connection, "_NET_ACTIVE_WINDOW");
    return atom;
}

xcb_window_t rootWindow(xcb_connection_t* connection)
{
    return xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}

// Whether the window manager names no active window now (an absent property says the same).
bool noActiveWindow(xcb_connection_t* connection)
{
    return x11::propertyValue(connection, rootWindow(connection), activeWindowAtom(connection),
                              XCB_ATOM_WINDOW)
               .value_or(XCB_WINDOW_NONE) == XCB_WINDOW_NONE;
}

bool viewable(xcb_connection_t* connection, const QWidget& window)
{
    return x11::mapState(connection, xcb_window_t(window.internalWinId())) ==
           XCB_MAP_STATE_VIEWABLE;
}

void returnFocus()
{
    xcb_connection_t* connection = x11::connection();
    if (!connection || !noActiveWindow(connection))
        return;
    // Asks the X server which window is on top under the pointer.
    QWidget* under = QApplication::topLevelAt(QCursor::pos());
    if (!under)
        return;
    QWidget* modal = QApplication::activeModalWidget();
    QWidget* target = modal ? modal : under;
    if (!target->isVisible() || !viewable(connection, *target))
        return;
    target->raise();
    target->activateWindow();
}

// Whether a native event of Qt's X11 platform says that the window manager's active window
// has changed.
bool activeWindowChanged(const QByteArray& eventType, const void* message)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & ~0x80) != XCB_PROPERTY_NOTIFY)
        return false;
    const auto* change = static_cast<const xcb_property_notify_event_t*>(message);
    xcb_connection_t* connection = x11::connection();
    return connection && change->window == rootWindow(connection) &&
           change->atom == activeWindowAtom(connection);
}

class DesktopClickFocusReturn final : public QAbstractNativeEventFilter {
public:
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override
    {
        if (pending_ || !activeWindowChanged(eventType, message))
            return false;
        // Once Qt has handled the window manager's news, and once for a burst of changes.
        pending_ = true;
        QMetaObject::invokeMethod(
            qApp,
            [this] {
                pending_ = false;
                returnFocus();
            },
            Qt::QueuedConnection);
        return false;
    }

private:
    bool pending_ = false;
};

} // namespace

void returnFocusTakenByEarlyClicks()
{
    static DesktopClickFocusReturn filter;
    QCoreApplication::instance()->installNativeEventFilter(&filter);
}

} // namespace app
