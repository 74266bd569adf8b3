// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#include "picture_parts.h"

#include "standard_colours.h"

namespace pictures {

void useCrispDrawing(QPainter& painter)
{
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.setPen(Qt::NoPen);
}

void drawEdge(QPainter& painter, const QRect& rect, const QColor& topLeft,
              const QColor& bottomRight)
{
    painter.fillRect(QRect(rect.left(), rect.top(), rect.width(), 1), topLeft);
    painter.fillRect(QRect(rect.left(), rect.top(), 1, rect.height()), topLeft);
    painter.fillRect(QRect(rect.left(), rect.bottom(), rect.width(), 1), bottomRight);
    painter.fillRect(QRect(rect.right(), rect.top(), 1, rect.height()), bottomRight);
}

void drawRaisedEdge(QPainter& painter, const QRect& rect)
{
    drawEdge(painter, rect, colours::white, colours::darkGrey);
}

void drawSunkenEdge(QPainter& painter, const QRect& rect)
{
    drawEdge(painter, rect, colours::darkGrey, colours::white);
}

void drawDeepSunkenEdge(QPainter& painter, const QRect& rect)
{
    drawSunkenEdge(painter, rect);
    drawEdge(painter, rect.adjusted(1, 1, -1, -1), colours::black, colours::lightGrey);
}

void drawButtonFace(QPainter& painter, const QRect& rect)
{
    painter.fillRect(rect, colours::lightGrey);
    drawEdge(painter, rect, colours::black, colours::black);
    drawRaisedEdge(painter, rect.adjusted(1, 1, -1, -1));
}

void drawGreenLine(QPainter& painter, const QPolygon& corners)
{
    for (qsizetype i = 1; i < corners.size(); ++i)
        painter.fillRect(QRect(corners[i - 1], corners[i]).normalized(), colours::brightGreen);
}

void drawGreenLamp(QPainter& painter, const QRect& rect)
{
    painter.fillRect(rect, colours::black);
    painter.fillRect(rect.adjusted(1, 1, -1, -1), colours::brightGreen);
    drawEdge(painter, rect.adjusted(1, 1, -1, -1), colours::brightGreen, colours::green);
}

} // namespace pictures
