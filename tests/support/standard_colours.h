// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QString>

// Checks that pictures keep to the 16 standard colours of the classic palette.
namespace testsupport {

// A pixel as "(r,g,b, alpha a)".
QString describePixel(QRgb pixel);

// The first pixel outside the 16 standard colours (transparent pixels are fine), or an empty
// string.
QString firstForeignPixel(const QImage& image);

// How an image strays from the 16 colours, for a failure message: the share of its opaque
// pixels outside them, how many other colours there are, and the first such pixel; empty
// when it keeps to them.
QString foreignColours(const QImage& image);

} // namespace testsupport
