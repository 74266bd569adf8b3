// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>

// Pictures made from other pictures (a render of a window) brought into the 16 standard
// colours.
namespace pictures {

// Every pixel replaced by the nearest of the 16 colours; transparent pixels stay so.
QImage inStandardColours(const QImage& image);

} // namespace pictures
