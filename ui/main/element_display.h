// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace widgets {
class NamedControls;
}

namespace chem {
struct ElementEntry;
}

namespace mainwindow {

class FittedLabel;

// The labels of a main window's client area that show the chosen element, found once: a
// lookup by name on every tile click cost more than the rest of the handler.
struct ElementDisplay {
    static ElementDisplay in(const widgets::NamedControls& controls);
    void show(const chem::ElementEntry& element) const;
    // What the labels show of the element, each number with what it is, as one text to speak.
    QString spoken() const;

    FittedLabel* symbol;
    FittedLabel* number;
    FittedLabel* name;
    FittedLabel* lastSymbol;
    FittedLabel* mass;
};

} // namespace mainwindow
