#include "picture_accessibility.h"

#include "accessible_control.h"
#include "picture_control.h"

#include <QAccessibleWidget>

namespace widgets {
namespace {

class PictureInterface : public QAccessibleWidget {
public:
    explicit PictureInterface(PictureControl* picture)
        : QAccessibleWidget(picture)
    {
    }

    QAccessible::Role role() const override
    {
        return picture()->isPressable() ? QAccessible::Button : QAccessibleWidget::role();
    }

    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (picture()->isPressable())
            names.prepend(pressAction());
        return names;
    }

    void doAction(const QString& name) override
    {
        if (name != pressAction() || !picture()->isPressable()) {
            QAccessibleWidget::doAction(name);
            return;
        }
        PictureControl* target = picture();
        pressFromAssistiveTechnology(*target, [target] { emit target->clicked(); });
    }

    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    PictureControl* picture() const { return static_cast<PictureControl*>(widget()); }
};

} // namespace

void installPictureAccessibility()
{
    installAccessibleInterface<PictureControl, PictureInterface>();
}

} // namespace widgets
