// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#include "frame_line_style.h"

#include <QStyleOption>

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

void FrameLineStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                        QPainter* painter, const QWidget* widget) const
{
    const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
    if (control != CC_GroupBox || !box || !(box->subControls & SC_GroupBoxFrame)) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    QStyleOptionFrame frame;
    frame.QStyleOption::operator=(*box);
    frame.features = box->features;
    frame.lineWidth = box->lineWidth;
    frame.midLineWidth = box->midLineWidth;
    proxy()->drawPrimitive(PE_FrameGroupBox, &frame, painter, widget);
    QStyleOptionGroupBox withoutFrame(*box);
    withoutFrame.subControls &= ~SC_GroupBoxFrame;
    QProxyStyle::drawComplexControl(control, &withoutFrame, painter, widget);
}

} // namespace widgets
