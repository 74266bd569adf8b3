// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#pragma once

#include <QMargins>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>

class QWidget;

namespace widgets {

// Opens every window at its stored place where it fits the available area of its screen,
// and otherwise moves it just enough (see shiftIntoArea). The auxiliary windows keep their
// place relative to the main window: they move first by as much as the main window's frame
// had to move from its stored place into the area, whoever moved it.
//
// The window manager's frame is known only once a window is on the screen. An auxiliary
// window is placed beforehand with the main window's frame, which the same window manager
// gives it too; the main window, the first, is placed by its client area, and every window
// is placed again by its own frame when it first appears.
class WindowPlacement : public QObject {
public:
    // Places a window that is about to be shown for the first time.
    void place(QWidget* window, bool isMain);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Moves the window by as much as its frame must move to fit, and says how far.
    QPoint fit(QWidget* window, QMargins frame);

    QPointer<QWidget> main_;
    QRect mainStored_;
    QPoint mainShift_;
};

} // namespace widgets
