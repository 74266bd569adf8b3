// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <functional>
#include <optional>

#include "ui/common/message_box.h"

namespace widgets {
class WindowShell;
}

// Modal windows and message boxes run their own event loop, so a test meets them from a
// timer that polls QApplication::activeModalWidget() inside that loop. Every test meets them
// through ModalWatch, directly or through the helpers below it.
namespace testsupport {

// Far longer than any window takes to open or to close, far shorter than Qt Test's watchdog:
// a window that opens without being modal, or one that nothing closes, fails its test here
// instead of hanging it.
inline constexpr std::chrono::milliseconds modalTimeLimit{5000};

// Hands every modal widget that opens while the watch lives over to handle, one after the
// other (one action may open a message, then a window), and closes whatever handle leaves
// open. Widgets already shown when the watch starts are not handed over, so that closing the
// top window does not count the one below it as new. A window that opens without being modal
// fails the test and is closed. When the watched action still runs modalTimeLimit after the
// watch started or last handed a widget over (the time handle takes does not count), the
// test fails and every window opened since the watch started is closed, so that the action
// returns.
class ModalWatch {
public:
    explicit ModalWatch(std::function<void(QWidget*)> handle);
    ModalWatch(const ModalWatch&) = delete;
    ModalWatch& operator=(const ModalWatch&) = delete;

    int handedOver() const { return handedOver_; }

private:
    // The windows shown now that were not shown when the watch started.
    QWidgetList windowsOpened() const;
    void poll();
    void handOver(QWidget* modal);
    void giveUp();

    QList<QPointer<QWidget>> shownBefore_;
    std::function<void(QWidget*)> handle_;
    QTimer poll_;
    QTimer limit_;
    int handedOver_ = 0;
    bool failed_ = false;
};

// Runs trigger and then the steps it left for the event loop; the first modal widget that
// they open is handed to handle while it is open,
// a second one fails the test. Returns whether a modal widget opened.
bool duringModal(const std::function<void()>& trigger, const std::function<void(QWidget*)>& handle);

struct SeenMessage {
    QString text;
    QString title;
    widgets::MessageIcon icon = widgets::MessageIcon::None;
};

// Records the message box and presses its OK button.
SeenMessage answer(widgets::MessageBox* box);
// Runs trigger; if it opens a message box, answers it.
std::optional<SeenMessage> messageFrom(const std::function<void()>& trigger);
// Presses the OK button of a message box; a widget that is none fails the test.
void pressOk(QWidget* box);

// Clicks the window where the named control lies (at its centre, or at `at` in the window's
// coordinates), so that the click lands on whatever lies on top there; "close" is the close
// command of the window's frame, and a menu entry of that name is chosen instead.
void activate(QWidget* window, const QString& control, QPoint at = {});

// Opens the windows of path one after another from the main window, each by activating a
// control of the window before, then runs atTop on the last one opened (the main window for
// an empty path). Every window opened is closed again on the way back, and each return is
// checked to come back to the window below.
void through(widgets::WindowShell& shell, const QStringList& path,
             const std::function<void(QWidget*)>& atTop);

// What activating the control did, in words: the window opened (over which window, at which
// depth, and where the program came back to), the message shown, whether the window closed.
QString outcomeOf(widgets::WindowShell& shell, QWidget* window, const QString& control,
                  QPoint at = {});
// The same for any trigger in that window: a key typed, a screen reader's action.
QString outcomeOf(widgets::WindowShell& shell, QWidget* window,
                  const std::function<void()>& trigger);

QString opens(const QString& window, const QString& over, int depth);
QString message(const QString& text, const QString& title);
inline const QString closes = QStringLiteral("closes");
inline const QString nothing = QStringLiteral("nothing");

} // namespace testsupport
