// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#pragma once

#include <QAccessible>
#include <QAccessibleWidget>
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

// Makes screen readers hear every object of class Control in that role, otherwise as Qt's
// plain widget.
template <class Control, QAccessible::Role heardAs> void installAccessibleRole()
{
    struct InRole : QAccessibleWidget {
        explicit InRole(Control* control)
            : QAccessibleWidget(control, heardAs)
        {
        }
    };
    installAccessibleInterface<Control, InRole>();
}

// Runs what a press of control does, as a press from a screen reader asks: from the event
// loop, so that the call returns first even when the press opens a modal window, and only
// while a click could reach the control (shown, enabled, not behind a modal window).
void pressFromAssistiveTechnology(QWidget& control, std::function<void()> click);

// What screen readers are given for a control that a click presses: the role of what it acts
// as and a press action that does what a click does.
class PressableInterface : public QAccessibleWidget {
public:
    PressableInterface(QWidget* control, QAccessible::Role pressedAs);

    QAccessible::Role role() const override;
    QStringList actionNames() const override;
    void doAction(const QString& name) override;
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

protected:
    // Whether a click does something: only then is the control heard as what it acts as.
    virtual bool isPressable() const = 0;
    virtual void press() = 0;

private:
    QAccessible::Role pressedAs_;
};

} // namespace widgets
