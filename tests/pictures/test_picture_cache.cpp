// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
// A picture control draws its picture once and shows the same pixels at every later paint,
// at the scale factor this program is built for. At the fractional factors the picture's
// pixel size is rounded, so that its device-independent size differs from the control's.
#include "ui/common/picture_control.h"

#include <QApplication>
#include <QPainter>
#include <QtTest>

namespace {

const qreal scaleFactor = QByteArray(SCALE_FACTOR).toDouble();
constexpr int repaints = 10;

} // namespace

class PictureCacheTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup() { control_.reset(); }
    void drawnOnceOverRepaints_data();
    void drawnOnceOverRepaints();
    void drawnAgainAfterAResize();

private:
    // Shows a control of that size whose drawing counts itself.
    void show(QSize size);
    void repaintSeveralTimes();

    std::unique_ptr<widgets::PictureControl> control_;
    int drawings_ = 0;
};

void PictureCacheTest::init()
{
    drawings_ = 0;
    control_ = std::make_unique<widgets::PictureControl>();
    control_->setDrawing([this](QPainter& painter, QSize size) {
        ++drawings_;
        painter.fillRect(QRect(QPoint(), size), Qt::darkGreen);
    });
}

void PictureCacheTest::show(QSize size)
{
    control_->setFixedSize(size);
    control_->show();
    QVERIFY(QTest::qWaitForWindowExposed(control_.get()));
    QCOMPARE(control_->devicePixelRatioF(), scaleFactor);
}

void PictureCacheTest::repaintSeveralTimes()
{
    for (int paint = 0; paint < repaints; ++paint)
        control_->repaint();
}

void PictureCacheTest::drawnOnceOverRepaints_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("tile, 25 × 18") << QSize(25, 18);
    QTest::newRow("lamp, 42 × 13") << QSize(42, 13);
    QTest::newRow("series row, 361 × 17") << QSize(361, 17);
    QTest::newRow("strip, 481 × 44") << QSize(481, 44);
}

void PictureCacheTest::drawnOnceOverRepaints()
{
    QFETCH(QSize, size);
    show(size);
    if (QTest::currentTestFailed())
        return;
    repaintSeveralTimes();
    QCOMPARE(drawings_, 1);
    QCOMPARE(control_->picture().size(), size * scaleFactor);
}

void PictureCacheTest::drawnAgainAfterAResize()
{
    show(QSize(25, 18));
    if (QTest::currentTestFailed())
        return;
    repaintSeveralTimes();
    control_->setFixedSize(QSize(42, 13));
    repaintSeveralTimes();
    QCOMPARE(drawings_, 2);
    QCOMPARE(control_->picture().size(), QSize(42, 13) * scaleFactor);
}

// The scale factor is read once, when QApplication starts, so it is set before.
int main(int argc, char* argv[])
{
    qputenv("QT_SCALE_FACTOR", SCALE_FACTOR);
    QApplication application(argc, argv);
    PictureCacheTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_picture_cache.moc"
