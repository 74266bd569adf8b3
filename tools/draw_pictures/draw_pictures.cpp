// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
// Draws the main window's tiles and the icon's sizes with the program's own drawing code, at
// pixel ratio 1, and writes them as a C++ source that the main window links:
//   hakaridon_draw_pictures OUTPUT.cpp
// The build runs it; the program then shows these pictures at that ratio instead of drawing
// them at every start.
#include "assets/app_icon.h"
#include "assets/font_configuration.h"
#include "ui/main/tile_table.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QTextStream>

#include <cstdio>
#include <functional>

namespace {

// As the program draws at ratio 1: on a screen that is not scaled, hinted as there.
void drawLikeAnUnscaledScreen()
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    for (const char* scaling : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS",
                                "QT_ENABLE_HIGHDPI_SCALING", "QT_SCALE_FACTOR_ROUNDING_POLICY"})
        qunsetenv(scaling);
}

QImage drawn(QSize size, const std::function<void(QPainter&)>& draw)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    draw(painter);
    return image;
}

// The pixels as an array named name, and the picture that reads them.
QString pictureSource(QTextStream& out, const QString& name, const QImage& image)
{
    out << "alignas(4) constexpr std::uint32_t " << name << "[] = {";
    int column = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x, ++column)
            out << (column % 8 ? " " : "\n    ") << "0x" << Qt::hex << qSetFieldWidth(8)
                << qSetPadChar(u'0') << row[x] << qSetFieldWidth(0) << Qt::dec << ",";
    }
    out << "\n};\n";
    return QStringLiteral("{%1, %2, %3}").arg(image.width()).arg(image.height()).arg(name);
}

void writeSource(QTextStream& out)
{
    out << "// Drawn by hakaridon_draw_pictures at build time.\n"
           "#include \"ui/main/drawn_pictures.h\"\n\n#include <cstdint>\n\n"
           "namespace mainwindow {\nnamespace {\n\n";
    QStringList tilePictures;
    for (const mainwindow::TileEntry& tile : mainwindow::tiles())
        tilePictures << pictureSource(out, QStringLiteral("image%1").arg(tile.imageNumber),
                                      drawn(pictures::tileSize, [&tile](QPainter& painter) {
                                          mainwindow::drawTilePicture(painter, tile);
                                      }));
    QStringList iconPictures;
    for (const int side : pictures::iconSizes)
        iconPictures << pictureSource(out, QStringLiteral("icon%1").arg(side),
                                      pictures::iconImage(side));
    out << "\nconstexpr pictures::DrawnPicture tilePictures[] = {\n    "
        << tilePictures.join(QStringLiteral(",\n    "))
        << "};\nconstexpr pictures::DrawnPicture iconPictures[] = {\n    "
        << iconPictures.join(QStringLiteral(",\n    ")) << "};\n\n} // namespace\n\n"
        << "std::span<const pictures::DrawnPicture, tileCount> drawnTiles()\n{\n"
           "    return tilePictures;\n}\n\n"
           "std::span<const pictures::DrawnPicture> drawnIconSizes()\n{\n"
           "    return iconPictures;\n}\n\n} // namespace mainwindow\n";
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: hakaridon_draw_pictures OUTPUT.cpp\n");
        return 2;
    }
    drawLikeAnUnscaledScreen();
    // The faces and rendering rules that the program starts with.
    pictures::fonts::usePrivateConfiguration();
    QGuiApplication application(argc, argv);
    QSaveFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    QTextStream out(&file);
    writeSource(out);
    out.flush();
    return file.commit() ? 0 : 1;
}
