// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#include "app_icon.h"

#include "standard_colours.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QPixmap>

#include <algorithm>
#include <array>
#include <map>

namespace pictures {
namespace {

// The icon is designed on a 32 x 32 grid; larger sizes scale the same shapes.
constexpr double grid = 32.0;
constexpr double frameWidth = 2.0;

// The flask's glass, grown by outset for its black outline.
QPainterPath flaskShape(double outset)
{
    QPainterPath body;
    body.addEllipse(QPointF(16, 19), 7.5 + outset, 7.5 + outset);
    QPainterPath neck;
    neck.addRect(QRectF(QPointF(14 - outset, 6), QPointF(18 + outset, 14)));
    QPainterPath rim;
    rim.addRect(QRectF(QPointF(12 - outset, 4 - outset), QPointF(20 + outset, 6 + outset)));
    return body.united(neck).united(rim);
}

void drawBackground(QPainter& painter)
{
    painter.fillRect(QRectF(0, 0, grid, grid), colours::cyan);
    painter.fillRect(QRectF(frameWidth, frameWidth, grid - 2 * frameWidth, grid - 2 * frameWidth),
                     colours::blue);
}

// Shapes are filled as paths, so small ellipses fall on the same pixels as large ones.
void fillEllipse(QPainter& painter, const QRectF& rect, const QColor& colour)
{
    QPainterPath path;
    path.addEllipse(rect);
    painter.fillPath(path, colour);
}

QPainterPath roundStroke(const QLineF& line, double width)
{
    QPainterPath path(line.p1());
    path.lineTo(line.p2());
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(Qt::RoundCap);
    return stroker.createStroke(path);
}

// The shapes that take path arithmetic, the same on the grid at every size: built once for
// all sizes.
struct GridShapes {
    QPainterPath glass = flaskShape(0);
    QPainterPath outline = flaskShape(1);
    QPainterPath wavingArm = roundStroke(QLineF(10, 17, 5.5, 11.5), 2);
    QPainterPath hangingArm = roundStroke(QLineF(22, 21, 26, 24.5), 2);
};

const GridShapes& gridShapes()
{
    static const GridShapes shapes;
    return shapes;
}

// A bubble a little smaller than its 3 x 3 cell, so that it is round even at 32 pixels.
void drawBubble(QPainter& painter, const QPointF& centre, double radius)
{
    fillEllipse(painter, QRectF(centre - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius)),
                colours::white);
}

void drawBubbles(QPainter& painter)
{
    drawBubble(painter, QPointF(24.5, 7.5), 1.3);
    drawBubble(painter, QPointF(27, 4), 1);
    drawBubble(painter, QPointF(7, 7), 1);
}

// One arm waves hello, the other hangs at ease.
void drawLimbs(QPainter& painter)
{
    painter.fillPath(gridShapes().wavingArm, colours::black);
    painter.fillPath(gridShapes().hangingArm, colours::black);
    fillEllipse(painter, QRectF(3.5, 9, 3.5, 3.5), colours::black);
    fillEllipse(painter, QRectF(25, 23.5, 3.5, 3.5), colours::black);
    fillEllipse(painter, QRectF(9, 26, 6, 3), colours::black);
    fillEllipse(painter, QRectF(17, 26, 6, 3), colours::black);
}

// Green liquid fills the round belly; the face sits on it.
void drawContents(QPainter& painter)
{
    painter.save();
    painter.setClipPath(gridShapes().glass);
    painter.fillRect(QRectF(0, 0, grid, 16), colours::white);
    painter.fillRect(QRectF(0, 16, grid, 9), colours::brightGreen);
    painter.fillRect(QRectF(0, 25, grid, 7), colours::green);
    // Light caught on the glass.
    painter.fillRect(QRectF(15, 7, 1, 5), colours::cyan);
    painter.fillRect(QRectF(10, 13, 1, 2), colours::cyan);
    painter.restore();
}

void drawFace(QPainter& painter)
{
    fillEllipse(painter, QRectF(12, 18, 2, 3), colours::black);
    fillEllipse(painter, QRectF(18, 18, 2, 3), colours::black);
    painter.fillRect(QRectF(12, 18, 1, 1), colours::white);
    painter.fillRect(QRectF(18, 18, 1, 1), colours::white);
    painter.fillRect(QRectF(10, 21, 2, 1), colours::red);
    painter.fillRect(QRectF(20, 21, 2, 1), colours::red);
    QPainterPath smile;
    smile.moveTo(14, 22);
    smile.lineTo(18, 22);
    smile.cubicTo(18, 24.6, 14, 24.6, 14, 22);
    painter.fillPath(smile, colours::darkRed);
}

} // namespace

QImage iconImage(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // Every size keeps to whole pixels of the 16 colours, crisp as the design size: no
    // smoothing of its curves.
    painter.scale(size / grid, size / grid);
    painter.setPen(Qt::NoPen);
    drawBackground(painter);
    drawBubbles(painter);
    drawLimbs(painter);
    painter.fillPath(gridShapes().outline, colours::black);
    drawContents(painter);
    drawFace(painter);
    return image;
}

namespace {

// The sizes the icon offers the window system, each drawn only when first asked for: most
// start-ups never ask for the large ones, and drawing them costs more than the window.
class DrawnIconEngine : public QIconEngine {
public:
    explicit DrawnIconEngine(std::span<const DrawnPicture> drawnSizes)
        : drawnSizes_(drawnSizes)
    {
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        const QPixmap& drawn = drawnAtLeast(std::max(size.width(), size.height()));
        if (drawn.width() <= size.width() && drawn.height() <= size.height())
            return drawn;
        // Like a pixmap icon: the next larger size, scaled down, each pixel one of the
        // larger's rather than a blend.
        return drawn.scaled(size, Qt::KeepAspectRatio, Qt::FastTransformation);
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        painter->drawPixmap(
            rect, pixmap(rect.size() * painter->device()->devicePixelRatioF(), mode, state));
    }

    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return pixmap(size, mode, state).size();
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> available;
        for (const int side : iconSizes)
            available.append(QSize(side, side));
        return available;
    }

    QIconEngine* clone() const override { return new DrawnIconEngine(*this); }

private:
    const QPixmap& drawnAtLeast(int side)
    {
        const auto fits = std::find_if(iconSizes.begin(), iconSizes.end(),
                                       [side](int available) { return available >= side; });
        const int chosen = fits == iconSizes.end() ? iconSizes.back() : *fits;
        QPixmap& drawn = drawn_[chosen];
        if (drawn.isNull())
            drawn = QPixmap::fromImage(imageAt(chosen));
        return drawn;
    }

    QImage imageAt(int side) const
    {
        for (const DrawnPicture& picture : drawnSizes_)
            if (picture.width == side)
                return imageOf(picture);
        return iconImage(side);
    }

    std::span<const DrawnPicture> drawnSizes_;
    std::map<int, QPixmap> drawn_;
};

} // namespace

QIcon appIcon(std::span<const DrawnPicture> drawnSizes)
{
    return QIcon(new DrawnIconEngine(drawnSizes));
}

} // namespace pictures
