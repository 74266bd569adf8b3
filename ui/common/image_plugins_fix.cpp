// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#include "image_plugins_fix.h"

#include "deferred_icon.h"

#include <QGuiApplication>
#include <QPointer>
#include <QStyleOption>

namespace widgets {

QIcon DeferredExtensionIconStyle::standardIcon(StandardPixmap icon, const QStyleOption* option,
                                               const QWidget* widget) const
{
    if (icon != SP_ToolBarHorizontalExtensionButton)
        return QProxyStyle::standardIcon(icon, option, widget);
    // The icon depends only on the direction of the text.
    QStyleOption direction;
    direction.direction = option ? option->direction : QGuiApplication::layoutDirection();
    return QIcon(new DeferredIconEngine([base = QPointer<QStyle>(baseStyle()), direction] {
        return base ? base->standardIcon(SP_ToolBarHorizontalExtensionButton, &direction) : QIcon();
    }));
}

} // namespace widgets
