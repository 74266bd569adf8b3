// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace robustness {

// Feeds one input to the number reader and to the number text, and checks what must hold
// for any input at all:
// - an accepted input is a number in the reader's grammar (spaces, one sign, digits with
//   one point, in ASCII or full-width forms), and its value is that number rounded to four
//   decimals (only a fifth decimal of exactly half may go either way);
// - nothing whose value lies beyond the fixed-point range is accepted, and every plain
//   number within it ("-12.5", "１２") is;
// - the text of an accepted value is plain ("-3.024", "0.5": no space, no plus, no
//   exponent, no trailing zero) and reads back to the same value;
// - the same holds for the text of any count of ten-thousandths taken from the input's
//   first eight bytes.
// Returns a description of the first fault found, or nothing.
std::optional<std::string> findDecimalTextFault(std::string_view input);

} // namespace robustness
