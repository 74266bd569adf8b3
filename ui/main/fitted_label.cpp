#include "fitted_label.h"

#include <QFontMetrics>

namespace mainwindow {

namespace {

constexpr int smallestPixelSize = 6;

} // namespace

FittedLabel::FittedLabel(const QFont& designedFont, QWidget* parent)
    : QLabel(parent)
    , designedFont_(designedFont)
{
    setFont(designedFont_);
}

void FittedLabel::setFittedText(const QString& text)
{
    setText(text);
    fitted_ = false;
    if (isVisible())
        fit();
}

void FittedLabel::showEvent(QShowEvent* event)
{
    if (!fitted_)
        fit();
    QLabel::showEvent(event);
}

void FittedLabel::fit()
{
    QFont font = designedFont_;
    const int room = contentsRect().width();
    while (font.pixelSize() > smallestPixelSize &&
           QFontMetrics(font).horizontalAdvance(text()) > room)
        font.setPixelSize(font.pixelSize() - 1);
    setFont(font);
    fitted_ = true;
}

} // namespace mainwindow
