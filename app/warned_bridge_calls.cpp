// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#include "warned_bridge_calls.h"

#include <QAccessible>

namespace app {
namespace {

// The paths of the bridge's objects, as Qt 6 names them: the root, and one numbered path for
// each object it has handed out.
const QString rootPath = QStringLiteral("/org/a11y/atspi/accessible/root");
const QString objectPrefix = QStringLiteral("/org/a11y/atspi/accessible/");

bool asksApplicationBusAddress(const QDBusMessage& call)
{
    return call.path() == rootPath && call.interface() == u"org.a11y.atspi.Application" &&
           call.member() == u"GetApplicationBusAddress";
}

} // namespace

QAccessibleInterface* bridgeObjectAt(const QString& path)
{
    bool numbered = false;
    const QAccessible::Id id = path.mid(objectPrefix.size()).toUInt(&numbered);
    return numbered && path.startsWith(objectPrefix) ? QAccessible::accessibleInterface(id)
                                                     : nullptr;
}

bool bridgeObjectGone(const QString& path)
{
    if (path == rootPath)
        return false;
    QAccessibleInterface* object = bridgeObjectAt(path);
    return !object || !object->isValid();
}

std::optional<Refusal> warnedCallRefusal(const QDBusMessage& call)
{
    if (bridgeWarnsOfObjectsGone && bridgeObjectGone(call.path()))
        return Refusal{QDBusError::UnknownObject, QStringLiteral("No such object: ") + call.path()};
    if (bridgeWarnsOfBusAddress && asksApplicationBusAddress(call))
        return Refusal{QDBusError::UnknownMethod,
                       QStringLiteral("GetApplicationBusAddress is not implemented")};
    return std::nullopt;
}

} // namespace app
