// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#include "untitled_accessible_name_fix.h"

#include <QWidget>

namespace widgets {

bool qtNamesUntitledWindowsForScreenReaders()
{
    static const bool named = [] {
        QWidget probe;
        probe.winId();
        const QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&probe);
        return face && !face->text(QAccessible::Name).isEmpty();
    }();
    return named;
}

UntitledNamelessInterface::UntitledNamelessInterface(QWidget* window)
    : QAccessibleWidget(window, QAccessible::Window)
{
}

// Qt tells a new title by comparing this name before and after the native window takes it,
// so the name still follows the native title, except where the title is empty.
QString UntitledNamelessInterface::text(QAccessible::Text kind) const
{
    if (kind == QAccessible::Name && widget()->accessibleName().isEmpty() &&
        widget()->windowTitle().isEmpty())
        return {};
    return QAccessibleWidget::text(kind);
}

} // namespace widgets
