#pragma once

#include "fixed_point.h"

#include <optional>
#include <string_view>

namespace chem {

// Reads a number typed by the user (UTF-8): an optional sign, digits with an optional point,
// surrounding spaces ignored; full-width digits, signs, point and spaces read as their ASCII
// forms, since Japanese users type with the input method on. Empty when the text is not
// such a number or lies beyond the fixed-point range.
std::optional<FixedPoint> readDecimal(std::string_view text);

} // namespace chem
