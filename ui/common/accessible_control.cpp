// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#include "accessible_control.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <utility>

namespace widgets {
namespace {

bool reachable(const QWidget& control)
{
    if (!control.isVisible() || !control.isEnabled())
        return false;
    const QWidget* modal = QApplication::activeModalWidget();
    return !modal || modal == control.window();
}

} // namespace

void pressFromAssistiveTechnology(QWidget& control, std::function<void()> click)
{
    QTimer::singleShot(0, &control,
                       [target = QPointer<QWidget>(&control), click = std::move(click)] {
                           if (target && reachable(*target))
                               click();
                       });
}

PressableInterface::PressableInterface(QWidget* control, QAccessible::Role pressedAs)
    : QAccessibleWidget(control)
    , pressedAs_(pressedAs)
{
}

QAccessible::Role PressableInterface::role() const
{
    return isPressable() ? pressedAs_ : QAccessibleWidget::role();
}

QStringList PressableInterface::actionNames() const
{
    QStringList names = QAccessibleWidget::actionNames();
    if (isPressable())
        names.prepend(pressAction());
    return names;
}

void PressableInterface::doAction(const QString& name)
{
    if (name != pressAction() || !isPressable()) {
        QAccessibleWidget::doAction(name);
        return;
    }
    // The interface lives as long as its control, and the press runs only while the control
    // is there.
    pressFromAssistiveTechnology(*widget(), [this] { press(); });
}

} // namespace widgets
