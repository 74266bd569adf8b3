#pragma once

#include <QMessageBox>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <optional>

// Modal windows and message boxes run their own event loop, so a test meets them from a
// timer: these helpers wait for the next modal widget and hand it over.
namespace testsupport {

// Calls handle(widget) from inside the event loop of the next modal widget that appears
// after this call. Gives up after timeoutMs; then every modal widget is closed, so that a
// failing test cannot hang the run.
// The returned watcher may be deleted to stop waiting.
QTimer* onNextModal(std::function<void(QWidget*)> handle, int timeoutMs = 5000);

struct SeenMessage {
    QString text;
    QString title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
};

// Runs trigger; if it opens a message box, records it and presses its OK button. A trigger
// that opens nothing leaves nothing waiting behind.
std::optional<SeenMessage> messageFrom(const std::function<void()>& trigger);

// Presses the OK button of a message box.
void pressOk(QMessageBox* box);

} // namespace testsupport
