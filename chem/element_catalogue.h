// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#pragma once

#include "fixed_point.h"

#include <array>
#include <span>
#include <string_view>

namespace chem {

struct ElementEntry {
    int atomicNumber;
    std::string_view symbol;       // UTF-8
    std::string_view japaneseName; // UTF-8
    FixedPoint mass;
};

inline constexpr int elementCount = 103;

// Rows in atomic-number order; row k - 1 holds element k.
std::span<const ElementEntry, elementCount> elementCatalogue();

// atomicNumber must lie in 1..103: every caller passes a number fixed at build time.
const ElementEntry& elementByNumber(int atomicNumber);

} // namespace chem
