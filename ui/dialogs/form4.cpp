#include "form4.h"

#include "controls.h"
#include "links.h"
#include "main_window_pictures.h"
#include "ui/common/fonts.h"

#include <QLabel>
#include <QTextLayout>

#include <array>

using namespace dialogs;

namespace {

constexpr WindowLook look{"Form4", u"Form4", {3420, 1710, 7200, 4950}, qRgb(192, 192, 192)};

constexpr FontSpec gothicSmall{fonts::standardGothic, 9.75};

constexpr std::array controls{
    ControlSpec{
        .kind = Kind::Button, .name = "Command1", .place = {0, 4680, 7215, 270}, .text = u"OK"},
    ControlSpec{.kind = Kind::ClickArea,
                .name = "Image4",
                .place = {240, 2880, 2055, 255},
                .accessibleName = u"倍率設定の説明",
                .pointer = true},
    ControlSpec{.kind = Kind::Label,
                .name = "Label9",
                .place = {2280, 2880, 4935, 255},
                .text = u"←倍率を設定する時はここを押してください"},
    ControlSpec{.kind = Kind::Label,
                .name = "Label8",
                .place = {5400, 3720, 135, 255},
                .text = u"2",
                .font = gothicSmall},
    ControlSpec{.kind = Kind::Label,
                .name = "Label7",
                .place = {2520, 3360, 3855, 1215},
                .text = u"原子量を計算する時の倍率設定 ウインドウです。例えば、O   "
                        u"なら、×2 をクリックしてOのボタンをクリックすれば良いわけです。",
                .wrap = true},
    ControlSpec{.kind = Kind::Line, .name = "Line4", .place = line(5520, 1440, 5520, 2640)},
    ControlSpec{.kind = Kind::Line, .name = "Line3", .place = line(3720, 2640, 5520, 2640)},
    ControlSpec{.kind = Kind::Line, .name = "Line2", .place = line(3720, 1440, 5520, 1440)},
    ControlSpec{.kind = Kind::Line, .name = "Line1", .place = line(3720, 1440, 3720, 2640)},
    ControlSpec{
        .kind = Kind::Label, .name = "Label6", .place = {4440, 2400, 855, 255}, .text = u"原子量"},
    ControlSpec{
        .kind = Kind::Label, .name = "Label5", .place = {4440, 2160, 855, 255}, .text = u"元素名"},
    ControlSpec{.kind = Kind::Label,
                .name = "Label4",
                .place = {4080, 1800, 495, 375},
                .text = u"原子番号",
                .font = gothicSmall,
                .wrap = true},
    ControlSpec{.kind = Kind::Label,
                .name = "Label3",
                .place = {4680, 1440, 855, 735},
                .text = u"元素記号",
                .font = {fonts::standardGothic, 18},
                .wrap = true},
    ControlSpec{.kind = Kind::Label,
                .name = "Label2",
                .place = {2520, 1080, 3855, 255},
                .text = u"現在選択している元素の情報です。"},
    ControlSpec{.kind = Kind::Label,
                .name = "Label1",
                .place = {2520, 240, 3615, 615},
                .text = u"現在選択している元素とその倍率を表示します。",
                .wrap = true},
    ControlSpec{.kind = Kind::Picture,
                .name = "Image3",
                .place = {240, 120, 1725, 675},
                .accessibleName = u"表示窓の図",
                .draw = mainpictures::drawDisplayWindow},
    ControlSpec{.kind = Kind::Picture,
                .name = "Image2",
                .place = {120, 2880, 2175, 1710},
                .accessibleName = u"倍率設定の図",
                .draw = mainpictures::drawMultiplierFrame},
    ControlSpec{.kind = Kind::Picture,
                .name = "Image1",
                .place = {240, 1080, 1890, 1590},
                .accessibleName = u"情報ウインドウの図",
                .draw = mainpictures::drawInformationFrame},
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

Form4::Form4(WindowShell& shell, QWidget* parent)
    : AuxWindow(shell, look, parent)
{
    addControls(*this, controls);
    addLinks(*this, shell, links);
    placeSubscript(*findChild<QLabel*>(QStringLiteral("Label7")),
                   *findChild<QLabel*>(QStringLiteral("Label8")));
}
