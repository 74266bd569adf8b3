// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#include "message_text.h"

#include "message_box_accessibility.h"

#include <QPaintEvent>
#include <QPainter>
#include <QTextOption>

#include <cmath>

namespace widgets {
namespace {

// A label starts a new line at each line feed; one layout does the same at a line separator.
QString withLineSeparators(QString text)
{
    return text.replace(u'\n', QChar::LineSeparator);
}

} // namespace

MessageText::MessageText(const QString& text, QWidget* parent)
    : QWidget(parent)
    , text_(text)
    , lines_(withLineSeparators(text), font())
{
    QTextOption option(Qt::AlignLeft);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    lines_.setTextOption(option);
    lines_.setCacheEnabled(true);
    installMessageBoxAccessibility();
    setAccessibleName(text);
}

void MessageText::breakLines(int width)
{
    lines_.setFont(font());
    lines_.beginLayout();
    qreal height = 0;
    qreal widest = 0;
    for (QTextLine line = lines_.createLine(); line.isValid(); line = lines_.createLine()) {
        line.setLineWidth(width);
        line.setLeadingIncluded(true);
        line.setPosition(QPointF(0, height));
        height += line.height();
        widest = std::max(widest, line.naturalTextWidth());
    }
    lines_.endLayout();
    const bool wrapped = lines_.lineCount() > text_.count(u'\n') + 1;
    broken_ = QSize(wrapped ? width : int(std::ceil(widest)), int(std::ceil(height)));
    updateGeometry();
    emit linesBroken();
}

void MessageText::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    lines_.draw(&painter, QPointF(), {}, event->rect());
}

} // namespace widgets
