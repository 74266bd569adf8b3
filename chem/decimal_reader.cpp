// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#include "decimal_reader.h"

#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>

namespace chem {

namespace {

// The full-width forms an input method produces, and the ASCII character each stands for.
constexpr std::array<std::pair<std::string_view, char>, 15> fullWidthForms{{
    {"０", '0'},
    {"１", '1'},
    {"２", '2'},
    {"３", '3'},
    {"４", '4'},
    {"５", '5'},
    {"６", '6'},
    {"７", '7'},
    {"８", '8'},
    {"９", '9'},
    {"．", '.'},
    {"＋", '+'},
    {"－", '-'},
    {"−", '-'},
    {"　", ' '},
}};

// The text with every full-width form replaced by its ASCII character; empty when the text
// holds any other character beyond ASCII.
std::optional<std::string> toAscii(std::string_view text)
{
    std::string ascii;
    while (!text.empty()) {
        if (static_cast<unsigned char>(text.front()) < 0x80) {
            ascii += text.front();
            text.remove_prefix(1);
            continue;
        }
        bool known = false;
        for (const auto& [form, replacement] : fullWidthForms) {
            if (text.starts_with(form)) {
                ascii += replacement;
                text.remove_prefix(form.size());
                known = true;
                break;
            }
        }
        if (!known)
            return std::nullopt;
    }
    return ascii;
}

std::string_view trimSpaces(std::string_view text)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

std::optional<FixedPoint> readDecimal(std::string_view text)
{
    const std::optional<std::string> ascii = toAscii(text);
    if (!ascii)
        return std::nullopt;
    std::string_view rest = trimSpaces(*ascii);

    const bool negative = !rest.empty() && rest.front() == '-';
    if (!rest.empty() && (rest.front() == '-' || rest.front() == '+'))
        rest.remove_prefix(1);

    // The magnitude is gathered unsigned, so that the most negative count still fits, and
    // every step is checked against the limit before it is taken.
    const std::uint64_t limit = std::uint64_t(std::numeric_limits<std::int64_t>::max()) + negative;
    const std::uint64_t wholeLimit = limit / FixedPoint::unitsPerOne;
    std::uint64_t whole = 0;
    int digitCount = 0;
    for (; !rest.empty() && isDigit(rest.front()); rest.remove_prefix(1), ++digitCount) {
        const unsigned digit = unsigned(rest.front() - '0');
        if (whole > (wholeLimit - digit) / 10)
            return std::nullopt;
        whole = whole * 10 + digit;
    }

    std::uint64_t fraction = 0;
    if (!rest.empty() && rest.front() == '.') {
        rest.remove_prefix(1);
        int place = 0;
        for (; !rest.empty() && isDigit(rest.front()); rest.remove_prefix(1), ++digitCount) {
            const unsigned digit = unsigned(rest.front() - '0');
            ++place;
            if (place <= FixedPoint::decimalPlaces)
                fraction = fraction * 10 + digit;
            else if (place == FixedPoint::decimalPlaces + 1 && digit >= 5)
                ++fraction; // may reach a whole unit; the range check below still holds
        }
        for (; place < FixedPoint::decimalPlaces; ++place)
            fraction *= 10;
    }
    if (digitCount == 0 || !rest.empty())
        return std::nullopt;

    const std::uint64_t wholeUnits = whole * FixedPoint::unitsPerOne;
    if (fraction > limit - wholeUnits)
        return std::nullopt;
    const std::uint64_t magnitude = wholeUnits + fraction;
    // Modular conversion (C++20) gives the negative count, the most negative one included.
    return FixedPoint::fromUnits(
        static_cast<std::int64_t>(negative ? std::uint64_t(0) - magnitude : magnitude));
}

} // namespace chem
