// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#include "app/command_line.h"
#include "app/display_check.h"
#include "app/display_scale.h"
#include "app/memory_limit.h"
#include "app/start_up.h"

#include <QApplication>

#include <memory>

int main(int argc, char* argv[])
{
    app::keepOneHeap();
    // Before the application object, which would need a display and take Qt's own options.
    if (const std::optional<int> status = app::answerCommandLine(argc, argv))
        return *status;
    if (const std::optional<int> status = app::settleDisplayScale())
        return *status;
    if (const std::optional<int> status = app::prepareDisplay())
        return *status;
    app::prepareApplication();
    const auto application = [&] {
        const app::DisplayFailureGuard guard;
        return std::make_unique<QApplication>(argc, argv);
    }();
    if (const std::optional<int> status = app::refuseTightMemoryLimit())
        return *status;
    const auto shell = app::startProgram();
    return application->exec();
}
