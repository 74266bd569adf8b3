// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#pragma once

#include "element_catalogue.h"
#include "fixed_point.h"
#include "multiplier_rounding.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace chem {

inline constexpr std::string_view programTitle = "ハカリドン";

// The whole calculation state of the program, with one level of undo. It changes only through
// its operations; the main window owns the one instance and shows what they leave.
class FormulaAccumulator {
public:
    // The multiplier that applies to every element added from now on.
    void chooseMultiplier(std::int16_t value) { multiplier_ = value; }
    // Keeps a typed number for the custom option, in place of the one kept before.
    void storeCustomMultiplier(CustomMultiplier multiplier) { customMultiplier_ = multiplier; }
    // The custom option: the whole multiplier the kept number stands for.
    void chooseCustomMultiplier() { multiplier_ = customMultiplier_.whole; }

    void addElement(const ElementEntry& entry);
    void clearFormula();
    void undoLastChange();

    std::int16_t multiplier() const { return multiplier_; }
    FixedPoint customMultiplier() const { return customMultiplier_.value; }
    FixedPoint elementMass() const { return elementMass_; }
    FixedPoint totalMass() const { return totalMass_; }
    FixedPoint previousTotal() const { return previousTotal_; }
    const std::string& formulaText() const { return formulaText_; }
    const std::string& previousFormula() const { return previousFormula_; }
    std::string totalMessage() const;

    // What the main window's caption shows after the last operation: the title at start and
    // after a clear, otherwise the formula text, even when that is empty.
    const std::string& caption() const { return caption_; }

    bool operator==(const FormulaAccumulator&) const = default;

private:
    std::int16_t multiplier_ = 0;
    CustomMultiplier customMultiplier_;
    FixedPoint elementMass_;
    FixedPoint totalMass_;
    FixedPoint previousTotal_;
    std::string formulaText_;
    std::string previousFormula_;
    std::string caption_{programTitle};
};

} // namespace chem
