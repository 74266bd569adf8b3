// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#include "links.h"

#include "clickable_label.h"

#include "ui/common/picture_control.h"
#include "ui/common/window_shell.h"

#include <QAbstractButton>
#include <QWidget>

#include <utility>

namespace dialogs {

void onClick(QWidget* control, std::function<void()> action)
{
    if (auto* picture = qobject_cast<widgets::PictureControl*>(control)) {
        // A click area is a button to the keyboard: a Tab stop (never focused by a click)
        // that Space and Return press. A picture that acts leaves it to a link or to Escape
        // beside it, so that the Tab order holds no stop twice.
        if (!picture->hasDrawing()) {
            picture->setFocusPolicy(Qt::TabFocus);
            picture->setReachableByKeys(true);
        }
        QObject::connect(picture, &widgets::PictureControl::clicked, picture, std::move(action));
    } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        QObject::connect(button, &QAbstractButton::clicked, button, std::move(action));
    } else if (auto* label = qobject_cast<ClickableLabel*>(control)) {
        label->makeLink();
        QObject::connect(label, &ClickableLabel::clicked, label, std::move(action));
    } else {
        Q_ASSERT_X(false, "onClick", "a control that cannot be clicked");
    }
}

void addLinks(QWidget& window, widgets::WindowShell& shell, std::span<const Link> links)
{
    QWidget* previousStop = nullptr;
    for (const Link& link : links) {
        QWidget* control = window.findChild<QWidget*>(QString::fromLatin1(link.control));
        Q_ASSERT_X(control, link.control, "a link names a control of its window");
        onClick(control, [&window, &shell, link] {
            shell.later(&window, [&window, &shell, link] {
                if (link.message)
                    shell.showMessage(QString::fromUtf16(link.message),
                                      QString::fromUtf16(link.title));
                if (link.opens)
                    shell.showModal(*link.opens);
                if (link.closes)
                    shell.closeWindow(&window);
            });
        });
        // The links that are Tab stops follow one another in the order of the table.
        if (control->focusPolicy() & Qt::TabFocus) {
            if (previousStop)
                QWidget::setTabOrder(previousStop, control);
            previousStop = control;
        }
    }
}

} // namespace dialogs
