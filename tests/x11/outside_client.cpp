// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#include "outside_client.h"

#include "window_manager_catch_up.h"
#include "x11_connection.h"

#include <QCoreApplication>
#include <QProcess>
#include <QWidget>
#include <QtTest>

#include <cstdlib>
#include <memory>

namespace x11test {
namespace {

bool xdotoolOn(const QWidget& window, const QString& command, QByteArray* errors = nullptr)
{
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"), {command, QString::number(window.winId())});
    const bool done = xdotool.waitForFinished(5000) && xdotool.exitCode() == 0;
    if (errors)
        *errors = xdotool.readAllStandardError();
    return done;
}

} // namespace

void destroyFromOutside(const QWidget& window)
{
    QVERIFY(waitForWindowManager());
    QByteArray errors;
    QVERIFY2(xdotoolOn(window, QStringLiteral("windowclose"), &errors), errors.constData());
}

bool unmapFromOutside(const QWidget& window)
{
    return waitForWindowManager() && xdotoolOn(window, QStringLiteral("windowunmap"));
}

bool mappedOnServer(const QWidget& window)
{
    xcb_connection_t* connection = programConnection();
    const std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&std::free)> reply(
        xcb_get_window_attributes_reply(
            connection, xcb_get_window_attributes(connection, xcb_window_t(window.winId())),
            nullptr),
        &std::free);
    return reply && reply->map_state != XCB_MAP_STATE_UNMAPPED;
}

EventWindows::EventWindows(Reader reader)
    : reader_(reader)
{
    QCoreApplication::instance()->installNativeEventFilter(this);
}

EventWindows::~EventWindows()
{
    QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool EventWindows::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (const std::optional<WId> window = reader_(eventType, message))
        seen << *window;
    return false;
}

} // namespace x11test
