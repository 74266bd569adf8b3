// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#include "fixed_point.h"

namespace chem {

std::string FixedPoint::text() const
{
    // Work on the magnitude as unsigned so that the most negative count has one too.
    const bool negative = units_ < 0;
    const std::uint64_t magnitude = negative ? std::uint64_t(0) - static_cast<std::uint64_t>(units_)
                                             : static_cast<std::uint64_t>(units_);
    std::string result = negative ? "-" : "";
    result += std::to_string(magnitude / unitsPerOne);

    std::uint64_t fraction = magnitude % unitsPerOne;
    if (fraction != 0) {
        std::string digits = std::to_string(fraction);
        digits.insert(0, decimalPlaces - digits.size(), '0');
        digits.erase(digits.find_last_not_of('0') + 1);
        result += '.';
        result += digits;
    }
    return result;
}

std::string integerText(std::int16_t value)
{
    return std::to_string(value);
}

} // namespace chem
