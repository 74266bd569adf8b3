// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#include "pictures.h"

#include "fonts.h"
#include "picture_parts.h"
#include "standard_colours.h"

#include <QPolygonF>

namespace pictures {
namespace {

constexpr QRect faceRect{QPoint(0, 0), multiplierInputSize};
// The help button lies in the click area 0..41 x 0..25, the OK button in 208..265 x 104..129.
constexpr QRect helpButtonRect{1, 1, 24, 24};
constexpr QRect instructionPanelRect{8, 32, 296, 58};
// The text box lies exactly over this field; only the frame round it shows.
constexpr QRect entryFieldRect{48, 103, 121, 18};
constexpr QRect okButtonRect{208, 104, 57, 25};

QFont crispFont(const char16_t* family, double points, bool bold)
{
    QFont font = fonts::face(family, points, bold);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

// The Japanese faces draw Latin letters thin and narrow; the button captions want a real
// bold sans serif.
QFont captionFont(double points)
{
    QFont font = crispFont(fonts::gothic, points, true);
    font.setFamilies({QStringLiteral("Nimbus Sans"), QStringLiteral("Arial"),
                      QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans"),
                      QString::fromUtf16(fonts::gothic)});
    return font;
}

// A round yellow badge with a blue question mark: the help of 16-colour days.
void drawHelpButton(QPainter& painter)
{
    drawButtonFace(painter, helpButtonRect);
    const QRectF badge(QPointF(helpButtonRect.left() + 4, helpButtonRect.top() + 4),
                       QSizeF(16, 16));
    painter.setPen(QPen(colours::navy, 1.0));
    painter.setBrush(colours::yellow);
    painter.drawEllipse(badge.adjusted(0.5, 0.5, -0.5, -0.5));
    painter.setBrush(Qt::NoBrush);
    painter.setPen(colours::blue);
    painter.setFont(captionFont(10.5));
    painter.drawText(badge, Qt::AlignCenter, QStringLiteral("?"));
    painter.setPen(Qt::NoPen);
}

void drawInstruction(QPainter& painter)
{
    painter.fillRect(instructionPanelRect, colours::lightGrey);
    drawDeepSunkenEdge(painter, instructionPanelRect);
    QFont font = crispFont(fonts::gothic, 13.5, true);
    font.setItalic(true);
    painter.setFont(font);
    painter.setPen(colours::black);
    painter.drawText(instructionPanelRect, Qt::AlignCenter,
                     QStringLiteral("倍率を入力してください"));
    painter.setPen(Qt::NoPen);
}

void drawEntryField(QPainter& painter)
{
    painter.fillRect(entryFieldRect, colours::white);
    drawDeepSunkenEdge(painter, entryFieldRect.adjusted(-2, -2, 2, 2));
}

// A green tick, thick enough to read at a glance, beside the caption.
void drawOkButton(QPainter& painter)
{
    drawButtonFace(painter, okButtonRect);
    const QPointF origin = okButtonRect.topLeft() + QPointF(9, 6);
    const QPolygonF tick{origin + QPointF(0, 6),  origin + QPointF(3, 6),  origin + QPointF(5, 9),
                         origin + QPointF(11, 0), origin + QPointF(14, 0), origin + QPointF(6, 13),
                         origin + QPointF(4, 13)};
    painter.setPen(QPen(colours::green, 1.0));
    painter.setBrush(colours::brightGreen);
    painter.drawPolygon(tick);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(colours::black);
    painter.setFont(captionFont(10));
    painter.drawText(okButtonRect.adjusted(24, 0, -4, 0), Qt::AlignVCenter | Qt::AlignLeft,
                     QStringLiteral("OK"));
    painter.setPen(Qt::NoPen);
}

} // namespace

void drawMultiplierInput(QPainter& painter)
{
    painter.save();
    useCrispDrawing(painter);
    painter.fillRect(faceRect, colours::lightGrey);
    drawHelpButton(painter);
    drawInstruction(painter);
    drawEntryField(painter);
    drawOkButton(painter);
    painter.restore();
}

} // namespace pictures
