// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#include "clickable_label.h"

#include "ui/common/accessible_control.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

namespace dialogs {
namespace {

class LinkInterface : public widgets::PressableInterface {
public:
    explicit LinkInterface(ClickableLabel* label)
        : PressableInterface(label, QAccessible::Link)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty())
            return label()->text();
        return PressableInterface::text(kind);
    }

protected:
    bool isPressable() const override { return label()->isLink(); }
    void press() override { Q_EMIT label()->clicked(); }

private:
    ClickableLabel* label() const { return static_cast<ClickableLabel*>(widget()); }
};

void installLinkAccessibility()
{
    // Labels that are not links keep Qt's own interface of a label.
    QAccessible::installFactory(
        [](const QString& className, QObject* object) -> QAccessibleInterface* {
            if (className != QLatin1String(ClickableLabel::staticMetaObject.className()))
                return nullptr;
            auto* label = static_cast<ClickableLabel*>(object);
            return label->isLink() ? new LinkInterface(label) : nullptr;
        });
}

} // namespace

ClickableLabel::ClickableLabel(const QString& text, QWidget* parent)
    : QLabel(text, parent)
{
    static const bool accessible = (installLinkAccessibility(), true);
    Q_UNUSED(accessible);
}

void ClickableLabel::makeLink()
{
    setFocusPolicy(Qt::TabFocus);
}

bool ClickableLabel::isLink() const
{
    return focusPolicy() == Qt::TabFocus;
}

void ClickableLabel::mousePressEvent(QMouseEvent* event)
{
    clicks_.press(event);
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent* event)
{
    if (clicks_.release(event, this))
        emit clicked();
}

void ClickableLabel::mouseDoubleClickEvent(QMouseEvent*)
{
    clicks_.cancel();
}

void ClickableLabel::keyPressEvent(QKeyEvent* event)
{
    const widgets::KeyPress press = isLink() ? widgets::pressByKey(event) : widgets::KeyPress::None;
    if (press == widgets::KeyPress::None)
        return QLabel::keyPressEvent(event);
    if (press == widgets::KeyPress::Press)
        emit clicked();
}

void ClickableLabel::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter painter(this);
    QStyleOptionFocusRect option;
    option.initFrom(this);
    option.rect = contentsRect();
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
}

} // namespace dialogs
