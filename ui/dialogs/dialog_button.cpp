// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#include "dialog_button.h"

#include "ui/common/click_tracker.h"

#include <QKeyEvent>

namespace dialogs {

DialogButton::DialogButton(const QString& text, QWidget* parent)
    : QPushButton(text, parent)
{
    setAutoDefault(false);
}

void DialogButton::keyPressEvent(QKeyEvent* event)
{
    // Space is the button's own: pressed on the key's press, clicked on its release.
    const widgets::KeyPress press =
        event->key() == Qt::Key_Space ? widgets::KeyPress::None : widgets::pressByKey(event);
    if (press == widgets::KeyPress::None)
        return QPushButton::keyPressEvent(event);
    if (press == widgets::KeyPress::Press)
        click();
}

} // namespace dialogs
