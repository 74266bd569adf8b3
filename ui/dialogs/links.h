// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#pragma once

#include "ui/common/window_id.h"

#include <functional>
#include <optional>
#include <span>

class QWidget;

namespace widgets {
class WindowShell;
}

namespace dialogs {

using widgets::WindowId;

// What a click on one control of a help window does, in this order: show a message, open a
// window over this one, close this window.
struct Link {
    const char* control;
    const char16_t* message = nullptr;
    const char16_t* title = nullptr;
    std::optional<WindowId> opens{};
    bool closes = false;
};

// Links that are Tab stops (buttons, labels) follow one another in the order given.
void addLinks(QWidget& window, widgets::WindowShell& shell, std::span<const Link> links);

// Runs action on every click of the control: a picture, a click area, a button or a label.
void onClick(QWidget* control, std::function<void()> action);

} // namespace dialogs
