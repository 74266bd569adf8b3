// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QPainter>
#include <QRect>
#include <QString>

// The program's pictures, drawn in device-independent pixels on a painter that may have any
// pixel ratio; only the standard 16 colours are used.
namespace pictures {

enum class PlateStyle { Gas, SolidNonMetal, LiquidNonMetal, SolidMetal, LiquidMetal, BlankCell };

inline constexpr QSize tileSize{25, 18};
inline constexpr QSize buttonSize{42, 13};
inline constexpr QSize stripSize{481, 44};
inline constexpr QSize panelSize{144, 237};
inline constexpr QSize multiplierInputSize{312, 154};

// An element tile: the plate of its style and the symbol in bold serif letters; an empty
// symbol draws the bare plate (the legend shows it so).
void drawTile(QPainter& painter, PlateStyle style, const QString& symbol);

enum class ButtonPicture { GreenTriangle, YellowTriangle, UnlitLamp, LitLamp };
void drawButton(QPainter& painter, ButtonPicture picture);

// The bottom strip of the main window, with its black display window.
inline constexpr QRect stripDisplayWindow{121, 6, 89, 25};
void drawStrip(QPainter& painter);
// The decorated board behind the right-hand panel of the main window.
void drawPanel(QPainter& painter);
// The face of the multiplier input window: help button, instruction, entry field, OK button.
void drawMultiplierInput(QPainter& painter);

} // namespace pictures
