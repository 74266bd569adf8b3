// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#pragma once

// libatspi's headers come before Qt's, whose `signals` keyword would clash with GLib's.
#include <atspi/atspi.h>

#include <QList>
#include <QString>

#include <functional>

// What a screen reader meets of the program: the objects of its accessibility tree and the
// events it sends, through libatspi, the library Orca uses. Events are delivered from the
// event loop, as they reach a screen reader, and read when they are asked for, as Orca reads
// its queue of events.
namespace x11test {

struct HeardEvent {
    QString type; // "object:state-changed:focused", ...
    int detail1;
    AtspiRole role; // of the source
    QString name;   // of the source
    QString window; // the name of the window the source lies in
    QString text;   // the text the event carries (a new name), as Orca reads it
};

class ScreenReader {
public:
    // Joins the accessibility bus at that address and listens for the events, as Orca
    // registers for them.
    ScreenReader(const QString& busAddress, const QStringList& eventTypes);
    ~ScreenReader();
    ScreenReader(const ScreenReader&) = delete;
    ScreenReader& operator=(const ScreenReader&) = delete;

    // The program's application object, found by its process; null until it is there.
    AtspiAccessible* application(qint64 processId);
    QList<HeardEvent> heard(const QString& type);
    // Every event heard, in the order they arrived.
    QList<HeardEvent> heard();
    void forget();

    // The window of the application of that name, or null.
    static AtspiAccessible* window(AtspiAccessible* application, const QString& name);
    // The last object of that name under root, depth first, or null.
    static AtspiAccessible* find(AtspiAccessible* root, const QString& name);
    static QString nameOf(AtspiAccessible* object);
    static bool hasState(AtspiAccessible* object, AtspiStateType state);
    // Whether the application's window of that name is there and active.
    static bool isActiveWindow(AtspiAccessible* application, const QString& name);
    static bool pressFirstAction(AtspiAccessible* object);

private:
    static void onEvent(AtspiEvent* event, void* self);
    // Reads the source of every event that has arrived: its role, name and window.
    void readArrived();

    AtspiEventListener* listener_ = nullptr;
    QStringList types_;
    QList<AtspiEvent*> arrived_;
    QList<HeardEvent> heard_;
    AtspiAccessible* application_ = nullptr;
};

// Types keys on the X server's keyboard, as the user does: xdotool's names ("Down", "space").
bool typeKeys(const QStringList& keys);

} // namespace x11test
