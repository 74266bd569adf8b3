// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#include "decimal_text_check.h"

#include "chem/decimal_reader.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

namespace robustness {
namespace {

__extension__ using Wide = unsigned __int128;

constexpr std::int64_t unitsPerOne = chem::FixedPoint::unitsPerOne;
constexpr Wide largestMagnitude = Wide(std::numeric_limits<std::int64_t>::max()) + 1;

// Code points of a UTF-8 text; empty when the text is not valid UTF-8.
std::optional<std::vector<char32_t>> decodeUtf8(std::string_view text)
{
    std::vector<char32_t> codePoints;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int length = lead < 0x80           ? 1
                           : (lead >> 5) == 0x6  ? 2
                           : (lead >> 4) == 0xE  ? 3
                           : (lead >> 3) == 0x1E ? 4
                                                 : 0;
        if (length == 0 || i + length > text.size())
            return std::nullopt;
        char32_t codePoint = length == 1 ? lead : lead & (0x7F >> length);
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next >> 6) != 0x2)
                return std::nullopt;
            codePoint = (codePoint << 6) | (next & 0x3F);
        }
        constexpr char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (codePoint < smallest[length] || codePoint > 0x10FFFF ||
            (codePoint >= 0xD800 && codePoint <= 0xDFFF))
            return std::nullopt;
        codePoints.push_back(codePoint);
        i += length;
    }
    return codePoints;
}

enum class Kind { Space, Plus, Minus, Point, Digit, Other };

struct Symbol {
    Kind kind;
    int digit = 0;
    bool plain = false; // the ASCII hyphen-minus, point and digits, and their full-width forms
};

Symbol classify(char32_t c)
{
    if (c >= U'0' && c <= U'9')
        return {Kind::Digit, int(c - U'0'), true};
    if (c >= U'０' && c <= U'９')
        return {Kind::Digit, int(c - U'０'), true};
    switch (c) {
    case U' ':
    case U'\t':
    case U'\u3000':
        return {Kind::Space};
    case U'+':
    case U'＋':
        return {Kind::Plus};
    case U'-':
    case U'－':
        return {Kind::Minus, 0, true};
    case U'\u2212':
        return {Kind::Minus};
    case U'.':
    case U'．':
        return {Kind::Point, 0, true};
    default:
        return {Kind::Other};
    }
}

// What the decimals after the fourth amount to, in units of the fourth.
enum class Beyond { Nothing, BelowHalf, Half, AboveHalf };

// A number as the widest reading of the grammar allows: spaces, one sign, spaces, digits
// with at most one point, spaces, with at least one digit.
struct Reading {
    bool negative = false;
    Wide truncated = 0; // magnitude in ten-thousandths, further decimals cut off
    Beyond beyondFourth = Beyond::Nothing;
    bool plainForm = false; // "-12.5", "１２": no space, no plus, digits on both sides of a point
};

std::optional<Reading> readWidely(const std::vector<char32_t>& codePoints)
{
    Reading reading;
    bool plain = true;
    std::size_t i = 0;
    auto skipSpaces = [&] {
        for (; i < codePoints.size() && classify(codePoints[i]).kind == Kind::Space; ++i)
            plain = false;
    };
    skipSpaces();
    if (i < codePoints.size()) {
        const Symbol sign = classify(codePoints[i]);
        if (sign.kind == Kind::Plus || sign.kind == Kind::Minus) {
            reading.negative = sign.kind == Kind::Minus;
            plain = plain && sign.plain;
            ++i;
            skipSpaces();
        }
    }
    int integerDigits = 0, fractionDigits = 0;
    bool point = false;
    Wide integer = 0, fraction = 0;
    int fifthDigit = 0;
    bool nonZeroAfterFifth = false;
    for (; i < codePoints.size(); ++i) {
        const Symbol symbol = classify(codePoints[i]);
        if (symbol.kind == Kind::Point && !point) {
            point = true;
        } else if (symbol.kind == Kind::Digit && !point) {
            ++integerDigits;
            // Clamped far past the range, so that any number of digits fits the magnitude.
            integer = std::min(integer * 10 + symbol.digit, largestMagnitude);
        } else if (symbol.kind == Kind::Digit) {
            ++fractionDigits;
            if (fractionDigits <= chem::FixedPoint::decimalPlaces)
                fraction = fraction * 10 + symbol.digit;
            else if (fractionDigits == chem::FixedPoint::decimalPlaces + 1)
                fifthDigit = symbol.digit;
            else
                nonZeroAfterFifth = nonZeroAfterFifth || symbol.digit != 0;
        } else {
            break;
        }
        plain = plain && symbol.plain;
    }
    skipSpaces();
    if (i != codePoints.size() || integerDigits + fractionDigits == 0)
        return std::nullopt;
    for (int k = fractionDigits; k < chem::FixedPoint::decimalPlaces; ++k)
        fraction *= 10;
    reading.truncated = integer * unitsPerOne + fraction;
    if (fifthDigit > 5 || (fifthDigit == 5 && nonZeroAfterFifth))
        reading.beyondFourth = Beyond::AboveHalf;
    else if (fifthDigit == 5)
        reading.beyondFourth = Beyond::Half;
    else if (fifthDigit != 0 || nonZeroAfterFifth)
        reading.beyondFourth = Beyond::BelowHalf;
    reading.plainForm = plain && integerDigits > 0 && (!point || fractionDigits > 0);
    return reading;
}

