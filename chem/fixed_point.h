// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace chem {

// A decimal number with exactly four places, held as a count of ten-thousandths, so that
// sums of masses times whole multipliers never drift the way binary floating point would.
class FixedPoint {
public:
    static constexpr std::int64_t unitsPerOne = 10000;
    static constexpr int decimalPlaces = 4;

    constexpr FixedPoint() = default;
    static constexpr FixedPoint fromUnits(std::int64_t units) { return FixedPoint(units); }
    static constexpr FixedPoint fromInteger(std::int64_t whole)
    {
        return FixedPoint(whole * unitsPerOne);
    }

    // Reads a decimal constant such as "1.008", "16.0" or "260" at compile time; a text
    // with more than four decimals or any other character does not compile.
    static consteval FixedPoint constant(std::string_view text);

    constexpr std::int64_t units() const { return units_; }

    constexpr FixedPoint operator+(FixedPoint other) const
    {
        return FixedPoint(units_ + other.units_);
    }
    constexpr FixedPoint operator-(FixedPoint other) const
    {
        return FixedPoint(units_ - other.units_);
    }
    constexpr FixedPoint& operator+=(FixedPoint other)
    {
        units_ += other.units_;
        return *this;
    }
    constexpr FixedPoint times(std::int16_t factor) const { return FixedPoint(units_ * factor); }
    constexpr auto operator<=>(const FixedPoint&) const = default;

    // "-3.024", "16", "0.5": no grouping, no trailing zeros, no exponent, and a "0" before
    // the point for values between -1 and 1, as a reader expects.
    std::string text() const;

private:
    constexpr explicit FixedPoint(std::int64_t units)
        : units_(units)
    {
    }
    std::int64_t units_ = 0;
};

// The text of a whole multiplier: "12", "-3", "0".
std::string integerText(std::int16_t value);

consteval FixedPoint FixedPoint::constant(std::string_view text)
{
    std::int64_t units = 0;
    std::size_t i = 0;
    for (; i < text.size() && text[i] != '.'; ++i) {
        if (text[i] < '0' || text[i] > '9')
            throw "a mass constant has only digits and one point";
        units = units * 10 + (text[i] - '0');
    }
    units *= unitsPerOne;
    std::int64_t placeValue = unitsPerOne;
    if (i < text.size())
        ++i;
    for (; i < text.size(); ++i) {
        placeValue /= 10;
        if (placeValue == 0 || text[i] < '0' || text[i] > '9')
            throw "a mass constant has at most four decimals";
        units += (text[i] - '0') * placeValue;
    }
    return FixedPoint(units);
}

} // namespace chem
