// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <memory>
#include <optional>

// The program as a screen reader meets it: started in a process of its own, on a session bus
// of its own with the accessibility bus that a desktop session starts, and the accessibility
// bridge on; this process talks to it over the accessibility bus.
namespace x11test {

class ProgramOnAccessibilityBus {
public:
    ProgramOnAccessibilityBus();
    ~ProgramOnAccessibilityBus();
    ProgramOnAccessibilityBus(const ProgramOnAccessibilityBus&) = delete;
    ProgramOnAccessibilityBus& operator=(const ProgramOnAccessibilityBus&) = delete;

    // Starts the session bus with the accessibility bus, once; empty, or what went wrong.
    QString startBuses();
    // Starts the buses (once) and the program; empty, or what went wrong. Every wait has a
    // limit of its own.
    QString start(const QString& program);
    void stop();
    bool running() const;

    // Sends a call to one of the program's objects and waits at most timeoutMs for the answer.
    QDBusMessage call(const QString& path, const QString& interface, const QString& member,
                      const QVariantList& arguments = {}, int timeoutMs = 5000) const;
    // The path of the main window's object, the root's first child.
    QString mainWindowPath() const;
    // The path of the last object of that accessible name in the tree under path, or nothing.
    std::optional<QString> find(const QString& name, const QString& under) const;
    // The paths of the children of the object at path.
    QStringList children(const QString& path) const;
    int childCount(const QString& path) const;
    // Where a screen reader's library (libatspi) finds the accessibility bus: its
    // AT_SPI_BUS_ADDRESS. Empty until start() has started the buses.
    QString accessibilityBusAddress() const { return accessibilityAddress_; }
    // The session bus the program is on, for another desktop process: a screen reader.
    QString sessionBusAddress() const { return sessionAddress_; }
    qint64 processId() const { return program_.processId(); }
    // Registers this process for events of that type ("window:destroy") with the accessibility
    // registry, which tells every program on the bus, as a screen reader's library does; true
    // once the program has been told.
    bool registerForEvents(const QString& type);
    // The lines of Qt's accessibility logging that the program has written on its standard
    // error since it started, which this process passes on to its own as they come.
    QStringList accessibilityWarnings();

private:
    void passOnErrorOutput();

    QProcess bus_;
    std::unique_ptr<QDBusConnection> accessibilityBus_;
    QString sessionAddress_;
    QString accessibilityAddress_;
    QProcess program_;
    QString programName_;
    QByteArray errorOutput_;
};

inline const QString rootPath = QStringLiteral("/org/a11y/atspi/accessible/root");

} // namespace x11test
