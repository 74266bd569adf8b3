#include "form2.h"

#include "controls.h"
#include "links.h"
#include "main_window_pictures.h"

#include <array>

using namespace dialogs;

namespace {

constexpr WindowLook look{
    "Form2", u"バージョン情報", {5100, 2670, 4200, 2310}, qRgb(192, 192, 192)};

constexpr std::array controls{
    ControlSpec{.kind = Kind::Frame,
                .name = "Frame1",
                .place = {120, 0, 3975, 2175},
                .text = u"バージョン情報"},
    ControlSpec{.kind = Kind::Button,
                .name = "Command1",
                .place = {2640, 1800, 975, 375},
                .text = u"OK",
                .container = "Frame1"},
    ControlSpec{.kind = Kind::Picture,
                .name = "Image1",
                .place = {120, 360, 1800, 1050},
                .accessibleName = u"メインウインドウの縮図",
                .draw = mainpictures::drawMiniature,
                .container = "Frame1"},
    ControlSpec{.kind = Kind::Label,
                .name = "Label4",
                .place = {2040, 360, 1695, 255},
                .text = u"ハカリドン",
                .container = "Frame1"},
    ControlSpec{.kind = Kind::Label,
                .name = "Label3",
                .place = {2160, 840, 1335, 255},
                .text = u"Version 2.0",
                .container = "Frame1"},
    ControlSpec{.kind = Kind::Label,
                .name = "Label2",
                .place = {360, 1440, 3015, 255},
                .text = u"1995.11.19    By ハカリドン制作室  ",
                .container = "Frame1"},
    ControlSpec{.kind = Kind::Label,
                .name = "Label1",
                .place = {360, 1800, 1575, 255},
                .text = u"化学を学ぶ人へ",
                .container = "Frame1"},
};

constexpr std::array links{Link{.control = "Command1", .closes = true}};

} // namespace

Form2::Form2(WindowShell& shell, QWidget* parent)
    : AuxWindow(shell, look, parent)
{
    addControls(*this, controls);
    addLinks(*this, shell, links);
}
