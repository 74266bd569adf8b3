// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#include "spoken_notice.h"

#include "accessible_control.h"

namespace widgets {

SpokenNotice::SpokenNotice(QWidget* parent)
    : QWidget(parent)
{
    static const bool accessible =
        (installAccessibleRole<SpokenNotice, QAccessible::Notification>(), true);
    Q_UNUSED(accessible);
    setGeometry(0, 0, 0, 0);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void SpokenNotice::say(const QString& text)
{
    // Every click says something; with no screen reader listening nobody hears it.
    if (!QAccessible::isActive())
        return;
    setAccessibleName(text);
    hide();
    show();
}

} // namespace widgets
