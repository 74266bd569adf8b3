#pragma once

#include <QMessageBox>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

// Modal windows and message boxes run their own event loop, so a test meets them from a
// timer that polls QApplication::activeModalWidget() inside that loop.
namespace testsupport {

// Runs trigger; the first modal widget that it opens is handed to handle while it is open.
// Whatever handle leaves open is closed then, so that a failing check cannot hang the run,
// and nothing keeps watching after trigger has returned. Returns whether a modal widget
// opened.
bool duringModal(const std::function<void()>& trigger, const std::function<void(QWidget*)>& handle);

struct SeenMessage {
    QString text;
    QString title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
};

// Runs trigger; if it opens a message box, records it and presses its OK button.
std::optional<SeenMessage> messageFrom(const std::function<void()>& trigger);

// Presses the OK button of a message box.
void pressOk(QMessageBox* box);

} // namespace testsupport
