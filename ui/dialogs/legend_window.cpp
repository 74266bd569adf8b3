// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#include "legend_window.h"

#include "assets/pictures.h"

#include <array>

namespace dialogs {
using pictures::ButtonPicture;
using pictures::PlateStyle;

namespace {

constexpr WindowLook look{
    widgets::WindowId::Legend, u"アイコンの説明", {3420, 1710, 3960, 4110}, colours::lightGrey};

// The plates of the tiles without their letters, and the small buttons, as the main window
// shows them.
template <PlateStyle style> void drawPlate(QPainter& painter, QSize)
{
    pictures::drawTile(painter, style, QString());
}
template <ButtonPicture button> void drawButton(QPainter& painter, QSize)
{
    pictures::drawButton(painter, button);
}

// Each row pairs a picture at Left 120 with its label.
constexpr Geometry tileAt(int top)
{
    return {120, top, 375, 270};
}
constexpr Geometry buttonAt(int top)
{
    return {120, top, 630, 195};
}

constexpr std::array controls{
    button("Command1", {0, 3840, 3975, 270}, u"Ok"),
    picture("Image8", tileAt(120), drawPlate<PlateStyle::SolidNonMetal>, u"固体の非金属の札"),
    label("Label1", {840, 120, 1935, 255}, u"単体は室温で固体"),
    picture("Image7", tileAt(600), drawPlate<PlateStyle::Gas>, u"気体の札"),
    label("Label2", {840, 600, 2055, 255}, u"単体は室温で気体"),
    picture("Image6", tileAt(1080), drawPlate<PlateStyle::LiquidNonMetal>, u"液体の非金属の札"),
    label("Label3", {840, 1080, 2175, 255}, u"単体は室温で液体"),
    picture("Image3", tileAt(1560), drawPlate<PlateStyle::SolidMetal>, u"金属の札"),
    label("Label5", {840, 1560, 3135, 255}, u"金属元素（他は非金属元素）"),
    picture("Image4", tileAt(2040), drawPlate<PlateStyle::LiquidMetal>, u"液体の金属の札"),
    label("Label6", {840, 2040, 2055, 255}, u"単体は室温で液体"),
    picture("Image5", tileAt(2400), drawPlate<PlateStyle::BlankCell>,
            u"ランタノイドとアクチノイドの欄"),
    label("Label9", {840, 2400, 2895, 615}, u"ランタノイドとアクチノイドが格納されています")
        .wrapped(),
    picture("Image1", buttonAt(3120), drawButton<ButtonPicture::LitLamp>, u"終了ボタンの絵"),
    label("Label10", {960, 3120, 2175, 255}, u"ソフトを終了します"),
    picture("Image2", buttonAt(3480), drawButton<ButtonPicture::GreenTriangle>,
            u"アイコン化ボタンの絵"),
    label("Label11", {960, 3480, 2055, 255}, u"アイコン化します"),
};

constexpr std::array links{Link{.control = "Command1", .closes = true}};

} // namespace

WindowDescription legendWindow()
{
    return {look, controls, links};
}

} // namespace dialogs
