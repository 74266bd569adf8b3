// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#include "bridge_guard.h"

#include "bridge_calls.h"
#include "unanswered_application_id.h"
#include "warned_bridge_calls.h"

#include <QAccessible>
#include <QClipboard>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QGuiApplication>
#include <QHash>
#include <QPointer>

namespace app {
namespace {

// The bridge's connection to the accessibility bus and the path under which it serves
// every accessible object, as Qt 6 names them.
const QString busName = QStringLiteral("a11y");
const QString objectsPath = QStringLiteral("/org/a11y/atspi/accessible");

class BridgeGuard final : public QDBusVirtualObject, public QAccessible::ActivationObserver {
public:
    BridgeGuard()
        : QDBusVirtualObject(QCoreApplication::instance())
    {
        QAccessible::installActivationObserver(this);
        takeOver();
    }
    ~BridgeGuard() override { QAccessible::removeActivationObserver(this); }

    // The bridge turns active before it registers its objects on the bus, in the same
    // handler, so the guard takes its place once that handler has returned.
    void accessibilityActiveChanged(bool active) override
    {
        if (active) {
            const auto takeOverLater = [this] { takeOver(); };
            QMetaObject::invokeMethod(this, takeOverLater, Qt::QueuedConnection);
        }
    }

    QString introspect(const QString& path) const override
    {
        // Nothing the bridge would warn of: a screen reader asks for objects that are gone.
        if (bridgeWarnsOfObjectsGone && bridgeObjectGone(path))
            return {};
        return bridge_ ? bridge_->introspect(path) : QString();
    }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
    {
        if (!bridge_)
            return false;
        if (const auto refusal = refusalOf(message)) {
            connection.send(message.createErrorReply(refusal->error, refusal->text));
            return true;
        }
        const bool taken = bridge_->handleMessage(message, connection);
        if (taken && bridgeLeavesIdUnanswered && message.isReplyRequired() &&
            isApplicationIdSet(message))
            connection.send(message.createReply());
        return taken;
    }

private:
    void takeOver()
    {
        QDBusConnection bus(busName);
        auto* registered = qobject_cast<QDBusVirtualObject*>(bus.objectRegisteredAt(objectsPath));
        if (!registered || registered == this)
            return;
        bridge_ = registered;
        bus.unregisterObject(objectsPath);
        bus.registerVirtualObject(objectsPath, this, QDBusConnection::SubPath);
    }

    std::optional<Refusal> refusalOf(const QDBusMessage& message)
    {
        // These first: the check of unchecked calls asks the bridge to describe the object,
        // and it warns of one that is gone.
        if (bridgeWarnsOfOrdinaryCalls) {
            if (auto refusal = warnedCallRefusal(message))
                return refusal;
        }
        if (!bridgeTakesCallsUnchecked)
            return std::nullopt;
        return callsOf(message.path())
            .refusal({message.interface(), message.member(), message.signature(),
                      message.arguments(), [&] { return characterCount(message.path()); },
                      [] { return QGuiApplication::clipboard()->text().size(); }});
    }

    // Objects with the same interfaces share one description, so this holds one entry for
    // each set of interfaces an object of the program has: a handful.
    const BridgeCalls& callsOf(const QString& path)
    {
        const QString introspection = bridge_->introspect(path);
        auto found = calls_.find(introspection);
        if (found == calls_.end())
            found = calls_.insert(introspection, BridgeCalls(introspection));
        return found.value();
    }

    static int characterCount(const QString& path)
    {
        QAccessibleInterface* object = bridgeObjectAt(path);
        return object && object->textInterface() ? object->textInterface()->characterCount() : 0;
    }

    QPointer<QDBusVirtualObject> bridge_;
    QHash<QString, BridgeCalls> calls_;
};

} // namespace

void guardAccessibilityBridge()
{
    if constexpr (!bridgeTakesCallsUnchecked && !bridgeLeavesIdUnanswered &&
                  !bridgeWarnsOfOrdinaryCalls)
        return;
    static QPointer<BridgeGuard> guard;
    if (!guard)
        guard = new BridgeGuard;
}

} // namespace app
