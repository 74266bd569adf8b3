// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>

#include <cstdint>

namespace pictures {

// A picture drawn by the drawing code here when the program was built, at pixel ratio 1:
// premultiplied ARGB pixels, row after row.
struct DrawnPicture {
    int width;
    int height;
    const std::uint32_t* pixels;
};

// The picture as an image that reads its pixels where they lie.
QImage imageOf(const DrawnPicture& picture);

} // namespace pictures
