// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#pragma once

#include "controls.h"
#include "links.h"

#include "ui/common/window_id.h"

#include <QColor>
#include <QWidget>

#include <optional>
#include <span>

namespace widgets {
class WindowShell;
}

namespace dialogs {

struct WindowLook {
    widgets::WindowId id; // its objectName is the window's designer name
    const char16_t* caption;
    Geometry client; // the client area's place on the screen and its size
    std::optional<QColor> background;
};

// An auxiliary window as its tables describe it: its look, its controls (the one listed first
// lies on top) and what clicks on them do.
struct WindowDescription {
    WindowLook look;
    std::span<const ControlSpec> controls;
    std::span<const Link> links = {};
    // The labels whose texts, one after the other, screen readers read as the window's
    // description when it opens.
    std::span<const char* const> describedBy = {};
};

// What the auxiliary windows share: a top-level window over the one that opened it, at its
// stored place and size, with a fixed border, its caption and no icon of its own, holding the
// controls of its description. Closing it through its frame or by Escape only closes it; the
// shell discards it. Windows that are pure data are this class itself; the others add their one
// extra step in a subclass.
class AuxWindow : public QWidget {
    Q_OBJECT
public:
    AuxWindow(widgets::WindowShell& shell, const WindowDescription& description, QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;

    widgets::WindowShell& shell() { return shell_; }
    // A control of this window's description by its name.
    template <class Control> Control* control(const char* name) const
    {
        auto* found = findChild<Control*>(QString::fromLatin1(name));
        Q_ASSERT_X(found, "AuxWindow::control", name);
        return found;
    }

private:
    widgets::WindowShell& shell_;
};

} // namespace dialogs
