#include "pictures.h"

namespace pictures {

void drawTile(QPainter& painter, PlateStyle, const QString& symbol)
{
    painter.fillRect(QRect(QPoint(), tileSize), Qt::lightGray);
    painter.drawText(QRect(QPoint(), tileSize), Qt::AlignCenter, symbol);
}
void drawButton(QPainter& painter, ButtonPicture) { painter.fillRect(QRect(QPoint(), buttonSize), Qt::lightGray); }
void drawStrip(QPainter& painter) { painter.fillRect(QRect(QPoint(), stripSize), Qt::lightGray); }
void drawPanel(QPainter& painter) { painter.fillRect(QRect(QPoint(), panelSize), Qt::lightGray); }
void drawMultiplierInput(QPainter& painter)
{
    painter.fillRect(QRect(QPoint(), multiplierInputSize), Qt::lightGray);
}

} // namespace pictures
