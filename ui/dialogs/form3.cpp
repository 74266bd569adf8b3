#include "form3.h"

#include "controls.h"
#include "links.h"
#include "main_window_pictures.h"

#include <array>

using namespace dialogs;

namespace {

constexpr WindowLook look{"Form3", u"HELP", {3780, 2190, 5880, 2430}, qRgb(128, 255, 128)};

constexpr QRgb linkBlue = qRgb(0, 0, 255);

constexpr std::array controls{
    ControlSpec{
        .kind = Kind::Button, .name = "Command1", .place = {0, 2160, 5895, 270}, .text = u"OK"},
    ControlSpec{.kind = Kind::Picture,
                .name = "Image1",
                .place = {3720, 720, 1800, 1050},
                .accessibleName = u"画面の見方を開く",
                .draw = mainpictures::drawMiniature,
                .pointer = true},
    ControlSpec{.kind = Kind::Label,
                .name = "Label5",
                .place = {240, 1560, 1935, 375},
                .text = u"バージョン情報",
                .colour = qRgb(192, 0, 0)},
    ControlSpec{.kind = Kind::Label,
                .name = "Label4",
                .place = {240, 840, 2295, 255},
                .text = u"このソフトの使い方",
                .colour = linkBlue,
                .pointer = true},
    ControlSpec{.kind = Kind::Label,
                .name = "Label3",
                .place = {240, 1200, 1335, 255},
                .text = u"画面の見方",
                .colour = linkBlue,
                .pointer = true},
    ControlSpec{.kind = Kind::Label,
                .name = "Label2",
                .place = {240, 360, 2535, 255},
                .text = u"を求めるツールです。"},
    ControlSpec{.kind = Kind::Label,
                .name = "Label1",
                .place = {240, 120, 5655, 255},
                .text = u"このソフトはアンモニアなどの多数の原子の総質量"},
};

constexpr std::array links{
    Link{.control = "Command1", .closes = true},
    Link{.control = "Image1", .opens = WindowId::Form5},
    Link{.control = "Label3", .opens = WindowId::Form5},
    Link{.control = "Label4", .opens = WindowId::Form4},
    Link{.control = "Label5", .opens = WindowId::Form2},
};

} // namespace

Form3::Form3(WindowShell& shell, QWidget* parent)
    : AuxWindow(shell, look, parent)
{
    addControls(*this, controls);
    addLinks(*this, shell, links);
}
