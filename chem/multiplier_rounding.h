// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#pragma once

#include "fixed_point.h"

#include <cstdint>
#include <optional>

namespace chem {

// The whole multiplier a typed number stands for: nearest integer, halves to the even one
// (2.5 -> 2, 3.5 -> 4, -2.5 -> -2), so that halves do not all lean one way. Empty when the
// result does not fit a 16-bit multiplier.
std::optional<std::int16_t> roundToMultiplier(FixedPoint value);

// A typed number as the custom option keeps it: the number read, and the whole multiplier it
// stands for, rounded once when it is read.
struct CustomMultiplier {
    FixedPoint value;
    std::int16_t whole = 0;

    bool operator==(const CustomMultiplier&) const = default;
};

// Empty when the number rounds to no multiplier: the custom option could not apply it.
std::optional<CustomMultiplier> customMultiplierOf(FixedPoint value);

} // namespace chem
