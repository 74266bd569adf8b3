#include "picture_control.h"

#include <QMouseEvent>
#include <QPainter>

#include <utility>

namespace widgets {

PictureControl::PictureControl(QWidget* parent)
    : QWidget(parent)
{
}

void PictureControl::setDrawing(Drawing drawing)
{
    drawing_ = std::move(drawing);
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
    if (cache_.isNull() || cache_.devicePixelRatio() != ratio || cache_.size() != pixels) {
        cache_ = QPixmap(pixels);
        cache_.setDevicePixelRatio(ratio);
        cache_.fill(Qt::transparent);
        QPainter painter(&cache_);
        drawing_(painter, size());
    }
    return cache_;
}

void PictureControl::paintEvent(QPaintEvent*)
{
    if (!drawing_)
        return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, picture());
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

} // namespace widgets
