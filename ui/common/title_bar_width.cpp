// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#include "title_bar_width.h"

#include <QApplication>
#include <QFontMetrics>
#include <QString>

#include <cmath>

namespace widgets {

int titleBarWidth(const QString& title)
{
    // The desktop's title-bar font where Qt knows it (from the platform theme), else the
    // program's own font; bold and a quarter larger, as window managers' title fonts often
    // are: openbox draws 8 points bold, GNOME 11 points bold.
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    if (font.pixelSize() > 0)
        font.setPixelSize(int(std::lround(font.pixelSize() * 1.25)));
    else
        font.setPointSizeF(font.pointSizeF() * 1.25);
    const QFontMetrics metrics(font);
    const int line = metrics.height();
    // Beside the title: the window's icon and three buttons (minimise, maximise, close), each
    // reserved two lines wide, and a line's width at either end for the frame and the
    // label's margins.
    constexpr int buttons = 4;
    return metrics.horizontalAdvance(title) + buttons * 2 * line + 2 * line;
}

} // namespace widgets
