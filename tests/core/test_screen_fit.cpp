// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
// Where a window's frame goes on a screen too small for its stored place.
#include "ui/common/screen_fit.h"

#include <QtTest>

class ScreenFitTest : public QObject {
    Q_OBJECT
private slots:
    void shift_data();
    void shift();
};

void ScreenFitTest::shift_data()
{
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QPoint>("shift");

    const QRect large(0, 0, 1280, 1024);
    const QRect vga(0, 0, 640, 480);
    struct Row {
        const char* name;
        QRect frame;
        QRect area;
        QPoint shift;
    };
    const Row rows[] = {
        {"fits: stays", {196, 76, 636, 284}, large, {0, 0}},
        {"fits exactly at the right edge", {644, 76, 636, 284}, large, {0, 0}},
        {"past the right edge: just enough left", {196, 76, 636, 284}, vga, {-192, 0}},
        {"past the bottom edge: just enough up", {10, 300, 300, 200}, vga, {0, -20}},
        {"past both edges", {500, 400, 300, 200}, vga, {-160, -120}},
        {"left of the area: in", {-30, -5, 300, 200}, vga, {30, 5}},
        {"wider than the area: left edge in", {196, 76, 700, 284}, vga, {-196, 0}},
        {"taller than the area: title bar in", {10, 50, 300, 600}, vga, {0, -50}},
        {"an area that does not start at 0", {0, 0, 300, 200}, {0, 30, 640, 450}, {0, 30}},
    };
    for (const Row& row : rows)
        QTest::newRow(row.name) << row.frame << row.area << row.shift;
}

void ScreenFitTest::shift()
{
    QFETCH(QRect, frame);
    QFETCH(QRect, area);
    QFETCH(QPoint, shift);
    QCOMPARE(widgets::shiftIntoArea(frame, area), shift);
}

QTEST_APPLESS_MAIN(ScreenFitTest)
#include "test_screen_fit.moc"
