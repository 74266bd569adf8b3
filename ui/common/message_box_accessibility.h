// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#pragma once

namespace widgets {

// What screen readers hear of a message box, as of Qt's own: an alert named by its title
// whose value is its text, and the text as a static text. Installed once, before the first
// text is named: Qt keeps the interface it made for an object, and a text named before would
// keep Qt's plain filler, which a screen reader does not read.
void installMessageBoxAccessibility();

} // namespace widgets
