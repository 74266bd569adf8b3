#pragma once

namespace widgets {

// What screen readers hear of a message box, as of Qt's own: an alert named by its title
// whose value is its text, and the text as a static text.
void installMessageBoxAccessibility();

} // namespace widgets
