// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QPalette>
#include <QProxyStyle>
#include <QtGlobal>

namespace widgets {

// Qt's fault: QPixmapCache keeps the name of every picture it has dropped, in a hash of its
// own, for good; neither its trimming nor clear() removes them. Seen in Qt 6.4.2 (Debian 12:
// 100,000 names dropped leave 17 MB behind), gone in Qt 6.8.2 (Debian 13) and 6.11.2 (Debian
// unstable); no upstream report was found. test_qt_fault_dropped_pixmap_names tells whether the Qt
// in use still has it.
inline constexpr bool pixmapCacheKeepsDroppedNames = QT_VERSION < QT_VERSION_CHECK(6, 8, 0);

// Where Qt has that fault, the application's style draws every control with one shared
// palette for each set of colours. The style names the pictures it keeps in Qt's picture cache
// after the palette's cache key, which is new for every widget of every window opened: without
// sharing, each opening of a window left a few hundred bytes behind for good.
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
    template <typename Draw> void withSharedPalette(const QStyleOption* option, Draw draw) const;

    mutable QList<QPalette> palettes_;
};

} // namespace widgets
