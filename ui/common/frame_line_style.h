// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#pragma once

#include <QProxyStyle>

namespace widgets {

// The application's style: Qt's own, but a frame is a line around the window's own colour,
// unbroken round the whole frame, caption and all. Qt's style shades a frame's inside a little
// darker, off the 16 colours; and since Qt 6.8 it starts the line below the caption and leaves
// a gap in it behind the caption, so that the frames of Debian 12 and 13 differed.
class FrameLineStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget = nullptr) const override;
};

} // namespace widgets
