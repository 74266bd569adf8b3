#pragma once

#include "aux_window.h"

#include <QPainter>
#include <QRgb>
#include <QSize>

#include <optional>
#include <span>

class QWidget;

namespace dialogs {

enum class Kind { Label, Button, Frame, TextBox, Picture, ClickArea, Line };

struct FontSpec {
    const char16_t* family = nullptr; // nullptr: the default control font
    double points = 0;
};

using DrawFunction = void (*)(QPainter&, QSize);

// One control of a window as the layout describes it.
struct ControlSpec {
    Kind kind;
    const char* name;
    Geometry place;                 // for a line: see line()
    const char16_t* text = nullptr; // caption of a label, button or frame
    // What a control without a text of its own does or shows: pictures, click areas, text box.
    const char16_t* accessibleName = nullptr;
    DrawFunction draw = nullptr;  // the picture of a picture control
    std::optional<QRgb> colour{}; // text colour of a label
    FontSpec font{};
    bool pointer = false;            // the upward-arrow pointer over the control
    bool wrap = false;               // a label whose text runs over several lines
    const char* container = nullptr; // objectName of the frame that holds it; nullptr: the window
};

// A one-pixel line from one point to another, both in twips.
constexpr Geometry line(int fromLeft, int fromTop, int toLeft, int toTop)
{
    return {fromLeft, fromTop, toLeft - fromLeft, toTop - fromTop};
}

// Builds the controls in the order given; each lies beneath the ones before it, so that the
// control listed first lies on top.
void addControls(QWidget& window, std::span<const ControlSpec> controls);

} // namespace dialogs
