// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
// A Qt Widgets program with nothing of the program's own, and no guard in front of the
// accessibility bridge: one text box as its window.
#include <QApplication>
#include <QLineEdit>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QLineEdit box(QStringLiteral("text"));
    box.show();
    return application.exec();
}
