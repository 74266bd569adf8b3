// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#include "standard_palette.h"

#include "standard_colours.h"

#include <QHash>

#include <climits>

namespace pictures {
namespace {

QRgb nearest(QRgb pixel)
{
    QRgb best = colours::all[0].rgb();
    int bestDistance = INT_MAX;
    for (const QColor& standard : colours::all) {
        const QRgb colour = standard.rgb();
        const int r = qRed(pixel) - qRed(colour);
        const int g = qGreen(pixel) - qGreen(colour);
        const int b = qBlue(pixel) - qBlue(colour);
        const int distance = r * r + g * g + b * b;
        if (distance < bestDistance) {
            bestDistance = distance;
            best = colour;
        }
    }
    return best;
}

} // namespace

QImage inStandardColours(const QImage& image)
{
    QImage result = image.convertToFormat(QImage::Format_ARGB32);
    // A render has few distinct colours, many times over.
    QHash<QRgb, QRgb> seen;
    for (int y = 0; y < result.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x) {
            if (qAlpha(line[x]) == 0) {
                line[x] = 0;
                continue;
            }
            const QRgb opaque = line[x] | 0xff000000u;
            auto found = seen.constFind(opaque);
            if (found == seen.constEnd())
                found = seen.insert(opaque, nearest(opaque));
            line[x] = *found;
        }
    }
    return result;
}

} // namespace pictures
