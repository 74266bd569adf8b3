#include "window_shell.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <utility>

WindowShell::WindowShell() = default;

WindowShell::~WindowShell()
{
    delete mainWindow_;
}

void WindowShell::registerWindow(WindowId id, WindowFactory factory)
{
    factories_[std::size_t(id)] = std::move(factory);
}

void WindowShell::start()
{
    mainWindow_ = factories_[std::size_t(WindowId::Form1)](*this, nullptr);
    mainWindow_->show();
}

void WindowShell::showModal(WindowId id)
{
    // A window whose code is not part of this build has no factory and does not open.
    if (ended_ || window(id) || !factories_[std::size_t(id)])
        return;
    QWidget* window = factories_[std::size_t(id)](*this, topWindow());
    // Auxiliary windows are discarded when they close, whether by their own button or by
    // the frame's close command.
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowModality(Qt::ApplicationModal);
    stack_.emplace_back(id, window);

    QEventLoop loop;
    connect(window, &QObject::destroyed, &loop, &QEventLoop::quit);
    window->show();
    loop.exec();

    stack_.erase(std::remove_if(stack_.begin(), stack_.end(),
                                [](const auto& entry) { return entry.second.isNull(); }),
                 stack_.end());
}

void WindowShell::closeWindow(QWidget* window)
{
    if (window && window != mainWindow_)
        window->close();
}

void WindowShell::endProgram()
{
    if (ended_)
        return;
    ended_ = true;
    for (auto it = stack_.rbegin(); it != stack_.rend(); ++it)
        if (it->second)
            it->second->hide();
    if (mainWindow_) {
        for (QTimer* timer : mainWindow_->findChildren<QTimer*>())
            timer->stop();
        mainWindow_->hide();
    }
    emit programEnded();
    QCoreApplication::exit(0);
}

void WindowShell::showMessage(const QString& text, const QString& title, MessageIcon icon)
{
    if (ended_)
        return;
    QMessageBox box(icon == MessageIcon::Information ? QMessageBox::Information
                                                     : QMessageBox::NoIcon,
                    title, text, QMessageBox::Ok, topWindow());
    box.setObjectName(QStringLiteral("message"));
    // The icon is the box's one label without text: a screen reader names it by its meaning.
    for (QLabel* label : box.findChildren<QLabel*>())
        if (label->text().isEmpty())
            label->setAccessibleName(QStringLiteral("情報"));
    box.exec();
}

QWidget* WindowShell::window(WindowId id) const
{
    if (id == WindowId::Form1)
        return mainWindow_;
    for (const auto& [openId, window] : stack_)
        if (openId == id)
            return window;
    return nullptr;
}

QWidget* WindowShell::topWindow() const
{
    for (auto it = stack_.rbegin(); it != stack_.rend(); ++it)
        if (it->second)
            return it->second;
    return mainWindow_;
}
