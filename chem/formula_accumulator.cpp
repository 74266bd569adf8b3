#include "formula_accumulator.h"

namespace chem {

void FormulaAccumulator::addElement(const ElementEntry& entry)
{
    elementMass = entry.mass;
    previousTotal = totalMass;
    previousFormula = formulaText;
    totalMass += elementMass.times(multiplier);
    formulaText += ' ';
    formulaText += entry.symbol;
    formulaText += "×";
    formulaText += integerText(multiplier);
    formulaText += ',';
    caption_ = formulaText;
}

void FormulaAccumulator::clearFormula()
{
    previousTotal = totalMass;
    totalMass = FixedPoint();
    previousFormula = std::move(formulaText);
    formulaText.clear();
    caption_ = programTitle;
}

void FormulaAccumulator::undoLastChange()
{
    totalMass = previousTotal;
    formulaText = previousFormula;
    caption_ = formulaText;
}

std::string FormulaAccumulator::totalMessage() const
{
    return formulaText + " = " + totalMass.text() + " と出ました";
}

} // namespace chem
