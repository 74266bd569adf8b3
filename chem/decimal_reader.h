// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#pragma once

#include "fixed_point.h"

#include <optional>
#include <string_view>

namespace chem {

// Reads a number typed by the user (UTF-8): an optional sign, digits with an optional point
// and at least one digit ("5." and ".5" read, "+", "." and "-." do not), surrounding spaces
// ignored; full-width digits, signs ("＋", "－", "−"), point ("．") and spaces read as their
// ASCII forms, since Japanese users type with the input method on. Beyond four decimals the
// number is rounded half away from zero (四捨五入, as taught at school): "0.00005" reads as
// 0.0001, "-1.23455" as -1.2346. Empty when the text is not such a number or lies beyond the
// fixed-point range.
std::optional<FixedPoint> readDecimal(std::string_view text);

} // namespace chem
