// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#include "window_shell.h"

#include "message_box.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QWidget>

namespace widgets {

WindowShell::WindowShell(WindowCreator create)
    : create_(create)
{
}

WindowShell::~WindowShell()
{
    delete mainWindow_;
}

void WindowShell::start()
{
    mainWindow_ = create_(*this, WindowId::Main, nullptr);
    placement_.place(mainWindow_, true);
    mainWindow_->installEventFilter(this);
    mainWindow_->show();
}

QVariant WindowShell::showModal(WindowId id)
{
    if (ended_ || window(id))
        return {};
    QWidget* window = create_(*this, id, topWindow());
    if (!window)
        return {};
    // Auxiliary windows are discarded when they close, whether by their own button or by
    // the frame's close command.
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowModality(Qt::ApplicationModal);
    placement_.place(window, false);
    // Windows opened from this one lie above it and leave before it does, so its place in
    // the stack stays the same while it is open.
    const std::size_t level = stack_.size();
    stack_.push_back({id, window, QString()});
    window->installEventFilter(this);

    QEventLoop loop;
    connect(window, &QObject::destroyed, &loop, &QEventLoop::quit);
    window->show();
    loop.exec();

    const QVariant answer = stack_[level].answer;
    stack_.resize(level);
    return answer;
}

void WindowShell::closeWindow(QWidget* window, const QVariant& answer)
{
    if (!window || window == mainWindow_)
        return;
    for (OpenWindow& open : stack_)
        if (open.window == window)
            open.answer = answer;
    window->close();
}

void WindowShell::endProgram()
{
    if (ended_)
        return;
    ended_ = true;
    for (auto it = stack_.rbegin(); it != stack_.rend(); ++it)
        if (it->window)
            it->window->hide();
    emit programEnded();
    if (mainWindow_)
        mainWindow_->hide();
    QCoreApplication::exit(0);
}

void WindowShell::showMessage(const QString& text, const QString& title, MessageIcon icon)
{
    if (ended_)
        return;
    MessageBox box(icon, title, text, topWindow());
    box.setObjectName(QStringLiteral("message"));
    // A message box minimised alone comes back as an auxiliary window does.
    box.installEventFilter(this);
    box.exec();
}

void WindowShell::later(QWidget* from, std::function<void()> step)
{
    QMetaObject::invokeMethod(
        this,
        [this, from = QPointer<QWidget>(from), step = std::move(step)] {
            // Only the top window takes input: a message box, an auxiliary window, or the
            // main window when nothing lies above it.
            QWidget* top = QApplication::activeModalWidget();
            if (!ended_ && from && from->window() == (top ? top : mainWindow_.data()))
                step();
        },
        Qt::QueuedConnection);
}

bool WindowShell::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == mainWindow_ && event->type() == QEvent::WindowActivate)
        bringBackBlockingWindows();
    // Window managers hand the focus of a window blocked by a modal one to the modal window,
    // even while that one is minimised, so the main window is never activated then and the
    // program would sit unreachable. A window minimised alone, without the main window, comes
    // back at once; the state of the main window is known by then.
    if (watched != mainWindow_ && event->type() == QEvent::WindowStateChange &&
        static_cast<QWidget*>(watched)->isMinimized())
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (mainWindow_ && !mainWindow_->isMinimized())
                    bringBackBlockingWindows();
            },
            Qt::QueuedConnection);
    return false;
}

// A window manager may minimise a modal window on its own, leaving a main window that takes
// no input and shows nothing to explain why. The user's way back is the main window, so
// activating it brings back every window open above it.
void WindowShell::bringBackBlockingWindows()
{
    QWidget* blocking = QApplication::activeModalWidget();
    if (!blocking)
        return;
    for (const OpenWindow& open : stack_)
        if (open.window && open.window->isMinimized())
            open.window->showNormal();
    if (blocking->isMinimized())
        blocking->showNormal();
    blocking->raise();
    blocking->activateWindow();
}

QWidget* WindowShell::window(WindowId id) const
{
    if (id == WindowId::Main)
        return mainWindow_;
    for (const OpenWindow& open : stack_)
        if (open.id == id)
            return open.window;
    return nullptr;
}

QWidget* WindowShell::topWindow() const
{
    for (auto it = stack_.rbegin(); it != stack_.rend(); ++it)
        if (it->window)
            return it->window;
    return mainWindow_;
}

} // namespace widgets
