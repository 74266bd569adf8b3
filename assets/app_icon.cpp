#include "app_icon.h"

namespace pictures {

QImage iconImage(int size)
{
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::blue);
    return image;
}

QIcon appIcon() { return QIcon(QPixmap::fromImage(iconImage())); }

} // namespace pictures
