#pragma once

#include "fixed_point.h"

#include <cstdint>
#include <optional>

namespace chem {

// The whole multiplier a typed number stands for: nearest integer, halves to the even one
// (2.5 -> 2, 3.5 -> 4, -2.5 -> -2), so that halves do not all lean one way. Empty when the
// result does not fit a 16-bit multiplier.
std::optional<std::int16_t> roundToMultiplier(FixedPoint value);

} // namespace chem
