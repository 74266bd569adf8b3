#pragma once

#include "element_catalogue.h"
#include "fixed_point.h"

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
    // Keeps a typed number for the custom option. A number that rounds to no multiplier is
    // refused (false), and the one kept before stays.
    bool storeCustomMultiplier(FixedPoint value);
    // The custom option: the kept number, rounded to a whole multiplier.
    void chooseCustomMultiplier();

    void addElement(const ElementEntry& entry);
    void clearFormula();
    void undoLastChange();

    std::int16_t multiplier() const { return multiplier_; }
    FixedPoint customMultiplier() const { return customMultiplier_; }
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
    // Always a number that rounds to a multiplier.
    FixedPoint customMultiplier_;
    FixedPoint elementMass_;
    FixedPoint totalMass_;
    FixedPoint previousTotal_;
    std::string formulaText_;
    std::string previousFormula_;
    std::string caption_{programTitle};
};

} // namespace chem
