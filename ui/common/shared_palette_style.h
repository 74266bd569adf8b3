#pragma once

#include <QList>
#include <QPalette>
#include <QProxyStyle>

namespace widgets {

// The application's style, drawing every control with one shared palette for each set of
// colours. The style names the pictures it keeps in Qt's picture cache after the palette's
// cache key, which is new for every widget of every window opened, and Qt 6.4's cache keeps
// the name of every picture it has dropped: without sharing, each opening of a window left
// a few hundred bytes behind for good.
class SharedPaletteStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget = nullptr) const override;

    // The palette drawn with in place of the given one: equal to it, and the same object
    // for every equal palette.
    QPalette shared(const QPalette& palette) const;

private:
    template <typename Draw>
    void withSharedPalette(const QStyleOption* option, Draw draw) const;

    mutable QList<QPalette> palettes_;
};

} // namespace widgets
