// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#include "picture_accessibility.h"

#include "accessible_control.h"
#include "picture_control.h"

namespace widgets {
namespace {

class PictureInterface : public PressableInterface {
public:
    explicit PictureInterface(PictureControl* picture)
        : PressableInterface(picture, QAccessible::Button)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        const QString text = PressableInterface::text(kind);
        if (kind == QAccessible::Name && text.isEmpty())
            return picture()->spokenName();
        if (kind == QAccessible::Description && text.isEmpty())
            return picture()->spokenDescription();
        return text;
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = PressableInterface::state();
        // Reached by the arrow keys, though not a Tab stop.
        if (picture()->isReachableByKeys())
            state.focusable = true;
        if (picture()->isExpandable()) {
            state.expandable = true;
            state.expanded = picture()->isExpanded();
            state.collapsed = !state.expanded;
        }
        return state;
    }

protected:
    bool isPressable() const override { return picture()->isPressable(); }
    void press() override { Q_EMIT picture()->clicked(); }

private:
    PictureControl* picture() const { return static_cast<PictureControl*>(widget()); }
};

} // namespace

void installPictureAccessibility()
{
    installAccessibleInterface<PictureControl, PictureInterface>();
}

} // namespace widgets
