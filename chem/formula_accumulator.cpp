// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#include "formula_accumulator.h"

namespace chem {

void FormulaAccumulator::addElement(const ElementEntry& entry)
{
    elementMass_ = entry.mass;
    previousTotal_ = totalMass_;
    previousFormula_ = formulaText_;
    totalMass_ += elementMass_.times(multiplier_);
    formulaText_ += ' ';
    formulaText_ += entry.symbol;
    formulaText_ += "×";
    formulaText_ += integerText(multiplier_);
    formulaText_ += ',';
    caption_ = formulaText_;
}

void FormulaAccumulator::clearFormula()
{
    previousTotal_ = totalMass_;
    totalMass_ = FixedPoint();
    previousFormula_ = std::move(formulaText_);
    formulaText_.clear();
    caption_ = programTitle;
}

void FormulaAccumulator::undoLastChange()
{
    totalMass_ = previousTotal_;
    formulaText_ = previousFormula_;
    caption_ = formulaText_;
}

std::string FormulaAccumulator::totalMessage() const
{
    return formulaText_ + " = " + totalMass_.text() + " と出ました";
}

} // namespace chem
