// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
// Usage: hakaridon_export_icon SIZE FILE.png
// Draws the application icon SIZE pixels square with the program's own drawing code, so
// every size in the icon theme is sharp rather than scaled from the 32-pixel picture.
#include "assets/app_icon.h"

#include <QGuiApplication>
#include <QImage>
#include <QString>

#include <cstdio>

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    bool isNumber = false;
    const int size = argc == 3 ? QString::fromLocal8Bit(argv[1]).toInt(&isNumber) : 0;
    if (!isNumber || size < 16 || size > 1024) {
        std::fprintf(stderr, "usage: %s SIZE FILE.png (SIZE from 16 to 1024)\n", argv[0]);
        return 2;
    }
    const QString file = QString::fromLocal8Bit(argv[2]);
    const QImage icon = pictures::iconImage(size);
    if (icon.size() != QSize(size, size) || !icon.save(file, "PNG")) {
        std::fprintf(stderr, "%s: cannot write the %d-pixel icon to %s\n", argv[0], size, argv[2]);
        return 1;
    }
    return 0;
}