bool fits(Wide magnitude, bool negative)
{
    return magnitude < largestMagnitude || (negative && magnitude == largestMagnitude);
}

Wide magnitudeOf(chem::FixedPoint value)
{
    const std::int64_t units = value.units();
    return units < 0 ? Wide(0) - Wide(units) : Wide(units);
}

std::string describe(std::string_view input)
{
    static constexpr char hex[] = "0123456789abcdef";
    std::string text = "input \"";
    for (const char c : input) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte != '"' && byte != '\\' && byte != 0x7F)
            text += c;
        else
            text += std::string("\\x") + hex[byte >> 4] + hex[byte & 0xF];
    }
    return text + "\"";
}

// "-3.024", "0.5", "16": an optional minus, no leading zero but a lone one, at most four
// decimals without trailing zero, nothing else; never "-0".
bool isPlainNumberText(const std::string& text)
{
    std::size_t i = text.starts_with('-') ? 1 : 0;
    const std::size_t integerStart = i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9')
        ++i;
    const std::size_t integerDigits = i - integerStart;
    if (integerDigits == 0 || (integerDigits > 1 && text[integerStart] == '0'))
        return false;
    if (i < text.size()) {
        if (text[i] != '.')
            return false;
        const std::size_t fractionStart = ++i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9')
            ++i;
        const std::size_t fractionDigits = i - fractionStart;
        if (i != text.size() || fractionDigits == 0 || fractionDigits > 4 || text.back() == '0')
            return false;
    }
    return text != "-0";
}

std::optional<std::string> findTextFault(chem::FixedPoint value, const std::string& context)
{
    const std::string text = value.text();
    const std::string shown =
        context + ": value of " + std::to_string(value.units()) + " ten-thousandths";
    if (!isPlainNumberText(text))
        return shown + " has the text \"" + text + "\", which is not a plain number";
    const auto back = chem::readDecimal(text);
    if (!back)
        return shown + " has the text \"" + text + "\", which the reader refuses";
    if (*back != value)
        return shown + " has the text \"" + text + "\", which reads back as " +
               std::to_string(back->units());
    return std::nullopt;
}

} // namespace

std::optional<std::string> findDecimalTextFault(std::string_view input)
{
    if (input.size() >= sizeof(std::int64_t)) {
        std::int64_t units = 0;
        std::memcpy(&units, input.data(), sizeof units);
        if (auto fault =
                findTextFault(chem::FixedPoint::fromUnits(units), describe(input.substr(0, 8))))
            return fault;
    }

    const std::optional<chem::FixedPoint> accepted = chem::readDecimal(input);
    const auto codePoints = decodeUtf8(input);
    const std::optional<Reading> reading = codePoints ? readWidely(*codePoints) : std::nullopt;
    if (!reading) {
        if (accepted)
            return describe(input) + " is not a number but is accepted as " +
                   std::to_string(accepted->units());
        return std::nullopt;
    }

    // The magnitudes the reader may give: the truncated one, or one step further from zero
    // when the decimals beyond the fourth are above half; exactly half may go either way.
    const Wide truncated = reading->truncated;
    const Wide smallest = truncated + (reading->beyondFourth == Beyond::AboveHalf ? 1 : 0);
    const Wide largest = truncated + (reading->beyondFourth >= Beyond::Half ? 1 : 0);
    const bool mustFit = fits(largest, reading->negative);
    const bool mayFit = fits(smallest, reading->negative);
    if (!accepted) {
        if (reading->plainForm && mustFit)
            return describe(input) + " is a number within the range but is refused";
        return std::nullopt;
    }
    if (!mayFit)
        return describe(input) + " lies beyond the range but is accepted as " +
               std::to_string(accepted->units());
    const Wide magnitude = magnitudeOf(*accepted);
    const bool signRight = magnitude == 0 || (accepted->units() < 0) == reading->negative;
    if (!signRight || magnitude < smallest || magnitude > largest)
        return describe(input) + " is accepted as " + std::to_string(accepted->units()) +
               " ten-thousandths, not as the number it shows";
    return findTextFault(*accepted, describe(input));
}

} // namespace robustness
