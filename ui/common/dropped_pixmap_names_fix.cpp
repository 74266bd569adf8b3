// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#include "dropped_pixmap_names_fix.h"

#include <QStyleOption>

#include <utility>

namespace widgets {
namespace {

// The program's windows use a handful of colour sets; the bound only keeps a style that is
// handed ever new colours from growing.
constexpr qsizetype palettesKept = 32;

} // namespace

QPalette SharedPaletteStyle::shared(const QPalette& palette) const
{
    for (const QPalette& kept : std::as_const(palettes_))
        if (kept == palette)
            return kept;
    if (palettes_.size() == palettesKept)
        palettes_.removeFirst();
    palettes_.append(palette);
    return palettes_.constLast();
}

template <typename Draw>
void SharedPaletteStyle::withSharedPalette(const QStyleOption* option, Draw draw) const
{
    if (!option) {
        draw();
        return;
    }
    // Options are the callers' own stack copies; the palette is put back before returning.
    auto* writable = const_cast<QStyleOption*>(option);
    const QPalette own = std::exchange(writable->palette, shared(option->palette));
    draw();
    writable->palette = own;
}

void SharedPaletteStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                       QPainter* painter, const QWidget* widget) const
{
    withSharedPalette(option,
                      [&] { QProxyStyle::drawPrimitive(element, option, painter, widget); });
}

void SharedPaletteStyle::drawControl(ControlElement element, const QStyleOption* option,
                                     QPainter* painter, const QWidget* widget) const
{
    withSharedPalette(option, [&] { QProxyStyle::drawControl(element, option, painter, widget); });
}

void SharedPaletteStyle::drawComplexControl(ComplexControl control,
                                            const QStyleOptionComplex* option, QPainter* painter,
                                            const QWidget* widget) const
{
    withSharedPalette(option,
                      [&] { QProxyStyle::drawComplexControl(control, option, painter, widget); });
}

} // namespace widgets
