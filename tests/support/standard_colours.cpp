// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#include "standard_colours.h"

#include <QSet>

namespace testsupport {
namespace {

bool isStandard(QRgb pixel)
{
    static const QSet<QRgb> palette{
        qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
        qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
        qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
        qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255)};
    return palette.contains(pixel);
}

} // namespace

QString describePixel(QRgb pixel)
{
    return QStringLiteral("(%1,%2,%3, alpha %4)")
        .arg(qRed(pixel))
        .arg(qGreen(pixel))
        .arg(qBlue(pixel))
        .arg(qAlpha(pixel));
}

QString firstForeignPixel(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (qAlpha(pixel) != 0 && !isStandard(pixel))
                return QStringLiteral("%1 at %2,%3").arg(describePixel(pixel)).arg(x).arg(y);
        }
    return {};
}

QString foreignColours(const QImage& image)
{
    const QString first = firstForeignPixel(image);
    if (first.isEmpty())
        return {};
    qsizetype opaque = 0;
    qsizetype foreign = 0;
    QSet<QRgb> others;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (qAlpha(pixel) == 0)
                continue;
            ++opaque;
            if (!isStandard(pixel)) {
                ++foreign;
                others.insert(pixel);
            }
        }
    return QStringLiteral("%1 % of the pixels in %2 other colours, the first %3")
        .arg(100.0 * double(foreign) / double(opaque), 0, 'f', 1)
        .arg(others.size())
        .arg(first);
}

} // namespace testsupport
