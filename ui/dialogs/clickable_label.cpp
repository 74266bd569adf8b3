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

// A link is heard with its text as text too, as links are elsewhere: Qt's label reports the
// changes of its text document to screen readers once it has the focus policy of a Tab stop,
// and a report about an object without text is refused with a warning by the bridge.
class LinkInterface : public widgets::PressableInterface, public QAccessibleTextInterface {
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

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return PressableInterface::interface_cast(type);
    }

    // The text as shown, which nobody selects or edits.
    QString text(int startOffset, int endOffset) const override
    {
        return label()->text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(label()->text().size()); }
    void selection(int, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = offset;
        return {};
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
