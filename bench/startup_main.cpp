// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
// The program's own start-up, exactly as its main() does it, up to the first frame of Form1.
#include "first_frame.h"

#include "app/memory_limit.h"
#include "app/start_up.h"
#include "ui/common/window_shell.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    app::keepOneHeap();
    app::prepareApplication();
    QApplication application(argc, argv);
    const auto program = app::startProgram();
    widgets::WindowShell& shell = *program;
    bench::reportFirstFrame(shell.window(widgets::WindowId::Main));
    return application.exec();
}
