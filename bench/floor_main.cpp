// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
// The floor of every start-up figure: a bare Qt Widgets program with one empty main window
// of the program's client size, and nothing else.
#include "first_frame.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QMainWindow window;
    window.resize(632, 236);
    window.show();
    bench::reportFirstFrame(&window);
    return application.exec();
}
