#include "form7.h"

#include "app/window_shell.h"
#include "assets/pictures.h"
#include "chem/decimal_reader.h"
#include "chem/multiplier_rounding.h"
#include "controls.h"
#include "links.h"

#include <QLineEdit>

#include <array>
#include <optional>
#include <utility>

using namespace dialogs;

namespace {

constexpr WindowLook look{"Form7", u"倍数入力ウインドゥ", {3780, 2310, 4680, 2310}, std::nullopt};

void drawFace(QPainter& painter, QSize)
{
    pictures::drawMultiplierInput(painter);
}

constexpr std::array controls{
    textBox("Text1", {720, 1545, 1815, 270}, u"倍率"),
    clickArea("Image2", {0, 0, 615, 375}, u"使い方を開く"),
    clickArea("Image3", {3120, 1560, 855, 375}, u"倍率を決定する"),
    picture("Image1", {0, 0, 4680, 2310}, drawFace, u"倍率を入力する画面"),
};

constexpr std::array links{Link{.control = "Image2", .opens = WindowId::Form4}};

const QString caution = QStringLiteral("Caution");

} // namespace

Form7::Form7(WindowShell& shell, QWidget* parent, Confirm confirm)
    : AuxWindow(shell, look, parent)
    , confirm_(std::move(confirm))
{
    addControls(*this, controls);
    addLinks(*this, shell, links);
    text1_ = findChild<QLineEdit*>(QStringLiteral("Text1"));
    text1_->setFocus();
    onClick(findChild<QWidget*>(QStringLiteral("Image3")), [this] { confirmTypedNumber(); });
}

void Form7::confirmTypedNumber()
{
    const QString typed = text1_->text();
    // Text that is not a number is refused like the empty text: the window expects digits.
    const std::optional<chem::FixedPoint> value = chem::readDecimal(typed.toStdString());
    if (!value) {
        shell().showMessage(QStringLiteral("数字を入力してください"), caution,
                            MessageIcon::Information);
        return;
    }
    // A number the custom option could not apply is refused now, while the window that
    // takes it is still open, rather than later when the option is chosen.
    if (!chem::roundToMultiplier(*value)) {
        shell().showMessage(QStringLiteral("倍率は -32768 から 32767 までの数にしてください"),
                            caution, MessageIcon::Information);
        return;
    }
    confirm_(*value, typed);
    shell().closeWindow(this);
}
