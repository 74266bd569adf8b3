// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#pragma once

#include <QDBusError>
#include <QHash>
#include <QString>
#include <QVariantList>

#include <functional>
#include <optional>

namespace app {

// One call that reaches Qt's AT-SPI bridge over the accessibility bus.
struct BridgeCall {
    QString interface;
    QString member;
    QString signature;
    QVariantList arguments;
    // The length of the text of the object called, and of the clipboard's text, asked only
    // for the calls that need them.
    std::function<int()> characterCount;
    std::function<qsizetype()> clipboardLength;
};

struct Refusal {
    QDBusError::ErrorType error;
    QString text;
};

inline Refusal invalidArguments(const QString& text)
{
    return {QDBusError::InvalidArgs, text};
}

// The calls that one object of Qt 6.4's AT-SPI bridge can be given without ending the
// program, read from the bridge's own description of the object (its introspection).
//
// The bridge reads the arguments of a call by position without looking whether they are
// there, so a call with fewer arguments than it expects reads past their end and the
// program crashes. That holds for org.freedesktop.DBus.Properties.GetAll, which has one
// argument where the bridge reads two, and for every method called with arguments missing.
// Where a call is well formed, a few values still harm: a text range measured character by
// character up to any end asked for, and a text padded to any length or position asked for
// (see textBoundsRefusal). Two methods
// it describes it never answers well: Value.SetCurrentValue, read as a Properties.Set, and
// Text.GetBoundedRanges, whose answer is lost. Seen in Qt 6.4.2; Qt 6.8.2's and 6.11.2's
// bridges read and answer these calls in the same way. No upstream report is known.
// test_x11_bridge_faults tells whether a bare Qt program still leaves GetBoundedRanges
// unanswered. Every other call it describes reaches it.
inline constexpr bool bridgeTakesCallsUnchecked = true;

class BridgeCalls {
public:
    explicit BridgeCalls(const QString& introspection);

    // Why the call must not reach the bridge, or nothing where it may.
    std::optional<Refusal> refusal(const BridgeCall& call) const;

private:
    std::optional<Refusal> propertyRefusal(const BridgeCall& call) const;
    std::optional<Refusal> methodRefusal(const BridgeCall& call) const;

    // In-signature of each method, and whether each property can be set, by
    // "interface.name".
    QHash<QString, QString> methods_;
    QHash<QString, bool> properties_;
};

} // namespace app
