// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#include "multiplier_input_window.h"

#include "length_limit.h"

#include "assets/pictures.h"
#include "chem/decimal_reader.h"
#include "chem/multiplier_rounding.h"
#include "ui/common/typed_multiplier.h"
#include "ui/common/window_shell.h"

#include <QLineEdit>

#include <array>
#include <limits>
#include <optional>

namespace dialogs {

namespace {

constexpr WindowLook look{widgets::WindowId::MultiplierInput,
                          u"倍数入力ウインドゥ",
                          {3780, 2310, 4680, 2310},
                          std::nullopt};

void drawFace(QPainter& painter, QSize)
{
    pictures::drawMultiplierInput(painter);
}

constexpr char typedNumberBox[] = "Text1";
constexpr char helpArea[] = "Image2";
constexpr char confirmArea[] = "Image3";

constexpr std::array controls{
    textBox(typedNumberBox, {720, 1545, 1815, 270}, u"倍率"),
    clickArea(helpArea, {0, 0, 615, 375}, u"使い方を開く"),
    clickArea(confirmArea, {3120, 1560, 855, 375}, u"倍率を決定する"),
    picture("Image1", {0, 0, 4680, 2310}, drawFace, u"倍率を入力する画面"),
};

constexpr std::array links{Link{.control = helpArea, .opens = WindowId::UsageGuide}};

const QString caution = QStringLiteral("Caution");
const QString notANumber = QStringLiteral("数字を入力してください");

// The longest text the box takes, as many characters as a Qt text box takes by default. A
// longer paste is refused whole, never cut to fit: the number cut would be another number.
constexpr qsizetype longestText = 32767;

} // namespace

MultiplierInputWindow::MultiplierInputWindow(widgets::WindowShell& shell, QWidget* parent)
    : AuxWindow(shell, {look, controls, links}, parent)
    , typedNumber_(control<QLineEdit>(typedNumberBox))
{
    typedNumber_->setMaxLength(std::numeric_limits<int>::max());
    // The constructor's shell parameter hides the member function of that name.
    typedNumber_->setValidator(new LengthLimit(
        longestText, [this] { this->shell().later(this, [this] { refuseText(); }); },
        typedNumber_));
    typedNumber_->setFocus();
    onClick(control<QWidget>(confirmArea),
            [this] { this->shell().later(this, [this] { confirmTypedNumber(); }); });
    // Tab goes from the number typed to the button that confirms it, then to the help.
    setTabOrder(typedNumber_, control<QWidget>(confirmArea));
    setTabOrder(control<QWidget>(confirmArea), control<QWidget>(helpArea));
}

void MultiplierInputWindow::refuseText()
{
    shell().showMessage(notANumber, caution, widgets::MessageIcon::Information);
}

void MultiplierInputWindow::confirmTypedNumber()
{
    const QString typed = typedNumber_->text();
    // Text that is not a number is refused like the empty text: the window expects digits.
    // So is text longer than the box takes, which can come in past its checks (set by a
    // screen reader, for one).
    const std::optional<chem::FixedPoint> value =
        typed.size() <= longestText ? chem::readDecimal(typed.toStdString()) : std::nullopt;
    if (!value)
        return refuseText();
    // A number the custom option could not apply is refused now, while the window that
    // takes it is still open, rather than later when the option is chosen.
    const std::optional<chem::CustomMultiplier> number = chem::customMultiplierOf(*value);
    if (!number) {
        shell().showMessage(QStringLiteral("倍率は -32768 から 32767 までの数にしてください"),
                            caution, widgets::MessageIcon::Information);
        return;
    }
    shell().closeWindow(this, QVariant::fromValue(widgets::TypedMultiplier{*number, typed}));
}

} // namespace dialogs
