// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
// The pictures drawn when the program was built are, pixel for pixel, what the drawing code
// draws at run time at pixel ratio 1, under the font configuration the program starts with.
#include "app/start_up.h"
#include "assets/app_icon.h"
#include "assets/pictures.h"
#include "ui/main/drawn_pictures.h"
#include "ui/main/tile_table.h"

#include <QApplication>
#include <QPainter>
#include <QtTest>

namespace {

QImage tileAtRunTime(const mainwindow::TileEntry& tile)
{
    QImage image(pictures::tileSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    mainwindow::drawTilePicture(painter, tile);
    return image;
}

} // namespace

class DrawnPicturesTest : public QObject {
    Q_OBJECT
private slots:
    void drawnAtBuildIsDrawnAtRunTime_data();
    void drawnAtBuildIsDrawnAtRunTime();
};

void DrawnPicturesTest::drawnAtBuildIsDrawnAtRunTime_data()
{
    QTest::addColumn<QImage>("atBuild");
    QTest::addColumn<QImage>("atRunTime");
    const auto tiles = mainwindow::tiles();
    for (std::size_t i = 0; i < tiles.size(); ++i)
        QTest::addRow("Image%d", tiles[i].imageNumber)
            << pictures::imageOf(mainwindow::drawnTiles()[i]) << tileAtRunTime(tiles[i]);
    const auto icons = mainwindow::drawnIconSizes();
    QCOMPARE(icons.size(), pictures::iconSizes.size());
    for (std::size_t i = 0; i < icons.size(); ++i)
        QTest::addRow("icon %d", pictures::iconSizes[i])
            << pictures::imageOf(icons[i]) << pictures::iconImage(pictures::iconSizes[i]);
}

void DrawnPicturesTest::drawnAtBuildIsDrawnAtRunTime()
{
    QFETCH(QImage, atBuild);
    QFETCH(QImage, atRunTime);
    QCOMPARE(atBuild.format(), atRunTime.format());
    QCOMPARE(atBuild.size(), atRunTime.size());
    QCOMPARE(atBuild, atRunTime);
}

int main(int argc, char* argv[])
{
    app::useProgramFonts();
    QApplication application(argc, argv);
    DrawnPicturesTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_drawn_pictures.moc"
