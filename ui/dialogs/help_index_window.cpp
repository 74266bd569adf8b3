// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#include "help_index_window.h"

#include "main_window_pictures.h"

#include <array>

namespace dialogs {

namespace {

// Its own two colours beside the standard ones: the page and the About link.
constexpr QColor paleGreen{128, 255, 128};
constexpr QColor aboutRed{192, 0, 0};

constexpr WindowLook look{
    widgets::WindowId::HelpIndex, u"HELP", {3780, 2190, 5880, 2430}, paleGreen};

constexpr std::array controls{
    button("Command1", {0, 2160, 5895, 270}, u"OK"),
    picture("Image1", {3720, 720, 1800, 1050}, mainpictures::drawMiniature, u"画面の見方を開く")
        .describedAs(u"メインウインドウの縮図")
        .withPointer(),
    label("Label5", {240, 1560, 1935, 375}, u"バージョン情報").inColour(aboutRed),
    label("Label4", {240, 840, 2295, 255}, u"このソフトの使い方")
        .inColour(colours::blue)
        .withPointer(),
    label("Label3", {240, 1200, 1335, 255}, u"画面の見方").inColour(colours::blue).withPointer(),
    label("Label2", {240, 360, 2535, 255}, u"を求めるツールです。"),
    label("Label1", {240, 120, 5655, 255}, u"このソフトはアンモニアなどの多数の原子の総質量"),
};

// The three labels are links, and Tab stops after OK from the top down.
constexpr std::array links{
    Link{.control = "Command1", .closes = true},
    Link{.control = "Image1", .opens = WindowId::ScreenGuide},
    Link{.control = "Label4", .opens = WindowId::UsageGuide},
    Link{.control = "Label3", .opens = WindowId::ScreenGuide},
    Link{.control = "Label5", .opens = WindowId::About},
};

// Its two lines of text say what the program is for.
constexpr std::array description{"Label1", "Label2"};

} // namespace

WindowDescription helpIndexWindow()
{
    return {look, controls, links, description};
}

} // namespace dialogs
