// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#include "destroyed_from_outside.h"

#include "window_manager_catch_up.h"

#include <QProcess>
#include <QWidget>
#include <QtTest>

namespace x11test {

void destroyFromOutside(const QWidget& window)
{
    QVERIFY(waitForWindowManager());
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"),
                  {QStringLiteral("windowclose"), QString::number(window.winId())});
    QVERIFY2(xdotool.waitForFinished(5000) && xdotool.exitCode() == 0,
             qPrintable(xdotool.readAllStandardError()));
}

} // namespace x11test
