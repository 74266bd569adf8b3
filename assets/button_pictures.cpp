// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#include "pictures.h"

#include "picture_parts.h"
#include "standard_colours.h"

#include <QPolygonF>

namespace pictures {
namespace {

constexpr QRect buttonRect{QPoint(0, 0), buttonSize};
// The lamp window in the middle of the plate.
constexpr QRect lampRect{13, 3, 16, 7};

// A downward triangle, five rows high, with a dark rim on its lower edges so it reads as
// a small raised arrow on the plate.
void drawTriangle(QPainter& painter, const QColor& colour, const QColor& rim)
{
    const double centre = buttonSize.width() / 2.0;
    const QPolygonF outer{QPointF(centre - 6.0, 3.0), QPointF(centre + 6.0, 3.0),
                          QPointF(centre, 9.0)};
    const QPolygonF inner{QPointF(centre - 5.0, 3.0), QPointF(centre + 5.0, 3.0),
                          QPointF(centre, 8.0)};
    painter.setBrush(rim);
    painter.drawPolygon(outer);
    painter.setBrush(colour);
    painter.drawPolygon(inner);
    painter.setBrush(Qt::NoBrush);
}

void drawUnlitLamp(QPainter& painter)
{
    painter.fillRect(lampRect, colours::darkGrey);
    drawEdge(painter, lampRect, colours::black, colours::white);
}

// The lit lamp glows in a fine chequer of green and yellow, the way a 16-colour screen
// shows a colour between the two.
void drawLitLamp(QPainter& painter)
{
    const QRect glow = lampRect.adjusted(1, 1, -1, -1);
    for (int y = glow.top(); y <= glow.bottom(); ++y)
        for (int x = glow.left(); x <= glow.right(); ++x)
            painter.fillRect(QRect(x, y, 1, 1),
                             (x + y) % 2 ? colours::yellow : colours::brightGreen);
    drawEdge(painter, lampRect, colours::black, colours::white);
}

} // namespace

void drawButton(QPainter& painter, ButtonPicture picture)
{
    painter.save();
    useCrispDrawing(painter);
    drawButtonFace(painter, buttonRect);
    switch (picture) {
    case ButtonPicture::GreenTriangle:
        drawTriangle(painter, colours::brightGreen, colours::green);
        break;
    case ButtonPicture::YellowTriangle:
        drawTriangle(painter, colours::yellow, colours::olive);
        break;
    case ButtonPicture::UnlitLamp:
        drawUnlitLamp(painter);
        break;
    case ButtonPicture::LitLamp:
        drawLitLamp(painter);
        break;
    }
    painter.restore();
}

} // namespace pictures
