// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#include "about_window.h"

#include "main_window_pictures.h"

#include "version/version.h"

#include <array>

namespace dialogs {

namespace {

constexpr WindowLook look{
    widgets::WindowId::About, u"バージョン情報", {5100, 2670, 4200, 2310}, colours::lightGrey};

constexpr std::array controls{
    frame("Frame1", {120, 0, 3975, 2175}, u"バージョン情報"),
    button("Command1", {2640, 1800, 975, 375}, u"OK").inFrame("Frame1"),
    picture("Image1", {120, 360, 1800, 1050}, mainpictures::drawMiniature,
            u"メインウインドウの縮図")
        .inFrame("Frame1"),
    label("Label4", {2040, 360, 1695, 255}, u"ハカリドン").inFrame("Frame1"),
    label("Label3", {2160, 840, 1335, 255}, version::aboutLine).inFrame("Frame1"),
    label("Label2", {360, 1440, 3015, 255}, u"1995.11.19    By ハカリドン制作室  ")
        .inFrame("Frame1"),
    label("Label1", {360, 1800, 1575, 255}, u"化学を学ぶ人へ").inFrame("Frame1"),
};

constexpr std::array links{Link{.control = "Command1", .closes = true}};

} // namespace

WindowDescription aboutWindow()
{
    return {look, controls, links};
}

} // namespace dialogs
