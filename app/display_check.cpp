// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#include "display_check.h"

#include "plugin_files.h"

#include <QDir>
#include <QList>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace app {
namespace {

bool isSet(const char* name)
{
    return !qEnvironmentVariableIsEmpty(name);
}

int refuse(const char* line)
{
    std::fprintf(stderr, "hakaridon: %s\n", line);
    return 1;
}

QtMessageHandler earlierHandler = nullptr;

// Qt's warnings while it reaches the window system, held back: when it fails, they only say in
// two more lines what the program's one line says.
struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};
QList<HeldMessage> heldMessages;

void endOnFatalMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type != QtFatalMsg) {
        heldMessages.append({type, QByteArray(context.category), message});
        return;
    }
    refuse("ハカリドン could not open its window: no usable display was found (see DISPLAY, "
           "WAYLAND_DISPLAY and QT_QPA_PLATFORM).");
    std::fflush(stderr);
    std::_Exit(1);
}

} // namespace

bool hasWaylandPlugin(const QStringList& folders)
{
    for (const QString& folder : folders)
        if (!QDir(folder + QStringLiteral("/platforms"))
                 .entryList({QStringLiteral("libqwayland*.so")}, QDir::Files)
                 .isEmpty())
            return true;
    return false;
}

std::optional<int> prepareDisplay()
{
    if (isSet("QT_QPA_PLATFORM"))
        return std::nullopt;
    if (isSet("DISPLAY")) {
        qputenv("QT_QPA_PLATFORM", "xcb");
        return std::nullopt;
    }
    if (!isSet("WAYLAND_DISPLAY"))
        return refuse("ハカリドン needs a graphical desktop: no display was found (DISPLAY and "
                      "WAYLAND_DISPLAY are unset).");
    if (!hasWaylandPlugin(pluginFolders()))
        return refuse("ハカリドン needs Qt's Wayland support on this Wayland desktop: install "
                      "the package qt6-wayland, or run it under X (set DISPLAY).");
    return std::nullopt;
}

DisplayFailureGuard::DisplayFailureGuard()
{
    earlierHandler = qInstallMessageHandler(endOnFatalMessage);
}

DisplayFailureGuard::~DisplayFailureGuard()
{
    qInstallMessageHandler(earlierHandler);
    // The window system was reached: what Qt said on the way is worth reading.
    for (const HeldMessage& held : std::exchange(heldMessages, {})) {
        const QMessageLogContext context(nullptr, 0, nullptr, held.category.constData());
        qt_message_output(held.type, context, held.text);
    }
}

} // namespace app
