// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#include "option_button.h"

#include "ui/common/accessible_control.h"

#include <QAccessibleWidget>

namespace mainwindow {
namespace {

// Qt announces a checkable button that is not auto-exclusive as a check box; these are radio
// buttons of one exclusive group all the same, only each a Tab stop of its own.
class OptionButtonInterface : public QAccessibleWidget {
public:
    explicit OptionButtonInterface(OptionButton* option)
        : QAccessibleWidget(option, QAccessible::RadioButton)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty())
            return option()->text().remove(u'&');
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = option()->isChecked();
        return state;
    }

    QStringList actionNames() const override
    {
        return QStringList{toggleAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& name) override
    {
        if (name != toggleAction() && name != pressAction()) {
            QAccessibleWidget::doAction(name);
            return;
        }
        OptionButton* target = option();
        widgets::pressFromAssistiveTechnology(*target, [target] { target->click(); });
    }

    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    OptionButton* option() const { return static_cast<OptionButton*>(widget()); }
};

} // namespace

void OptionButton::installAccessibility()
{
    widgets::installAccessibleInterface<OptionButton, OptionButtonInterface>();
}

} // namespace mainwindow
