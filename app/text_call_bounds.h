// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#pragma once

#include "bridge_calls.h"

#include <optional>

namespace app {

// The most characters a call may leave in a text box: as many as a Qt text box takes by
// default, and as many as typing or a paste can put into the multiplier input window's box.
inline constexpr qsizetype longestEditableText = 32767;

// Qt's AT-SPI bridge hands the positions, offsets and lengths of the Text and EditableText
// calls to Qt's text interfaces unchecked. A text box inserts at any position by padding its
// text with spaces up to it, and the bridge pads an inserted text to any length asked for:
// InsertText(2147483647, "1", 1) or PasteText(2147483647) allocates gigabytes until the
// program ends, and a position of 100,000,000 leaves a box of that many characters. Seen in
// Qt 6.4.2 and 6.8.2. So every position and range of these calls must lie within the text (a
// range's end of -1 is the text's end, as AT-SPI has it), an inserted length within the text
// given, and what an edit leaves within longestEditableText. Why the call is refused, or
// nothing where it is not a call of these interfaces or lies within its text.
std::optional<Refusal> textBoundsRefusal(const BridgeCall& call);

} // namespace app
