// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#include "option_button.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace mainwindow {
namespace {

// The caption's box: from the spacing right of the circle to the button's right edge.
QRect captionBox(const QStyle& style, const QStyleOptionButton& option, const QWidget* button)
{
    const QRect circle = style.subElementRect(QStyle::SE_RadioButtonIndicator, &option, button);
    const int spacing = style.pixelMetric(QStyle::PM_RadioButtonLabelSpacing, &option, button);
    QRect box = option.rect;
    box.setLeft(circle.left() + circle.width() + spacing);
    return QStyle::visualRect(option.direction, option.rect, box);
}

// Around the caption's text, as Qt's styles draw the focus of an option button.
QRect focusBox(const QStyle& style, const QStyleOptionButton& option, const QRect& caption)
{
    QRect text = style.itemTextRect(option.fontMetrics, caption,
                                    Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic,
                                    option.state & QStyle::State_Enabled, option.text);
    return text.adjusted(-3, -2, 3, 2).intersected(option.rect);
}

} // namespace

void OptionButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QRect caption = captionBox(*style(), option, this);
    QStyleOptionButton part = option;
    part.rect = style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, this);
    painter.drawPrimitive(QStyle::PE_IndicatorRadioButton, part);
    part.rect = caption;
    painter.drawControl(QStyle::CE_RadioButtonLabel, part);
    if (option.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(option);
        focus.rect = focusBox(*style(), option, caption);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

} // namespace mainwindow
