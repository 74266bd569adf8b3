// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
// The miniature of the main window, drawn at its own size from the main window's layout
// tables: a render of the window shrunk five times over would turn its letters and one-pixel
// lines into specks, and smoothing them would leave the 16 colours.
#include "main_window_pictures.h"

#include "assets/standard_colours.h"
#include "ui/common/twips.h"
#include "ui/main/command_buttons.h"
#include "ui/main/multiplier_sources.h"
#include "ui/main/picture_areas.h"
#include "ui/main/tile_table.h"

namespace dialogs::mainpictures {
namespace {

using namespace pictures::colours;

// The picture of the whole window (frame, title bar, menu bar, client area) that the
// miniature shrinks, in that picture's pixels.
constexpr QPoint clientOrigin{1, 40};

QRect onWindow(int left, int top, int width, int height)
{
    return widgets::twips::rect(left, top, width, height).translated(clientOrigin);
}

// A plate with a one-pixel edge, thin at any scale.
void plate(QPainter& painter, const QRect& place, const QColor& face, const QColor& edge)
{
    painter.fillRect(place, face);
    painter.setPen(QPen(edge, 0));
    painter.drawRect(place.adjusted(0, 0, -1, -1));
}

void drawBars(QPainter& painter)
{
    painter.fillRect(QRect(1, 1, 632, 19), navy); // title bar
    painter.fillRect(QRect(4, 3, 16, 16), blue);  // the icon
    painter.fillRect(QRect(26, 7, 64, 6), white); // the title
    for (int left : {598, 616})                   // minimise and close
        plate(painter, QRect(left, 3, 16, 14), lightGrey, black);
    painter.fillRect(QRect(1, 20, 632, 20), lightGrey); // menu bar
    for (const QRect& menu : {QRect(7, 26, 50, 7), QRect(70, 26, 46, 7)})
        painter.fillRect(menu, black);
}

QColor plateColour(pictures::PlateStyle style)
{
    using pictures::PlateStyle;
    return style == PlateStyle::SolidMetal || style == PlateStyle::LiquidMetal ? darkGrey
                                                                               : lightGrey;
}

void drawTable(QPainter& painter)
{
    using namespace mainwindow;
    for (const CommandButtonEntry& button : commandButtons())
        if (button.number < totalButton) // the group and period buttons
            plate(painter, onWindow(button.left, button.top, button.width, button.height),
                  lightGrey, darkGrey);
    for (const TileEntry& tile : tiles())
        if (tile.area == TileArea::Table)
            plate(painter, tileRect(tile).translated(clientOrigin), plateColour(plateStyle(tile)),
                  black);
}

void drawStripAndPanel(QPainter& painter)
{
    using namespace mainwindow;
    for (const PictureEntry& area : pictureAreas()) {
        const QRect place = onWindow(area.left, area.top, area.width, area.height);
        switch (area.kind) {
        case PictureKind::Strip:
            plate(painter, place, lightGrey, darkGrey);
            painter.fillRect(QRect(place.left() + 121, place.top() + 6, 89, 25), black);
            painter.fillRect(QRect(place.left(), place.top() + 2, place.width() - 10, 4),
                             brightGreen);
            break;
        case PictureKind::Panel:
            plate(painter, place, lightGrey, darkGrey);
            painter.fillRect(QRect(place.left() + 16, place.top() + 6, place.width() - 40, 4),
                             brightGreen);
            painter.fillRect(QRect(place.right() - 20, place.top() + 3, 10, 10), green);
            break;
        case PictureKind::YellowTriangle:
            plate(painter, place, yellow, black);
            break;
        case PictureKind::LitLamp:
            plate(painter, place, brightGreen, black);
            break;
        case PictureKind::GreenTriangle: // hidden at start
        case PictureKind::UnlitLamp:     // covered by the lit lamp
        case PictureKind::ClickArea:
            break;
        }
    }
    for (const FrameEntry& frame : frames()) {
        const QRect place = onWindow(frame.left, frame.top, frame.width, frame.height);
        plate(painter, place.adjusted(0, 6, 0, 0), lightGrey, darkGrey);
        if (frame.contents != FrameContents::MultiplierOptions)
            continue;
        for (const MultiplierOption& option : multiplierOptions()) {
            const QRect button =
                widgets::twips::rect(option.left, option.top, option.width, option.height)
                    .translated(place.topLeft());
            painter.fillRect(QRect(button.left() + 2, button.top() + 3, 10, 10), white);
        }
    }
    // The three commands lie on the strip.
    for (const CommandButtonEntry& button : commandButtons())
        if (button.number >= totalButton)
            plate(painter, onWindow(button.left, button.top, button.width, button.height),
                  lightGrey, black);
}

} // namespace

void drawMiniature(QPainter& painter, QSize size)
{
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.scale(size.width() / qreal(wholeWindowSize.width()),
                  size.height() / qreal(wholeWindowSize.height()));
    painter.fillRect(QRect(QPoint(), wholeWindowSize), black); // the frame
    painter.fillRect(QRect(clientOrigin, QSize(632, 236)), lightGrey);
    drawBars(painter);
    drawTable(painter);
    drawStripAndPanel(painter);
}

} // namespace dialogs::mainpictures
