// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#include "message_box_accessibility.h"

#include "accessible_control.h"
#include "message_box.h"
#include "message_text.h"

#include <QAccessibleWidget>

namespace widgets {
namespace {

class MessageBoxInterface : public QAccessibleWidget {
public:
    explicit MessageBoxInterface(MessageBox* box)
        : QAccessibleWidget(box, QAccessible::AlertMessage)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        const QString text = static_cast<MessageBox*>(widget())->text();
        if (kind == QAccessible::Value)
            return text;
        const QString own = QAccessibleWidget::text(kind);
        return kind == QAccessible::Name && own.isEmpty() ? text : own;
    }
};

} // namespace

void installMessageBoxAccessibility()
{
    static const bool installed = [] {
        installAccessibleInterface<MessageBox, MessageBoxInterface>();
        installAccessibleRole<MessageText, QAccessible::StaticText>();
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace widgets
