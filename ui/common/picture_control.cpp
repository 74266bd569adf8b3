// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#include "picture_control.h"

#include "picture_accessibility.h"

#include "assets/standard_colours.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>

#include <utility>

namespace widgets {

PictureControl::PictureControl(QWidget* parent)
    : QWidget(parent)
{
    static const bool accessible = (installPictureAccessibility(), true);
    Q_UNUSED(accessible);
}

bool PictureControl::isPressable() const
{
    return isSignalConnected(QMetaMethod::fromSignal(&PictureControl::clicked));
}

void PictureControl::expandedChanged()
{
    if (!QAccessible::isActive())
        return;
    QAccessible::State changed;
    changed.expanded = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
}

void PictureControl::setDrawing(Drawing drawing, QImage drawnAtBuild)
{
    drawing_ = std::move(drawing);
    drawnAtBuild_ = std::move(drawnAtBuild);
    cache_ = QPixmap();
    update();
}

QPixmap PictureControl::picture()
{
    if (!drawing_)
        return {};
    const qreal ratio = devicePixelRatioF();
    // Judged by pixels: at a fractional ratio the pixel size is rounded, so the cached
    // picture's device-independent size is not the widget's size.
    const QSize pixels = size() * ratio;
    if (cache_.isNull() || cache_.devicePixelRatio() != ratio || cache_.size() != pixels)
        cache_ = rendered(ratio);
    return cache_;
}

QPixmap PictureControl::rendered(qreal ratio) const
{
    if (ratio == 1 && drawnAtBuild_.size() == size())
        return QPixmap::fromImage(drawnAtBuild_, Qt::NoFormatConversion);
    // Drawn on an image, which, unlike a pixmap, says when its pixels could not be allocated
    // (at a huge scale, under a memory limit): the picture is then left out.
    QImage image(size() * ratio, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return {};
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    drawing_(painter, size());
    painter.end();
    return QPixmap::fromImage(std::move(image), Qt::NoFormatConversion);
}

void PictureControl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (drawing_) {
        const QPixmap shown = picture();
        if (!shown.isNull())
            painter.drawPixmap(0, 0, shown);
    }
    // A click area has no picture of its own, but the keyboard reaches it too: the mark
    // frames the part of the picture beneath it. Only the keyboard gives these the focus.
    if (hasFocus()) {
        // Red shows on the light and the dark plates alike.
        painter.setPen(QPen(pictures::colours::red, 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(seenPart()).adjusted(1, 1, -1, -1));
    }
}

QRect PictureControl::seenPart() const
{
    QWidget* parent = parentWidget();
    if (!parent)
        return rect();
    QRect seen = rect() & QRect(mapFromParent(QPoint(0, 0)), parent->size());
    const QObjectList& siblings = parent->children();
    for (qsizetype i = siblings.indexOf(this) + 1; i < siblings.size(); ++i) {
        const auto* sibling = qobject_cast<const QWidget*>(siblings[i]);
        if (!sibling || sibling->isWindow() || !sibling->isVisible())
            continue;
        const QRect over = QRect(mapFromParent(sibling->pos()), sibling->size()) & seen;
        if (over.isEmpty())
            continue;
        if (over.left() == seen.left() && over.right() == seen.right()) {
            if (over.top() > seen.top())
                seen.setBottom(over.top() - 1);
            else if (over.bottom() < seen.bottom())
                seen.setTop(over.bottom() + 1);
        } else if (over.top() == seen.top() && over.bottom() == seen.bottom()) {
            if (over.left() > seen.left())
                seen.setRight(over.left() - 1);
            else if (over.right() < seen.right())
                seen.setLeft(over.right() + 1);
        }
    }
    return seen;
}

void PictureControl::mousePressEvent(QMouseEvent* event)
{
    clicks_.press(event);
}

void PictureControl::mouseReleaseEvent(QMouseEvent* event)
{
    if (clicks_.release(event, this))
        emit clicked();
}

void PictureControl::mouseDoubleClickEvent(QMouseEvent*)
{
    clicks_.cancel();
}

void PictureControl::keyPressEvent(QKeyEvent* event)
{
    const KeyPress press = reachableByKeys_ ? pressByKey(event) : KeyPress::None;
    if (press == KeyPress::None)
        return QWidget::keyPressEvent(event);
    if (press == KeyPress::Press)
        emit clicked();
}

} // namespace widgets
