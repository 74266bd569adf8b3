#pragma once

#include "element_catalogue.h"
#include "fixed_point.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace chem {

inline constexpr std::string_view programTitle = "ハカリドン";

// The whole calculation state of the program, with one level of undo. The multiplier fields
// are plain: the multiplier choices and the input window write them directly.
class FormulaAccumulator {
public:
    std::int16_t multiplier = 0;
    FixedPoint customMultiplier;
    FixedPoint elementMass;
    FixedPoint totalMass;
    FixedPoint previousTotal;
    std::string formulaText;
    std::string previousFormula;

    void addElement(const ElementEntry& entry);
    void clearFormula();
    void undoLastChange();
    std::string totalMessage() const;

    // What the main window's caption shows after the last operation: the title at start and
    // after a clear, otherwise the formula text, even when that is empty.
    const std::string& caption() const { return caption_; }

private:
    std::string caption_{programTitle};
};

} // namespace chem
