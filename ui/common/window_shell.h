// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#pragma once

#include "message_icon.h"
#include "window_id.h"
#include "window_placement.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

#include <functional>
#include <vector>

class QWidget;

namespace widgets {

class WindowShell;

// Builds a window at each of its openings, so that nothing of an earlier opening survives.
// It is given the shell, the window to build and its parent; nullptr: the window does not open.
using WindowCreator = QWidget* (*)(WindowShell&, WindowId, QWidget*);

// The one place that creates, opens and closes the program's windows and shows its message
// boxes. It holds no state of the calculation: the main window owns that.
class WindowShell : public QObject {
    Q_OBJECT
public:
    explicit WindowShell(WindowCreator create);
    ~WindowShell() override;

    // Builds and shows the main window; start-up runs nothing else.
    void start();

    // Opens the window modally over the top window and returns once it has been closed,
    // with the answer it was closed with (a null QVariant when it gave none).
    QVariant showModal(WindowId id);
    void closeWindow(QWidget* window, const QVariant& answer = QVariant());
    // Hides every window, tells the windows to stop their timers and quits
    // QCoreApplication::exec(). A test that ends the program runs QCoreApplication::exec()
    // itself, as main() does: an exit() outside exec() would leave every later event loop of
    // the process returning at once.
    void endProgram();
    void showMessage(const QString& text, const QString& title,
                     MessageIcon icon = MessageIcon::None);
    // Runs a step that opens a window or a message from the event loop, once the handler
    // that asks for it has returned: a click, a key or a screen reader's action is answered
    // at once, instead of waiting in the nested event loop until the window is closed. The
    // step is dropped if `from` no longer takes input by then.
    void later(QWidget* from, std::function<void()> step);

    // The open instance of a window, or nullptr while it is absent.
    QWidget* window(WindowId id) const;
    QWidget* topWindow() const;
    int openAuxiliaryCount() const { return int(stack_.size()); }
    bool hasEnded() const { return ended_; }

signals:
    void programEnded();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void bringBackBlockingWindows();

    struct OpenWindow {
        WindowId id;
        QPointer<QWidget> window;
        QVariant answer;
    };

    WindowCreator create_;
    QPointer<QWidget> mainWindow_;
    std::vector<OpenWindow> stack_;
    WindowPlacement placement_;
    bool ended_ = false;
};

} // namespace widgets
