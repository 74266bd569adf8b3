// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
// The second floor: the bare floor plus one label of Japanese text in the gothic face, as any
// Japanese Qt program pays for its first text; under the program's own private font
// configuration, so that neither floor nor program depends on which other fonts are installed.
#include "first_frame.h"

#include "assets/font_configuration.h"

#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char* argv[])
{
    pictures::fonts::usePrivateConfiguration();
    QApplication app(argc, argv);
    QMainWindow window;
    window.resize(632, 236);
    QFont font(QStringLiteral("IPAGothic"));
    font.setPixelSize(16);
    auto* label = new QLabel(QStringLiteral("倍率を入力してください"), &window);
    label->setFont(font);
    label->setGeometry(16, 16, 400, 24);
    window.show();
    bench::reportFirstFrame(&window);
    return app.exec();
}
