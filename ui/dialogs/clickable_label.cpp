#include "clickable_label.h"

namespace dialogs {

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

} // namespace dialogs
