#include "modal.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <memory>

namespace testsupport {

QTimer* onNextModal(std::function<void(QWidget*)> handle, int timeoutMs)
{
    QPointer<QWidget> before = QApplication::activeModalWidget();
    auto* timer = new QTimer(qApp);
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    QObject::connect(timer, &QTimer::timeout, timer, [=] {
        QWidget* current = QApplication::activeModalWidget();
        if (current && current != before && current->isVisible()) {
            timer->deleteLater();
            timer->stop();
            handle(current);
        } else if (clock->elapsed() > timeoutMs) {
            timer->deleteLater();
            timer->stop();
            qWarning("no modal window appeared within %d ms", timeoutMs);
            while (QWidget* modal = QApplication::activeModalWidget())
                modal->close();
        }
    });
    timer->start(5);
    return timer;
}

void pressOk(QMessageBox* box)
{
    QAbstractButton* ok = box->button(QMessageBox::Ok);
    if (ok)
        QTest::mouseClick(ok, Qt::LeftButton);
    else
        box->close();
}

std::optional<SeenMessage> messageFrom(const std::function<void()>& trigger)
{
    std::optional<SeenMessage> seen;
    QPointer<QTimer> watcher = onNextModal(
        [&seen](QWidget* widget) {
            auto* box = qobject_cast<QMessageBox*>(widget);
            if (!box) {
                widget->close();
                return;
            }
            seen = SeenMessage{box->text(), box->windowTitle(), box->icon()};
            pressOk(box);
        },
        1000);
    trigger();
    delete watcher;
    return seen;
}

} // namespace testsupport
