// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#pragma once

#include "assets/standard_colours.h"

#include <QColor>
#include <QPainter>
#include <QSize>

#include <optional>
#include <span>

class QWidget;

namespace dialogs {

namespace colours = pictures::colours;

// A place and size in twips, relative to the container's client area.
struct Geometry {
    int left;
    int top;
    int width;
    int height;
};

enum class Kind { Label, Button, Frame, TextBox, Picture, ClickArea, Line };

struct FontSpec {
    const char16_t* family = nullptr; // nullptr: the default control font
    double points = 0;
};

using DrawFunction = void (*)(QPainter&, QSize);

// One control of a window as the layout describes it. The builders below make the common
// case; the modifiers add what only some controls have.
struct ControlSpec {
    Kind kind;
    const char* name;
    Geometry place;                 // for a line: see line()
    const char16_t* text = nullptr; // caption of a label, button or frame
    // What a control without a text of its own does or shows: pictures, click areas, text box.
    const char16_t* accessibleName = nullptr;
    // What a picture shows, for screen readers, which read it after the name.
    const char16_t* accessibleDescription = nullptr;
    DrawFunction draw = nullptr;    // the picture of a picture control
    std::optional<QColor> colour{}; // text colour of a label
    FontSpec font{};
    bool pointer = false;            // the upward-arrow pointer over the control
    bool wrap = false;               // a label whose text runs over several lines
    const char* container = nullptr; // objectName of the frame that holds it; nullptr: the window

    constexpr ControlSpec inFrame(const char* frame) const
    {
        ControlSpec spec = *this;
        spec.container = frame;
        return spec;
    }
    constexpr ControlSpec inColour(QColor textColour) const
    {
        ControlSpec spec = *this;
        spec.colour = textColour;
        return spec;
    }
    constexpr ControlSpec withFont(FontSpec face) const
    {
        ControlSpec spec = *this;
        spec.font = face;
        return spec;
    }
    constexpr ControlSpec withPointer() const
    {
        ControlSpec spec = *this;
        spec.pointer = true;
        return spec;
    }
    constexpr ControlSpec describedAs(const char16_t* description) const
    {
        ControlSpec spec = *this;
        spec.accessibleDescription = description;
        return spec;
    }
    constexpr ControlSpec wrapped() const
    {
        ControlSpec spec = *this;
        spec.wrap = true;
        return spec;
    }
};

constexpr ControlSpec label(const char* name, Geometry place, const char16_t* text)
{
    return {.kind = Kind::Label, .name = name, .place = place, .text = text};
}
constexpr ControlSpec button(const char* name, Geometry place, const char16_t* text)
{
    return {.kind = Kind::Button, .name = name, .place = place, .text = text};
}
constexpr ControlSpec frame(const char* name, Geometry place, const char16_t* caption)
{
    return {.kind = Kind::Frame, .name = name, .place = place, .text = caption};
}
constexpr ControlSpec textBox(const char* name, Geometry place, const char16_t* accessibleName)
{
    return {.kind = Kind::TextBox, .name = name, .place = place, .accessibleName = accessibleName};
}
constexpr ControlSpec picture(const char* name, Geometry place, DrawFunction draw,
                              const char16_t* accessibleName)
{
    return {.kind = Kind::Picture,
            .name = name,
            .place = place,
            .accessibleName = accessibleName,
            .draw = draw};
}
// An invisible area over part of a picture.
constexpr ControlSpec clickArea(const char* name, Geometry place, const char16_t* accessibleName)
{
    return {
        .kind = Kind::ClickArea, .name = name, .place = place, .accessibleName = accessibleName};
}
// A one-pixel line from one point to another, both in twips.
constexpr ControlSpec line(const char* name, int fromLeft, int fromTop, int toLeft, int toTop)
{
    return {.kind = Kind::Line,
            .name = name,
            .place = {fromLeft, fromTop, toLeft - fromLeft, toTop - fromTop}};
}

// Builds the controls in the order given; each lies beneath the ones before it, so that the
// control listed first lies on top.
void addControls(QWidget& window, std::span<const ControlSpec> controls);

} // namespace dialogs
