#include "modal.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>

namespace testsupport {

bool duringModal(const std::function<void()>& trigger, const std::function<void(QWidget*)>& handle)
{
    const QPointer<QWidget> before = QApplication::activeModalWidget();
    bool seen = false;
    QTimer watcher;
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        QWidget* current = QApplication::activeModalWidget();
        if (seen || !current || current == before || !current->isVisible())
            return;
        seen = true;
        watcher.stop();
        const QPointer<QWidget> modal = current;
        handle(current);
        if (modal && modal->isVisible())
            modal->close();
    });
    watcher.start(5);
    trigger();
    watcher.stop();
    return seen;
}

void pressOk(QMessageBox* box)
{
    if (QAbstractButton* ok = box->button(QMessageBox::Ok))
        QTest::mouseClick(ok, Qt::LeftButton);
    else
        box->close();
}

std::optional<SeenMessage> messageFrom(const std::function<void()>& trigger)
{
    std::optional<SeenMessage> seen;
    duringModal(trigger, [&seen](QWidget* widget) {
        if (auto* box = qobject_cast<QMessageBox*>(widget)) {
            seen = SeenMessage{box->text(), box->windowTitle(), box->icon()};
            pressOk(box);
        }
    });
    return seen;
}

} // namespace testsupport
