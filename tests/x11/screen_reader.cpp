// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#include "screen_reader.h"

#include <QProcess>
#include <QtGlobal>

namespace x11test {
namespace {

QString taken(gchar* text)
{
    const QString result = QString::fromUtf8(text ? text : "");
    g_free(text);
    return result;
}

// The window an object lies in: its ancestor that is a child of the application.
QString windowOf(AtspiAccessible* object)
{
    AtspiAccessible* here = object ? static_cast<AtspiAccessible*>(g_object_ref(object)) : nullptr;
    while (here) {
        AtspiAccessible* parent = atspi_accessible_get_parent(here, nullptr);
        if (!parent || atspi_accessible_get_role(parent, nullptr) == ATSPI_ROLE_APPLICATION) {
            const QString name = ScreenReader::nameOf(here);
            g_object_unref(here);
            if (parent)
                g_object_unref(parent);
            return name;
        }
        g_object_unref(here);
        here = parent;
    }
    return {};
}

} // namespace

ScreenReader::ScreenReader(const QString& busAddress, const QStringList& eventTypes)
    : types_(eventTypes)
{
    // Read once, as libatspi connects; the program started later is left to find the bus as
    // a desktop session's programs do.
    qputenv("AT_SPI_BUS_ADDRESS", busAddress.toUtf8());
    atspi_init();
    qunsetenv("AT_SPI_BUS_ADDRESS");
    listener_ = atspi_event_listener_new(&ScreenReader::onEvent, this, nullptr);
    for (const QString& type : eventTypes)
        atspi_event_listener_register(listener_, type.toUtf8().constData(), nullptr);
}

ScreenReader::~ScreenReader()
{
    for (const QString& type : types_)
        atspi_event_listener_deregister(listener_, type.toUtf8().constData(), nullptr);
    g_object_unref(listener_);
    // Last: events still arrive while the listener is taken off the bus.
    forget();
    if (application_)
        g_object_unref(application_);
}

// Kept to be read later: libatspi delivers events while it waits for the answer to any call,
// and asking from here for the name that call is fetching leaks one of the two answers, both
// stored in the same cache field (seen with libatspi 2.46).
void ScreenReader::onEvent(AtspiEvent* event, void* self)
{
    static_cast<ScreenReader*>(self)->arrived_.append(event);
}

void ScreenReader::readArrived()
{
    // Reading may deliver more events; they are read in turn.
    while (!arrived_.isEmpty()) {
        AtspiEvent* event = arrived_.takeFirst();
        const QString text = G_VALUE_HOLDS_STRING(&event->any_data)
                                 ? QString::fromUtf8(g_value_get_string(&event->any_data))
                                 : QString();
        heard_.append({QString::fromUtf8(event->type), event->detail1,
                       atspi_accessible_get_role(event->source, nullptr), nameOf(event->source),
                       windowOf(event->source), text});
        g_boxed_free(ATSPI_TYPE_EVENT, event);
    }
}

void ScreenReader::forget()
{
    for (AtspiEvent* event : std::as_const(arrived_))
        g_boxed_free(ATSPI_TYPE_EVENT, event);
    arrived_.clear();
    heard_.clear();
}

AtspiAccessible* ScreenReader::application(qint64 processId)
{
    if (application_)
        return application_;
    AtspiAccessible* desktop = atspi_get_desktop(0);
    atspi_accessible_clear_cache(desktop);
    const int count = atspi_accessible_get_child_count(desktop, nullptr);
    for (int i = 0; i < count && !application_; ++i) {
        AtspiAccessible* app = atspi_accessible_get_child_at_index(desktop, i, nullptr);
        if (app && atspi_accessible_get_process_id(app, nullptr) == guint(processId))
            application_ = app;
        else if (app)
            g_object_unref(app);
    }
    g_object_unref(desktop);
    return application_;
}

QList<HeardEvent> ScreenReader::heard()
{
    readArrived();
    return heard_;
}

QList<HeardEvent> ScreenReader::heard(const QString& type)
{
    readArrived();
    QList<HeardEvent> ofType;
    for (const HeardEvent& event : heard_)
        if (event.type == type)
            ofType << event;
    return ofType;
}

AtspiAccessible* ScreenReader::window(AtspiAccessible* application, const QString& name)
{
    atspi_accessible_clear_cache(application);
    const int count = atspi_accessible_get_child_count(application, nullptr);
    for (int i = 0; i < count; ++i) {
        AtspiAccessible* child = atspi_accessible_get_child_at_index(application, i, nullptr);
        if (child && nameOf(child) == name)
            return child;
        if (child)
            g_object_unref(child);
    }
    return nullptr;
}

AtspiAccessible* ScreenReader::find(AtspiAccessible* root, const QString& name)
{
    AtspiAccessible* found = nullptr;
    const int count = atspi_accessible_get_child_count(root, nullptr);
    for (int i = 0; i < count; ++i) {
        AtspiAccessible* child = atspi_accessible_get_child_at_index(root, i, nullptr);
        if (!child)
            continue;
        AtspiAccessible* deeper = find(child, name);
        if (!deeper && nameOf(child) == name)
            deeper = static_cast<AtspiAccessible*>(g_object_ref(child));
        g_object_unref(child);
        if (deeper) {
            if (found)
                g_object_unref(found);
            found = deeper;
        }
    }
    return found;
}

QString ScreenReader::nameOf(AtspiAccessible* object)
{
    return object ? taken(atspi_accessible_get_name(object, nullptr)) : QString();
}

bool ScreenReader::isActiveWindow(AtspiAccessible* application, const QString& name)
{
    AtspiAccessible* found = window(application, name);
    const bool active = found && hasState(found, ATSPI_STATE_ACTIVE);
    if (found)
        g_object_unref(found);
    return active;
}

bool ScreenReader::hasState(AtspiAccessible* object, AtspiStateType state)
{
    AtspiStateSet* states = atspi_accessible_get_state_set(object);
    const bool has = states && atspi_state_set_contains(states, state);
    if (states)
        g_object_unref(states);
    return has;
}

bool ScreenReader::pressFirstAction(AtspiAccessible* object)
{
    AtspiAction* action = atspi_accessible_get_action_iface(object);
    const bool pressed = action && atspi_action_do_action(action, 0, nullptr);
    if (action)
        g_object_unref(action);
    return pressed;
}

bool typeKeys(const QStringList& keys)
{
    return QProcess::execute(QStringLiteral("xdotool"),
                             QStringList{QStringLiteral("key")} + keys) == 0;
}

} // namespace x11test
