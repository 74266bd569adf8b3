#pragma once

#include <QProxyStyle>

namespace widgets {

// The application's style: Qt's own, but a frame is a line around the window's own colour.
// Qt's style shades a frame's inside a little darker, off the 16 colours.
class FrameLineStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
};

} // namespace widgets
