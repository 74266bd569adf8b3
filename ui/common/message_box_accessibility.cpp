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

class MessageTextInterface : public QAccessibleWidget {
public:
    explicit MessageTextInterface(MessageText* text)
        : QAccessibleWidget(text, QAccessible::StaticText)
    {
    }
};

} // namespace

void installMessageBoxAccessibility()
{
    installAccessibleInterface<MessageBox, MessageBoxInterface>();
    installAccessibleInterface<MessageText, MessageTextInterface>();
}

} // namespace widgets
