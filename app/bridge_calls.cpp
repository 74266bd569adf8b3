// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#include "bridge_calls.h"

#include "text_call_bounds.h"

#include <QXmlStreamReader>

namespace app {
namespace {

const QString propertiesInterface = QStringLiteral("org.freedesktop.DBus.Properties");
const QString introspectableInterface = QStringLiteral("org.freedesktop.DBus.Introspectable");
const QString accessibleInterface = QStringLiteral("org.a11y.atspi.Accessible");
const QString textInterface = QStringLiteral("org.a11y.atspi.Text");
const QString valueInterface = QStringLiteral("org.a11y.atspi.Value");

QString key(const QString& interface, const QString& name)
{
    return interface + u'.' + name;
}

} // namespace

BridgeCalls::BridgeCalls(const QString& introspection)
{
    // The bridge describes an object as a row of interface elements with no node around them.
    QXmlStreamReader xml(QLatin1String("<node>") + introspection + QLatin1String("</node>"));
    QString interface;
    QString method;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto attributes = xml.attributes();
        const auto name = xml.name();
        if (name == u"interface") {
            interface = attributes.value(QLatin1String("name")).toString();
        } else if (name == u"method") {
            method = key(interface, attributes.value(QLatin1String("name")).toString());
            methods_.insert(method, QString());
        } else if (name == u"arg" && attributes.value(QLatin1String("direction")) != u"out") {
            methods_[method] += attributes.value(QLatin1String("type"));
        } else if (name == u"property") {
            properties_.insert(key(interface, attributes.value(QLatin1String("name")).toString()),
                               attributes.value(QLatin1String("access")) == u"readwrite");
        }
    }
}

std::optional<Refusal> BridgeCalls::refusal(const BridgeCall& call) const
{
    if (call.interface == propertiesInterface)
        return propertyRefusal(call);
    if (call.interface == introspectableInterface && call.member == u"Introspect" &&
        call.signature.isEmpty())
        return std::nullopt;
    return methodRefusal(call);
}

// The bridge answers Get and Set as the methods "Get" and "Set" followed by the property's
// name, so only properties it describes may be asked for.
std::optional<Refusal> BridgeCalls::propertyRefusal(const BridgeCall& call) const
{
    if (call.member == u"GetAll")
        return Refusal{QDBusError::NotSupported,
                       QStringLiteral("GetAll is not offered: ask for each property with Get")};
    const bool get = call.member == u"Get";
    if (!get && call.member != u"Set")
        return Refusal{QDBusError::UnknownMethod, call.member};
    if (call.signature != (get ? u"ss" : u"ssv"))
        return invalidArguments(QStringLiteral("%1 takes (%2), not (%3)")
                                    .arg(call.member, get ? u"ss" : u"ssv", call.signature));
    const QString property = key(call.arguments.at(0).toString(), call.arguments.at(1).toString());
    const auto found = properties_.constFind(property);
    if (found == properties_.cend())
        return Refusal{QDBusError::UnknownProperty, property};
    if (!get && !found.value())
        return Refusal{QDBusError::PropertyReadOnly, property};
    return std::nullopt;
}

std::optional<Refusal> BridgeCalls::methodRefusal(const BridgeCall& call) const
{
    const QString method = key(call.interface, call.member);
    const auto found = methods_.constFind(method);
    if (found == methods_.cend()) {
        // Besides the methods it describes, the bridge answers "Get" and a property's name
        // as a method, and GetInterfaces, none of which reads an argument.
        const bool getter = call.member.startsWith(u"Get") &&
                            properties_.contains(key(call.interface, call.member.mid(3)));
        const bool interfaces =
            call.interface == accessibleInterface && call.member == u"GetInterfaces";
        if ((getter || interfaces) && call.signature.isEmpty())
            return std::nullopt;
        return Refusal{QDBusError::UnknownMethod, method};
    }
    if (call.signature != found.value())
        return invalidArguments(
            QStringLiteral("%1 takes (%2), not (%3)").arg(method, found.value(), call.signature));
    // The bridge takes this method for the setter of the property CurrentValue and reads the
    // value where Properties.Set has it, as the third argument of one.
    if (call.interface == valueInterface && call.member == u"SetCurrentValue")
        return Refusal{QDBusError::NotSupported,
                       QStringLiteral("set CurrentValue with org.freedesktop.DBus.Properties.Set")};
    // The bridge answers with a list of text ranges, a type it never makes known to Qt D-Bus,
    // which then drops the answer: the caller would wait for its time limit.
    if (call.interface == textInterface && call.member == u"GetBoundedRanges")
        return Refusal{QDBusError::NotSupported, QStringLiteral("GetBoundedRanges is not offered")};
    return textBoundsRefusal(call);
}

} // namespace app
