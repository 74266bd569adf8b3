// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#include "pictures.h"

#include "picture_parts.h"
#include "standard_colours.h"

namespace pictures {
namespace {

constexpr QRect panelRect{QPoint(0, 0), panelSize};
// The hollows behind the multiplier frame (16..137 x 16..113) and the information frame
// (16..137 x 120..225), one pixel of floor showing round each frame.
constexpr QRect upperFieldRect{13, 13, 127, 103};
constexpr QRect lowerFieldRect{13, 117, 127, 111};
// The green bar opens the multiplier input through the click area 16..137 x 0..17, so the
// bar with its lamp lies wholly inside that area.
constexpr int barLeft = 16;
constexpr QRect barLampRect{126, 2, 9, 9};
constexpr QRect footSquareRect{129, 229, 6, 5};

void drawGreenBar(QPainter& painter)
{
    const int lampLeft = barLampRect.left() - 1;
    drawGreenLine(painter, QPolygon{{barLeft, 5}, {lampLeft, 5}});
    drawGreenLine(painter, QPolygon{{barLeft, 7}, {lampLeft, 7}});
    drawGreenLamp(painter, barLampRect);
    painter.fillRect(barLampRect.adjusted(3, 3, -3, -3), colours::green);
}

void drawFootLine(QPainter& painter)
{
    painter.fillRect(QRect(6, 231, footSquareRect.left() - 7, 1), colours::darkGrey);
    painter.fillRect(footSquareRect, colours::black);
}

} // namespace

void drawPanel(QPainter& painter)
{
    painter.save();
    useCrispDrawing(painter);
    painter.fillRect(panelRect, colours::lightGrey);
    drawRaisedEdge(painter, panelRect);
    drawGreenBar(painter);
    drawDeepSunkenEdge(painter, upperFieldRect);
    drawDeepSunkenEdge(painter, lowerFieldRect);
    drawFootLine(painter);
    painter.restore();
}

} // namespace pictures
