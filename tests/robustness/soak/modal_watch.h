#pragma once

#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <QList>

#include <functional>

namespace robustness {

// Meets every modal widget that opens while the watch lives: a timer polls
// QApplication::activeModalWidget() from inside the modal widget's own event loop and hands
// the widget over. Unlike a one-shot helper it can be dropped when an action opened nothing,
// so a random action need not know beforehand whether it opens a window or a message.
// Windows already shown when the watch starts are not handed over, so that closing the top
// window does not count the one below it as new.
class ModalWatch {
public:
    explicit ModalWatch(std::function<void(QWidget*)> handle);
    ModalWatch(const ModalWatch&) = delete;
    ModalWatch& operator=(const ModalWatch&) = delete;

private:
    void poll();

    QList<QPointer<QWidget>> shownBefore_;
    std::function<void(QWidget*)> handle_;
    QTimer timer_;
};

} // namespace robustness
