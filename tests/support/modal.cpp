// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#include "modal.h"

#include "ui/common/window_shell.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QStringList>
#include <QTest>

namespace testsupport {

ModalWatch::ModalWatch(std::function<void(QWidget*)> handle)
    : handle_(std::move(handle))
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible())
            shownBefore_ << window;
    poll_.setInterval(0);
    QObject::connect(&poll_, &QTimer::timeout, [this] { poll(); });
    poll_.start();
    limit_.setSingleShot(true);
    limit_.setInterval(modalTimeLimit);
    QObject::connect(&limit_, &QTimer::timeout, [this] { giveUp(); });
    limit_.start();
}

QWidgetList ModalWatch::windowsOpened() const
{
    QWidgetList opened;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        const Qt::WindowType type = widget->windowType();
        if ((type == Qt::Window || type == Qt::Dialog) && widget->isVisible() &&
            !shownBefore_.contains(widget))
            opened << widget;
    }
    return opened;
}

void ModalWatch::poll()
{
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && modal->isVisible() && !shownBefore_.contains(modal))
        return handOver(modal);
    // A window that opens without being modal leaves the windows below it open to input, and
    // no watch would ever hand it over.
    for (QWidget* window : windowsOpened())
        if (!window->isModal()) {
            QTest::qFail(qPrintable(window->objectName() + " opened without being modal"), __FILE__,
                         __LINE__);
            window->close();
        }
}

void ModalWatch::handOver(QWidget* modal)
{
    // handle may open windows of its own, met by watches of their own with their own limits.
    poll_.stop();
    limit_.stop();
    ++handedOver_;
    const QPointer<QWidget> open = modal;
    handle_(modal);
    if (open && open->isVisible())
        open->close();
    poll_.start();
    limit_.start();
}

void ModalWatch::giveUp()
{
    QStringList closed;
    for (QWidget* window : windowsOpened()) {
        closed << window->objectName();
        window->close();
    }
    if (!std::exchange(failed_, true)) {
        const QString waited = handedOver_ == 0
                                   ? QStringLiteral("without a modal widget")
                                   : QStringLiteral("since its last modal widget was handled");
        QTest::qFail(qPrintable(QStringLiteral("the action ran %1 ms %2; closed the windows "
                                               "it opened: %3")
                                    .arg(modalTimeLimit.count())
                                    .arg(waited, closed.join(QStringLiteral(", ")))),
                     __FILE__, __LINE__);
    }
    // Whatever opens later is closed at the next expiry.
    limit_.start();
}

bool duringModal(const std::function<void()>& trigger, const std::function<void(QWidget*)>& handle)
{
    int opened = 0;
    {
        const ModalWatch watch([&](QWidget* modal) {
            if (++opened == 1)
                handle(modal);
            else
                QTest::qFail(qPrintable("a second modal widget opened: " + modal->objectName()),
                             __FILE__, __LINE__);
        });
        trigger();
        // A window or a message opens from the event loop once the handler that asked for it
        // has returned.
        QCoreApplication::sendPostedEvents();
    }
    return opened > 0;
}

void pressOk(QWidget* widget)
{
    auto* box = qobject_cast<widgets::MessageBox*>(widget);
    QVERIFY2(box,
             qPrintable((widget ? widget->objectName() : "nothing") + " is not a message box"));
    QTest::mouseClick(box->okButton(), Qt::LeftButton);
}

SeenMessage answer(widgets::MessageBox* box)
{
    SeenMessage seen{box->text(), box->windowTitle(), box->icon()};
    pressOk(box);
    return seen;
}

std::optional<SeenMessage> messageFrom(const std::function<void()>& trigger)
{
    std::optional<SeenMessage> seen;
    duringModal(trigger, [&seen](QWidget* widget) {
        if (auto* box = qobject_cast<widgets::MessageBox*>(widget))
            seen = answer(box);
    });
    return seen;
}

void activate(QWidget* window, const QString& control, QPoint at)
{
    if (control == QLatin1String("close")) {
        window->close();
        return;
    }
    if (auto* entry = window->findChild<QAction*>(control)) {
        entry->trigger();
        return;
    }
    auto* target = window->findChild<QWidget*>(control);
    QVERIFY2(target, qPrintable(window->objectName() + " has no " + control));
    if (at.isNull())
        at = target->mapTo(window, target->rect().center());
    QWidget* hit = window->childAt(at);
    QVERIFY2(hit, qPrintable(control + ": nothing lies there"));
    QTest::mouseClick(hit, Qt::LeftButton, {}, hit->mapFrom(window, at));
}

namespace {

void onward(widgets::WindowShell& shell, QWidget* window, const QStringList& path, int step,
            const std::function<void(QWidget*)>& atTop)
{
    if (step == path.size()) {
        atTop(window);
        return;
    }
    const bool opened =
        duringModal([&] { activate(window, path[step]); },
                    [&](QWidget* next) { onward(shell, next, path, step + 1, atTop); });
    QVERIFY2(opened, qPrintable(path[step] + " opened no window"));
    QVERIFY2(shell.topWindow() == window,
             qPrintable("not back to " + window->objectName() + " after " + path[step]));
}

} // namespace

void through(widgets::WindowShell& shell, const QStringList& path,
             const std::function<void(QWidget*)>& atTop)
{
    onward(shell, shell.window(widgets::WindowId::Main), path, 0, atTop);
}

QString opens(const QString& window, const QString& over, int depth)
{
    return QStringLiteral("opens %1 over %2 at depth %3, back to %2").arg(window, over).arg(depth);
}

QString message(const QString& text, const QString& title)
{
    return QStringLiteral("message \"%1\" titled \"%2\"").arg(text, title);
}

QString outcomeOf(widgets::WindowShell& shell, QWidget* window, const QString& control, QPoint at)
{
    return outcomeOf(shell, window, [&] { activate(window, control, at); });
}

QString outcomeOf(widgets::WindowShell& shell, QWidget* window,
                  const std::function<void()>& trigger)
{
    const QPointer<QWidget> watched = window;
    const QString name = window->objectName();
    QStringList seen;
    QString openedName;
    int depth = 0;
    duringModal(trigger, [&](QWidget* modal) {
        if (auto* box = qobject_cast<widgets::MessageBox*>(modal)) {
            const SeenMessage shown = answer(box);
            seen << message(shown.text, shown.title) +
                        (shown.icon == widgets::MessageIcon::None ? "" : " with an icon");
        } else {
            openedName = modal->objectName();
            depth = shell.openAuxiliaryCount();
            if (modal->parentWidget() != window)
                seen << "opens over another window than " + name;
            modal->close();
        }
    });
    if (!openedName.isEmpty()) {
        const QString backTo = shell.topWindow() ? shell.topWindow()->objectName() : "none";
        seen << QStringLiteral("opens %1 over %2 at depth %3, back to %4")
                    .arg(openedName, name)
                    .arg(depth)
                    .arg(backTo);
    }
    if (!watched || !watched->isVisible())
        seen << closes;
    return seen.isEmpty() ? nothing : seen.join(QStringLiteral("; "));
}

} // namespace testsupport
