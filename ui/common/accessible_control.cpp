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

} // namespace widgets
