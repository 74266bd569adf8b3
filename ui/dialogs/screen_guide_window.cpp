// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#include "screen_guide_window.h"

#include "main_window_pictures.h"

#include "ui/common/spoken_notice.h"

#include <QLabel>

#include <array>

namespace dialogs {

namespace {

constexpr WindowLook look{
    widgets::WindowId::ScreenGuide, u"画面の見方", {1770, 1530, 9480, 4125}, std::nullopt};

// The click areas lie over the parts of the pictured main window that they explain.
constexpr char statusLine[] = "Label1";
// The status line's own dark blue, darker than the standard navy.
constexpr QColor statusNavy{0, 0, 64};
constexpr char minimiseArea[] = "Image6";
constexpr char exitArea[] = "Image5";

constexpr std::array controls{
    clickArea("Image11", {120, 1080, 375, 1695}, u"周期のボタンの説明").withPointer(),
    clickArea("Image10", {600, 720, 6495, 255}, u"族のボタンの説明"),
    clickArea("Image9", {6480, 3720, 615, 255}, u"計算ボタンの説明").withPointer(),
    clickArea("Image8", {5400, 3720, 1095, 255}, u"クリヤーボタンの説明").withPointer(),
    clickArea("Image7", {4320, 3720, 1095, 255}, u"アンドゥボタンの説明").withPointer(),
    clickArea(minimiseArea, {240, 3840, 615, 135}, u"アイコン化ボタンの説明").withPointer(),
    label(statusLine, {3720, 360, 2535, 375}, u"").inColour(statusNavy),
    clickArea(exitArea, {240, 3600, 615, 135}, u"終了ボタンの説明").withPointer(),
    clickArea("Image4", {1800, 3480, 1455, 495}, u"表示窓の説明を開く").withPointer(),
    clickArea("Image3", {7320, 600, 2175, 3615}, u"倍率設定と情報ウインドウの説明を開く")
        .withPointer(),
    clickArea("Image2", {600, 1080, 6615, 1695}, u"アイコンの説明を開く").withPointer(),
    picture("Image1", {0, 0, 9510, 4140}, mainpictures::drawWholeWindow, u"画面の見方を閉じる")
        .describedAs(u"メニューと窓枠も含めたメインウインドウ全体の図")
        .withPointer(),
};

// Tab meets the areas in this order: the buttons beside and above the table, the table, the
// right panel and the strip below.
constexpr std::array links{
    Link{.control = "Image11", .message = u"その周期の周期表の早覚えが出ます", .title = u"HELP"},
    Link{.control = "Image10", .message = u"その族の周期表の早覚えが出ます", .title = u"HELP"},
    Link{.control = "Image2", .opens = WindowId::Legend},
    Link{.control = "Image3", .opens = WindowId::UsageGuide},
    Link{.control = "Image4", .opens = WindowId::UsageGuide},
    Link{.control = exitArea, .message = u"終了します。", .title = u"終了ボタン", .closes = true},
    Link{.control = "Image7", .message = u"何か動作をする前の値に戻します。", .title = u"アンドゥ"},
    Link{.control = "Image8", .message = u"今までの内容をクリヤーします。", .title = u"クリヤー"},
    Link{.control = "Image9", .message = u"質量の合計を出します。", .title = u"計算"},
    Link{.control = "Image1", .closes = true},
};

} // namespace

ScreenGuideWindow::ScreenGuideWindow(widgets::WindowShell& shell, QWidget* parent)
    : AuxWindow(shell, {look, controls, links}, parent)
{
    // The minimise area only tells what the button does, in the status line.
    auto* line = control<QLabel>(statusLine);
    auto* notice = new widgets::SpokenNotice(this);
    onClick(control<QWidget>(minimiseArea), [line, notice] {
        line->setText(QStringLiteral("アイコン化します"));
        // A screen reader speaks a label's new text only while it has the focus.
        notice->say(line->text());
    });
    // Tab meets the two small buttons' areas one after the other.
    setTabOrder(control<QWidget>(exitArea), control<QWidget>(minimiseArea));
}

} // namespace dialogs
