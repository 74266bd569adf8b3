// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#include "pictures.h"

#include "fonts.h"
#include "picture_parts.h"
#include "standard_colours.h"

#include <QFontMetrics>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

namespace pictures {
namespace {

constexpr QRect plateRect{QPoint(0, 0), tileSize};
// The face inside the outline and the bevel, where the symbol is written.
constexpr QRect faceRect = plateRect.adjusted(2, 2, -2, -2);

// The colours of a plate: its face and the light and shaded bands of its bevel.
struct PlateColours {
    QColor face;
    QColor light;
    QColor shade;
};

bool isMetal(PlateStyle style)
{
    return style == PlateStyle::SolidMetal || style == PlateStyle::LiquidMetal;
}

bool isLiquid(PlateStyle style)
{
    return style == PlateStyle::LiquidNonMetal || style == PlateStyle::LiquidMetal;
}

PlateColours coloursOf(PlateStyle style)
{
    if (isMetal(style))
        return {colours::darkGrey, colours::lightGrey, colours::black};
    return {colours::lightGrey, colours::white, colours::darkGrey};
}

QPainterPath roundedShape(const QRect& rect, double radius)
{
    QPainterPath path;
    path.addRoundedRect(QRectF(rect), radius, radius);
    return path;
}

// The same bands as the square plate, cut by nested rounded outlines so that the corners
// are transparent.
void drawRoundedPlate(QPainter& painter, const PlateColours& tint)
{
    constexpr double radius = 4.0;
    const QPainterPath outline = roundedShape(plateRect, radius);
    const QPainterPath bevel = roundedShape(plateRect.adjusted(1, 1, -1, -1), radius - 1);
    const QPainterPath face = roundedShape(faceRect, radius - 2);
    painter.fillPath(outline, colours::black);
    painter.save();
    painter.setClipPath(bevel);
    painter.fillPath(bevel, tint.light);
    painter.fillPath(bevel.translated(1, 1), tint.shade);
    painter.fillPath(face, tint.face);
    painter.restore();
}

void drawSquarePlate(QPainter& painter, const PlateColours& tint)
{
    painter.fillRect(plateRect, colours::black);
    painter.fillRect(plateRect.adjusted(1, 1, -1, -1), tint.face);
    drawEdge(painter, plateRect.adjusted(1, 1, -1, -1), tint.light, tint.shade);
}

// Short white strokes like light caught on polished metal.
void drawMetalGlints(QPainter& painter)
{
    painter.setPen(QPen(colours::white, 1.0, Qt::SolidLine, Qt::SquareCap));
    painter.drawLine(QPointF(3.5, 6.5), QPointF(6.5, 3.5));
    painter.drawLine(QPointF(18.5, 14.5), QPointF(21.5, 11.5));
    painter.setPen(Qt::NoPen);
}

// The blank cell: a window onto nothing, with reflections across it.
void drawBlankCell(QPainter& painter)
{
    painter.fillRect(plateRect, colours::black);
    painter.fillRect(plateRect.adjusted(2, 2, -2, -2), colours::lightGrey);
    painter.save();
    painter.setClipRect(plateRect.adjusted(2, 2, -2, -2));
    painter.setPen(QPen(colours::white, 1.0, Qt::SolidLine, Qt::SquareCap));
    for (const double x : {6.5, 9.5, 17.5})
        painter.drawLine(QPointF(x - 1, 16.5), QPointF(x + 13, 1.5));
    painter.restore();
    painter.setPen(Qt::NoPen);
}

void drawPlate(QPainter& painter, PlateStyle style)
{
    useCrispDrawing(painter);
    if (style == PlateStyle::BlankCell) {
        drawBlankCell(painter);
        return;
    }
    const PlateColours plateColours = coloursOf(style);
    if (style == PlateStyle::Gas)
        drawRoundedPlate(painter, plateColours);
    else
        drawSquarePlate(painter, plateColours);
    if (isLiquid(style))
        drawEdge(painter, faceRect.adjusted(1, 1, -1, -1), colours::cyan, colours::cyan);
    if (isMetal(style))
        drawMetalGlints(painter);
}

// A plate is drawn once per style and pixel ratio; the 105 tiles then only add letters.
const QImage& cachedPlate(PlateStyle style, qreal ratio)
{
    static std::map<std::pair<PlateStyle, qreal>, QImage> plates;
    auto [it, inserted] = plates.try_emplace({style, ratio});
    if (inserted) {
        QImage& image = it->second;
        image =
            QImage(int(std::ceil(tileSize.width() * ratio)),
                   int(std::ceil(tileSize.height() * ratio)), QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::transparent);
        QPainter imagePainter(&image);
        drawPlate(imagePainter, style);
    }
    return it->second;
}

const QFont& symbolFont()
{
    static const QFont font = [] {
        // The mincho faces have no real bold; a Latin bold serif keeps two letters legible
        // on so small a plate. Liberation Serif, installed with the program, has the widths
        // of the usual Times faces and, being TrueType, opens far faster than a Type 1
        // face; naming one face spares the start-up a fallback list sorted over every
        // installed face.
        QFont f = fonts::face(fonts::mincho, 12, true);
        f.setFamily(QStringLiteral("Liberation Serif"));
        f.setStyleHint(QFont::Serif);
        f.setStyleStrategy(QFont::NoAntialias);
        return f;
    }();
    return font;
}

void drawSymbol(QPainter& painter, const QString& symbol)
{
    painter.setFont(symbolFont());
    painter.setPen(colours::black);
    static const QFontMetrics metrics(symbolFont());
    const int width = metrics.horizontalAdvance(symbol);
    // Too wide a symbol starts at the left edge, so only its last letter is cut.
    const int left = std::max(faceRect.left(), faceRect.left() + (faceRect.width() - width) / 2);
    const int capHeight = metrics.capHeight();
    const int baseline = faceRect.top() + (faceRect.height() + capHeight) / 2;
    painter.setClipRect(faceRect);
    painter.drawText(QPoint(left, baseline), symbol);
}

} // namespace

void drawTile(QPainter& painter, PlateStyle style, const QString& symbol)
{
    painter.save();
    if (painter.worldTransform().type() <= QTransform::TxTranslate)
        painter.drawImage(QPoint(0, 0), cachedPlate(style, painter.device()->devicePixelRatioF()));
    else
        drawPlate(painter, style);
    if (!symbol.isEmpty()) {
        useCrispDrawing(painter);
        drawSymbol(painter, symbol);
    }
    painter.restore();
}

} // namespace pictures
