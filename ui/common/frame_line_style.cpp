#include "frame_line_style.h"

namespace widgets {

void FrameLineStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                   QPainter* painter, const QWidget* widget) const
{
    // The common style draws the line alone.
    if (element == PE_FrameGroupBox)
        QCommonStyle::drawPrimitive(element, option, painter, widget);
    else
        QProxyStyle::drawPrimitive(element, option, painter, widget);
}

} // namespace widgets
