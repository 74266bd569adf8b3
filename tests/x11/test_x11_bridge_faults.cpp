// The faults of Qt's AT-SPI bridge that the guard in front of it answers for, met in a bare
// Qt program: once one of them is gone from Qt, this test fails and says which, so that the
// guard's answer for it can go.
#include "accessibility_bus.h"

#include "app/unanswered_application_id.h"

#include <QDBusVariant>
#include <QtTest>

using x11test::rootPath;

class X11BridgeFaultsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void leftUnanswered_data();
    void leftUnanswered();

private:
    x11test::ProgramOnAccessibilityBus program_;
};

void X11BridgeFaultsTest::initTestCase()
{
    const QString failure = program_.start(QStringLiteral(BARE_QT_PROGRAM));
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

void X11BridgeFaultsTest::leftUnanswered_data()
{
    QTest::addColumn<bool>("onWindow"); // else on the accessibility root
    QTest::addColumn<QString>("interface");
    QTest::addColumn<QString>("member");
    QTest::addColumn<QVariantList>("arguments");
    QTest::addColumn<bool>("faultExpected");

    QTest::newRow("Set of the application's Id")
        << false << QStringLiteral("org.freedesktop.DBus.Properties") << "Set"
        << QVariantList{QStringLiteral("org.a11y.atspi.Application"), "Id",
                        QVariant::fromValue(QDBusVariant(7))}
        << app::bridgeLeavesIdUnanswered;
    QTest::newRow("GetBoundedRanges")
        << true << QStringLiteral("org.a11y.atspi.Text") << "GetBoundedRanges"
        << QVariantList{0, 0, 100, 100, 0u, 0u, 0u} << true;
}

void X11BridgeFaultsTest::leftUnanswered()
{
    QFETCH(bool, onWindow);
    QFETCH(QString, interface);
    QFETCH(QString, member);
    QFETCH(QVariantList, arguments);
    QFETCH(bool, faultExpected);

    const QString path = onWindow ? program_.mainWindowPath() : rootPath;
    const QDBusMessage answer = program_.call(path, interface, member, arguments, 2000);
    const bool unanswered = answer.errorName() == u"org.freedesktop.DBus.Error.NoReply";
    QVERIFY2(unanswered == faultExpected,
             faultExpected ? "Qt now answers this call: the guard need not answer it any more"
                           : "Qt leaves this call unanswered in this version too");
    QVERIFY(program_.running());
}

QTEST_MAIN(X11BridgeFaultsTest)
#include "test_x11_bridge_faults.moc"
