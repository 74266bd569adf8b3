// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#pragma once

#include "chem/element_catalogue.h"
#include "chem/fixed_point.h"

#include <string>
#include <string_view>
#include <variant>

namespace testsupport {

// The catalogue row of a symbol, or nullptr.
const chem::ElementEntry* elementWithSymbol(std::string_view symbol);

// The total a formula text stands for, recomputed from the text alone: every entry
// " Sym×n," adds the catalogue mass of Sym times n. A text that is not such a sequence gives
// a description of where it breaks instead.
std::variant<chem::FixedPoint, std::string> sumOfFormula(std::string_view formula);

} // namespace testsupport
