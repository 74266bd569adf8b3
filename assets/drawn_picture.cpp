// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#include "drawn_picture.h"

namespace pictures {

QImage imageOf(const DrawnPicture& picture)
{
    return QImage(reinterpret_cast<const uchar*>(picture.pixels), picture.width, picture.height,
                  qsizetype(picture.width) * qsizetype(sizeof(std::uint32_t)),
                  QImage::Format_ARGB32_Premultiplied);
}

} // namespace pictures
