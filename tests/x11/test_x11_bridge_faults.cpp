// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
// The faults of Qt's AT-SPI bridge that the guard in front of it answers for, met in a bare
// Qt program, one program for each call: a call the bridge leaves unanswered or dies of. Where
// one is gone from Qt, the guard's answer for it can go. The calls it dies of read past the
// end of their arguments, which ends the program only now and then, so they are not looked
// for here; GetBoundedRanges stands for the unchecked calls.
#include "accessibility_bus.h"

#include "app/bridge_calls.h"
#include "app/unanswered_application_id.h"
#include "app/warned_bridge_calls.h"
#include "app/window_destroy_subscription_fix.h"
#include "support/fault_finding.h"

#include <QDBusVariant>
#include <QtTest>

#include <algorithm>

using x11test::rootPath;

class X11BridgeFaultsTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void leftUnanswered_data();
    void leftUnanswered();
    void warnedOf_data();
    void warnedOf();
    void warnedOfWindowDestroySubscription();

private:
    x11test::ProgramOnAccessibilityBus program_;
};

void X11BridgeFaultsTest::init()
{
    const QString failure = program_.start(QStringLiteral(BARE_QT_PROGRAM));
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

void X11BridgeFaultsTest::cleanup()
{
    program_.stop();
}

void X11BridgeFaultsTest::leftUnanswered_data()
{
    QTest::addColumn<bool>("onWindow"); // else on the accessibility root
    QTest::addColumn<QString>("interface");
    QTest::addColumn<QString>("member");
    QTest::addColumn<QVariantList>("arguments");
    QTest::addColumn<QString>("fault");
    QTest::addColumn<bool>("fixApplies");

    const QString properties = QStringLiteral("org.freedesktop.DBus.Properties");
    QTest::newRow("Set of the application's Id")
        << false << properties << "Set"
        << QVariantList{QStringLiteral("org.a11y.atspi.Application"), "Id",
                        QVariant::fromValue(QDBusVariant(7))}
        << QStringLiteral("leaves the Set of the application's Id unanswered")
        << app::bridgeLeavesIdUnanswered;
    QTest::newRow("GetBoundedRanges")
        << true << QStringLiteral("org.a11y.atspi.Text") << "GetBoundedRanges"
        << QVariantList{0, 0, 100, 100, 0u, 0u, 0u}
        << QStringLiteral("leaves Text.GetBoundedRanges unanswered")
        << app::bridgeTakesCallsUnchecked;
}

void X11BridgeFaultsTest::leftUnanswered()
{
    QFETCH(bool, onWindow);
    QFETCH(QString, interface);
    QFETCH(QString, member);
    QFETCH(QVariantList, arguments);
    QFETCH(QString, fault);
    QFETCH(bool, fixApplies);

    const QString path = onWindow ? program_.mainWindowPath() : rootPath;
    const QDBusMessage answer = program_.call(path, interface, member, arguments, 2000);
    // Also the bus's answer where the program ends before it answers.
    const bool unanswered = answer.errorName() == u"org.freedesktop.DBus.Error.NoReply";
    faultwatch::settle({QStringLiteral("Qt " QT_VERSION_STR), fault,
                        QStringLiteral("the accessibility bridge's guard"), unanswered, fixApplies,
                        faultwatch::qtVersionVerified()});
}

void X11BridgeFaultsTest::warnedOf_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("interface");
    QTest::addColumn<QString>("member");
    QTest::addColumn<QString>("warning"); // a part of the line the bridge writes
    QTest::addColumn<bool>("fixApplies");

    // A number the bridge hands out to no object while the program has a few windows.
    QTest::newRow("a call to an object that is gone")
        << QStringLiteral("/org/a11y/atspi/accessible/4294967294")
        << QStringLiteral("org.a11y.atspi.Accessible") << "GetRole"
        << "Could not find accessible on path" << app::bridgeWarnsOfObjectsGone;
    QTest::newRow("GetApplicationBusAddress")
        << rootPath << QStringLiteral("org.a11y.atspi.Application") << "GetApplicationBusAddress"
        << "GetApplicationBusAddress" << app::bridgeWarnsOfBusAddress;
}

// Both calls are answered with an error; the bridge writes its line before it answers.
void X11BridgeFaultsTest::warnedOf()
{
    QFETCH(QString, path);
    QFETCH(QString, interface);
    QFETCH(QString, member);
    QFETCH(QString, warning);
    QFETCH(bool, fixApplies);

    const QDBusMessage answer = program_.call(path, interface, member);
    QCOMPARE(answer.type(), QDBusMessage::ErrorMessage);
    const QStringList warnings = program_.accessibilityWarnings();
    const bool warned = std::any_of(warnings.begin(), warnings.end(),
                                    [&](const QString& line) { return line.contains(warning); });
    faultwatch::settle(
        {QStringLiteral("Qt " QT_VERSION_STR),
         QStringLiteral("warns of a call it answers with an error: ") + QTest::currentDataTag(),
         QStringLiteral("the accessibility bridge's guard"), warned, fixApplies,
         faultwatch::qtVersionVerified()});
}

// Orca registers for window:destroy events, which the bridge does not know.
void X11BridgeFaultsTest::warnedOfWindowDestroySubscription()
{
    QVERIFY(program_.registerForEvents(QStringLiteral("window:destroy")));
    const QStringList warnings = program_.accessibilityWarnings();
    const bool warned = std::any_of(warnings.begin(), warnings.end(), [](const QString& line) {
        return line.contains(u"Subscription string not handled") &&
               line.contains(u"Window:Destroy");
    });
    faultwatch::settle({QStringLiteral("Qt " QT_VERSION_STR),
                        QStringLiteral("warns of a subscription to window:destroy events"),
                        QStringLiteral("that line left out of the program's messages"), warned,
                        app::bridgeWarnsOfWindowDestroySubscription,
                        faultwatch::qtVersionVerified()});
}

QTEST_MAIN(X11BridgeFaultsTest)
#include "test_x11_bridge_faults.moc"
