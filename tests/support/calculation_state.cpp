// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#include "calculation_state.h"

#include "ui/common/window_shell.h"
#include "ui/main/main_window.h"

#include <QTest>

namespace testsupport {

const chem::FormulaAccumulator& calculationState(const widgets::WindowShell& shell)
{
    static const chem::FormulaAccumulator atStart;
    const auto* main =
        qobject_cast<const mainwindow::MainWindow*>(shell.window(widgets::WindowId::Main));
    if (!main) {
        QTest::qFail("the program has no main window", __FILE__, __LINE__);
        return atStart;
    }
    return main->state();
}

} // namespace testsupport
