// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#include "pictures.h"

#include "picture_parts.h"
#include "standard_colours.h"

#include <QPolygon>

namespace pictures {
namespace {

constexpr QRect stripRect{QPoint(0, 0), stripSize};
// The pocket that holds the exit and minimise buttons (at 16..58 x 8..21 and 16..58 x 24..37).
constexpr QRect pocketRect{6, 6, 62, 33};
// The display window under the three green labels; the bezel around it breaks the top line.
constexpr QRect displayRect = stripDisplayWindow;
constexpr QRect displayBezelRect = displayRect.adjusted(-4, -4, 4, 4);
// The field of the three command buttons (at 288..473 x 16..34).
constexpr QRect commandFieldRect{283, 12, 195, 27};
constexpr QRect lampRect{466, 1, 9, 9};

void drawPocket(QPainter& painter)
{
    painter.fillRect(pocketRect, colours::darkGrey);
    drawEdge(painter, pocketRect, colours::black, colours::white);
}

void drawDisplayWindow(QPainter& painter)
{
    painter.fillRect(displayBezelRect, colours::lightGrey);
    drawRaisedEdge(painter, displayBezelRect);
    painter.fillRect(displayRect, colours::black);
    drawDeepSunkenEdge(painter, displayRect);
}

void drawCommandField(QPainter& painter)
{
    drawSunkenEdge(painter, commandFieldRect);
}

void drawGreenLines(QPainter& painter)
{
    const int lampLeft = lampRect.left() - 1;
    // The single line along the top; the display bezel is drawn over it afterwards.
    drawGreenLine(painter, QPolygon{{2, 2}, {lampLeft, 2}});
    // The double line runs along the bottom, climbs at the command field and returns to
    // the lamp just below the top line.
    drawGreenLine(painter, QPolygon{{2, 42}, {280, 42}, {280, 6}, {lampLeft, 6}});
    drawGreenLine(painter, QPolygon{{2, 40}, {278, 40}, {278, 4}, {lampLeft, 4}});
}

void drawLamp(QPainter& painter)
{
    drawGreenLamp(painter, lampRect);
    painter.fillRect(QRect(lampRect.left() + 2, lampRect.top() + 2, 2, 2), colours::white);
}

} // namespace

void drawStrip(QPainter& painter)
{
    painter.save();
    useCrispDrawing(painter);
    painter.fillRect(stripRect, colours::lightGrey);
    drawRaisedEdge(painter, stripRect);
    drawGreenLines(painter);
    drawPocket(painter);
    drawDisplayWindow(painter);
    drawCommandField(painter);
    drawLamp(painter);
    painter.restore();
}

} // namespace pictures
