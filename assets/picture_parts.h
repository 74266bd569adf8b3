// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QPainter>
#include <QPolygon>
#include <QRect>

// The parts the pictures are built from: the one-pixel bands of the 1990s raised and sunken
// faces, button faces and lamps. All sizes are in device-independent pixels; the painter
// draws without antialiasing, so a band stays one solid colour at any pixel ratio.
namespace pictures {

// Turns antialiasing off for the drawing that follows: blended edge colours would fall
// outside the 16-colour palette.
void useCrispDrawing(QPainter& painter);

// A frame of one-pixel bands just inside rect: topLeft along the top and left, bottomRight
// along the bottom and right.
void drawEdge(QPainter& painter, const QRect& rect, const QColor& topLeft,
              const QColor& bottomRight);

// A face lit from the top left: a white and a dark-grey band, inside rect.
void drawRaisedEdge(QPainter& painter, const QRect& rect);
// A hollow: a dark-grey and a white band, inside rect.
void drawSunkenEdge(QPainter& painter, const QRect& rect);
// The deeper two-band hollow of an entry field or a display window.
void drawDeepSunkenEdge(QPainter& painter, const QRect& rect);
// A push button's face: black outline, white and dark-grey bevel, light-grey face.
void drawButtonFace(QPainter& painter, const QRect& rect);
// A one-pixel bright-green line through the given corners, which must turn at right angles.
void drawGreenLine(QPainter& painter, const QPolygon& corners);
// A small square signal lamp lit bright green, in a black rim.
void drawGreenLamp(QPainter& painter, const QRect& rect);

} // namespace pictures
