// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Places and sizes of the windows are kept in twips, as the layouts were designed; they
// become device-independent pixels here and nowhere else (15 twips to the pixel).
namespace widgets::twips {

inline constexpr int perPixel = 15;

constexpr int toPixels(int value)
{
    return (value + (value >= 0 ? perPixel / 2 : -perPixel / 2)) / perPixel;
}
constexpr QPoint point(int left, int top)
{
    return {toPixels(left), toPixels(top)};
}
constexpr QSize size(int width, int height)
{
    return {toPixels(width), toPixels(height)};
}
constexpr QRect rect(int left, int top, int width, int height)
{
    return {point(left, top), size(width, height)};
}

} // namespace widgets::twips
