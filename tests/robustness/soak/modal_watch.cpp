#include "modal_watch.h"

#include <QApplication>

namespace robustness {

ModalWatch::ModalWatch(std::function<void(QWidget*)> handle)
    : handle_(std::move(handle))
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible())
            shownBefore_ << window;
    timer_.setInterval(0);
    QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
    timer_.start();
}

void ModalWatch::poll()
{
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible() || shownBefore_.contains(modal))
        return;
    // One action may open several widgets in turn (a message, then a window): keep watching.
    timer_.stop();
    handle_(modal);
    timer_.start();
}

} // namespace robustness
