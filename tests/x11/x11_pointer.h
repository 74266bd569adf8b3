// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>

// The mouse pointer's shape as the X server shows it on the screen (XFixes), whatever window
// set it.
namespace x11test {

// The pointer's picture, or a null image when the server does not tell.
QImage pointerImage();

} // namespace x11test
