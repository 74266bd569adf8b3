// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#include "accessibility_bus.h"

#include <QDBusArgument>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDeadlineTimer>
#include <QProcessEnvironment>
#include <QThread>

#include <cstdio>
#include <functional>

namespace x11test {
namespace {

const QString accessible = QStringLiteral("org.a11y.atspi.Accessible");

// Waits, with a limit, for a condition that another process makes true.
bool waitFor(const std::function<bool()>& condition, int timeoutMs)
{
    QDeadlineTimer limit(timeoutMs);
    while (!condition()) {
        if (limit.hasExpired())
            return false;
        QThread::msleep(50);
    }
    return true;
}

// The object paths of an a(so) answer, such as GetChildren's.
QStringList objectPaths(const QDBusMessage& reply)
{
    QStringList paths;
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return paths;
    const QDBusArgument array = reply.arguments().first().value<QDBusArgument>();
    array.beginArray();
    while (!array.atEnd()) {
        QString name;
        QDBusObjectPath path;
        array.beginStructure();
        array >> name >> path;
        array.endStructure();
        paths << path.path();
    }
    array.endArray();
    return paths;
}

} // namespace

ProgramOnAccessibilityBus::ProgramOnAccessibilityBus()
{
    QObject::connect(&program_, &QProcess::readyReadStandardError, &program_,
                     [this] { passOnErrorOutput(); });
}

ProgramOnAccessibilityBus::~ProgramOnAccessibilityBus()
{
    stop();
    accessibilityBus_.reset();
    QDBusConnection::disconnectFromBus(QStringLiteral("screen reader"));
    if (bus_.state() != QProcess::NotRunning) {
        bus_.kill();
        bus_.waitForFinished(5000);
    }
}

QString ProgramOnAccessibilityBus::startBuses()
{
    if (accessibilityBus_)
        return {};
    bus_.start(QStringLiteral("dbus-daemon"),
               {QStringLiteral("--session"), QStringLiteral("--nofork"),
                QStringLiteral("--print-address=1")});
    if (!bus_.waitForStarted(5000) || !bus_.waitForReadyRead(10000))
        return QStringLiteral("dbus-daemon did not start within 10 s");
    sessionAddress_ = QString::fromLatin1(bus_.readLine()).trimmed();

    // A desktop session starts the accessibility bus before its programs: Qt waits for it to
    // appear and does not start it.
    QDBusConnection session =
        QDBusConnection::connectToBus(sessionAddress_, QStringLiteral("session of the test"));
    const QDBusMessage reply =
        session.call(QDBusMessage::createMethodCall(
                         QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
                         QStringLiteral("org.a11y.Bus"), QStringLiteral("GetAddress")),
                     QDBus::Block, 20000);
    QDBusConnection::disconnectFromBus(QStringLiteral("session of the test"));
    if (reply.type() != QDBusMessage::ReplyMessage)
        return QStringLiteral("no accessibility bus: ") + reply.errorMessage();
    accessibilityAddress_ = reply.arguments().value(0).toString();
    accessibilityBus_ = std::make_unique<QDBusConnection>(
        QDBusConnection::connectToBus(accessibilityAddress_, QStringLiteral("screen reader")));
    if (!accessibilityBus_->isConnected())
        return QStringLiteral("cannot connect to the accessibility bus");
    return {};
}

QString ProgramOnAccessibilityBus::start(const QString& program)
{
    if (const QString failure = startBuses(); !failure.isEmpty())
        return failure;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), sessionAddress_);
    environment.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
    program_.setProcessEnvironment(environment);
    program_.setProcessChannelMode(QProcess::ForwardedOutputChannel);
    program_.setReadChannel(QProcess::StandardError);
    errorOutput_.clear();
    program_.start(program, {});
    if (!program_.waitForStarted(5000))
        return QStringLiteral("the program did not start");

    // The program's connection is the one whose process is the program.
    const auto findName = [&] {
        const QDBusMessage names = accessibilityBus_->call(QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
            QStringLiteral("org.freedesktop.DBus"), QStringLiteral("ListNames")));
        for (const QString& name : names.arguments().value(0).toStringList()) {
            if (!name.startsWith(u':'))
                continue;
            QDBusMessage pid = QDBusMessage::createMethodCall(
                QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
                QStringLiteral("org.freedesktop.DBus"),
                QStringLiteral("GetConnectionUnixProcessID"));
            pid << name;
            if (accessibilityBus_->call(pid).arguments().value(0).toLongLong() ==
                program_.processId()) {
                programName_ = name;
                return true;
            }
        }
        return false;
    };
    if (!waitFor(findName, 20000))
        return QStringLiteral("the program did not join the accessibility bus within 20 s");
    if (!waitFor([&] { return childCount(rootPath) > 0; }, 20000))
        return QStringLiteral("the program's main window did not appear within 20 s");
    return {};
}

