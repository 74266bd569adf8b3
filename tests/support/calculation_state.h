// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#pragma once

#include "chem/formula_accumulator.h"

namespace widgets {
class WindowShell;
}

namespace testsupport {

// The calculation state of the running program, as its main window holds it. Without a main
// window the test fails and the state read is that of a program at start.
const chem::FormulaAccumulator& calculationState(const widgets::WindowShell& shell);

} // namespace testsupport
