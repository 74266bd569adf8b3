// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#include "formula_sum.h"

#include <charconv>

namespace testsupport {
namespace {

constexpr std::string_view times = "×";

} // namespace

const chem::ElementEntry* elementWithSymbol(std::string_view symbol)
{
    for (const chem::ElementEntry& entry : chem::elementCatalogue())
        if (entry.symbol == symbol)
            return &entry;
    return nullptr;
}

std::variant<chem::FixedPoint, std::string> sumOfFormula(std::string_view formula)
{
    chem::FixedPoint total;
    std::string_view rest = formula;
    while (!rest.empty()) {
        const std::size_t at = formula.size() - rest.size();
        const std::size_t sign = rest.find(times);
        const std::size_t comma = rest.find(',');
        if (rest.front() != ' ' || sign == std::string_view::npos ||
            comma == std::string_view::npos || comma < sign)
            return "no entry \" Sym×n,\" at byte " + std::to_string(at);
        const std::string_view symbol = rest.substr(1, sign - 1);
        const std::string_view number =
            rest.substr(sign + times.size(), comma - sign - times.size());
        const chem::ElementEntry* entry = elementWithSymbol(symbol);
        if (!entry)
            return "unknown symbol \"" + std::string(symbol) + "\" at byte " + std::to_string(at);
        std::int16_t multiplier = 0;
        const auto [end, error] =
            std::from_chars(number.data(), number.data() + number.size(), multiplier);
        if (error != std::errc() || end != number.data() + number.size() || number.empty())
            return "multiplier \"" + std::string(number) + "\" is not a 16-bit integer at byte " +
                   std::to_string(at);
        total += entry->mass.times(multiplier);
        rest.remove_prefix(comma + 1);
    }
    return total;
}

} // namespace testsupport