void ProgramOnAccessibilityBus::stop()
{
    if (program_.state() == QProcess::NotRunning)
        return;
    program_.kill();
    program_.waitForFinished(5000);
    passOnErrorOutput();
}

void ProgramOnAccessibilityBus::passOnErrorOutput()
{
    const QByteArray output = program_.readAllStandardError();
    std::fwrite(output.constData(), 1, size_t(output.size()), stderr);
    errorOutput_ += output;
}

bool ProgramOnAccessibilityBus::registerForEvents(const QString& type)
{
    QDBusMessage registration = QDBusMessage::createMethodCall(
        QStringLiteral("org.a11y.atspi.Registry"), QStringLiteral("/org/a11y/atspi/registry"),
        QStringLiteral("org.a11y.atspi.Registry"), QStringLiteral("RegisterEvent"));
    registration << type;
    if (accessibilityBus_->call(registration, QDBus::Block, 5000).type() !=
        QDBusMessage::ReplyMessage)
        return false;
    // The registry tells the programs before it answers, and the program handles what it is
    // told in order: once it answers a later call, it has been told.
    return childCount(rootPath) >= 0;
}

QStringList ProgramOnAccessibilityBus::accessibilityWarnings()
{
    // What the program wrote before its last answer is in the pipe by now.
    while (program_.waitForReadyRead(0)) {
    }
    passOnErrorOutput();
    QStringList warnings;
    for (const QByteArray& line : errorOutput_.split('\n'))
        if (line.startsWith("qt.accessibility"))
            warnings << QString::fromUtf8(line);
    return warnings;
}

bool ProgramOnAccessibilityBus::running() const
{
    return program_.state() == QProcess::Running;
}

QDBusMessage ProgramOnAccessibilityBus::call(const QString& path, const QString& interface,
                                             const QString& member, const QVariantList& arguments,
                                             int timeoutMs) const
{
    QDBusMessage message = QDBusMessage::createMethodCall(programName_, path, interface, member);
    message.setArguments(arguments);
    return accessibilityBus_->call(message, QDBus::Block, timeoutMs);
}

QString ProgramOnAccessibilityBus::mainWindowPath() const
{
    return objectPaths(call(rootPath, accessible, QStringLiteral("GetChildren"))).value(0);
}

int ProgramOnAccessibilityBus::childCount(const QString& path) const
{
    const QDBusMessage reply =
        call(path, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"),
             {accessible, QStringLiteral("ChildCount")});
    return reply.type() == QDBusMessage::ReplyMessage
               ? reply.arguments().value(0).value<QDBusVariant>().variant().toInt()
               : -1;
}

QStringList ProgramOnAccessibilityBus::children(const QString& path) const
{
    return objectPaths(call(path, accessible, QStringLiteral("GetChildren")));
}

std::optional<QString> ProgramOnAccessibilityBus::find(const QString& name,
                                                       const QString& under) const
{
    std::optional<QString> found;
    const QDBusMessage reply = call(under, QStringLiteral("org.freedesktop.DBus.Properties"),
                                    QStringLiteral("Get"), {accessible, QStringLiteral("Name")});
    if (reply.arguments().value(0).value<QDBusVariant>().variant().toString() == name)
        found = under;
    for (const QString& child : children(under))
        if (const auto deeper = find(name, child))
            found = deeper;
    return found;
}

} // namespace x11test
