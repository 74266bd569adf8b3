#pragma once

#include <QAccessible>
#include <QString>

#include <functional>

class QWidget;

namespace widgets {

// Makes Interface what screen readers are given for every object of class Control.
template <class Control, class Interface> void installAccessibleInterface()
{
    QAccessible::installFactory(
        [](const QString& className, QObject* object) -> QAccessibleInterface* {
            if (className != QLatin1String(Control::staticMetaObject.className()))
                return nullptr;
            return new Interface(static_cast<Control*>(object));
        });
}

// Runs what a press of control does, as a press from a screen reader asks: from the event
// loop, so that the call returns first even when the press opens a modal window, and only
// while a click could reach the control (shown, enabled, not behind a modal window).
void pressFromAssistiveTechnology(QWidget& control, std::function<void()> click);

} // namespace widgets
