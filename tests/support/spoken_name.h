// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#pragma once

#include <QAccessible>
#include <QAccessibleInterface>
#include <QString>

namespace testsupport {

// The name a screen reader hears for the control, read from its accessible object.
inline QString spokenName(QObject* control)
{
    QAccessibleInterface* heard = QAccessible::queryAccessibleInterface(control);
    return heard ? heard->text(QAccessible::Name) : QString();
}

} // namespace testsupport
