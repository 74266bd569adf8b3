// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#include "usage_guide_window.h"

#include "assets/fonts.h"
#include "main_window_pictures.h"

#include <QLabel>
#include <QTextLayout>

#include <array>

namespace dialogs {

namespace {

constexpr WindowLook look{
    widgets::WindowId::UsageGuide, u"Form4", {3420, 1710, 7200, 4950}, colours::lightGrey};

constexpr FontSpec gothicSmall{pictures::fonts::standardGothic, 9.75};

constexpr char exampleLabel[] = "Label7";
constexpr char subscriptLabel[] = "Label8";

constexpr std::array controls{
    button("Command1", {0, 4680, 7215, 270}, u"OK"),
    clickArea("Image4", {240, 2880, 2055, 255}, u"倍率設定の説明").withPointer(),
    label("Label9", {2280, 2880, 4935, 255}, u"←倍率を設定する時はここを押してください"),
    label(subscriptLabel, {5400, 3720, 135, 255}, u"2").withFont(gothicSmall),
    label(exampleLabel, {2520, 3360, 3855, 1215},
          u"原子量を計算する時の倍率設定 ウインドウです。例えば、O   "
          u"なら、×2 をクリックしてOのボタンをクリックすれば良いわけです。")
        .wrapped(),
    line("Line4", 5520, 1440, 5520, 2640),
    line("Line3", 3720, 2640, 5520, 2640),
    line("Line2", 3720, 1440, 5520, 1440),
    line("Line1", 3720, 1440, 3720, 2640),
    label("Label6", {4440, 2400, 855, 255}, u"原子量"),
    label("Label5", {4440, 2160, 855, 255}, u"元素名"),
    label("Label4", {4080, 1800, 495, 375}, u"原子番号").withFont(gothicSmall).wrapped(),
    label("Label3", {4680, 1440, 855, 735}, u"元素記号")
        .withFont({pictures::fonts::standardGothic, 18})
        .wrapped(),
    label("Label2", {2520, 1080, 3855, 255}, u"現在選択している元素の情報です。"),
    label("Label1", {2520, 240, 3615, 615}, u"現在選択している元素とその倍率を表示します。")
        .wrapped(),
    picture("Image3", {240, 120, 1725, 675}, mainpictures::drawDisplayWindow, u"表示窓の図")
        .describedAs(u"メインウインドウの表示窓。カルシウムを倍率 12 で選んだところ"),
    picture("Image2", {120, 2880, 2175, 1710}, mainpictures::drawMultiplierFrame, u"倍率設定の図")
        .describedAs(u"メインウインドウの右の倍率設定。緑の帯と、×1 から ×12 までの倍率のボタン"),
    picture("Image1", {240, 1080, 1890, 1590}, mainpictures::drawInformationFrame,
            u"情報ウインドウの図")
        .describedAs(
            u"メインウインドウの情報ウインドウ。カルシウムの元素記号、原子番号、元素名と原子量"),
};

constexpr std::array links{
    Link{.control = "Command1", .closes = true},
    Link{.control = "Image4",
         .message = u"ここを押すと倍率設定ウインドウが出ます。（入力は数字だけでおねがいします）",
         .title = u"HELP"},
};

// Where the wrapped text of the label has the end of the character at index, relative to the
// label: the right edge of that character and the top of its line.
QPoint endOfCharacter(const QLabel& label, int index)
{
    QTextLayout layout(label.text(), label.font());
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    qreal top = 0;
    QPoint end;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(label.width());
        line.setPosition(QPointF(0, top));
        if (index >= line.textStart() && index < line.textStart() + line.textLength())
            end = QPoint(int(line.cursorToX(index + 1)), int(top));
        top += line.height();
    }
    layout.endLayout();
    return end;
}

// The "2" of the example sits just after its "O" and a little lower, so that the example
// reads as O₂ whatever the font does to the line breaks.
void placeSubscript(const QLabel& example, QLabel& subscript)
{
    const int oxygen = int(example.text().indexOf(u"O   "));
    const QPoint end = endOfCharacter(example, oxygen);
    const int lowered = example.fontMetrics().ascent() - subscript.fontMetrics().ascent() / 2;
    subscript.move(example.pos() + end + QPoint(1, lowered));
}

} // namespace

UsageGuideWindow::UsageGuideWindow(widgets::WindowShell& shell, QWidget* parent)
    : AuxWindow(shell, {look, controls, links}, parent)
{
    placeSubscript(*control<QLabel>(exampleLabel), *control<QLabel>(subscriptLabel));
}

} // namespace dialogs
