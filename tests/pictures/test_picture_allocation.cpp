// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
// A picture that cannot be allocated, at a huge scale or under a memory limit, is drawn as
// nothing: its drawing never runs on a picture that is not there, and painting the control
// goes on. Run at a scale of 5, where the widest control is more pixels across than any
// picture can hold, so that the allocation fails at once and uses no memory.
#include "ui/common/picture_control.h"

#include <QApplication>
#include <QPainter>
#include <QtTest>

class PictureAllocationTest : public QObject {
    Q_OBJECT
private slots:
    void drawnAsNothing();
};

void PictureAllocationTest::drawnAsNothing()
{
    widgets::PictureControl control;
    int drawings = 0;
    control.setDrawing([&drawings](QPainter& painter, QSize size) {
        ++drawings;
        painter.fillRect(QRect(QPoint(), size), Qt::red);
    });
    control.resize(QWIDGETSIZE_MAX, 1);
    QCOMPARE(control.width(), QWIDGETSIZE_MAX);

    QVERIFY(control.picture().isNull());
    QCOMPARE(drawings, 0);
    QImage target(8, 8, QImage::Format_ARGB32);
    target.fill(Qt::white);
    control.render(&target, {}, {}, QWidget::RenderFlags());
    QCOMPARE(drawings, 0);
    QCOMPARE(target.pixel(0, 0), QColor(Qt::white).rgba());
}

// The scale factor is read once, when QApplication starts, so it is set before.
int main(int argc, char* argv[])
{
    qputenv("QT_SCALE_FACTOR", "5");
    QApplication application(argc, argv);
    PictureAllocationTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_picture_allocation.moc"
