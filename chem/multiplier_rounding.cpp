// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#include "multiplier_rounding.h"

#include <limits>

namespace chem {

std::optional<std::int16_t> roundToMultiplier(FixedPoint value)
{
    constexpr std::int64_t one = FixedPoint::unitsPerOne;
    const std::int64_t units = value.units();
    // Floor division, so that the remainder lies in 0..one-1 also for negative values.
    std::int64_t whole = units / one;
    std::int64_t remainder = units % one;
    // -2.5 is -25000 units: division gives -2 and -5000, which becomes -3 and 5000.
    if (remainder < 0) {
        remainder += one;
        --whole;
    }
    // A half moves up from an odd floor, so -3 becomes -2, while 2.5 stays at 2.
    if (remainder * 2 > one || (remainder * 2 == one && whole % 2 != 0))
        ++whole;
    // The range is tested after rounding: 32767.4 fits, but 32767.5 becomes 32768 and gives an
    // empty result.
    if (whole < std::numeric_limits<std::int16_t>::min() ||
        whole > std::numeric_limits<std::int16_t>::max())
        return std::nullopt;
    return static_cast<std::int16_t>(whole);
}

std::optional<CustomMultiplier> customMultiplierOf(FixedPoint value)
{
    const std::optional<std::int16_t> whole = roundToMultiplier(value);
    if (!whole)
        return std::nullopt;
    return CustomMultiplier{value, *whole};
}

} // namespace chem
